/*
 * Checks the two functions that judge and split an archive entry's name. refusedEntryName gives an
 * empty string for a usable name and otherwise the reason in words, which is compared exactly;
 * entryNameParts splits a usable name into its folders and file. One table holds names that must
 * pass, with their parts, and the other holds names that must be refused. Some rows stand on
 * either side of a limit, such as 255 and 256 characters.
 */
#include "support/TestMain.h"

#include "platform/archive/EntryName.h"

#include <QTest>

using namespace tavrin;

// The check of a download's entry names: a name is written below the staging folder only when it
// stays there and a Windows file system can hold every part of it.
class EntryNameTest : public QObject
{
    Q_OBJECT

private slots:
    void namesThatStayBelowTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("a file") << "Equip97.eqp" << QStringList{"Equip97.eqp"};
        QTest::newRow("slashes") << "Camp/SCENARIO/One.scn"
                                 << QStringList{"Camp", "SCENARIO", "One.scn"};
        QTest::newRow("backslashes")
            << "Camp\\MAP\\One.shp" << QStringList{"Camp", "MAP", "One.shp"};
        QTest::newRow("a folder's trailing slash") << "Camp/" << QStringList{"Camp"};
        // Empty parts and single dots are dropped, so only Camp and One.scn are left.
        QTest::newRow("dots and doubled separators")
            << "./Camp//./One.scn" << QStringList{"Camp", "One.scn"};
        // No part is left, yet the name is accepted, so a caller must be ready for an empty list.
        QTest::newRow("the top folder itself") << "./" << QStringList{};
        QTest::newRow("a leading dot") << "Camp/.hidden" << QStringList{"Camp", ".hidden"};
        // Two dots lead upwards only as a whole part, not inside a name.
        QTest::newRow("dots inside a name") << "Camp/a..b.txt" << QStringList{"Camp", "a..b.txt"};
        // CONSOLE merely begins with CON, and COM10 has one digit more than the device COM1.
        QTest::newRow("a device's name inside a longer one")
            << "CONSOLE/COM10.txt" << QStringList{"CONSOLE", "COM10.txt"};
        QTest::newRow("255 characters")
            << QString(255, QLatin1Char('a')) << QStringList{QString(255, QLatin1Char('a'))};
        QTest::newRow("letters beyond ASCII")
            << "Blitzkrieg ä/Résumé.txt" << QStringList{"Blitzkrieg ä", "Résumé.txt"};
    }

    void namesThatStayBelowTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, parts);
        QCOMPARE(refusedEntryName(name), QString());
        QCOMPARE(entryNameParts(name), parts);
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString out = QStringLiteral("it leads out of its folder");
        const QString absolute = QStringLiteral("an absolute path");
        const QString drive = QStringLiteral("a drive or a stream name");
        const QString character = QStringLiteral("a character a file name cannot hold");
        const QString ending = QStringLiteral("a file name cannot end in a dot or a space");
        const QString device = QStringLiteral("the name of a device");
        const QString tooLong = QStringLiteral("the name is too long");

        QTest::newRow("empty") << ""
                               << "it has no name";
        QTest::newRow("up a folder") << "../Equip97.eqp" << out;
        QTest::newRow("up from inside") << "Camp/../../Equip97.eqp" << out;
        QTest::newRow("up with backslashes") << "Camp\\..\\..\\Equip97.eqp" << out;
        // Refused though it would lead no further than the top folder itself: a name may not lean
        // on an earlier part to balance its two dots.
        QTest::newRow("up at the end") << "Camp/.." << out;
        QTest::newRow("rooted") << "/etc/passwd" << absolute;
        QTest::newRow("rooted with a backslash") << "\\Windows\\win.ini" << absolute;
        QTest::newRow("a UNC path") << "\\\\server\\share\\Equip97.eqp" << absolute;
        QTest::newRow("a drive") << "C:\\Games\\Equip97.eqp" << drive;
        QTest::newRow("a drive-relative path") << "C:Equip97.eqp" << drive;
        // The colon is refused in a later part too, where Windows would read hidden as a stream of
        // One.scn.
        QTest::newRow("an alternate stream") << "Camp/One.scn:hidden" << drive;
        QTest::newRow("a question mark") << "Camp/Why?.txt" << character;
        QTest::newRow("a star") << "Camp/*.scn" << character;
        QTest::newRow("a pipe") << "Camp/a|b.txt" << character;
        QTest::newRow("angle brackets") << "Camp/<b>.txt" << character;
        QTest::newRow("a double quote") << "Camp/\"One\".scn" << character;
        QTest::newRow("a control character") << "Camp/One\t.scn" << character;
        QTest::newRow("a line break in a folder") << "Ca\nmp/One.scn" << character;
        QTest::newRow("a trailing dot") << "Camp/One." << ending;
        QTest::newRow("a trailing space in a folder") << "Camp /One.scn" << ending;
        // Three dots mean neither the current folder nor the one above, so the rule on endings
        // catches them.
        QTest::newRow("only dots") << "Camp/..." << ending;
        // One over the longest accepted name. The next row has only 128 letters but 256 bytes, so
        // the limit of 255 counts UTF-8 bytes, not characters.
        QTest::newRow("256 characters") << QString(256, QLatin1Char('a')) << tooLong;
        // Each of these letters is two bytes of UTF-8.
        QTest::newRow("128 letters beyond ASCII") << QString(128, QChar(0xe4)) << tooLong;
        // Which names are devices is the path helpers' own test; here, that any part counts.
        QTest::newRow("a device") << "CON" << device;
        QTest::newRow("a device as a file, in any case") << "Camp/con.txt" << device;
        QTest::newRow("a device as a folder") << "CONIN$/Equip97.eqp" << device;
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(refusedEntryName(name), reason);
    }
};

TAVRIN_REGISTER_TEST(EntryNameTest)

#include "EntryNameTest.moc"
