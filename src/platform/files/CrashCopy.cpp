#include "platform/files/CrashCopy.h"

#include "platform/files/ContentHash.h"
#include "platform/text/PathText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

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

quint64 contentHashOf(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

// QSaveFile::commit() flushes the data to disk before it renames the new file into place.
bool writeWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

// Read and compared in blocks of this size, so that a start's memory does not grow with the
// copy's.
constexpr qint64 blockSize = 1 << 20;

// How much later than the last part of the write was noted the file may have been changed and
// still be as the write left it: FAT keeps times in steps of two seconds, and the part noted
// last was still being written.
constexpr qint64 writeTimeSlackMilliseconds = 3000;

// A regular file of at most largest bytes, open for reading. A link, a pipe, a device or a
// bigger file is none of ours: a pipe would wait for a writer and a device never ends.
struct OwnFile
{
    enum class Outcome { Opened, Missing, NotOurs, Failed };
    Outcome outcome = Outcome::Missing;
    std::unique_ptr<QFile> file;
    qint64 size = 0;
};

OwnFile openOwnFile(const QString& path, qint64 largest)
{
    using Outcome = OwnFile::Outcome;
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {Outcome::Missing, {}, 0};
    if (info.isSymLink() || !info.isFile() || info.size() > largest)
        return {Outcome::NotOurs, {}, 0};
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return {Outcome::Failed, {}, 0};
    if (!isRegularFile(*file)) // asked of the open file: a pipe or device may pass as a file
        return {Outcome::NotOurs, {}, 0};
#else
    // Checked on the open file, so that nothing can be swapped in between.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? Outcome::Missing
                                : (errno == ELOOP ? Outcome::NotOurs : Outcome::Failed),
                {},
                0};
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > largest) {
        ::close(fd);
        return {Outcome::NotOurs, {}, 0};
    }
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Outcome::Failed, {}, 0};
    }
#endif
    const qint64 size = file->size();
    return {Outcome::Opened, std::move(file), size};
}

// Reads the next block of an open file into block: false at its end or on a failure, which
// failed tells.
bool readBlock(QFile& file, QByteArray& block, bool& failed)
{
    block.resize(blockSize);
    const qint64 got = file.read(block.data(), blockSize);
    failed = failed || got < 0;
    block.resize(got > 0 ? got : 0);
    return got > 0;
}

// The ContentHash of what is left of an open file; nothing when it could not be read whole.
std::optional<quint64> hashOfRest(QFile& file, qint64 expectedSize)
{
    ContentHash hash;
    QByteArray block;
    qint64 total = 0;
    bool failed = false;
    while (readBlock(file, block, failed)) {
        total += block.size();
        hash.add(block);
    }
    if (failed || total != expectedSize)
        return std::nullopt;
    return hash.value();
}

// Whether the first bytes of longer are those of shorter, which is read to its end.
bool beginsWith(QFile& longer, QFile& shorter)
{
    QByteArray theirs;
    QByteArray mine;
    bool failed = false;
    while (readBlock(shorter, theirs, failed)) {
        mine.resize(theirs.size());
        for (qint64 got = 0; got < mine.size();) {
            const qint64 more = longer.read(mine.data() + got, mine.size() - got);
            if (more <= 0)
                return false;
            got += more;
        }
        if (mine != theirs)
            return false;
    }
    return !failed;
}

// Copies an open file into a new file that replaces path once it is on disk (QSaveFile flushes
// before it renames), or into path itself where its folder admits no new file.
bool copyWhole(QFile& from, const QString& path)
{
    QSaveFile to(path);
    to.setDirectWriteFallback(true);
    if (!from.seek(0) || !to.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    bool failed = false;
    while (readBlock(from, block, failed)) {
        if (to.write(block) != block.size())
            return false;
    }
    return !failed && to.commit();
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

// The note: the file's identity, then on a line of its own the size and ContentHash the copy
// holds once it is whole.
QByteArray noteOf(const QString& identity, qint64 size, quint64 hash)
{
    return identity.toUtf8() + '\n' + QByteArray::number(size) + ' ' + QByteArray::number(hash, 16);
}

struct Note
{
    bool names = false; // it is a note of ours, for this file
    bool tellsCopy = false;
    qint64 copySize = 0;
    quint64 copyHash = 0;
};

Note readNote(const QString& identity)
{
    OwnFile file = openOwnFile(notePath(identity), largestNote);
    if (file.outcome != OwnFile::Outcome::Opened)
        return {};
    const QByteArray text = file.file->readAll();
    const qsizetype lineEnd = text.lastIndexOf('\n');
    Note note;
    // An older note names the file alone: its copy is kept, never put back unchecked.
    if (lineEnd < 0) {
        note.names = QString::fromUtf8(text) == identity;
        return note;
    }
    note.names = QString::fromUtf8(text.left(lineEnd)) == identity;
    const QList<QByteArray> copy = text.mid(lineEnd + 1).split(' ');
    bool sizeRead = false;
    bool hashRead = false;
    if (copy.size() == 2) {
        note.copySize = copy[0].toLongLong(&sizeRead);
        note.copyHash = copy[1].toULongLong(&hashRead, 16);
    }
    note.tellsCopy = sizeRead && hashRead;
    return note;
}

// The copy of a write left unfinished, open at its start, as long as its note names the file.
// Whether it is whole (its size and hash the note's) is in whole.
OwnFile unfinishedCopy(const QString& identity, const Note& note, bool& whole)
{
    whole = false;
    if (!note.names)
        return {};
    OwnFile copy = openOwnFile(copyPath(identity), largestCrashCopy);
    if (copy.outcome != OwnFile::Outcome::Opened)
        return copy;
    whole = note.tellsCopy && copy.size == note.copySize &&
            hashOfRest(*copy.file, copy.size) == note.copyHash;
    if (!copy.file->seek(0))
        return {OwnFile::Outcome::Failed, {}, 0};
    return copy;
}

QDateTime lastChangeOf(const QString& path)
{
    const QFileInfo info(path);
    return std::max(info.lastModified(), info.metadataChangeTime());
}

// Whether the file as it is now is the first part of what the unfinished write noted, and was
// last changed no later than that write went on: a file cut back by hand after the crash is
// changed later, and kept.
bool leftByTheWrite(const QString& identity, OwnFile& current)
{
    OwnFile written = openOwnFile(writtenPath(identity), largestCrashCopy);
    if (written.outcome != OwnFile::Outcome::Opened || written.size < current.size)
        return false;
    const QDateTime noted = QFileInfo(writtenPath(identity)).lastModified();
    if (lastChangeOf(identity) > noted.addMSecs(writeTimeSlackMilliseconds))
        return false;
    return current.file->seek(0) && beginsWith(*written.file, *current.file);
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
        !writeWhole(notePath(m_identity),
                    noteOf(m_identity, oldContent.size(), contentHashOf(oldContent)))) {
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
    using Outcome = OwnFile::Outcome;
    const QString identity = identityOf(fileSystemPath);
    const Note note = readNote(identity);
    bool whole = false;
    OwnFile copy = unfinishedCopy(identity, note, whole);
    if (copy.outcome == Outcome::Failed)
        return UnfinishedWrite::NotPutBack; // a copy of ours that could not be read now
    if (copy.outcome != Outcome::Opened) {
        removeLeftovers(identity);
        return UnfinishedWrite::None;
    }
    // A copy that is not what its note says is relied on for nothing: it is set aside.
    if (!whole)
        return UnfinishedWrite::CopyNotWhole;
    // The file as the write left it: as it began, or holding the first part of what it wrote.
    OwnFile current = openOwnFile(identity, largestCrashCopy);
    if (current.outcome == Outcome::Failed)
        return UnfinishedWrite::NotPutBack;
    const bool asLeft = current.outcome == Outcome::Opened &&
                        ((current.size == note.copySize &&
                          hashOfRest(*current.file, current.size) == note.copyHash) ||
                         leftByTheWrite(identity, current));
    current = {};
    if (!asLeft)
        return UnfinishedWrite::ChangedSince;
    // Written in place again where the folder still admits no new file. Noted first as what is
    // being written, so that a crash now leaves the file as this write left it, and the next
    // start tries again.
    if (!copyWhole(*copy.file, writtenPath(identity)) || !copyWhole(*copy.file, identity))
        return UnfinishedWrite::NotPutBack;
    copy = {};
    forget(identity);
    removeLeftovers(identity);
    return UnfinishedWrite::PutBack;
}

bool moveUnfinishedCopy(const QString& fileSystemPath, const QString& destination)
{
    const QString identity = identityOf(fileSystemPath);
    bool whole = false;
    OwnFile copy = unfinishedCopy(identity, readNote(identity), whole);
    if (copy.outcome != OwnFile::Outcome::Opened)
        return false;
    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    QByteArray block;
    bool failed = false;
    while (!failed && readBlock(*copy.file, block, failed))
        failed = file.write(block) != block.size();
    if (failed || !file.flush()) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    copy = {};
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
