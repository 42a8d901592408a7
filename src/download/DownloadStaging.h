#pragma once

#include "AddHooks.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tavrin {

class ArchiveReader;

// Unpacks a download (an archive, or a folder) into a staging folder, checking every entry's
// name and kind before anything of it is written, and the limits as it goes. Archives inside the
// download are unpacked one level deep, into a folder named after them. Nothing outside the
// staging folder is written.
class DownloadStaging
{
public:
    DownloadStaging(const QString& stagingFolder, const AddLimits& limits, AddProgress& progress);

    // False when the download was refused or cancelled: failure() says why, empty for a cancel.
    bool unpack(const QString& downloadPath);

    // The files unpacked, relative to the staging folder, with forward slashes.
    const QStringList& files() const { return m_files; }
    const QString& failure() const { return m_failure; }
    // The ContentHash of each file's bytes, taken as it was written.
    quint64 hashOf(const QString& file) const { return m_hashes.value(file); }
    // The folders that archives inside the download were unpacked into, relative, by the name
    // of the archive each came from.
    const QList<QPair<QString, QString>>& innerArchiveFolders() const { return m_innerFolders; }

    // The name Tavrin keeps for its own note in a campaign's folder; no download may bring it.
    static bool isReservedName(const QStringList& parts);

private:
    bool unpackArchive(const QString& archivePath, const QStringList& under, bool topLevel);
    bool unpackFolder(const QString& folderPath);
    // Checks the entry's name and the entry count; the parts it is written to, below under.
    bool acceptName(const QString& name, const QStringList& under, QStringList& parts);
    // False for a name that differs from one already unpacked by case alone: Windows would
    // write both into one file.
    bool acceptSpelling(const QString& name, const QStringList& parts);
    bool makeFolder(const QStringList& parts);
    // Writes one file from the blocks that next() gives, as ArchiveReader::readBlock does,
    // counting it against the limits.
    template <typename Next>
    bool writeFile(const QStringList& parts, Next next, qint64& unpackedHere,
                   const ArchiveReader* ratioOf);
    bool refuse(const QString& text);
    bool reportProgress();

    QString m_staging;
    AddLimits m_limits;
    AddProgress& m_progress;
    QString m_downloadName;
    QStringList m_files;
    QHash<QString, quint64> m_hashes;
    QByteArray m_buffer; // for files read from a folder
    QSet<QString> m_madeFolders;
    QString m_failure;
    QStringList m_innerArchives; // unpacked after the outer one, relative paths
    QList<QPair<QString, QString>> m_innerFolders;
    QHash<QString, QString> m_spellings; // every path unpacked, in lower case, as it was spelt
    qint64 m_unpacked = 0;
    qint64 m_entries = 0;
    qint64 m_progressDone = 0;
    qint64 m_progressTotal = 0;
    bool m_cancelled = false;
};

} // namespace tavrin
