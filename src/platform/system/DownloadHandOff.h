#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace tavrin {

// How a copy of the program that may not work on the game folder, started to add a download
// ("Open with", tavrin --add), gives the download to the copy that holds the folder: over a
// local socket of this user's, named after the folder's identity, so that every spelling of the
// folder meets the same copy.
class DownloadHandOffServer
{
public:
    // Answers whether the download was taken; it is called from the event loop and must only
    // note the download, never add it there and then.
    using Taker = std::function<bool(const QString& download)>;

    explicit DownloadHandOffServer(Taker taker);
    ~DownloadHandOffServer();
    DownloadHandOffServer(const DownloadHandOffServer&) = delete;
    DownloadHandOffServer& operator=(const DownloadHandOffServer&) = delete;

    // Starts taking downloads for the folder, which this process has claimed. False when no
    // socket could be made: a second copy then says that its download was not added.
    bool listen(const QString& folderFileSystemPath);

private:
    Taker m_taker;
    std::unique_ptr<QLocalServer> m_server;
};

enum class HandOff {
    Taken,      // the running copy will add it
    NotReached, // no copy listens for the folder (or it is another user's, or another build)
    NotTaken,   // the running copy refused it or did not answer in time
};

// Gives the download (an absolute file system path) to the copy that holds the folder, waiting
// at most waitMilliseconds for each step.
HandOff handDownloadOver(const QString& folderFileSystemPath, const QString& download,
                         int waitMilliseconds = 10000);

// The socket's name for the folder.
QString handOffName(const QString& folderFileSystemPath);

} // namespace tavrin
