#pragma once

#include <QString>

#include <functional>

namespace tavrin::test {

// What became of a check run on a small file system of its own.
struct TinyDiskRun
{
    enum class Outcome { Passed, Failed, Unavailable };
    Outcome outcome = Outcome::Unavailable;
    QString detail; // what went wrong, or why the check could not run
};

// Runs check in a child process that mounts a tmpfs of the given size over folder, in a mount
// namespace of its own, so that nothing outside the child sees the mount. check returns an
// empty text when everything went as expected, otherwise what went wrong. The child reports
// through its exit code. Needs root on Linux; elsewhere the outcome is Unavailable.
TinyDiskRun runOnTinyDisk(const QString& folder, int kilobytes,
                          const std::function<QString()>& check);

// Fills the file system of folder with the file "filler" until about leaveBytes stay free.
bool fillFreeSpace(const QString& folder, qint64 leaveBytes);

// The bytes still free on the file system of folder.
qint64 freeBytes(const QString& folder);

} // namespace tavrin::test
