/*
 * Turns a download into loose files in the staging folder, refusing it as a whole at the first
 * entry that breaks a rule. unpack() walks the outer archive or folder, and both walks send each
 * name through acceptName() and each file's blocks through writeFile(). Archives met on the way
 * are only queued, and are unpacked once the outer walk has ended. The entry count, the unpacked
 * size and the known spellings run on from the outer walk into the inner ones, and unpack() does
 * not reset them, so an object serves one download. A false result passes straight up, with the
 * reason already in m_failure, or that text empty after a cancel.
 */
#include "DownloadStaging.h"

#include "WriteWhole.h"

#include "holding/Texts.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/EntryName.h"
#include "platform/files/ContentHash.h"
#include "platform/text/OwnFileNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

constexpr qint64 blockSize = 256 * 1024;

// "CAMPAIGN.ZIP" unpacks into "CAMPAIGN".
QString folderForArchive(const QString& name)
{
    // Only the last ending goes: "a.b.zip" gives "a.b". A name with no dot stays whole, since
    // left() returns the entire string for -1.
    return name.left(name.lastIndexOf(QLatin1Char('.')));
}

} // namespace

DownloadStaging::DownloadStaging(const QString& stagingFolder, const AddLimits& limits,
                                 AddProgress& progress)
    : m_staging(stagingFolder), m_limits(limits), m_progress(progress)
{}

bool DownloadStaging::isReservedName(const QStringList& parts)
{
    // Only the top level is reserved; the same name deeper down has more than one part and is let
    // through.
    return parts.size() == 1 &&
           parts.constFirst().compare(ownNames::campaignNote(), Qt::CaseInsensitive) == 0;
}

bool DownloadStaging::unpack(const QString& downloadPath)
{
    const QFileInfo download(downloadPath);
    m_downloadName = download.fileName();
    // An archive's progress is measured in its packed bytes, so the total is known now. A folder's
    // total starts at 0 and grows as unpackFolder() opens its files.
    m_progressTotal = download.isDir() ? 0 : download.size();
    // QFileInfo gives size 0 for a missing file as well, so that ends here too, before a reader is
    // made.
    if (!download.isDir() && download.size() == 0)
        return refuse(Texts::downloadNotAnArchive(m_downloadName));
    const bool unpacked =
        download.isDir() ? unpackFolder(downloadPath) : unpackArchive(downloadPath, {}, true);
    if (!unpacked)
        return false;
    // The list does not grow during this loop, because unpackArchive() queues archives for the top
    // level alone. That keeps the iteration valid and the unpacking one level deep.
    for (const QString& inner : std::as_const(m_innerArchives)) {
        // "Extra/CAMPAIGN.ZIP" becomes the parts "Extra" and "CAMPAIGN", and its entries land
        // below "Extra/CAMPAIGN".
        QStringList under = inner.split(QLatin1Char('/'));
        const QString archiveName = under.constLast();
        under.last() = folderForArchive(archiveName);
        // The folder it unpacks into is a name of the download too ("...zip" would give "..").
        const QString folderReason = refusedEntryName(under.constLast());
        // The name must come to exactly one part: ".zip", for one, leaves nothing before the dot.
        if (!folderReason.isEmpty() || entryNameParts(under.constLast()).size() != 1)
            return refuse(Texts::downloadEntryRefused(
                m_downloadName, inner,
                folderReason.isEmpty() ? QStringLiteral("it unpacks into a folder with no name")
                                       : folderReason));
        // The outer download may already hold a folder of this name. Spelt the same, the two are
        // merged; "Maps.zip" beside a folder "maps" is refused.
        if (!acceptSpelling(inner, under))
            return false;
        m_innerFolders.append({archiveName, under.join(QLatin1Char('/'))});
        const QString innerPath = m_staging + QLatin1Char('/') + inner;
        if (!unpackArchive(innerPath, under, false))
            return false;
        // The staged archive has served its purpose, so it leaves both the disk and m_files, and
        // files() names its contents instead.
        QFile::remove(innerPath);
        m_files.removeOne(inner);
    }
    // Folders alone do not count: a download whose entries are all folders, or whose inner
    // archives hold no file, ends here.
    if (m_files.isEmpty())
        return refuse(Texts::downloadEmpty(m_downloadName));
    return true;
}

// The result is always false, so that a caller can set the reason and give up in one return
// statement.
bool DownloadStaging::refuse(const QString& text)
{
    m_failure = text;
    return false;
}

bool DownloadStaging::reportProgress()
{
    if (!m_progress.keepGoing(m_progressDone, m_progressTotal)) {
        m_cancelled = true;
        // An empty failure text is how a caller tells a cancel from a refusal.
        m_failure.clear();
        return false;
    }
    return true;
}

bool DownloadStaging::acceptName(const QString& name, const QStringList& under, QStringList& parts)
{
    // Folders count as well as files, and so do entries refused below. With a limit of 3 the
    // fourth entry is refused.
    if (++m_entries > m_limits.entryCount)
        return refuse(Texts::downloadTooManyEntries(m_downloadName, m_limits.entryCount));
    const QString reason = refusedEntryName(name);
    if (!reason.isEmpty())
        return refuse(Texts::downloadEntryRefused(m_downloadName, name, reason));
    // With under as "CAMPAIGN", the entry "SCENARIO/A.scn" is written to
    // "CAMPAIGN/SCENARIO/A.scn". The checks below see this full path, not the name inside the
    // archive.
    parts = under + entryNameParts(name);
    if (isReservedName(parts))
        return refuse(Texts::downloadEntryRefused(
            m_downloadName, name, QStringLiteral("Tavrin keeps that name for its own note")));
    return acceptSpelling(name, parts);
}

bool DownloadStaging::acceptSpelling(const QString& name, const QStringList& parts)
{
    // Each leading part of the path is checked, so folders are covered too. After "Maps/a.map",
    // the entry "maps/b.map" fails at its first part: "maps" is already known as "Maps". A path
    // spelt exactly as before passes.
    for (qsizetype count = 1; count <= parts.size(); ++count) {
        const QString spelt = parts.mid(0, count).join(QLatin1Char('/'));
        const QString lower = spelt.toLower();
        const auto known = m_spellings.constFind(lower);
        if (known == m_spellings.constEnd())
            m_spellings.insert(lower, spelt);
        else if (*known != spelt)
            return refuse(Texts::downloadCaseOnlyPair(m_downloadName, *known, name));
    }
    return true;
}

bool DownloadStaging::makeFolder(const QStringList& parts)
{
    const QString relative = parts.join(QLatin1Char('/'));
    // Many files share a folder, so a folder once made is not asked of the file system again.
    if (m_madeFolders.contains(relative))
        return true;
    const QString path = m_staging + QLatin1Char('/') + relative;
    if (QDir().mkpath(path)) {
        m_madeFolders.insert(relative);
        return true;
    }
    return refuse(Texts::downloadNotWritten(QDir::toNativeSeparators(path),
                                            QStringLiteral("no folder could be made there")));
}

// Pulls blocks from next() until it gives 0 for the end or a negative count for a failed read.
// After a failed read m_failure is not yet set, and the caller has to say why. Limits are checked
// before the block is written, so what goes over them does not reach the disk.
template <typename Next>
bool DownloadStaging::writeFile(const QStringList& parts, Next next, qint64& unpackedHere,
                                const ArchiveReader* ratioOf)
{
    if (parts.size() > 1 && !makeFolder(parts.mid(0, parts.size() - 1)))
        return false;
    const QString relative = parts.join(QLatin1Char('/'));
    QFile out(m_staging + QLatin1Char('/') + relative);
    auto notWritten = [&] {
        return refuse(
            Texts::downloadNotWritten(QDir::toNativeSeparators(out.fileName()), out.errorString()));
    };
    // Truncate lets a repeated entry replace the earlier file's bytes. Unbuffered makes a write
    // error show at the block that caused it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return notWritten();
    ContentHash hash;
    static const QByteArray zeros(blockSize, '\0');
    qint64 end = 0;
    for (;;) {
        const char* data = nullptr;
        qint64 offset = 0;
        const qint64 count = next(data, offset);
        if (count < 0)
            return false; // the reader said why
        if (count == 0)
            break;
        // end is the position just after the last byte written. A block may start there or further
        // on, but one that starts earlier would overlap what is already written and hashed.
        if (offset < end)
            return refuse(
                Texts::downloadDamaged(m_downloadName, QStringLiteral("its data is out of order")));
        // A gap counts as what it unpacks to, so that a sparse file cannot slip past the limits.
        const qint64 grown = offset + count - end;
        // With end at 100, a block of 50 bytes at offset 300 counts as 250: 200 zeros and 50 bytes
        // of data.
        m_unpacked += grown;
        unpackedHere += grown;
        if (m_unpacked > m_limits.totalSize)
            return refuse(Texts::downloadTooBig(m_downloadName, m_limits.totalSize));
        // The division drops the remainder: with a ratio limit of 100 and 1000 bytes read, 100999
        // unpacked bytes pass and 101000 are refused. Below the floor the ratio is not looked at,
        // and qMax keeps the divisor from being 0.
        if (ratioOf && unpackedHere > m_limits.ratioFloor &&
            unpackedHere / qMax<qint64>(ratioOf->bytesRead(), 1) > m_limits.compressionRatio)
            return refuse(Texts::downloadBomb(m_downloadName));
        // The gap is filled in runs of at most one block: 600 KiB takes 256, 256 and 88. The zeros
        // are hashed too, so the hash matches the file as it stands on disk.
        for (qint64 gap = offset - end; gap > 0; gap -= qMin(gap, blockSize)) {
            const qint64 run = qMin(gap, blockSize);
            hash.add(QByteArrayView(zeros.constData(), run));
            if (!writeWhole(out, zeros.constData(), run))
                return notWritten();
        }
        hash.add(QByteArrayView(data, count));
        if (!writeWhole(out, data, count))
            return notWritten();
        end = offset + count;
        // A cancel here leaves a partly written file in staging, which is not yet in m_files.
        if (!reportProgress())
            return false;
    }
    out.close();
    // Some write errors show only when the file is closed, so the file is not recorded before this
    // check.
    if (out.error() != QFileDevice::NoError)
        return notWritten();
    // m_hashes also serves as the set of paths already written. A repeated path stays once in
    // m_files, while its hash becomes that of the later bytes.
    if (!m_hashes.contains(relative))
        m_files.append(relative);
    m_hashes.insert(relative, hash.value());
    return true;
}

bool DownloadStaging::unpackArchive(const QString& archivePath, const QStringList& under,
                                    bool topLevel)
{
    const QString archiveName =
        topLevel ? m_downloadName
                 : m_downloadName + QLatin1Char(':') + QFileInfo(archivePath).fileName();
    ArchiveReader reader(archivePath);
    // Encryption is asked about first, so that a read that fails for want of a password is not
    // reported as damage.
    auto damaged = [&] {
        if (reader.isEncrypted())
            return refuse(Texts::downloadHasPassword(archiveName));
        return refuse(Texts::downloadDamaged(archiveName, reader.errorText()));
    };
    if (!reader.open())
        return damaged();
    // Counted afresh for each archive, because writeFile() compares it with the bytes this reader
    // alone has read.
    qint64 unpackedHere = 0;
    ArchiveEntry entry;
    for (;;) {
        const ArchiveReader::Step step = reader.next(entry);
        if (step == ArchiveReader::Step::End)
            return true;
        if (step == ArchiveReader::Step::Failed)
            return damaged();
        QStringList parts;
        if (!acceptName(entry.name, under, parts))
            return false;
        if (parts.size() == under.size()) {
            if (entry.kind == ArchiveEntry::Kind::Folder)
                continue; // the top folder itself, as "./"
            return refuse(Texts::downloadEntryRefused(archiveName, entry.name,
                                                      QStringLiteral("it has no name")));
        }
        switch (entry.kind) {
        case ArchiveEntry::Kind::Folder:
            if (!makeFolder(parts))
                return false;
            continue;
        case ArchiveEntry::Kind::SymbolicLink:
            return refuse(
                Texts::downloadEntryRefused(archiveName, entry.name, QStringLiteral("a link")));
        case ArchiveEntry::Kind::HardLink:
            return refuse(Texts::downloadEntryRefused(archiveName, entry.name,
                                                      QStringLiteral("a hard link")));
        case ArchiveEntry::Kind::Other:
            return refuse(
                Texts::downloadEntryRefused(archiveName, entry.name, QStringLiteral("a device")));
        case ArchiveEntry::Kind::File:
            break;
        }
        if (entry.encrypted)
            return refuse(Texts::downloadHasPassword(archiveName));
        // The stated size allows an early refusal, while writeFile() still counts the real bytes.
        // m_unpacked is within the limit here, so the subtraction cannot overflow as adding a huge
        // stated size could.
        if (entry.size > m_limits.totalSize - m_unpacked)
            return refuse(Texts::downloadTooBig(m_downloadName, m_limits.totalSize));
        bool readFailed = false;
        auto next = [&](const char*& data, qint64& offset) {
            const qint64 count = reader.readBlock(data, offset);
            // The total is the outer archive's size, so only that archive's reader may move the
            // progress; it stands still during inner ones.
            if (topLevel)
                m_progressDone = reader.bytesRead();
            // Tells a failed read, which damaged() must explain, from a refusal or cancel inside
            // writeFile(), whose text must not be overwritten.
            readFailed = count < 0;
            return count;
        };
        if (!writeFile(parts, next, unpackedHere, &reader))
            return readFailed ? damaged() : false;
        if (topLevel && hasArchiveEnding(parts.constLast()))
            m_innerArchives.append(parts.join(QLatin1Char('/')));
    }
}

bool DownloadStaging::unpackFolder(const QString& folderPath)
{
    const QDir top(folderPath);
    qint64 unpackedHere = 0;
    // Linked folders are not followed. Hidden and system entries are asked for so that they are
    // copied or refused, not silently passed over.
    QDirIterator it(folderPath,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = top.relativeFilePath(info.filePath());
        QStringList parts;
        if (!acceptName(name, {}, parts))
            return false;
        // This comes before isDir(), which looks through a link and would take a linked folder for
        // a real one.
        if (info.isSymbolicLink() || info.isJunction())
            return refuse(
                Texts::downloadEntryRefused(m_downloadName, name, QStringLiteral("a link")));
        if (info.isDir()) {
            if (!makeFolder(parts))
                return false;
            continue;
        }
        if (!info.isFile())
            return refuse(
                Texts::downloadEntryRefused(m_downloadName, name, QStringLiteral("a device")));
        QFile in(info.filePath());
        if (!in.open(QIODevice::ReadOnly))
            return refuse(Texts::downloadDamaged(m_downloadName, in.errorString()));
        m_progressTotal += info.size();
        bool readFailed = false;
        qint64 position = 0;
        m_buffer.resize(blockSize);
        auto next = [&](const char*& data, qint64& offset) {
            const qint64 count = in.read(m_buffer.data(), blockSize);
            data = m_buffer.constData();
            // Each block starts where the last one ended, so writeFile() finds no gap in a file
            // read from a folder.
            offset = position;
            if (count > 0) {
                m_progressDone += count;
                position += count;
            }
            readFailed = count < 0;
            return count;
        };
        // Nothing is compressed here, so there is no reader to measure a ratio against; the size
        // limit still holds.
        if (!writeFile(parts, next, unpackedHere, nullptr)) {
            if (readFailed)
                return refuse(Texts::downloadDamaged(m_downloadName, in.errorString()));
            return false;
        }
        // unpack() later opens the staged copy and removes that copy, so the archive in the
        // player's own folder is left alone.
        if (hasArchiveEnding(parts.constLast()))
            m_innerArchives.append(parts.join(QLatin1Char('/')));
    }
    return true;
}

} // namespace tavrin
