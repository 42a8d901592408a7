#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace tavrin::test {

class ServerWatch;

// A file system made in an image file (mkfs.KIND) and mounted for as long as the object lives:
// by the kernel through a loop device (as root, with a kernel that has that file system), or by
// fusefat, the FAT file system in user space (with /dev/fuse). Why it could not be mounted is in
// unavailable(); elsewhere than on Linux nothing is mounted.
//
// A fusefat server that stops answering (it can spin on a damaged FAT) is killed after
// serverCeiling, so that the test sees errors instead of hanging.
class MountedImage
{
public:
    enum class Mounter { Loop, FuseFat };
    static constexpr int serverCeiling = 120000; // ms

    MountedImage(const QString& kind, Mounter mounter);
    ~MountedImage();

    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    const QString& unavailable() const { return m_unavailable; }
    const QString& path() const { return m_mountPoint; }

    // Unmounts and checks the file system (fsck.KIND -n): an empty text when it is whole,
    // otherwise what the check found.
    QString unmountAndCheck();

private:
    QString mountByLoop();
    QString mountByFuse();
    void unmount();

    QTemporaryDir m_dir;
    QString m_kind;
    Mounter m_mounter;
    QString m_image;
    QString m_mountPoint;
    QString m_unavailable;
    bool m_mounted = false;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<ServerWatch> m_watch;
};

// Whether the file system of folder swaps two names in one step (renameat2 with
// RENAME_EXCHANGE), tried on two files of its own there. Never on Windows.
bool swapsInOneStep(const QString& folder);

} // namespace tavrin::test
