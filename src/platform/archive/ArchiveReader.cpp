#include "platform/archive/ArchiveReader.h"

#include "platform/archive/ArchiveNameBytes.h"
#include "platform/archive/EntryName.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#ifndef Q_OS_WIN
#include <clocale>
#include <locale.h>
#endif

namespace tavrin {

namespace {

#ifndef Q_OS_WIN
// While the library reads names, this thread's locale reads UTF-8, whatever the program's is: it
// gives the names it decodes itself (a zip's flagged ones, a 7z's) in the locale's encoding, and
// in the C locale it can give none of them that holds more than ASCII.
class Utf8NamesLocale
{
public:
    Utf8NamesLocale()
    {
        static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        if (utf8)
            m_previous = uselocale(utf8);
    }
    ~Utf8NamesLocale()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    Utf8NamesLocale(const Utf8NamesLocale&) = delete;
    Utf8NamesLocale& operator=(const Utf8NamesLocale&) = delete;

private:
    locale_t m_previous = locale_t(nullptr);
};
#else
struct Utf8NamesLocale
{
};
#endif

ArchiveEntry::Kind kindOf(archive_entry* entry)
{
    if (archive_entry_hardlink(entry) || archive_entry_hardlink_w(entry))
        return ArchiveEntry::Kind::HardLink;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        return ArchiveEntry::Kind::File;
    case AE_IFDIR:
        return ArchiveEntry::Kind::Folder;
    case AE_IFLNK:
        return ArchiveEntry::Kind::SymbolicLink;
    default:
        return ArchiveEntry::Kind::Other;
    }
}

} // namespace

const QStringList& archiveEndings()
{
    static const QStringList endings{QStringLiteral("zip"), QStringLiteral("7z"),
                                     QStringLiteral("rar")};
    return endings;
}

bool hasArchiveEnding(const QString& fileName)
{
    for (const QString& ending : archiveEndings()) {
        if (fileName.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

ArchiveReader::ArchiveReader(const QString& fileSystemPath) : m_path(fileSystemPath) {}

ArchiveReader::~ArchiveReader()
{
    if (m_archive)
        archive_read_free(m_archive);
}

bool ArchiveReader::open()
{
    [[maybe_unused]] const Utf8NamesLocale names;
    m_archive = archive_read_new();
    archive_read_support_filter_all(m_archive);
    archive_read_support_format_all(m_archive);
    ArchiveNameBytes::prepareReader(m_archive);
    m_names = std::make_unique<ArchiveNameBytes>(m_path);
    const int opened =
#ifdef Q_OS_WIN
        archive_read_open_filename_w(m_archive, reinterpret_cast<const wchar_t*>(m_path.utf16()),
                                     64 * 1024);
#else
        archive_read_open_filename(m_archive, QFile::encodeName(m_path).constData(), 64 * 1024);
#endif
    if (opened != ARCHIVE_OK) {
        m_error = errorText();
        return false;
    }
    m_opened = true;
    return true;
}

ArchiveReader::Step ArchiveReader::next(ArchiveEntry& entry)
{
    [[maybe_unused]] const Utf8NamesLocale names;
    archive_entry* header = nullptr;
    const int status = archive_read_next_header(m_archive, &header);
    if (status == ARCHIVE_EOF)
        return Step::End;
    if (status < ARCHIVE_WARN || !header)
        return Step::Failed;
    const std::optional<QByteArray> name = m_names->of(m_archive, header);
    if (!name) {
        m_unreadableName = true;
        return Step::Failed;
    }
    entry.kind = kindOf(header);
    entry.name = entryNameFromBytes(*name);
    entry.size = archive_entry_size_is_set(header) ? archive_entry_size(header) : -1;
    entry.encrypted = archive_entry_is_encrypted(header) != 0;
    return Step::Entry;
}

qint64 ArchiveReader::readBlock(const char*& data, qint64& offset)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t at = 0;
    const int status = archive_read_data_block(m_archive, &block, &size, &at);
    if (status == ARCHIVE_EOF)
        return 0;
    // The library warns of data it could not check (a wrong CRC) and hands it out all the same:
    // such an entry is damaged.
    if (status != ARCHIVE_OK)
        return -1;
    data = static_cast<const char*>(block);
    offset = qint64(at);
    return qint64(size);
}

qint64 ArchiveReader::bytesRead() const
{
    return m_archive ? qint64(archive_filter_bytes(m_archive, -1)) : 0;
}

bool ArchiveReader::isEncrypted() const
{
    // The library may only be asked once a format has taken the archive.
    return m_opened && archive_read_has_encrypted_entries(m_archive) > 0;
}

QString ArchiveReader::errorText() const
{
    if (m_unreadableName)
        return QStringLiteral("the name of an entry cannot be read as text");
    if (!m_archive)
        return m_error;
    const char* text = archive_error_string(m_archive);
    return text ? QString::fromLocal8Bit(text) : m_error;
}

} // namespace tavrin
