// A crash or power cut during a save: the next start finds the old list file or the new one,
// whole. Where the game folder admits no new file the list file is written in place; a copy of
// the old one kept in the program's data folder is put back at the next start. A real process
// saves and is killed at a random moment, over and over.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/files/CrashCopy.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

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
    QStringList entries() const
    {
        return QDir(crashCopyFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    QString path(const QString& suffix) const
    {
        const QStringList names = QDir(crashCopyFolder()).entryList({QLatin1Char('*') + suffix});
        return names.isEmpty() ? QString() : crashCopyFolder() + QLatin1Char('/') + names.first();
    }

private:
    QString m_former;
};

QStringList registryOf(int campaigns)
{
    QList<RecordItems> records;
    for (int i = 0; i < campaigns; ++i)
        records.append({QStringLiteral("Campaign %1").arg(i),
                        {QStringLiteral("C:\\Games\\Campaigns\\Campaign %1\\Equip97.eqp").arg(i)}});
    return listFileItems(records);
}

// The first bytes of a file: a write in place changes them first.
constexpr int headSize = 64;
QByteArray headOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(headSize) : QByteArray();
}

// The new files that a save writes beside the list file before it swaps one in.
QStringList newFilesBeside(const QString& listFile)
{
    const QFileInfo info(listFile);
    return info.absoluteDir().entryList(
        {QLatin1Char('.') + info.fileName() + QStringLiteral(".new-*")},
        QDir::Files | QDir::Hidden);
}

// A save under way: the file it writes in place has new first bytes, or it is writing a new
// file beside it (where the folder takes new files, as under Wine, which keeps no folder from
// taking them).
bool saveUnderWay(const QString& listFile, const QByteArray& oldHead)
{
    return headOf(listFile) != oldHead || !newFilesBeside(listFile).isEmpty();
}

QStringList bigRegistry()
{
    return registryOf(20000);
}

// Starts the save helper on the game folder and kills it once the file it writes in place is
// partly written. True when the kill left the file cut short: neither the old file nor the new.
bool killMidWrite(const UnprivilegedProgram& saver, const QString& folderText,
                  const QString& writtenFile, const QByteArray& oldBytes)
{
    QProcess save;
    saver.start(save, {folderText});
    if (!save.waitForReadyRead(30000))
        return false;
    QElapsedTimer waited;
    waited.start();
    qint64 size = QFileInfo(writtenFile).size();
    while ((size == 0 || size >= oldBytes.size()) && waited.elapsed() < 10000 &&
           save.state() == QProcess::Running) {
        QThread::usleep(50);
        size = QFileInfo(writtenFile).size();
    }
    save.kill();
    save.waitForFinished(30000);
    QFile file(writtenFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray found = file.readAll();
    return found != oldBytes && !found.isEmpty() && found.size() < oldBytes.size();
}

} // namespace

class CrashDuringSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledInPlaceSaveLeavesTheOldFileOrTheNew()
    {
        const UnprivilegedProgram saver(QStringLiteral(TAVRIN_SAVE_HELPER));
        if (!saver.unavailable().isEmpty())
            QSKIP(qPrintable(saver.unavailable()));
        ProgramDataFolder data;
        GameFolderRun f;
        f.holding.gameFolderLocked = true; // each next start holds the folder, as the program's
        openToEveryone(f.folder.fileSystemPath());
        f.folder.writeListFile(bigRegistry());
        const QByteArray oldBytes = f.folder.listFileBytes();
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");

        // The new file, as a save that is not stopped writes it.
        QFile::setPermissions(listFile, readable | writable);
        QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);
        QProcess whole;
        saver.start(whole, {f.folder.folderText()});
        QVERIFY(whole.waitForReadyRead(30000)); // it has read the file
        // When the save's writing begins and when it ends (the list file's size last changes):
        // the kills below are timed by it.
        const QByteArray oldHead = oldBytes.left(headSize);
        QElapsedTimer saving;
        saving.start();
        qint64 writeBegan = -1;
        qint64 writeEnded = 0;
        for (qint64 size = oldBytes.size();
             !whole.waitForFinished(0) && saving.elapsed() < 30000;) {
            QThread::usleep(50);
            const qint64 now = saving.nsecsElapsed() / 1000;
            if (writeBegan < 0 && saveUnderWay(listFile, oldHead))
                writeBegan = now;
            if (QFileInfo(listFile).size() != size) {
                size = QFileInfo(listFile).size();
                writeEnded = now;
            }
        }
        QCOMPARE(whole.state(), QProcess::NotRunning);
        QVERIFY2(writeBegan >= 0, "the save was not seen writing");
        const qint64 writeTook = qMax<qint64>(writeEnded - writeBegan, 1000);
        QCOMPARE(whole.exitCode(), 0);
        const QByteArray newBytes = f.folder.listFileBytes();
        QVERIFY(newBytes != oldBytes);
        QCOMPARE(data.entries(), QStringList());

        int oldFound = 0;
        int newFound = 0;
        int restored = 0;
        int notStarted = 0;
        // Kills that left the file cut short (neither the old nor the new) or a new file beside it.
        int midWrite = 0;
        const int rounds = 20;
        for (int round = 0; round < rounds; ++round) {
            QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
            f.folder.writeListFileBytes(oldBytes);
            QFile::setPermissions(listFile, readable | writable);
            QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);

            QProcess save;
            saver.start(save, {f.folder.folderText()});
            if (!save.waitForReadyRead(30000)) { // it has read the file
#ifdef Q_OS_WIN
                // Under Wine a helper started right after a killed one now and then ends before
                // it has read anything; such a round tells nothing of the save.
                save.kill();
                save.waitForFinished(30000);
                qWarning("round %d: the helper ended before it read the file (exit code %d)", round,
                         save.exitCode());
                ++notStarted;
                continue;
#else
                QFAIL("the helper did not read the list file");
#endif
            }
            // One round in four is killed before its write begins, the others at a random
            // moment from the start of their own write to a little after its end.
            QElapsedTimer waited;
            waited.start();
            const bool beforeWrite = round % 4 == 0;
            const qint64 killBefore =
                beforeWrite ? QRandomGenerator::global()->bounded(writeBegan + 1) : 30000000;
            while (!saveUnderWay(listFile, oldHead) && waited.nsecsElapsed() / 1000 < killBefore &&
                   !save.waitForFinished(0))
                QThread::usleep(50);
            if (!beforeWrite)
                QThread::usleep(QRandomGenerator::global()->bounded(writeTook * 5 / 4 + 1));
            save.kill();
            QVERIFY(save.state() == QProcess::NotRunning || save.waitForFinished(30000));
            const QByteArray atKill = f.folder.listFileBytes();
            if ((atKill != oldBytes && atKill != newBytes) || !newFilesBeside(listFile).isEmpty())
                ++midWrite;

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
            QCOMPARE(newFilesBeside(listFile), QStringList()); // what the kill left is gone
        }
        QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
        qInfo("old file found %d times (%d of them put back), new file %d times; %d kills landed "
              "in the middle of the write",
              oldFound, restored, newFound, midWrite);
        QVERIFY2(notStarted <= 3, qPrintable(QStringLiteral("%1 rounds").arg(notStarted)));
        // Else the rounds said nothing of a save cut short.
        QVERIFY2(midWrite * 4 >= rounds - notStarted,
                 qPrintable(QStringLiteral("%1 of %2 kills landed in the middle of the write")
                                .arg(midWrite)
                                .arg(rounds - notStarted)));
    }

    void anUnfinishedSaveIsPutBackOnceWithOneMessage()
    {
        ProgramDataFolder data;
        GameFolderRun f({.stockSet = true});
        f.folder.writeListFile(listFileItems({{"Old", {}}}));
        const QByteArray oldBytes = f.folder.listFileBytes();
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");
        {
            CrashCopy copy(listFile);
            QVERIFY(copy.keep(oldBytes));
            QVERIFY(copy.noteWritten("\"12\"\r\n\"New title\""));
            f.folder.writeListFileBytes("\"12\"\r\n\"New ti"); // cut short by the crash
            copy.leaveForNextStart();
        }
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileRestoredAfterCrash()});
        QCOMPARE(f.folder.listFileBytes(), oldBytes);
        QCOMPARE(f.namesList.items, (QStringList{"", "Old"}));
        QCOMPARE(data.entries(), QStringList());

        f.messages.messages.clear();
        f.namesList.clear();
        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // Windows swaps a new list file in by moving the old one aside first: a stop between the two
    // moves leaves no list file, the old one under its hidden name, and the new one beside it.
    void aSwapStoppedHalfWayIsPutBack()
    {
        GameFolderRun f({.stockSet = true});
        f.folder.writeListFile(listFileItems({{"Old", {}}}));
        const QByteArray oldBytes = f.folder.listFileBytes();
        QVERIFY(QFile::rename(f.folder.fileSystemPath("Tavrin.txt"),
                              f.folder.fileSystemPath(".Tavrin.txt.new-5eed-old")));
        f.folder.writeFile(".Tavrin.txt.new-5eed", "the new file, never put in place");

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileRestoredAfterCrash()});
        QCOMPARE(f.folder.listFileBytes(), oldBytes);
        QCOMPARE(f.namesList.items, (QStringList{"", "Old"}));

        f.messages.messages.clear();
        f.namesList.clear();
        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // Killed in the middle of writing in place, then started again: the cut file is put back,
    // also where the list file is a link; a file repaired by hand after the crash is kept as it
    // is, and the copy from before the save beside it.
    void aCutFileIsPutBackAndARepairedOneKept_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("repairedByHand");
        QTest::newRow("cut") << false << false;
        QTest::newRow("cut, through a link") << true << false;
        QTest::newRow("repaired by hand after the crash") << false << true;
    }

    void aCutFileIsPutBackAndARepairedOneKept()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine maps permission bits to no access right: a folder cannot refuse new files");
#endif
        QFETCH(bool, throughLink);
        QFETCH(bool, repairedByHand);
        const UnprivilegedProgram saver(QStringLiteral(TAVRIN_SAVE_HELPER));
        if (!saver.unavailable().isEmpty())
            QSKIP(qPrintable(saver.unavailable()));
        ProgramDataFolder data;
        GameFolderRun f({.stockSet = true});
        openToEveryone(f.folder.fileSystemPath());
        f.folder.writeListFile(registryOf(100000));
        const QByteArray oldBytes = f.folder.listFileBytes();

        // The file that the save writes in place, in a folder that admits no new file.
        QTemporaryDir elsewhere;
        QString written = f.folder.fileSystemPath("Tavrin.txt");
        QString lockedFolder = f.folder.fileSystemPath();
        if (throughLink) {
            openToEveryone(elsewhere.path());
            lockedFolder = elsewhere.path();
            written = elsewhere.filePath(QStringLiteral("Tavrin.txt"));
            QVERIFY(QFile::rename(f.folder.fileSystemPath("Tavrin.txt"), written));
            QVERIFY(QFile::link(written, f.folder.fileSystemPath("Tavrin.txt")));
        }
        bool cut = false;
        for (int attempt = 0; attempt < 10 && !cut; ++attempt) {
            QFile::setPermissions(lockedFolder, readable | writable | enterable);
            for (const QString& name : data.entries())
                QFile::remove(crashCopyFolder() + QLatin1Char('/') + name);
            QFile file(written);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldBytes) == oldBytes.size());
            file.close();
            QFile::setPermissions(written, readable | writable);
            QFile::setPermissions(lockedFolder, readable | enterable);
            cut = killMidWrite(saver, f.folder.folderText(), written, oldBytes);
        }
        QFile::setPermissions(lockedFolder, readable | writable | enterable);
        QVERIFY2(cut, "no kill landed in the middle of the write");

        QByteArray repaired = oldBytes;
        if (repairedByHand) {
            repaired.replace("\"Campaign 7\"", "\"Campaign 7, repaired\"");
            QFile file(written);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(repaired) == repaired.size());
        }
        LoadAtStartup(f.holding);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (repairedByHand) {
            QCOMPARE(f.messages.messages, QStringList{Texts::listFileChangedSinceCrash(
                                              QStringLiteral("Tavrin.txt.bak"))});
            QVERIFY(file.readAll() == repaired);
            QVERIFY(f.folder.readFile("Tavrin.txt.bak") == oldBytes);
        } else {
            QCOMPARE(f.messages.messages, QStringList{Texts::listFileRestoredAfterCrash()});
            QVERIFY(file.readAll() == oldBytes);
        }
        QCOMPARE(data.entries(), QStringList());
        QCOMPARE(f.holding.SlotCount, 2 + 10 * 100000);
    }

    // The data folder is the user's: what lies there under a copy's name is read only when it
    // is a regular file of a size a copy may have, and never hangs or stops the start.
    void strangeFilesInTheDataFolderAreNotRead_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("kind");
#ifndef Q_OS_WIN
        QTest::newRow("the copy is a pipe") << ".copy"
                                            << "pipe";
        QTest::newRow("the note is a pipe") << ".note"
                                            << "pipe";
        QTest::newRow("the copy leads to /dev/zero") << ".copy"
                                                     << "zero";
#endif
        QTest::newRow("the copy is too big") << ".copy"
                                             << "big";
    }

    void strangeFilesInTheDataFolderAreNotRead()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        ProgramDataFolder data;
        GameFolderRun f({.stockSet = true});
        f.folder.writeListFile(listFileItems({{"Old", {}}}));
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");
        {
            CrashCopy copy(listFile);
            QVERIFY(copy.keep(f.folder.listFileBytes()));
            copy.leaveForNextStart();
        }
        const QString strange = data.path(suffix);
        QVERIFY(QFile::remove(strange));
        if (kind == QLatin1String("big")) {
            QFile big(strange);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(largestCrashCopy + 1));
        }
#ifndef Q_OS_WIN
        if (kind == QLatin1String("pipe"))
            QVERIFY(mkfifo(QFile::encodeName(strange).constData(), 0600) == 0);
        if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), strange));
#endif
        const QByteArray cut = "\"12\"\r\n\"New ti";
        f.folder.writeListFileBytes(cut);
        QElapsedTimer timer;
        timer.start();
        LoadAtStartup(f.holding);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!f.messages.messages.contains(Texts::listFileRestoredAfterCrash()));
        QCOMPARE(f.folder.listFileBytes(), cut);
        QVERIFY(!f.folder.exists("Tavrin.txt.bak")); // nothing taken from it as a copy
        QCOMPARE(data.entries(), QStringList());
    }

    // Game files are copied in place only where the game folder admits no new file; one cut
    // short by a crash is healed by the next start (a stock file) or the next install.
    void halfWrittenGameFilesAreHealed()
    {
        GameFolderRun f({.stockSet = true});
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
