/*
 * Checks which file names count as archives and holds the project's documents to the same list of
 * endings. The name test asks hasArchiveEnding directly, and the wording test pins the text that
 * Texts gives for messages and the file dialog. The document tests then read the sources through
 * sourceFile and look for the wording built from archiveEndings(), so a change to that list fails
 * here until the documents follow.
 */
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/archive/ArchiveReader.h"

#include <QFile>
#include <QTest>

using namespace tavrin;

namespace {

// The path is relative to the source folder compiled in as TAVRIN_SOURCE_DIR. A file that cannot
// be opened gives an empty text, which fails the callers' checks instead of passing unnoticed.
QString sourceFile(const QString& path)
{
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The endings have one home; the manual, the README and the manual page name them as it holds
// them.
class ArchiveEndingsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesWithAnArchiveEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("archive");
        QTest::newRow("zip") << "Fall Gelb.zip" << true;
        QTest::newRow("7z in capitals") << "FALL GELB.7Z" << true;
        QTest::newRow("rar, mixed case") << "Fall Gelb.Rar" << true;
        QTest::newRow("the ending alone") << ".zip" << true;
        QTest::newRow("no dot before it") << "Fallzip" << false;
        QTest::newRow("an ending further in") << "Fall.zip.txt" << false;
        QTest::newRow("another archive kind") << "Fall Gelb.cab" << false;
        QTest::newRow("no ending") << "CAMPAIGN" << false;
    }

    void namesWithAnArchiveEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, archive);
        QCOMPARE(hasArchiveEnding(name), archive);
    }

    void endingsInWordsNameEachInOrder()
    {
        // The order is part of the check, since both strings spell the list out from first to
        // last.
        QCOMPARE(Texts::archiveEndingsInWords(), QStringLiteral(".zip, .7z or .rar"));
        QCOMPARE(Texts::addFileDialogFilter(),
                 QStringLiteral("Campaign downloads (*.zip *.7z *.rar);;All files (*)"));
    }

    // Where the endings stand in backquotes, as in the manual: "a `.zip`, `.7z` or `.rar` file";
    // otherwise as --help words them.
    void documentsNameTheEndingsAsTheListHolds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("the manual") << "docs/using.md" << true;
        QTest::newRow("the README") << "README.md" << true;
        QTest::newRow("the manual page") << "packaging/linux/tavrin.1" << false;
    }

    void documentsNameTheEndingsAsTheListHolds()
    {
        QFETCH(QString, file);
        QFETCH(bool, quoted);
        const QString text = sourceFile(file);
        QVERIFY(!text.isEmpty());
        QString named = Texts::archiveEndingsInWords();
        // The quoted form is rebuilt from the list: zip, 7z and rar become "`.zip`, `.7z` or
        // `.rar`". takeLast needs at least one ending in the list.
        if (quoted) {
            QStringList endings;
            for (const QString& ending : archiveEndings())
                endings.append(QLatin1String("`.") + ending + QLatin1Char('`'));
            const QString last = endings.takeLast();
            named = endings.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
        }
        // The search is for exact characters, so the whole phrase from "a " to " file" has to
        // stand on one line of the document; a line break inside it fails the test.
        QVERIFY2(text.contains(QLatin1String("a ") + named + QLatin1String(" file")),
                 qPrintable(named));
    }

    // One sentence of the manual names them; the rest of it says "a download".
    void manualNamesTheEndingsOnce()
    {
        const QString manual = sourceFile("docs/using.md");
        // Both backquotes belong to the pattern, so `.zip` counts, while a name such as `Camp.zip`
        // does not.
        for (const QString& ending : archiveEndings())
            QCOMPARE(manual.count(QLatin1String("`.") + ending + QLatin1Char('`')), 1);
    }
};

TAVRIN_REGISTER_TEST(ArchiveEndingsTest)

#include "ArchiveEndingsTest.moc"
