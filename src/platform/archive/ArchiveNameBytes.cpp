#include "platform/archive/ArchiveNameBytes.h"

#include <archive.h>
#include <archive_entry.h>

#include <cwchar>

namespace tavrin {

void ArchiveNameBytes::prepareReader(archive* reader)
{
    // Without this the library converts such names from the system's DOS code page on Windows
    // (and from none elsewhere); the bytes are decoded by Tavrin alike on every system.
    archive_read_set_format_option(reader, "zip", "compat-2x", "1");
    archive_read_set_format_option(reader, "tar", "compat-2x", "1");
}

#ifndef Q_OS_WIN

// Outside Windows the library keeps every name as bytes: stored ones as they are, Unicode ones in
// the locale's encoding, UTF-8 while ArchiveReader reads.
ArchiveNameBytes::ArchiveNameBytes(const QString&) {}
ArchiveNameBytes::~ArchiveNameBytes() = default;

std::optional<QByteArray> ArchiveNameBytes::of(archive*, archive_entry* entry)
{
    if (const char* bytes = archive_entry_pathname(entry))
        return QByteArray(bytes);
    return std::nullopt;
}

#else

namespace {

bool hasByteAbove127(const char* text)
{
    for (; *text; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

// On Windows the library keeps a name it converted from Unicode as wide text and a stored one as
// its bytes, and tells not which it holds: in the C locale the two read alike wherever every
// character is below 256. A second reader of the same file, told to read stored names in code
// page 850 (which maps no byte above 127 to the character of the same number), tells them apart:
// a stored name reads otherwise there, a Unicode one the same. It is opened only for the first
// name that needs it, and only zip and tar names can be stored ones.
ArchiveNameBytes::ArchiveNameBytes(const QString& archivePath) : m_path(archivePath) {}

ArchiveNameBytes::~ArchiveNameBytes()
{
    if (m_twin)
        archive_read_free(m_twin);
}

bool ArchiveNameBytes::readsTheSameName(archive_entry* entry)
{
    if (!m_twin && !m_twinFailed) {
        m_twin = archive_read_new();
        archive_read_support_filter_all(m_twin);
        archive_read_support_format_all(m_twin);
        archive_read_set_format_option(m_twin, "zip", "hdrcharset", "CP850");
        archive_read_set_format_option(m_twin, "tar", "hdrcharset", "CP850");
        m_twinFailed =
            archive_read_open_filename_w(m_twin, reinterpret_cast<const wchar_t*>(m_path.utf16()),
                                         64 * 1024) != ARCHIVE_OK;
    }
    archive_entry* twinEntry = nullptr;
    while (!m_twinFailed && m_twinEntries < m_entries) {
        const int status = archive_read_next_header(m_twin, &twinEntry);
        m_twinFailed = status != ARCHIVE_OK && status != ARCHIVE_WARN;
        ++m_twinEntries;
    }
    if (m_twinFailed || !twinEntry)
        return true;
    const wchar_t* wide = archive_entry_pathname_w(entry);
    const wchar_t* twinWide = archive_entry_pathname_w(twinEntry);
    return wide && twinWide && std::wcscmp(wide, twinWide) == 0;
}

std::optional<QByteArray> ArchiveNameBytes::of(archive* reader, archive_entry* entry)
{
    ++m_entries;
    const char* stored = archive_entry_pathname(entry);
    const int format = archive_format(reader) & ARCHIVE_FORMAT_BASE_MASK;
    if (stored && hasByteAbove127(stored) &&
        (format == ARCHIVE_FORMAT_ZIP || format == ARCHIVE_FORMAT_TAR) && !readsTheSameName(entry))
        return QByteArray(stored);
    if (const wchar_t* wide = archive_entry_pathname_w(entry))
        return QString::fromWCharArray(wide).toUtf8();
    if (stored)
        return QByteArray(stored);
    return std::nullopt;
}

#endif

} // namespace tavrin
