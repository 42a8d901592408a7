#include "support/TestMain.h"
#include "support/WineNames.h"

#include "platform/system/DownloadHandOff.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using namespace tavrin;

namespace {

// Hands the download over from another thread, as a second copy would, while this thread's
// event loop serves it.
HandOff handOverFromElsewhere(const QString& folder, const QString& download)
{
    std::future<HandOff> handing = std::async(std::launch::async, [folder, download] {
        return handDownloadOver(folder, download, 5000);
    });
    while (handing.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return handing.get();
}

} // namespace

class DownloadHandOffTest : public QObject
{
    Q_OBJECT

private slots:
    void theRunningCopyGetsTheDownloadOrSaysNo()
    {
        QTemporaryDir gameFolder;
        QTemporaryDir otherFolder;
        QCOMPARE(handDownloadOver(gameFolder.path(), "/d/a.zip", 2000), HandOff::NotReached);

        QStringList taken;
        bool takes = true;
        DownloadHandOffServer server([&](const QString& download) {
            taken.append(download);
            return takes;
        });
        QVERIFY(server.listen(gameFolder.path()));
        // Names as a download may have them: any letters, spaces, and on Unix a line break.
        const QString download =
            QDir(otherFolder.path())
                .filePath(QStringLiteral("Fall Gelb \u00c6r\u00f8 %41+\nv2.zip"));
        QCOMPARE(handOverFromElsewhere(gameFolder.path(), download), HandOff::Taken);
        QCOMPARE(taken, QStringList{download});

        takes = false; // the program is ending
        QCOMPARE(handOverFromElsewhere(gameFolder.path(), download), HandOff::NotTaken);
        QCOMPARE(taken.size(), 2);
        QCOMPARE(handOverFromElsewhere(gameFolder.path(), QStringLiteral("relative.zip")),
                 HandOff::NotTaken);
        QCOMPARE(taken.size(), 2); // never asked about a path that names no place
        // Another folder's copy is not this one.
        QCOMPARE(handDownloadOver(otherFolder.path(), download, 2000), HandOff::NotReached);
    }

    // Every spelling of the folder meets the one copy, as they meet its one claim: a link to it,
    // or under Wine its path through drive Z:, which is the Unix root.
    void anotherSpellingOfTheFolderReachesTheSameCopy()
    {
        QTemporaryDir gameFolder;
        QTemporaryDir elsewhere;
#ifdef Q_OS_WIN
        const QString unixPath = test::unixFileNameUnderWine(gameFolder.path());
        if (unixPath.isEmpty())
            QSKIP("Only Wine gives a folder a second drive letter by itself");
        const QString link = QStringLiteral("Z:") + QDir::toNativeSeparators(unixPath);
#else
        const QString link = elsewhere.filePath(QStringLiteral("PG2"));
        if (!QFile::link(gameFolder.path(), link))
            QSKIP("No links to folders here");
#endif
        QStringList taken;
        DownloadHandOffServer server([&](const QString& download) {
            taken.append(download);
            return true;
        });
        QVERIFY(server.listen(gameFolder.path()));
        QCOMPARE(handOverFromElsewhere(link, QDir(elsewhere.path()).filePath("a.zip")),
                 HandOff::Taken);
        QCOMPARE(taken.size(), 1);
    }

#ifndef Q_OS_WIN
    // A copy that was killed leaves its socket's file behind; the next copy listens all the same.
    void aSocketLeftByAKilledCopyIsTakenOver()
    {
        QTemporaryDir gameFolder;
        QFile left(handOffName(gameFolder.path()));
        // A copy killed in an earlier folder of the same identity (the system reuses a removed
        // folder's number) may have left a socket there already, which cannot be opened as a file.
        QFile::remove(left.fileName());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        DownloadHandOffServer server([](const QString&) { return true; });
        QVERIFY(server.listen(gameFolder.path()));
        QCOMPARE(handOverFromElsewhere(gameFolder.path(), "/d/a.zip"), HandOff::Taken);
    }
#endif
};

TAVRIN_REGISTER_TEST(DownloadHandOffTest)
#include "DownloadHandOffTest.moc"
