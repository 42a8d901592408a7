// A save written in place was stopped, and the next start finds the copy Tavrin kept before
// it. What the copy's note records decides: the copy is relied on only when it holds what the
// note says, and the list file is taken as cut short by the stop only when it is the first part
// of what the save noted and was not changed after the save went on. A start reads the copy in
// blocks, whatever its size.
#include "MemoryLimit.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/files/CrashCopy.h"
#include "registry/ListFileBackup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

QStringList dataFolderEntries()
{
    return QDir(crashCopyFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QString dataFile(const QString& suffix)
{
    const QStringList names = QDir(crashCopyFolder()).entryList({QLatin1Char('*') + suffix});
    return names.isEmpty() ? QString() : crashCopyFolder() + QLatin1Char('/') + names.first();
}

QByteArray records(int count, const QByteArray& title)
{
    QByteArray bytes = "\"" + QByteArray::number(2 + 10 * count) + "\"\r\n";
    for (int i = 0; i < count; ++i) {
        bytes += "\"" + title + " " + QByteArray::number(i) + "\"\r\n";
        bytes += QByteArray("\"\"\r\n").repeated(9);
    }
    return bytes + "\"\"\r\n";
}

void clearDataFolder()
{
    for (const QString& name : dataFolderEntries())
        QFile::remove(crashCopyFolder() + QLatin1Char('/') + name);
}

} // namespace

class UnfinishedSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearDataFolder(); }
    void cleanup() { clearDataFolder(); }

    void whatTheNoteRecordsDecides_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QString>("message");
        const QString keptAsBackup = QStringLiteral("Tavrin.txt.bak");
        QTest::newRow("cut inside a record by the stop")
            << "cut" << true << Texts::listFileRestoredAfterCrash();
        QTest::newRow("cut back to whole records by hand after the stop")
            << "repaired" << false << Texts::listFileChangedSinceCrash(keptAsBackup);
        QTest::newRow("the copy not what its note says")
            << "copy cut" << false << Texts::listFileCrashCopyNotWhole(keptAsBackup);
    }

    void whatTheNoteRecordsDecides()
    {
        QFETCH(QString, state);
        QFETCH(bool, putBack);
        QFETCH(QString, message);
        GameFolderRun f;
        const QByteArray oldBytes = records(3, "Old");
        const QByteArray newBytes = records(40, "New");
        const QString listFile = f.folder.fileSystemPath(QStringLiteral("Tavrin.txt"));
        // Ends after the first of a record's lines, so that it is not whole records.
        const qsizetype wholeRecords = newBytes.indexOf("\"New 20\"");
        QByteArray found = newBytes.left(wholeRecords + 5);
        {
            CrashCopy copy(listFile);
            QVERIFY(copy.keep(oldBytes));
            QVERIFY(copy.noteWritten(newBytes.left(newBytes.size() / 2 + 100)));
            copy.leaveForNextStart();
        }
        QByteArray keptCopy = oldBytes;
        if (state == QLatin1String("repaired")) {
            found = newBytes.left(wholeRecords);
            // The stop was a minute before the repair.
            QFile written(dataFile(QStringLiteral(".written")));
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                        QFileDevice::FileModificationTime));
        }
        if (state == QLatin1String("copy cut")) {
            keptCopy = oldBytes.left(oldBytes.size() - 7);
            QVERIFY(QFile::resize(dataFile(QStringLiteral(".copy")), keptCopy.size()));
        }
        f.folder.writeListFileBytes(found);

        RestoreUnfinishedSave(f.holding);
        QCOMPARE(f.messages.messages, QStringList{message});
        QCOMPARE(f.folder.listFileBytes(), putBack ? oldBytes : found);
        if (!putBack)
            QCOMPARE(f.folder.readFile(QStringLiteral("Tavrin.txt.bak")), keptCopy);
        QCOMPARE(dataFolderEntries(), QStringList());
    }

    // The copy, the list file and the note of what was written are each far larger than the
    // memory the start may take beyond its own.
    void aStartReadsABigCopyInBlocks()
    {
#ifndef Q_OS_LINUX
        QSKIP("the memory limit is set through Linux's resource limits");
#else
        GameFolderRun f;
        const QString listFile = f.folder.fileSystemPath(QStringLiteral("Tavrin.txt"));
        const QByteArray oldBytes = records(450000, "An old campaign with a long title");
        QVERIFY(oldBytes.size() > 32 * mebibyte);
        {
            CrashCopy copy(listFile);
            QVERIFY(copy.keep(oldBytes));
            QVERIFY(copy.noteWritten(oldBytes));
            copy.leaveForNextStart();
        }
        f.folder.writeListFileBytes(oldBytes.left(oldBytes.size() - 1000));
        const int status = runWithinMemory(16 * mebibyte, [&] {
            RestoreUnfinishedSave(f.holding);
            return f.messages.messages == QStringList{Texts::listFileRestoredAfterCrash()};
        });
        QCOMPARE(status, 0);
        QVERIFY(f.folder.listFileBytes() == oldBytes);
#endif
    }
};

TAVRIN_REGISTER_TEST(UnfinishedSaveTest)
#include "UnfinishedSaveTest.moc"
