// Another program edits the list file while this one runs: its version is never overwritten
// unseen, whatever it keeps of the old file's size and time, whenever it saves, and also where
// its backup cannot be made.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Permissions.h"
#include "support/ProcessWaits.h"
#include "support/RedirectedDataFolder.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

QStringList registryOf(int campaigns)
{
    QList<RecordItems> records;
    for (int i = 0; i < campaigns; ++i)
        records.append({QStringLiteral("Campaign %1").arg(i),
                        {QStringLiteral("C:\\Games\\Campaign %1\\Equip97.eqp").arg(i)}});
    return listFileItems(records);
}

// Every file of the game folder whose name starts with Tavrin.txt, the list file and backups.
QByteArrayList listFileVersions(GameFolderRun& f)
{
    QByteArrayList versions;
    const QStringList names =
        QDir(f.folder.fileSystemPath()).entryList({QStringLiteral("Tavrin.txt*")}, QDir::Files);
    for (const QString& name : names)
        versions.append(f.folder.readFile(name));
    return versions;
}

bool anyHolds(const QByteArrayList& versions, const QByteArray& text)
{
    for (const QByteArray& version : versions)
        if (version.contains(text))
            return true;
    return false;
}

} // namespace

class OutsideEditTest : public QObject
{
    Q_OBJECT

private slots:
    // An edit of the same length with the old time put back, as touch -r does.
    void anEditThatKeepsSizeAndTimeIsKept()
    {
        GameFolderRun f;
        f.folder.writeListFile(listFileItems({{"Mine", {}}}));
        ReadListFile(f.holding);
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");
        const QDateTime modified = QFileInfo(listFile).lastModified();
        f.folder.writeListFile(listFileItems({{"Ours", {}}}));
        const QByteArray theirs = f.folder.listFileBytes();
        QFile file(listFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(listFile).lastModified(), modified);

        f.holding.Slots.set(2, QStringLiteral("Renamed"));
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileChangedOutside("Tavrin.txt.bak")});
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), theirs);
    }

    // Another program saves at a random moment of this program's save, over and over: its
    // version is either what this save read and replaced, or kept aside, never lost.
    void anotherProgramSavingDuringTheSaveIsNeverOverwritten()
    {
        GameFolderRun f;
        const QStringList registry = registryOf(50000);
        f.folder.writeListFile(registry);
        ReadListFile(f.holding);
        QElapsedTimer timer;
        timer.start();
        SaveAndReload(f.holding);
        const qint64 saveMicroseconds = timer.nsecsElapsed() / 1000;

        int lost = 0;
        constexpr int rounds = 25;
        for (int round = 0; round < rounds; ++round) {
            for (const QString& name :
                 QDir(f.folder.fileSystemPath()).entryList({QStringLiteral("Tavrin.txt*")}))
                QFile::remove(f.folder.fileSystemPath(name));
            f.folder.writeListFile(registry);
            f.messages.messages.clear();
            ReadListFile(f.holding);
            f.holding.Slots.set(12, QStringLiteral("Mine"));
            const QByteArray theirs = "Theirs " + QByteArray::number(round);
            const qint64 delay = QRandomGenerator::global()->bounded(saveMicroseconds + 1);

            QProcess other;
            other.start(QStringLiteral(TAVRIN_SAVE_HELPER),
                        {QStringLiteral("--replace"), f.folder.fileSystemPath(),
                         QString::number(delay), QString::fromLatin1(theirs)});
            QVERIFY(other.waitForReadyRead(processCeiling));
            SaveAndReload(f.holding);
            QVERIFY(hasEnded(other));
            QCOMPARE(other.exitCode(), 0);
            if (!anyHolds(listFileVersions(f), '"' + theirs + '"'))
                ++lost;
        }
        QCOMPARE(lost, 0);
        const QStringList leftOver =
            QDir(f.folder.fileSystemPath())
                .entryList({QStringLiteral(".Tavrin.txt*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QStringLiteral(", "))));
    }

    // The game folder admits no new file, so the other program's version cannot be kept: it is
    // not overwritten at this save nor at any later one, and the store shows what it holds. Root
    // may make files anywhere, so this runs as an unprivileged user.
    void anEditWhoseBackupFailsStaysUnsaved()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine maps permission bits to no access right: a folder cannot refuse new files");
#endif
        GameFolderRun f;
        openToEveryone(f.folder.fileSystemPath());
        f.folder.writeListFile(listFileItems({{"Mine", {}}}));
        ReadListFile(f.holding);
        f.folder.writeListFile(listFileItems({{"Mine", {}}, {"Theirs", {}}}));
        const QByteArray theirs = f.folder.listFileBytes();
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), readable | writable);
        QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);

        const bool asExpected = runUnprivileged([&] {
            const QString notKept = Texts::listFileChangedNotKept(QStringLiteral("Tavrin.txt.bak"));
            f.holding.Slots.set(2, QStringLiteral("Renamed"));
            SaveAndReload(f.holding);
            bool fine = f.messages.messages == QStringList{notKept} &&
                        f.folder.listFileBytes() == theirs && f.holding.SlotCount == 22 &&
                        f.namesList.items == QStringList({"", "Mine", "Theirs"});
            // The next edit: the file is still another program's, and is still not saved over.
            f.messages.messages.clear();
            f.holding.Slots.set(2, QStringLiteral("Renamed again"));
            SaveAndReload(f.holding);
            fine = fine && f.messages.messages == QStringList{notKept} &&
                   f.folder.listFileBytes() == theirs;
            if (!fine)
                qWarning("messages: %s", qPrintable(f.messages.messages.join(" | ")));
            return fine;
        });
        QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
        QVERIFY(asExpected);

        // Once the backup can be made, it is, and the edit is saved.
        f.messages.messages.clear();
        f.holding.Slots.set(2, QStringLiteral("Renamed at last"));
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileChangedOutside("Tavrin.txt.bak")});
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), theirs);
        QCOMPARE(f.folder.listFileLines().value(1), QStringLiteral("Renamed at last"));
    }

    // A save in place keeps a copy in the user's data folder first; where none can be kept
    // there, the message says so, and names that folder. Root may write anywhere, so this runs
    // as an unprivileged user.
    void aSaveInPlaceWithoutRoomForItsCopySaysSo()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine maps permission bits to no access right: a folder cannot refuse new files");
#endif
        GameFolderRun f;
        openToEveryone(f.folder.fileSystemPath());
        f.folder.writeListFile(listFileItems({{"Mine", {}}}));
        const QByteArray before = f.folder.listFileBytes();
        ReadListFile(f.holding);
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), readable | writable);
        QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);
        QTemporaryDir lockedData;
        QFile::setPermissions(lockedData.path(), readable | enterable);

        const bool asExpected = runUnprivileged([&] {
            const RedirectedDataFolder lockedDataFolder(lockedData.path());
            f.holding.Slots.set(2, QStringLiteral("Renamed"));
            SaveAndReload(f.holding);
            const QString dataFolder = QDir::toNativeSeparators(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
            const bool fine =
                f.messages.messages == QStringList{Texts::listFileNoCrashCopy(dataFolder)} &&
                f.folder.listFileBytes() == before && f.holding.Slots(2) == QStringLiteral("Mine");
            if (!fine)
                qWarning("messages: %s", qPrintable(f.messages.messages.join(" | ")));
            return fine;
        });
        QFile::setPermissions(f.folder.fileSystemPath(), readable | writable | enterable);
        QVERIFY(asExpected);
    }
};

TAVRIN_REGISTER_TEST(OutsideEditTest)
#include "OutsideEditTest.moc"
