#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct archive;
struct archive_entry;

namespace tavrin {

// The bytes of each entry's name as the archive holds them, alike on every system: UTF-8 for a
// name the format keeps as Unicode (a zip name with the UTF-8 flag or its Unicode extra field, a
// 7z or RAR name, a pax one), the stored bytes for any other (an old zip's, a plain tar's), to be
// decoded by entryNameFromBytes. The reader must be opened with prepareReader.
class ArchiveNameBytes
{
public:
    explicit ArchiveNameBytes(const QString& archivePath);
    ~ArchiveNameBytes();
    ArchiveNameBytes(const ArchiveNameBytes&) = delete;
    ArchiveNameBytes& operator=(const ArchiveNameBytes&) = delete;

    // Tells the reader to leave names without the flag as their bytes.
    static void prepareReader(archive* reader);

    // The name of the entry the reader has just read, asked once for each entry in order; none
    // when the library could give no form of it (a flagged name that is no UTF-8).
    std::optional<QByteArray> of(archive* reader, archive_entry* entry);

private:
#ifdef Q_OS_WIN
    bool readsTheSameName(archive_entry* entry);

    QString m_path;
    archive* m_twin = nullptr;
    qint64 m_entries = 0;
    qint64 m_twinEntries = 0;
    bool m_twinFailed = false;
#endif
};

} // namespace tavrin
