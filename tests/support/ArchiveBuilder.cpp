/*
 * Builds archives for tests in two ways. writeArchive goes through libarchive to a file on disk,
 * in the format the caller names, and can add links, a device entry or a passphrase. storedZip and
 * storedRar instead lay out uncompressed archives byte by byte in memory, which puts the names in
 * exactly as the caller's bytes. Those two share the checksum and the little-endian writers at the
 * top.
 */
#include "ArchiveBuilder.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <array>

namespace tavrin::test {

namespace {

// CRC-32 as ZIP and RAR use it, one byte at a time through a table made at the first call. Empty
// input gives 0, because the start value and the final inversion cancel out.
quint32 crc32Of(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first, so 0x0102 becomes 02 01. Bits above the sixteenth are dropped.
void put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Low half first, so 0x04034b50 comes out as 50 4b 03 04, the "PK" mark of a ZIP entry.
void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

// After the first failure no further item is added, but the writer is still closed and freed. Only
// ARCHIVE_OK counts as success, so a mere warning from libarchive also gives false.
bool writeArchive(const QString& path, const char* format, const QList<ArchiveItem>& items,
                  const char* passphrase)
{
    archive* writer = archive_write_new();
    bool ok = archive_write_set_format_by_name(writer, format) == ARCHIVE_OK;
    // The encryption option is addressed to the zip writer, so a passphrase goes with the zip
    // format only. It is set after the format and before the file is opened.
    if (ok && passphrase)
        ok = archive_write_set_options(writer, "zip:encryption=zipcrypt") == ARCHIVE_OK &&
             archive_write_set_passphrase(writer, passphrase) == ARCHIVE_OK;
    ok = ok &&
         archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const ArchiveItem& item : items) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_copy_pathname(entry, item.name.constData());
        archive_entry_set_perm(entry, 0644);
        // A fixed time, so the entries do not depend on when the test runs.
        archive_entry_set_mtime(entry, 1000000000, 0);
        switch (item.kind) {
        case ArchiveItem::Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size goes into the header, so it must be known before any data is written.
            archive_entry_set_size(entry, item.content.size());
            break;
        case ArchiveItem::Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case ArchiveItem::Kind::SymbolicLink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_copy_symlink(entry, item.content.constData());
            break;
        // For both kinds of link the item's content holds the target path, not file data.
        case ArchiveItem::Kind::HardLink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_copy_hardlink(entry, item.content.constData());
            break;
        case ArchiveItem::Kind::Device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, 0x0103);
            break;
        }
        ok = archive_write_header(writer, entry) == ARCHIVE_OK;
        if (ok && item.kind == ArchiveItem::Kind::File && !item.content.isEmpty())
            ok = archive_write_data(writer, item.content.constData(),
                                    size_t(item.content.size())) == item.content.size();
        archive_entry_free(entry);
    }
    // Closing writes what is still buffered and the archive's end, and it can fail too. It stands
    // first in the condition so that it runs even after an earlier failure.
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& entries, bool utf8Names)
{
    const quint32 flags = utf8Names ? 0x0800 : 0;
    QByteArray local;
    QByteArray central;
    for (const auto& entry : entries) {
        // Named, not bound: a lambda may not capture a structured binding in clang's C++20.
        const QByteArray& name = entry.first;
        const QByteArray& content = entry.second;
        // Taken before the entry is added, so it points at the entry's local header. After a first
        // entry with a 5-byte name and 10 bytes of content, the next offset is 30 + 5 + 10 = 45.
        const quint32 offset = quint32(local.size());
        const quint32 crc = crc32Of(content);
        // The run of fields that the local header and the central directory have in common;
        // writing both from here keeps them in agreement.
        auto common = [&](QByteArray& out) {
            put16(out, 20); // version needed
            put16(out, flags);
            put16(out, 0);    // stored
            put16(out, 0);    // time
            put16(out, 0x21); // 1980-01-01
            put32(out, crc);
            put32(out, quint32(content.size()));
            put32(out, quint32(content.size()));
            put16(out, quint32(name.size()));
            put16(out, 0); // extra
        };
        put32(local, 0x04034b50);
        common(local);
        local += name + content;
        put32(central, 0x02014b50);
        put16(central, 20); // made by: DOS
        common(central);
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, 0); // external attributes
        put32(central, offset);
        central += name;
    }
    QByteArray zip = local + central;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint32(entries.size()));
    put16(zip, quint32(entries.size()));
    put32(zip, quint32(central.size()));
    // The central directory starts where the local entries end, so their total size is its offset.
    put32(zip, quint32(local.size()));
    put16(zip, 0);
    return zip;
}

QByteArray storedRar(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    // Each block after the marker starts with the low half of the CRC-32 of the rest of its
    // header.
    auto block = [](const QByteArray& header) {
        QByteArray out;
        put16(out, crc32Of(header) & 0xFFFF);
        return out + header;
    };
    // The length is given because the marker ends in a zero byte, which would otherwise be taken
    // for the end of the string.
    QByteArray rar("Rar!\x1a\x07\x00", 7);
    QByteArray archiveHeader;
    archiveHeader.append(char(0x73));
    put16(archiveHeader, 0);  // flags
    put16(archiveHeader, 13); // header size
    put16(archiveHeader, 0);  // reserved
    put32(archiveHeader, 0);
    rar += block(archiveHeader);
    for (const auto& entry : entries) {
        const QByteArray& name = entry.first;
        const QByteArray& content = entry.second;
        // A name ending in a slash stands for a folder. It is stored without the slash and marked
        // by the flags and the attribute instead.
        const bool folder = name.endsWith('/');
        const QByteArray stored = folder ? name.chopped(1) : name;
        QByteArray fileHeader;
        fileHeader.append(char(0x74));
        put16(fileHeader, 0x8000 | (folder ? 0x00E0 : 0)); // sizes follow; a folder's window
        // The fixed fields take 32 bytes, including the two of the checksum that block() puts in
        // front; "Adler/" is stored as five letters and gives 37.
        put16(fileHeader, quint32(32 + stored.size()));
        put32(fileHeader, quint32(content.size())); // packed
        put32(fileHeader, quint32(content.size())); // unpacked
        fileHeader.append(char(2));                 // made on Windows
        put32(fileHeader, crc32Of(content));
        put32(fileHeader, 0x00210000); // 1980-01-01
        fileHeader.append(char(20));   // version needed
        fileHeader.append(char(0x30)); // stored
        put16(fileHeader, quint32(stored.size()));
        put32(fileHeader, folder ? 0x10 : 0x20); // folder or archive attribute
        fileHeader += stored;
        // The content follows its header and stays outside the header's checksum; it has its own
        // CRC-32 among the fields above.
        rar += block(fileHeader) + content;
    }
    QByteArray end;
    end.append(char(0x7B));
    put16(end, 0x4000);
    put16(end, 7);
    return rar + block(end);
}

} // namespace tavrin::test
