// A game folder whose path is longer than Windows' old limit of 260 characters: the campaign is
// installed and the game started all the same.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "gamefolder/InstallCampaign.h"
#include "platform/text/PathText.h"
#include "registry/ReadListFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The started program writes the file in its own time, so the file is polled every 20 ms for up to
// ten seconds. Content counts only once it ends in "end\n", which keeps a half-written file from
// being taken for a whole one. An empty array means the time ran out.
QByteArray readWhenWritten(const QString& path)
{
    QDeadlineTimer written(10000);
    while (!written.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.endsWith("end\n"))
                return content;
        }
        QThread::msleep(20);
    }
    return {};
}

// Gives the 8.3 form of the path on Windows, or the path unchanged where Windows returns none and
// on other systems.
QString workingFormOf(const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring longForm =
        (QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(path)).toStdWString();
    std::wstring shortForm(32768, L'\0');
    const DWORD size = GetShortPathNameW(longForm.c_str(), shortForm.data(), 32768);
    // Zero is a failure, and a size not below the buffer's is the room needed, not a result. On
    // success the size leaves out the closing null, so the resize trims exactly to the text.
    if (size == 0 || size >= 32768)
        return path;
    shortForm.resize(size);
    QString form = QString::fromStdWString(shortForm);
    if (form.startsWith(QLatin1String("\\\\?\\")))
        form = form.mid(4);
    return form;
#else
    return path;
#endif
}

} // namespace

class LongGameFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void theGameStartsInAFolderOfAVeryLongPath()
    {
        GameFolderRun f;
        QString path = f.folder.fileSystemPath();
        // Each round adds 40 characters in a folder name of its own: a path of 270 becomes 310 and
        // the loop ends. No single name nears the limit for one name.
        while (path.size() <= 300)
            path += QStringLiteral("/PanzerGeneralII-a-folder-of-a-long-name");
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::copy(GameFolderFixture::standInGamePath(), path + "/PG2UK102G.exe"));
        const QString gameFolder = toPathText(path);
        QFile campaign(path + "/Camp.eqp");
        QVERIFY(campaign.open(QIODevice::WriteOnly));
        campaign.write("the campaign's equipment");
        campaign.close();
        const QString slot = joinPath(gameFolder, QStringLiteral("Camp.eqp"));
        f.holding.GameFolder = gameFolder;
        QFile list(path + "/Tavrin.txt");
        QVERIFY(list.open(QIODevice::WriteOnly));
        for (const QString& item : listFileItems({{"Long", {slot}}}))
            list.write('"' + item.toLatin1() + "\"\r\n");
        // Closing flushes the buffered lines, which ReadListFile needs to find on disk.
        list.close();
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});

        {
            // A current directory has at most MAX_PATH characters on Windows: a program started in
            // a deeper folder gets its short form.
            WorkingFolder inGameFolder(workingFormOf(path));
            RunStartSequenceFor(f.holding, QStringLiteral("Long"));
            QCOMPARE(f.messages.messages, QStringList{});
            QCOMPARE(f.programEnd.ends, 1);
            const QByteArray record = readWhenWritten(path + "/standin-game-ran.txt");
            QVERIFY2(!record.isEmpty(), "the game did not start");
            QVERIFY(record.contains("arguments 0\n"));
        }
    }
};

TAVRIN_REGISTER_TEST(LongGameFolderTest)
#include "LongGameFolderTest.moc"
