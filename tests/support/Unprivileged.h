#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QProcess;

namespace tavrin::test {

// Runs a check as a user without special rights: directly when this process has none; as
// root, in a child process that has dropped to the user "nobody" (root may write read-only
// files). Returns what the check returned. Folders the check uses must be open to every user.
bool runUnprivileged(const std::function<bool()>& check);

// Read, write and enter rights on a file or folder for every user, so that the unprivileged
// check can reach what the test made.
void openToEveryone(const QString& path);

// True when this process may write files that are read-only for their owner.
bool runsAsRoot();

// A program that the tests run as a process of a user without special rights: as root, the
// process drops to the user "nobody", and runs from a copy in the temporary folder, since the
// build may lie in a folder that only root may enter (a home folder, a folder of mktemp -d).
class UnprivilegedProgram
{
public:
    explicit UnprivilegedProgram(const QString& program);
    UnprivilegedProgram(const UnprivilegedProgram&) = delete;
    UnprivilegedProgram& operator=(const UnprivilegedProgram&) = delete;

    // Why the program cannot be run so; empty when it can.
    const QString& unavailable() const { return m_unavailable; }
    void start(QProcess& process, const QStringList& arguments) const;

private:
    QTemporaryDir m_copyFolder;
    QString m_program;
    QString m_unavailable;
};

} // namespace tavrin::test
