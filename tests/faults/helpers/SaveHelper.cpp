// Reads the list file of the game folder given as its argument, renames its first campaign and
// saves, as a review rename does; the crash tests kill it in the middle.
//
// With --replace FOLDER MICROSECONDS TITLE it is another program instead: it says it is ready,
// waits that long, and replaces the list file with one campaign of that title, as an editor
// saves (a new file renamed over the old one), with no regard for what the file held.
#include "support/HoldingFixture.h"

#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

int replaceListFile(const QString& folder, unsigned long microseconds, const QByteArray& title)
{
    std::printf("ready\n");
    std::fflush(stdout);
    QThread::usleep(microseconds);
    QByteArray bytes = "\"12\"\r\n\"" + title + "\"\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += "\"\"\r\n";
    // On Windows a file that another program has open cannot be replaced: tried again, as an
    // editor would.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QSaveFile file(folder + QStringLiteral("/Tavrin.txt"));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return 0;
        QThread::msleep(2);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrin")); // the program's data folder
    if (argc == 5 && std::strcmp(argv[1], "--replace") == 0)
        return replaceListFile(QString::fromLocal8Bit(argv[2]), std::strtoul(argv[3], nullptr, 10),
                               argv[4]);
    if (argc < 2)
        return 2;
    tavrin::test::HoldingFixture f;
    f.holding.GameFolder = QString::fromLocal8Bit(argv[1]);
    tavrin::ReadListFile(f.holding);
    std::printf("read\n");
    std::fflush(stdout);
    f.holding.Slots.set(2, QStringLiteral("Saved title"));
    tavrin::SaveAndReload(f.holding);
    return f.messages.messages.isEmpty() ? 0 : 1;
}
