// One running copy per game folder, tried with real processes: each helper claims a folder the
// way the program does at start-up and holds the claim until it is told to end or is killed.
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/TestMain.h"

#include "gamefolder/GameFolderClaim.h"
#include "holding/Texts.h"
#include "platform/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A started helper: "claimed" when it holds the folder, else the message it showed.
struct Copy
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString said;
};

Copy startCopy(const QString& folder)
{
    Copy copy;
    copy.process->start(QStringLiteral(TAVRIN_CLAIM_HELPER), {folder});
    if (copy.process->waitForReadyRead(10000))
        copy.said = QString::fromLocal8Bit(copy.process->readLine()).trimmed();
    return copy;
}

QString claimed()
{
    return QStringLiteral("claimed");
}

} // namespace

class GameFolderClaimTest : public QObject
{
    Q_OBJECT

private slots:
    void oneCopyPerGameFolder()
    {
        GameFolderFixture one;
        GameFolderFixture other;
        const QStringList before = QDir(one.fileSystemPath()).entryList(QDir::AllEntries);

        Copy first = startCopy(one.fileSystemPath());
        QCOMPARE(first.said, claimed());
        Copy second = startCopy(one.fileSystemPath());
        QCOMPARE(second.said,
                 QStringLiteral("message: ") + Texts::gameFolderInUse(one.folderText()));
        QVERIFY(second.process->waitForFinished(10000));
        QCOMPARE(second.process->exitCode(), 3);
        Copy elsewhere = startCopy(other.fileSystemPath());
        QCOMPARE(elsewhere.said, claimed());
        QCOMPARE(QDir(one.fileSystemPath()).entryList(QDir::AllEntries), before);

        // A copy that was killed leaves its lock behind; the next start takes it over.
        first.process->kill();
        QVERIFY(first.process->waitForFinished(10000));
        Copy next = startCopy(one.fileSystemPath());
        QCOMPARE(next.said, claimed());

        for (Copy* copy : {&elsewhere, &next}) {
            copy->process->closeWriteChannel();
            QVERIFY(copy->process->waitForFinished(10000));
            QCOMPARE(copy->process->exitCode(), 0);
        }
        // Ended normally, the claim is given back.
        Copy after = startCopy(one.fileSystemPath());
        QCOMPARE(after.said, claimed());
        after.process->closeWriteChannel();
        QVERIFY(after.process->waitForFinished(10000));
    }

    // A lock left by a killed copy whose process number this process now has: under Wine the
    // numbers start afresh with each start of its server.
    void lockLeftUnderThisProcessNumberIsTakenOver()
    {
        GameFolderFixture folder;
        const QDir temp = QDir::temp();
        const QStringList locks{"tavrin-*.lock"};
        QString lockFile;
        QByteArray leftBehind;
        {
            FolderLock earlier;
            const QStringList before = temp.entryList(locks, QDir::Files);
            QVERIFY(earlier.claim(folder.fileSystemPath()));
            for (const QString& name : temp.entryList(locks, QDir::Files)) {
                QFile file(temp.filePath(name));
                if (!before.contains(name) && file.open(QIODevice::ReadOnly)) {
                    lockFile = file.fileName();
                    leftBehind = file.readAll();
                }
            }
        }
        QVERIFY(!lockFile.isEmpty() && !QFile::exists(lockFile));
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(leftBehind);
        file.close();

        FolderLock now;
        QVERIFY(now.claim(folder.fileSystemPath()));
        // Still one claim: a copy started now is refused.
        Copy other = startCopy(folder.fileSystemPath());
        QCOMPARE(other.said,
                 QStringLiteral("message: ") + Texts::gameFolderInUse(folder.folderText()));
        QVERIFY(other.process->waitForFinished(10000));
    }

#ifndef Q_OS_WIN
    // A backslash in the game folder's path would read back as a separator from the list file,
    // naming another folder.
    void folderWithABackslashIsRefused()
    {
        QTemporaryDir parent;
        const QString odd = parent.filePath(QStringLiteral("Games\\PG2"));
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(QDir().mkpath(parent.filePath(QStringLiteral("Games/PG2"))));

        MessageRecorder messages;
        FolderLock claim;
        QVERIFY(!claimGameFolder(claim, messages, odd));
        QCOMPARE(messages.messages, QStringList{Texts::gameFolderNotStorable(odd)});
        QCOMPARE(QDir(parent.filePath(QStringLiteral("Games/PG2")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
#endif
};

TAVRIN_REGISTER_TEST(GameFolderClaimTest)
#include "GameFolderClaimTest.moc"
