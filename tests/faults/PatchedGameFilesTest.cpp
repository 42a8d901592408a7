// A game folder file that came from neither SSI nor a registered campaign (a player's patch, an
// editor's work, a hand install) is copied to SSI\Replaced before the stock restore or an
// install overwrites it, and the user is told where the copy is. The start asks first whether
// a stock file of the player's is to be the stock file from now on; here the player says no
// (UpgradedStockFileTest has the other answer).
#include "StockQuestion.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

struct PatchedFolder : GameFolderRun
{
    PatchedFolder() : GameFolderRun({.stockSet = true, .stockFilesInPlace = true})
    {
        campaignMisc = folder.writeFile("Camp/Misc.txt", "the campaign's Misc.txt");
        campaignMap = folder.writeFile("Camp/Map1.shp", "the campaign's map");
        folder.writeListFile(listFileItems({{"Camp", {campaignMisc, campaignMap}}}));
        messages.answer = false; // put the stock file back
    }

    // The name a file of the game folder is kept under when it was modified today, and where.
    static QString keptName(const QString& baseName, const QString& suffix, int number = 1)
    {
        QString name = baseName + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate);
        if (number > 1)
            name += QStringLiteral(" (%1)").arg(number);
        return name + suffix;
    }
    QString keptCopy(const QString& baseName, const QString& suffix, int number = 1) const
    {
        return folder.folderText() + QStringLiteral("\\SSI\\Replaced\\") +
               keptName(baseName, suffix, number);
    }

    QStringList kept() const
    {
        return QDir(folder.fileSystemPath("SSI/Replaced")).entryList(QDir::Files, QDir::Name);
    }

    QString campaignMisc;
    QString campaignMap;
};

} // namespace

class PatchedGameFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void aPatchedStockFileIsKeptOnceBeforeTheRestore()
    {
        PatchedFolder f;
        f.folder.writeFile("Misc.txt", "the player's patch");

        LoadAtStartup(f.holding);
        const QString copy = f.keptCopy("Misc", ".txt");
        QCOMPARE(f.messages.messages, (QStringList{stockFileQuestion("\\Misc.txt"),
                                                   Texts::gameFileKept("\\Misc.txt", copy)}));
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));
        QCOMPARE(f.folder.readFile("SSI/Replaced/" + PatchedFolder::keptName("Misc", ".txt")),
                 QByteArray("the player's patch"));

        // The next start finds the stock file in place: nothing more to keep or say.
        f.messages.messages.clear();
        f.namesList.clear();
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.kept().size(), 1);

        // Patched again the same day, with other bytes: a second copy beside the first.
        f.folder.writeFile("Misc.txt", "the player's second patch");
        f.messages.messages.clear();
        f.namesList.clear();
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages,
                 (QStringList{stockFileQuestion("\\Misc.txt"),
                              Texts::gameFileKept("\\Misc.txt", f.keptCopy("Misc", ".txt", 2))}));
        QCOMPARE(f.kept().size(), 2);
    }

    // What the program itself put there is overwritten as before, without a copy.
    void filesFromSsiOrACampaignAreNotKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("SSI's copy") << GameFolderFixture::stockContent("Misc.txt");
        QTest::newRow("a registered campaign's file") << QByteArray("the campaign's Misc.txt");
        QTest::newRow("a campaign's file cut short by a crash") << QByteArray("the campaign's");
    }

    void filesFromSsiOrACampaignAreNotKept()
    {
        QFETCH(QByteArray, content);
        PatchedFolder f;
        f.folder.writeFile("Misc.txt", content);
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));
        QVERIFY(!f.folder.exists("SSI/Replaced"));
    }

    void aHandInstalledFileIsKeptBeforeAnInstall()
    {
        PatchedFolder f;
        f.folder.writeFile("Map1.shp", "a map put in by hand");
        ReadListFile(f.holding);
        f.namesList.select(QStringLiteral("Camp"));
        InstallCampaign(f.holding);
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::gameFileKept("\\Map1.shp", f.keptCopy("Map1", ".shp"))});
        QCOMPARE(f.folder.readFile("Map1.shp"), QByteArray("the campaign's map"));
        QCOMPARE(f.kept(), QStringList{PatchedFolder::keptName("Map1", ".shp")});
    }

    // What an install put there stays Tavrin's once its campaign is gone from the list and the
    // disk; changed since, it is the player's again.
    void whatAnInstallPutThereIsKnownAfterItsCampaignIsGone_data()
    {
        QTest::addColumn<QByteArray>("changedTo"); // empty: left as installed
        QTest::newRow("left as installed") << QByteArray();
        QTest::newRow("edited since, to the same size") << QByteArray("the campaign's misc.txt");
    }

    void whatAnInstallPutThereIsKnownAfterItsCampaignIsGone()
    {
        QFETCH(QByteArray, changedTo);
        PatchedFolder f;
        ReadListFile(f.holding);
        f.namesList.select(QStringLiteral("Camp"));
        InstallCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Misc.txt"), QByteArray("the campaign's Misc.txt"));
        f.folder.writeListFile({"2", ""});
        QVERIFY(QDir(f.folder.fileSystemPath("Camp")).removeRecursively());
        if (!changedTo.isEmpty())
            f.folder.writeFile("Misc.txt", changedTo);

        f.namesList.clear();
        LoadAtStartup(f.holding);
        const QStringList told =
            changedTo.isEmpty()
                ? QStringList{}
                : QStringList{stockFileQuestion("\\Misc.txt"),
                              Texts::gameFileKept("\\Misc.txt", f.keptCopy("Misc", ".txt"))};
        QCOMPARE(f.messages.messages, told);
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));
        QCOMPARE(f.kept().size(), changedTo.isEmpty() ? 0 : 1);
    }

    // A file that already holds the campaign's bytes is not written again: a re-install of a
    // large campaign costs a compare, not a copy.
    void aFileAlreadyInPlaceIsLeftAsItIs()
    {
        PatchedFolder f;
        const QString map = f.folder.writeFile("Map1.shp", "the campaign's map");
        const QDateTime longAgo(QDate(2001, 1, 1), QTime(12, 0));
        {
            QFile file(f.folder.fileSystemPath("Map1.shp"));
            QVERIFY(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        ReadListFile(f.holding);
        f.namesList.select(QStringLiteral("Camp"));
        InstallCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Misc.txt"), QByteArray("the campaign's Misc.txt"));
        QCOMPARE(QFileInfo(f.folder.fileSystemPath("Map1.shp")).lastModified(), longAgo);
    }

    // Without a copy, the only one stays where it is.
    void aFileThatCannotBeKeptIsNotReplaced()
    {
        PatchedFolder f;
        f.folder.writeFile("Misc.txt", "the player's patch");
        f.folder.writeFile("Names.txt", "the player's names");
        f.folder.writeFile("SSI/Replaced", "a file where the folder would be");

        LoadAtStartup(f.holding);
        const QString folder = f.folder.folderText() + QStringLiteral("\\SSI\\Replaced");
        const QString reason = QStringLiteral("the folder could not be made");
        QCOMPARE(
            f.messages.messages,
            (QStringList{stockFileQuestion("\\Misc.txt"), stockFileQuestion("\\Names.txt"),
                         Texts::gameFileNotKept("\\Misc.txt", folder, reason) + QLatin1Char(' ') +
                             Texts::gameFileNotKept("\\Names.txt", folder, reason)}));
        QCOMPARE(f.folder.readFile("Misc.txt"), QByteArray("the player's patch"));
        QCOMPARE(f.folder.readFile("Names.txt"), QByteArray("the player's names"));
        QCOMPARE(f.folder.readFile("Gui97.txt"), GameFolderFixture::stockContent("Gui97.txt"));
    }
};

TAVRIN_REGISTER_TEST(PatchedGameFilesTest)
#include "PatchedGameFilesTest.moc"
