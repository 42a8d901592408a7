// A crash or power cut during a save: the next start finds the old list file or the new one,
// whole. Where the game folder admits no new file the list file is written in place; a copy of
// the old one kept in the program's data folder is put back at the next start. A real process
// saves and is killed at a random moment, over and over.
#include "FaultFixture.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/CrashCopy.h"
#include "registry/ReadListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Runs the save helper on the folder, as an unprivileged user when this test runs as root.
void startSave(QProcess& process, const QString& folderText)
{
#ifdef Q_OS_UNIX
    if (runsAsRoot()) {
        process.setChildProcessModifier([] {
            constexpr uid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
        });
    }
#endif
    process.start(QStringLiteral(TAVRIN_SAVE_HELPER), {folderText});
}

// The program's own data folder, as the helper (named "tavrin") finds it.
struct ProgramDataFolder
{
    ProgramDataFolder() : m_former(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(QStringLiteral("tavrin"));
        QDir().mkpath(crashCopyFolder());
        openToEveryone(crashCopyFolder());
    }
    ~ProgramDataFolder() { QCoreApplication::setApplicationName(m_former); }
    QStringList entries() const { return QDir(crashCopyFolder()).entryList(QDir::Files); }

private:
    QString m_former;
};

QStringList bigRegistry()
{
    QList<RecordItems> records;
    for (int i = 0; i < 20000; ++i)
        records.append({QStringLiteral("Campaign %1").arg(i),
                        {QStringLiteral("C:\\Games\\Campaigns\\Campaign %1\\Equip97.eqp").arg(i)}});
    return listFileItems(records);
}

} // namespace

class CrashDuringSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledInPlaceSaveLeavesTheOldFileOrTheNew()
    {
        ProgramDataFolder data;
        GameFolderRun f;
        openToEveryone(f.folder.fileSystemPath());
        f.folder.writeListFile(bigRegistry());
        const QByteArray oldBytes = f.folder.listFileBytes();
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");

        // The new file, as a save that is not stopped writes it.
        QFile::setPermissions(listFile, readable | writable);
        QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);
        QProcess whole;
        startSave(whole, f.folder.folderText());
        QVERIFY(whole.waitForFinished(30000));
        QCOMPARE(whole.exitCode(), 0);
        const QByteArray newBytes = f.folder.listFileBytes();
        QVERIFY(newBytes != oldBytes);
        QCOMPARE(data.entries(), QStringList());

        int oldFound = 0;
        int newFound = 0;
        int restored = 0;
        for (int round = 0; round < 20; ++round) {
            QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
            f.folder.writeListFileBytes(oldBytes);
            QFile::setPermissions(listFile, readable | writable);
            QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);

            QProcess save;
            startSave(save, f.folder.folderText());
            QVERIFY(save.waitForReadyRead(30000)); // it has read the file
            QThread::usleep(QRandomGenerator::global()->bounded(60000));
            save.kill();
            QVERIFY(save.waitForFinished(30000));

            // The next start.
            f.messages.messages.clear();
            f.namesList.clear();
            LoadAtStartup(f.holding);
            const QByteArray found = f.folder.listFileBytes();
            QVERIFY2(found == oldBytes || found == newBytes,
                     qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(found.size())));
            if (f.messages.messages.contains(Texts::listFileRestoredAfterCrash()))
                ++restored;
            if (found == oldBytes)
                ++oldFound;
            else
                ++newFound;
            QVERIFY(!f.messages.messages.contains(
                Texts::listFileDamaged(f.holding.listFile.backupName)));
            QCOMPARE(data.entries(), QStringList());
        }
        QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
        qInfo("old file found %d times (%d of them put back), new file %d times", oldFound,
              restored, newFound);
    }

    void anUnfinishedSaveIsPutBackOnceWithOneMessage()
    {
        ProgramDataFolder data;
        GameFolderRun f;
        f.folder.makeStockSet();
        f.folder.writeListFile(listFileItems({{"Old", {}}}));
        const QByteArray oldBytes = f.folder.listFileBytes();
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");
        {
            CrashCopy copy(listFile);
            QVERIFY(copy.keep(oldBytes));
            f.folder.writeListFileBytes("\"12\"\r\n\"New ti"); // cut short by the crash
            copy.leaveForNextStart();
        }
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileRestoredAfterCrash()});
        QCOMPARE(f.folder.listFileBytes(), oldBytes);
        QCOMPARE(f.namesList.items, (QStringList{"", "Old"}));

        f.messages.messages.clear();
        f.namesList.clear();
        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // Game files are copied in place only where the game folder admits no new file; one cut
    // short by a crash is healed by the next start (a stock file) or the next install.
    void halfWrittenGameFilesAreHealed()
    {
        GameFolderRun f;
        f.folder.makeStockSet();
        const QString map = f.folder.writeFile("Camp/Map1.shp", "the whole map of the campaign");
        f.folder.writeListFile(listFileItems({{"Camp", {map}}}));
        f.folder.writeFile("Misc.txt", GameFolderFixture::stockContent("Misc.txt").left(3));
        f.folder.writeFile("Map1.shp", "the whole");

        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));
        f.namesList.select(QStringLiteral("Camp"));
        InstallCampaign(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.readFile("Map1.shp"), QByteArray("the whole map of the campaign"));
    }
};

TAVRIN_REGISTER_TEST(CrashDuringSaveTest)
#include "CrashDuringSaveTest.moc"
