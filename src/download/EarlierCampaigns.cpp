/*
 * Moves the files that older notes name from the game's shared folders into each campaign's own
 * folder, in passes whose order matters. All notes are read first, to count how many name each
 * file and to build FilesNotToMove. Then every campaign gets its copies, and only after that are
 * placed originals deleted, where the noted hash still matches and no one else has a claim. The
 * notes are rewritten last, because until then they are the only record of what there is to move,
 * and a run that stopped halfway can start over from them. Game files are keyed by their path in
 * lower case throughout.
 */
#include "EarlierCampaigns.h"

#include "CampaignFiles.h"
#include "CampaignManifest.h"
#include "FilesNotToMove.h"
#include "holding/Holding.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"
#include "registry/ListFilePath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace tavrin {

namespace {

// One campaign's folder with its note as read. The old lists in the manifest stay unchanged
// through all the passes, and rewriteNote() takes only the title from it.
struct EarlierNote
{
    QString folder; // file system path
    QString folderName;
    CampaignManifest manifest;
};

// "SCENARIO\Name.scn" as the earlier notes name a file: the folder's own name for it
// (ownNames::scenarioFolder() or mapFolder()) and the file's name; empty for anything else.
QStringList placedParts(const QString& path)
{
    const QStringList parts = notedPathParts(path);
    // Exactly a folder and a file name are taken, so a note cannot point deeper or elsewhere: a
    // path of three parts gives nothing.
    if (parts.size() != 2)
        return {};
    for (const QString& folder : {ownNames::scenarioFolder(), ownNames::mapFolder()}) {
        // The folder is returned in its own spelling, not the note's, so callers may compare it
        // with ==.
        if (parts.constFirst().compare(folder, Qt::CaseInsensitive) == 0)
            return {folder, parts.constLast()};
    }
    return {};
}

// The file in the game's folder that the game takes for the name, found without regard to case.
QString gameFileFor(const QString& gameFolder, const QStringList& parts)
{
    const QString folder = gameFolder + QLatin1Char('/') +
                           existingSpelling(toPathText(gameFolder), parts.constFirst());
    // The empty path stands for no file: it does not exist and has no hash, so the passes below
    // neither copy nor delete anything for it.
    if (isLinkEntry(folder))
        return {};
    return folder + QLatin1Char('/') + existingSpelling(toPathText(folder), parts.constLast());
}

// False also when the note has no digest or the file's hash cannot be had, so what is unknown
// counts as not matching.
bool holdsNoted(const QString& path, const std::optional<quint64>& digest)
{
    const std::optional<quint64> now = contentHashOfUnlinkedFile(path);
    return now && digest && *now == *digest;
}

QList<EarlierNote> earlierNotes(const QString& campaigns)
{
    QList<EarlierNote> notes;
    // Were the campaigns folder a link, the notes and copies would lie somewhere else, so nothing
    // is moved at all.
    if (isLinkEntry(campaigns))
        return notes;
    const QStringList folders =
        QDir(campaigns).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        EarlierNote note{campaigns + QLatin1Char('/') + name, name, {}};
        // A note with neither list has nothing to move and is left as it is, not even rewritten.
        if (!isLinkEntry(note.folder) &&
            readManifest(note.folder + QLatin1Char('/') + ownNames::campaignNote(),
                         note.manifest) &&
            (!note.manifest.placed.isEmpty() || !note.manifest.used.isEmpty()))
            notes.append(note);
    }
    return notes;
}

// Every regular file below the folder but its note, reached through no link, with its hash.
QList<CampaignManifest::NotedFile> filesNow(const QString& folder)
{
    QList<CampaignManifest::NotedFile> files;
    const QDir top(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = top.relativeFilePath(path);
        if (relative == ownNames::campaignNote() ||
            passesThroughLink(folder, relative.split(QLatin1Char('/'))))
            continue;
        // A file whose hash cannot be had is left out of the list. Paths are noted with
        // backslashes, while QDir gives forward slashes.
        if (const std::optional<quint64> digest = contentHashOfUnlinkedFile(path))
            files.append({QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\')), digest});
    }
    return files;
}

// Lists the folder as it is now, so it has to run after the copying for the copies to be in the
// list. QSaveFile replaces the old note only at commit(), so a failed or interrupted write leaves
// the old one whole.
bool rewriteNote(const EarlierNote& note)
{
    CampaignManifest manifest{note.manifest.title, note.folderName, filesNow(note.folder), {}, {}};
    QSaveFile file(note.folder + QLatin1Char('/') + ownNames::campaignNote());
    const QByteArray bytes = manifestBytes(manifest);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

EarlierFilesLeft MoveEarlierCampaignsIntoTheirFolders(Holding& holding)
{
    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString campaigns = gameFolder + QLatin1Char('/') +
                              existingSpelling(holding.GameFolder, ownNames::campaignsFolder());
    const QList<EarlierNote> notes = earlierNotes(campaigns);
    // Stopping here also spares the scans that FilesNotToMove makes when it is built.
    if (notes.isEmpty())
        return {};

    // How many notes name each game folder file (in lower case), and the SCENARIO names among them.
    QHash<QString, int> notesNaming;
    QSet<QString> notedScenarioNames;
    for (const EarlierNote& note : notes) {
        // A set for each note, so that a note naming a file twice, or in both lists, counts once.
        // A file that one campaign placed and another uses comes to 2.
        QSet<QString> named;
        for (const auto* list : {&note.manifest.placed, &note.manifest.used}) {
            for (const CampaignManifest::NotedFile& noted : *list) {
                const QStringList parts = placedParts(noted.path);
                if (parts.isEmpty())
                    continue;
                named.insert(gameFileFor(gameFolder, parts).toLower());
                // FilesNotToMove passes over these when it looks for the game's own campaigns;
                // otherwise an added campaign's scenario would claim its files for the game.
                if (parts.constFirst() == ownNames::scenarioFolder())
                    notedScenarioNames.insert(parts.constLast().toLower());
            }
        }
        for (const QString& path : std::as_const(named))
            ++notesNaming[path];
    }
    const FilesNotToMove notToMove(gameFolder, toFileSystemPath(listFilePath(holding)),
                                   notedScenarioNames);
    // Without a digest there is nothing to check the file against, so it is treated as the game's
    // own: neither copied nor deleted.
    auto isTheGamesOwn = [&](const QString& source, const std::optional<quint64>& digest) {
        return !digest || notToMove.isTheGamesOwn(source, *digest);
    };

    // First every campaign gets its copy, so that a file one placed and another uses is never
    // taken from the second.
    QHash<QString, bool> everyCopyMade; // a game folder file, in lower case
    for (const EarlierNote& note : notes) {
        for (const auto* list : {&note.manifest.placed, &note.manifest.used}) {
            for (const CampaignManifest::NotedFile& noted : *list) {
                const QStringList parts = placedParts(noted.path);
                if (parts.isEmpty())
                    continue;
                const QString source = gameFileFor(gameFolder, parts);
                if (isTheGamesOwn(source, noted.digest))
                    continue;
                // Named as the game's folder spells it, found again however the note does.
                const QString targetFolder = note.folder + QLatin1Char('/') + parts.constFirst();
                const QString name =
                    QFileInfo::exists(source) ? QFileInfo(source).fileName() : parts.constLast();
                const QString target = targetFolder + QLatin1Char('/') +
                                       existingSpelling(toPathText(targetFolder), name);
                // A copy left by a run that stopped earlier counts as made, which is what lets the
                // move be repeated.
                bool made = holdsNoted(target, noted.digest);
                // A target with other contents is not overwritten; the copy then counts as not
                // made and the original stays. isLinkEntry() is asked besides exists(), which is
                // false for a link that leads nowhere. The folder is made last, once the source is
                // known to be as noted.
                if (!made && !QFileInfo::exists(target) && !isLinkEntry(target) &&
                    holdsNoted(source, noted.digest) && !isLinkEntry(targetFolder) &&
                    QDir().mkpath(targetFolder))
                    made = QFile::copy(source, target) && holdsNoted(target, noted.digest);
                const QString key = source.toLower();
                // One failure is enough to keep the original: true for one campaign and false for
                // the next gives false, whatever follows.
                everyCopyMade[key] = everyCopyMade.value(key, true) && made;
            }
        }
    }

    EarlierFilesLeft left;
    for (const EarlierNote& note : notes) {
        // Only the placed files are gone through: a file a campaign merely uses was there without
        // it, so its note is no ground for deleting it.
        for (const CampaignManifest::NotedFile& noted : note.manifest.placed) {
            const QStringList parts = placedParts(noted.path);
            if (parts.isEmpty())
                continue;
            const QString source = gameFileFor(gameFolder, parts);
            if (!QFileInfo::exists(source))
                continue; // moved on an earlier start, or gone
            const QString shown =
                QDir::toNativeSeparators(QDir(gameFolder).relativeFilePath(source));
            // The contents are no longer what the campaign brought, so the file stays and is
            // reported.
            if (!holdsNoted(source, noted.digest)) {
                if (!left.changed.contains(shown))
                    left.changed.append(shown);
                continue;
            }
            // These files stay even though the campaign may have its copy by now: the game,
            // another note or the list file still counts on the original.
            const bool others = isTheGamesOwn(source, noted.digest) ||
                                notesNaming.value(source.toLower()) > 1 ||
                                notToMove.isListed(source);
            if (others) {
                if (!left.others.contains(shown))
                    left.others.append(shown);
                continue;
            }
            // remove() is reached only when every copy was made; a path with no entry reads as
            // false. A file that could not be copied or deleted is reported among the changed ones
            // too.
            if (!(everyCopyMade.value(source.toLower()) && QFile::remove(source)) &&
                !left.changed.contains(shown))
                left.changed.append(shown);
        }
    }
    for (const EarlierNote& note : notes)
        rewriteNote(note);
    return left;
}

} // namespace tavrin
