// The start after playing: the game folder holds a campaign's files in place of the stock set,
// so the start-up load must tell them from a player's own before it restores the stock files.
// That check must cost about what a fresh start costs, however many campaigns share the files'
// names and however large the files are.
#include "MemoryLimit.h"
#include "StockQuestion.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Sanitized.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"

#include "platform/system/ToolkitSetup.h"
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

// A list file of campaigns that all name the same files, each in a folder of its own (only
// the last campaign's files are on the disk).
QStringList campaignsSharingNames(const GameFolderFixture& folder, int campaigns)
{
    QStringList items{QString::number(nameSlotOfRecord(campaigns))};
    items.reserve(campaigns * 10 + 2);
    for (int i = 0; i < campaigns; ++i) {
        items.append(QStringLiteral("Campaign %1").arg(i));
        const QString campaign = folder.pathText(QStringLiteral("Campaigns/C%1").arg(i));
        for (const char* name : {"Equip97.eqp", "Misc.txt", "Names.txt", "Map1.shp"})
            items.append(campaign + QLatin1Char('\\') + QLatin1String(name));
        for (int j = 4; j < 9; ++j)
            items.append(QString());
    }
    items.append(QString());
    return items;
}

qint64 millisecondsOfAStart(GameFolderRun& f)
{
    f.messages.messages.clear();
    f.namesList.clear();
    QElapsedTimer timer;
    timer.start();
    LoadAtStartup(f.holding);
    return timer.elapsed();
}

#ifdef Q_OS_LINUX
// A file of the size that holds nothing but a few bytes at its end, the rest left unwritten.
bool writeLargeFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size - 3) && file.seek(size - 3) &&
           file.write("end") == 3;
}
#endif

} // namespace

class StartAfterPlayingTest : public QObject
{
    Q_OBJECT

private slots:
    // Fifty thousand campaigns name the game folder's Misc.txt and Names.txt. After playing,
    // Misc.txt is the last campaign's and Names.txt a player's own (kept, after every campaign's
    // has been looked at).
    void aStartAfterPlayingCostsAboutAFreshStart()
    {
        constexpr int campaigns = 50000;
        GameFolderRun f({.stockSet = true, .stockFilesInPlace = true});
        f.folder.writeListFile(campaignsSharingNames(f.folder, campaigns));
        const QString lastMisc = QStringLiteral("Campaigns/C%1/Misc.txt").arg(campaigns - 1);
        f.folder.writeFile(lastMisc, "the last campaign's Misc.txt");

        const qint64 fresh = qMin(millisecondsOfAStart(f), millisecondsOfAStart(f));
        QCOMPARE(f.messages.messages, QStringList{});

        f.folder.writeFile("Misc.txt", "the last campaign's Misc.txt");
        f.folder.writeFile("Names.txt", "the player's names");
        f.messages.answer = false; // put the stock file back
        const qint64 played = millisecondsOfAStart(f);
        const QString kept = f.folder.folderText() + QStringLiteral("\\SSI\\Replaced\\Names ") +
                             QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".txt");
        QCOMPARE(f.messages.messages, (QStringList{stockFileQuestion("\\Names.txt"),
                                                   Texts::gameFileKept("\\Names.txt", kept)}));
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));
        QCOMPARE(QDir(f.folder.fileSystemPath("SSI/Replaced")).entryList(QDir::Files).size(), 1);
        // Generous for a loaded machine, and for Wine, whose every look at a file's size goes
        // through its server; a look at each campaign's files per campaign takes tens of seconds.
        const qint64 slack = runsUnderWine() ? 5000 : 1000;
        QVERIFY2(
            played <= 3 * fresh + slack,
            qPrintable(QStringLiteral("fresh %1 ms, after playing %2 ms").arg(fresh).arg(played)));
    }

    // A campaign file of 256 MiB, already in the game folder: the install finds it in place and
    // the next start finds it is Tavrin's, each holding a few blocks of it at a time.
    void aLargeCampaignFileIsNeverHeldWhole()
    {
#ifndef Q_OS_LINUX
        QSKIP("The memory limit is set with the Linux data limit");
#else
        if (sanitized)
            QSKIP("The address sanitizer reserves its own memory beyond any limit");
        GameFolderRun f({.stockSet = true});
        QDir().mkpath(f.folder.fileSystemPath("Big"));
        QVERIFY(writeLargeFile(f.folder.fileSystemPath("Big/Equip97.eqp"), 256 * mebibyte));
        QVERIFY(writeLargeFile(f.folder.fileSystemPath("Equip97.eqp"), 256 * mebibyte));
        f.folder.writeListFile(listFileItems({{"Big", {f.folder.pathText("Big/Equip97.eqp")}}}));

        const int status = runWithinMemory(64 * mebibyte, [&] {
            ReadListFile(f.holding);
            f.namesList.select(QStringLiteral("Big"));
            InstallCampaign(f.holding);
            const bool installed = f.holding.CurrentText.isEmpty() && f.messages.messages.isEmpty();
            f.namesList.clear();
            LoadAtStartup(f.holding);
            return installed && f.messages.messages.isEmpty();
        });
        QCOMPARE(status, 0);
        QCOMPARE(f.folder.readFile("Equip97.eqp"), GameFolderFixture::stockContent("Equip97.eqp"));
        QVERIFY(!f.folder.exists("SSI/Replaced"));
#endif
    }
};

TAVRIN_REGISTER_TEST(StartAfterPlayingTest)
#include "StartAfterPlayingTest.moc"
