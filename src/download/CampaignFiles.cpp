/*
 * Takes a campaign's files away by the paths and digests its note holds. Each path is vetted by
 * notedPathParts, then its file is hashed and deleted only where the digest matches; the note and
 * the emptied folders follow. Because the note goes after the files, a run stopped among them
 * leaves it to be read again.
 */
#include "CampaignFiles.h"

#include "platform/archive/EntryName.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/OwnFileNames.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace tavrin {

QStringList notedPathParts(const QString& notedPath)
{
    const QStringList parts = notedPath.split(QLatin1Char('\\'));
    if (notedPath.isEmpty() || !refusedEntryName(notedPath).isEmpty() ||
        entryNameParts(notedPath) != parts)
        return {};
    return parts;
}

QStringList deleteCampaignFiles(const QString& folder,
                                const QList<CampaignManifest::NotedFile>& files, StepStop* stop)
{
    QStringList failed;
    QSet<QString> folders;
    for (const CampaignManifest::NotedFile& noted : files) {
        const QStringList parts = notedPathParts(noted.path);
        if (parts.isEmpty() || passesThroughLink(folder, parts))
            continue;
        // "SCENARIO\a\x.scn" records "SCENARIO" and "SCENARIO/a". This comes before the file is
        // checked, so a folder whose file is already gone is still tried below.
        for (qsizetype count = 1; count < parts.size(); ++count)
            folders.insert(parts.mid(0, count).join(QLatin1Char('/')));
        const QString path = folder + QLatin1Char('/') + parts.join(QLatin1Char('/'));
        const std::optional<quint64> now = contentHashOfUnlinkedFile(path);
        // A file that gives no hash, has other bytes or was noted without a digest stays, and is
        // not reported as a failure.
        if (!now || !noted.digest || *now != *noted.digest)
            continue;
        if (!QFile::remove(path))
            failed.append(QDir::toNativeSeparators(path));
        if (stopsHere(stop))
            return failed;
    }
    const QString note = folder + QLatin1Char('/') + ownNames::campaignNote();
    if (!isLinkEntry(folder) && !isLinkEntry(note) && QFile::exists(note) && !QFile::remove(note))
        failed.append(QDir::toNativeSeparators(note));
    // Deepest first; a folder that still holds anything, or is a link, stays.
    QStringList byDepth(folders.cbegin(), folders.cend());
    // rmdir takes only an empty folder, so "SCENARIO/a" has to go before "SCENARIO".
    std::sort(byDepth.begin(), byDepth.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString& relative : std::as_const(byDepth)) {
        if (!passesThroughLink(folder, relative.split(QLatin1Char('/'))))
            QDir().rmdir(folder + QLatin1Char('/') + relative);
    }
    if (!isLinkEntry(folder))
        QDir().rmdir(folder);
    return failed;
}

} // namespace tavrin
