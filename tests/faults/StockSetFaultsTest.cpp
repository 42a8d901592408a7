// An SSI folder that lacks some of the game's six stock files: one message, every file that is
// there restored, and the game folder's own copy of each missing one left as it was.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The name is part of the bytes, so a file that received another one's content shows up as wrong.
QByteArray campaignContent(const QString& name)
{
    return "left by a campaign: " + name.toLatin1();
}

} // namespace

class StockSetFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // A name listed in none of the three columns is there and readable, so a row states only its
    // faults.
    void incompleteStockSet_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("folders"); // in SSI, in a file's place
        QTest::addColumn<QStringList>("unreadable");

        QTest::newRow("one missing") << QStringList{"Gui97.txt"} << QStringList{} << QStringList{};
        QTest::newRow("the first and the last missing")
            << QStringList{"Equip97.eqp", "Names.txt"} << QStringList{} << QStringList{};
        QTest::newRow("a folder in a file's place")
            << QStringList{} << QStringList{"Panzer2.dat"} << QStringList{};
        QTest::newRow("one unreadable")
            << QStringList{} << QStringList{} << QStringList{"Equip97.txt"};
        QTest::newRow("missing, a folder and unreadable")
            << QStringList{"Misc.txt"} << QStringList{"Equip97.eqp"} << QStringList{"Names.txt"};
        // Five of the six names are listed here, which leaves Misc.txt as the one file to restore.
        QTest::newRow("only one left")
            << QStringList{"Equip97.eqp", "Equip97.txt", "Gui97.txt", "Panzer2.dat", "Names.txt"}
            << QStringList{} << QStringList{};
    }

    void incompleteStockSet()
    {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, unreadable);
        GameFolderRun f;
        QStringList campaignFiles;
        QStringList present;
        for (const QString& name : stockFiles) {
            // Camp's files and the game folder's copies get the same bytes, as if Camp had been
            // installed.
            campaignFiles.append(f.folder.writeFile("Camp/" + name, campaignContent(name)));
            f.folder.writeFile(name, campaignContent(name));
            // An unreadable file stays in present, because it has to exist in SSI before its
            // permissions can be taken away.
            if (!missing.contains(name) && !folders.contains(name))
                present.append(name);
        }
        f.folder.writeListFile(listFileItems({{"Camp", campaignFiles}}));
        f.folder.makeStockSet(present);
        for (const QString& name : folders)
            QVERIFY(QDir().mkpath(f.folder.fileSystemPath("SSI/" + name)));

        // Root reads any file, so an unreadable one is tried as an unprivileged user.
        const bool asUser = !unreadable.isEmpty();
#ifdef Q_OS_WIN
        if (asUser)
            QSKIP("Wine maps permission bits to no access right: a file cannot be made unreadable");
#endif
        // The start has to replace files in the game folder, so the other user gets access to the
        // folders, the six files and the list file.
        if (asUser) {
            openToEveryone(f.folder.fileSystemPath());
            openToEveryone(f.folder.fileSystemPath("SSI"));
            openToEveryone(f.folder.fileSystemPath("Camp"));
            for (const QString& name : stockFiles + QStringList{"Tavrin.txt"})
                openToEveryone(f.folder.fileSystemPath(name));
            for (const QString& name : unreadable)
                QFile::setPermissions(f.folder.fileSystemPath("SSI/" + name), {});
        }

        // The result is a bool because runUnprivileged hands it back; QVERIFY leaves its function
        // with a bare return and does not fit here.
        const auto check = [&] {
            LoadAtStartup(f.holding);
            // The whole list is compared, so a second message for a second missing file fails, and
            // so does a list of campaigns left empty by the fault.
            bool fine = f.messages.messages ==
                            QStringList{Texts::stockSetNotFound(f.folder.folderText())} &&
                        !f.holding.error.isSet() && f.namesList.items == QStringList{"", "Camp"};
            for (const QString& name : stockFiles) {
                // In the row with all three faults, Misc.txt and Equip97.eqp are not in present
                // and Names.txt is unreadable: these three keep the campaign's bytes, the other
                // three get the stock ones.
                const bool restorable = present.contains(name) && !unreadable.contains(name);
                const QByteArray expected =
                    restorable ? GameFolderFixture::stockContent(name) : campaignContent(name);
                if (f.folder.readFile(name) != expected) {
                    qWarning("%s holds the wrong content", qPrintable(name));
                    fine = false;
                }
            }
            if (!fine)
                qWarning("messages: %s", qPrintable(f.messages.messages.join(" | ")));
            return fine;
        };
        QVERIFY(asUser ? runUnprivileged(check) : check());
        // Nine entries: a missing stock file must not cost the game folder its own copy, and no
        // extra file may stay behind.
        QCOMPARE(f.gameFolderEntries().size(), 1 + 1 + 1 + 6); // Camp, SSI, Tavrin.txt, the six
    }
};

TAVRIN_REGISTER_TEST(StockSetFaultsTest)
#include "StockSetFaultsTest.moc"
