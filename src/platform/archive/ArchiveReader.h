#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct archive;

namespace tavrin {

class ArchiveNameBytes;

// One entry of an archive, as its header describes it.
struct ArchiveEntry
{
    enum class Kind { File, Folder, SymbolicLink, HardLink, Other };

    Kind kind = Kind::Other;
    QString name;     // as stored, separators untouched
    qint64 size = -1; // -1 when the header does not say
    bool encrypted = false;
};

// The endings, without their dot, of the archives a download comes in; the file dialog, --help
// and the manual name these. An entry of a download with one of them is unpacked as an archive
// of its own, while the download itself is read as an archive whatever its ending.
const QStringList& archiveEndings();

// Whether fileName ends in a dot and one of archiveEndings(), in any case.
bool hasArchiveEnding(const QString& fileName);

// Reads an archive (zip, 7z, RAR, and whatever else the archive library reads) entry by entry,
// never writing anything itself. Names are decoded alike on every system (entryNameFromBytes): a
// zip name without the UTF-8 flag as UTF-8 where it is UTF-8, else in the DOS code page, as the
// programs that made such archives wrote them.
class ArchiveReader
{
public:
    explicit ArchiveReader(const QString& fileSystemPath);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // False when the file cannot be opened or is no archive; errorText() says why.
    bool open();

    // Failed as well for an entry whose name the library can give in no form.
    enum class Step { Entry, End, Failed };
    Step next(ArchiveEntry& entry);

    // The next block of the current entry's data, where it goes in the entry (blocks come in
    // order; a gap between them is a run of zeros). The block's size, 0 at the entry's end, -1 on
    // failure, and on a warning of the library: data it could not check (a wrong CRC) is damaged.
    // The data stays valid until the next call.
    qint64 readBlock(const char*& data, qint64& offset);

    // How many bytes of the archive file have been read so far.
    qint64 bytesRead() const;

    // Whether the archive, or an entry of it, is protected by a password.
    bool isEncrypted() const;

    // The library's description of the last failure.
    QString errorText() const;

private:
    QString m_path;
    archive* m_archive = nullptr;
    std::unique_ptr<ArchiveNameBytes> m_names;
    bool m_opened = false;
    bool m_unreadableName = false;
    QString m_error;
};

} // namespace tavrin
