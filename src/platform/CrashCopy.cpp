#include "CrashCopy.h"

#include "PathText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrin {

namespace {

constexpr qint64 largestNote = 1 << 16;

// The file itself: through a link, the file it leads to, even where that is gone.
QString identityOf(const QString& fileSystemPath)
{
    QFileInfo info(fileSystemPath);
    for (int depth = 0; depth < 16 && info.isSymLink() && !info.exists(); ++depth)
        info = QFileInfo(info.symLinkTarget());
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString keyOf(const QString& identity)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString pathIn(const QString& identity, QLatin1StringView suffix)
{
    return crashCopyFolder() + QLatin1Char('/') + keyOf(identity) + suffix;
}

QString copyPath(const QString& identity)
{
    return pathIn(identity, QLatin1StringView(".copy"));
}

QString notePath(const QString& identity)
{
    return pathIn(identity, QLatin1StringView(".note"));
}

// What the write put into the file so far.
QString writtenPath(const QString& identity)
{
    return pathIn(identity, QLatin1StringView(".written"));
}

// QSaveFile::commit() flushes the data to disk before it renames the new file into place.
bool writeWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

struct FileRead
{
    enum class Outcome { Read, Missing, NotOurs, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
};

// Reads a regular file of at most largest bytes. A link, a pipe, a device or a bigger file is
// none of ours: a pipe would wait for a writer and a device never ends.
FileRead readOwnFile(const QString& path, qint64 largest)
{
    using Outcome = FileRead::Outcome;
    QFile file;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {Outcome::Missing, {}};
    if (info.isSymLink() || !info.isFile() || info.size() > largest)
        return {Outcome::NotOurs, {}};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Outcome::Failed, {}};
    if (!isRegularFile(file)) // asked of the open file: a pipe or device may pass as a file
        return {Outcome::NotOurs, {}};
#else
    // Checked on the open file, so that nothing can be swapped in between.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? Outcome::Missing
                                : (errno == ELOOP ? Outcome::NotOurs : Outcome::Failed),
                {}};
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > largest) {
        ::close(fd);
        return {Outcome::NotOurs, {}};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Outcome::Failed, {}};
    }
#endif
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return {Outcome::Failed, {}};
    if (bytes.size() > largest)
        return {Outcome::NotOurs, {}};
    return {Outcome::Read, bytes};
}

void forget(const QString& identity)
{
    // The note first: a copy without its note is never put back.
    QFile::remove(notePath(identity));
    QFile::remove(copyPath(identity));
    QFile::remove(writtenPath(identity));
}

// What a crash left before its note was written or after it was removed: no write was under way
// then, so the file is whole and these are of no use.
void removeLeftovers(const QString& identity)
{
    QDir folder(crashCopyFolder());
    const QStringList names = folder.entryList({keyOf(identity) + QLatin1Char('*')},
                                               QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names)
        folder.remove(name);
}

// The copy of a write left unfinished, as long as its note names the file.
FileRead unfinishedCopy(const QString& identity)
{
    const FileRead note = readOwnFile(notePath(identity), largestNote);
    if (note.outcome != FileRead::Outcome::Read || QString::fromUtf8(note.bytes) != identity)
        return {FileRead::Outcome::Missing, {}};
    return readOwnFile(copyPath(identity), largestCrashCopy);
}

} // namespace

QString crashCopyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CrashCopy::CrashCopy(const QString& fileSystemPath) : m_identity(identityOf(fileSystemPath)) {}

CrashCopy::~CrashCopy()
{
    discard();
}

bool CrashCopy::keep(const QByteArray& oldContent)
{
    if (oldContent.size() > largestCrashCopy || crashCopyFolder().isEmpty() ||
        !QDir().mkpath(crashCopyFolder()))
        return false;
    // The only whole copy of what an unfinished write left; never replaced by a newer one.
    if (QFileInfo(notePath(m_identity)).isSymLink() || QFileInfo::exists(notePath(m_identity)))
        return false;
    m_written.setFileName(writtenPath(m_identity));
    if (!writeWhole(copyPath(m_identity), oldContent) ||
        !m_written.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        !writeWhole(notePath(m_identity), m_identity.toUtf8())) {
        m_written.close();
        forget(m_identity);
        return false;
    }
    m_kept = true;
    return true;
}

bool CrashCopy::noteWritten(QByteArrayView bytes)
{
    return m_kept && m_written.write(bytes.data(), bytes.size()) == bytes.size();
}

void CrashCopy::discard()
{
    if (!m_kept)
        return;
    m_written.close();
    forget(m_identity);
    m_kept = false;
}

void CrashCopy::leaveForNextStart()
{
    m_written.close();
    m_kept = false;
}

UnfinishedWrite restoreUnfinishedWrite(const QString& fileSystemPath)
{
    using Outcome = FileRead::Outcome;
    const QString identity = identityOf(fileSystemPath);
    const FileRead copy = unfinishedCopy(identity);
    if (copy.outcome == Outcome::Failed)
        return UnfinishedWrite::NotPutBack; // a copy of ours that could not be read now
    if (copy.outcome != Outcome::Read) {
        removeLeftovers(identity);
        return UnfinishedWrite::None;
    }
    // The file as the write left it: as it began, or holding the first part of what it wrote.
    const FileRead current = readOwnFile(identity, largestCrashCopy);
    const QByteArray written = readOwnFile(writtenPath(identity), largestCrashCopy).bytes;
    const bool asLeft = current.outcome == Outcome::Read &&
                        (current.bytes == copy.bytes || written.startsWith(current.bytes));
    if (!asLeft)
        return current.outcome == Outcome::Failed ? UnfinishedWrite::NotPutBack
                                                  : UnfinishedWrite::ChangedSince;
    // Written in place again where the folder still admits no new file. Noted first as what is
    // being written, so that a crash now leaves the file as this write left it, and the next
    // start tries again.
    if (!writeWhole(writtenPath(identity), copy.bytes) || !writeWhole(identity, copy.bytes))
        return UnfinishedWrite::NotPutBack;
    forget(identity);
    removeLeftovers(identity);
    return UnfinishedWrite::PutBack;
}

bool moveUnfinishedCopy(const QString& fileSystemPath, const QString& destination)
{
    const QString identity = identityOf(fileSystemPath);
    const FileRead copy = unfinishedCopy(identity);
    if (copy.outcome != FileRead::Outcome::Read)
        return false;
    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(copy.bytes) != copy.bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    forget(identity);
    return true;
}

QString setUnfinishedCopyAside(const QString& fileSystemPath)
{
    const QString identity = identityOf(fileSystemPath);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hhmmss-zzz"));
    const QString aside = crashCopyFolder() + QLatin1Char('/') + QFileInfo(identity).fileName() +
                          QStringLiteral(" before an unfinished save, ") + stamp;
    return moveUnfinishedCopy(fileSystemPath, aside) ? aside : QString();
}

} // namespace tavrin
