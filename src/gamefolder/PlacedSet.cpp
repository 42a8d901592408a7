#include "PlacedSet.h"

#include "CampaignFolder.h"
#include "PlacedSetNote.h"
#include "holding/Holding.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/FileCopy.h"
#include "platform/files/FileFingerprint.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>

namespace tavrin {

namespace {

using Folder = PlacedSetNote::Folder;
using Entry = PlacedSetNote::Entry;

constexpr std::array<Folder, 2> setFolders{Folder::Scenario, Folder::Map};

// A note names a few hundred files at most.
constexpr qint64 noteReadLimit = 4 << 20;

// Where the game folder's parts lie, each found in whatever case it exists.
struct GameFolders
{
    QString game;

    QString of(Folder folder) const { return joinExisting(game, folderName(folder)); }
    QString kept() const { return joinExisting(game, ownNames::keptFolder()); }
    QString keptOf(Folder folder) const { return joinExisting(kept(), folderName(folder)); }
    // In the kept folder: each file is copied here first and then moved into the game's
    // folder in one step, so that a stop during a copy leaves nothing half-written there.
    QString incoming() const { return joinExisting(kept(), QStringLiteral("Incoming")); }
    QString note() const { return joinExisting(game, ownNames::placedSetNote()); }

    QString placeOf(const Entry& entry) const { return joinPath(of(entry.folder), entry.name); }
    QString keptPlaceOf(const Entry& entry) const
    {
        return joinPath(keptOf(entry.folder), keptFileName(entry.name, entry.keptNumber));
    }
};

struct Failure
{
    QString path;
    QString reason;
};

// The hash of a regular file that is no link; nothing for anything else, or when it cannot be
// read.
std::optional<quint64> hashOfFile(const QString& pathText)
{
    if (isLink(pathText) || !isRegularFile(pathText))
        return std::nullopt;
    const QString path = toFileSystemPath(pathText);
    return contentHashOfFile(path, QFileInfo(path).size());
}

bool sameName(const Entry& a, const Entry& b)
{
    return a.folder == b.folder && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

// Moves a file, folder or link (never what a link leads to), never over anything.
bool moveEntry(const QString& from, const QString& to, QString& why)
{
    if (pathExists(to)) {
        why = Texts::placementNameTaken();
        return false;
    }
    QFile entry(toFileSystemPath(from));
    if (entry.rename(toFileSystemPath(to)))
        return true;
    why = entry.errorString();
    return false;
}

bool removeFile(const QString& pathText, QString& why)
{
    QFile file(toFileSystemPath(pathText));
    if (file.remove())
        return true;
    why = file.errorString();
    return false;
}

QString withReason(const QString& path, const QString& why)
{
    return path + QStringLiteral(" (") + why + QLatin1Char(')');
}

std::optional<PlacedSetNote> readNoteFile(const QString& noteText)
{
    if (isLink(noteText) || !isRegularFile(noteText))
        return std::nullopt;
    QFile file(toFileSystemPath(noteText));
    if (!file.open(QIODevice::ReadOnly) || file.size() > noteReadLimit)
        return std::nullopt;
    return readPlacedSetNote(file.readAll());
}

struct TakeOutOutcome
{
    QStringList changed; // placed files left where they are
    QStringList failed;  // could not be deleted or moved, each with its reason
};

// Takes the noted set out, from whatever step placing or an earlier take-out stopped at; the
// note goes last, and only when nothing failed. Run again from the same note, it goes on
// where it stopped.
TakeOutOutcome takeOut(const GameFolders& folders, const PlacedSetNote& note,
                       const PlacementStep& step)
{
    TakeOutOutcome outcome;
    QList<Entry> stayed; // placed files that are still there
    for (const Entry& placed : note.placed) {
        // A file of the player's that was not moved away yet, or was put back already, stands
        // where the placed file would: this one was never copied, or is gone already.
        const bool playersFileThere =
            std::any_of(note.kept.cbegin(), note.kept.cend(), [&](const Entry& kept) {
                return sameName(kept, placed) && !pathExists(folders.keptPlaceOf(kept));
            });
        const QString file = folders.placeOf(placed);
        if (playersFileThere || !pathExists(file))
            continue;
        if (hashOfFile(file) != placed.contentHash) {
            outcome.changed.append(file);
            stayed.append(placed);
            continue;
        }
        QString why;
        if (!removeFile(file, why)) {
            outcome.failed.append(withReason(file, why));
            stayed.append(placed);
            continue;
        }
        step();
    }
    for (const Entry& kept : note.kept) {
        const QString from = folders.keptPlaceOf(kept);
        if (!pathExists(from))
            continue;
        if (std::any_of(stayed.cbegin(), stayed.cend(),
                        [&](const Entry& placed) { return sameName(kept, placed); }))
            continue; // waits in the kept folder, beside the file the player changed
        const QString to = folders.placeOf(kept);
        if (pathExists(to)) {
            outcome.changed.append(to); // a new file of the player's took its place
            continue;
        }
        QString why;
        if (!moveEntry(from, to, why)) {
            outcome.failed.append(withReason(from, why));
            continue;
        }
        step();
    }

    // What is left of a copy cut short; Tavrin's own, never anything a link leads to.
    const QString incoming = folders.incoming();
    if (isFolder(incoming) && !isLink(incoming)) {
        const QStringList leftovers =
            QDir(toFileSystemPath(incoming))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : leftovers) {
            const QString leftover = joinPath(incoming, name);
            QString why;
            if (isLink(leftover) || !isFolder(leftover)) {
                if (removeFile(leftover, why))
                    step();
                else
                    outcome.failed.append(withReason(leftover, why));
            }
        }
    }
    // Folders only when empty: rmdir takes no other.
    QStringList emptyFolders{incoming, folders.keptOf(Folder::Scenario),
                             folders.keptOf(Folder::Map), folders.kept()};
    for (const Folder made : note.madeFolders)
        emptyFolders.append(folders.of(made));
    for (const QString& folder : emptyFolders) {
        if (isFolder(folder) && !isLink(folder) && QDir().rmdir(toFileSystemPath(folder)))
            step();
    }

    if (!outcome.failed.isEmpty())
        return outcome;
    QString why;
    if (removeFile(folders.note(), why))
        step();
    else
        outcome.failed.append(withReason(folders.note(), why));
    return outcome;
}

void tellChanged(Holding& holding, const GameFolders& folders, const TakeOutOutcome& outcome)
{
    if (!outcome.changed.isEmpty())
        holding.services.messages.show(
            Texts::placedFilesChanged(outcome.changed.join(QLatin1Char('\n')), folders.kept()));
}

struct SetFile
{
    QString source;
    Entry entry;
};

struct Placement
{
    PlacedSetNote note;
    QList<SetFile> files;
};

// Fails for a name that is there and is no folder of the game folder's own.
bool checkFolder(const QString& folder, Failure& failure)
{
    if (isLink(folder)) {
        failure = {folder, Texts::placementFolderIsLink()};
        return false;
    }
    if (pathExists(folder) && !isFolder(folder)) {
        failure = {folder, Texts::placementNotAFolder()};
        return false;
    }
    return true;
}

// The files of the campaign's SCENARIO and MAP folders, with their hashes. Two names that
// differ only by case would be one file to the game: the first is placed.
bool listSetFiles(const QString& campaign, Placement& plan, Failure& failure)
{
    for (const Folder folder : setFolders) {
        const QString from = joinExisting(campaign, folderName(folder));
        if (!isFolder(from))
            continue;
        const QStringList names =
            QDir(toFileSystemPath(from)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QSet<QString> seen;
        for (const QString& name : names) {
            if (ownNames::isOwnFileName(name) || seen.contains(name.toLower()))
                continue;
            seen.insert(name.toLower());
            const QString source = joinPath(from, name);
            const QString path = toFileSystemPath(source);
            const std::optional<quint64> hash =
                isRegularFile(source) ? contentHashOfFile(path, QFileInfo(path).size())
                                      : std::nullopt;
            if (!hash) {
                failure = {source, Texts::placementFileUnreadable()};
                return false;
            }
            plan.files.append({source, Entry{folder, name, hash, 0}});
        }
    }
    return true;
}

// The entries of the game's folders that the set's files would cover, each with the numbered
// name in the kept folder that nothing holds yet.
void listCoveredFiles(const GameFolders& folders, Placement& plan)
{
    QSet<QString> keptNames; // "SCENARIO\name" in lower case, taken by this plan
    for (const Folder folder : setFolders) {
        const QString target = folders.of(folder);
        if (!isFolder(target))
            continue;
        const CaseInsensitiveEntries existing =
            CaseInsensitiveEntries::of(toFileSystemPath(target));
        for (const SetFile& file : std::as_const(plan.files)) {
            if (file.entry.folder != folder)
                continue;
            for (const QString& name : existing.allSpellings(file.entry.name)) {
                Entry kept{folder, name, hashOfFile(joinPath(target, name)), 1};
                const auto keyOf = [&] {
                    return folderName(folder) + QLatin1Char('\\') +
                           keptFileName(name, kept.keptNumber).toLower();
                };
                while (pathExists(folders.keptPlaceOf(kept)) || keptNames.contains(keyOf()))
                    ++kept.keptNumber;
                keptNames.insert(keyOf());
                plan.note.kept.append(kept);
            }
        }
    }
}

bool planPlacement(const GameFolders& folders, const QString& campaign, Placement& plan,
                   Failure& failure)
{
    plan.note.campaign = fileNamePart(campaign);
    if (!listSetFiles(campaign, plan, failure))
        return false;
    for (const Folder folder : setFolders) {
        const bool used = std::any_of(plan.files.cbegin(), plan.files.cend(),
                                      [&](const SetFile& f) { return f.entry.folder == folder; });
        if (!used)
            continue;
        const QString target = folders.of(folder);
        if (!checkFolder(target, failure) || !checkFolder(folders.keptOf(folder), failure))
            return false;
        if (!pathExists(target))
            plan.note.madeFolders.append(folder);
    }
    if (!checkFolder(folders.kept(), failure) || !checkFolder(folders.incoming(), failure))
        return false;
    listCoveredFiles(folders, plan);
    for (const SetFile& file : std::as_const(plan.files))
        plan.note.placed.append(file.entry);
    return true;
}

bool writeNote(const GameFolders& folders, const PlacedSetNote& note, Failure& failure)
{
    ErrorState error;
    WholeFileWriter writer(error);
    const QByteArray bytes = placedSetNoteBytes(note);
    if (writer.open(toFileSystemPath(folders.note()), WholeFileOptions::refusingLinks()) &&
        writer.write(bytes) && writer.commit())
        return true;
    failure = {folders.note(), error.description()};
    return false;
}

bool makeFolder(const QString& folder, const PlacementStep& step, Failure& failure)
{
    if (isFolder(folder))
        return true;
    if (!QDir().mkdir(toFileSystemPath(folder))) {
        failure = {folder, Texts::placementFolderNotMade()};
        return false;
    }
    step();
    return true;
}

bool placeFile(const GameFolders& folders, const Placement& plan, const SetFile& file,
               const PlacementStep& step, Failure& failure)
{
    const QString staged = joinPath(folders.incoming(), file.entry.name);
    ErrorState error;
    copyFile(error, file.source, staged, WholeFileOptions::refusingLinks());
    if (error.isSet()) {
        failure = {file.source, error.description()};
        return false;
    }
    step();
    if (hashOfFile(staged) != file.entry.contentHash) {
        failure = {file.source, Texts::placementFileChangedWhileCopied()};
        return false;
    }
    QString why;
    for (const Entry& kept : plan.note.kept) {
        if (!sameName(kept, file.entry))
            continue;
        if (!moveEntry(folders.placeOf(kept), folders.keptPlaceOf(kept), why)) {
            failure = {folders.placeOf(kept), why};
            return false;
        }
        step();
    }
    if (!moveEntry(staged, folders.placeOf(file.entry), why)) {
        failure = {folders.placeOf(file.entry), why};
        return false;
    }
    step();
    return true;
}

bool placeFiles(const GameFolders& folders, const Placement& plan, const PlacementStep& step,
                Failure& failure)
{
    for (const Folder made : plan.note.madeFolders) {
        if (!makeFolder(folders.of(made), step, failure))
            return false;
    }
    if (!makeFolder(folders.kept(), step, failure))
        return false;
    for (const Folder folder : setFolders) {
        const bool keepsAny = std::any_of(plan.note.kept.cbegin(), plan.note.kept.cend(),
                                          [&](const Entry& kept) { return kept.folder == folder; });
        if (keepsAny && !makeFolder(folders.keptOf(folder), step, failure))
            return false;
    }
    if (!makeFolder(folders.incoming(), step, failure))
        return false;
    for (const SetFile& file : plan.files) {
        if (!placeFile(folders, plan, file, step, failure))
            return false;
    }
    if (QDir().rmdir(toFileSystemPath(folders.incoming())))
        step();
    return true;
}

void noStep() {}

} // namespace

void PlaceCampaignSet(Holding& holding, SlotIndex nameSlot, const PlacementStep& afterStep)
{
    const PlacementStep step = afterStep ? afterStep : PlacementStep(noStep);
    const QString campaign = campaignFolderOf(holding, nameSlot);
    if (campaign.isEmpty())
        return;
    const GameFolders folders{holding.GameFolder};
    if (pathExists(folders.note())) {
        // A set that the start-up could not take out is still there: it is tried once more.
        const std::optional<PlacedSetNote> earlier = readNoteFile(folders.note());
        const TakeOutOutcome outcome =
            earlier ? takeOut(folders, *earlier, step)
                    : TakeOutOutcome{
                          {}, {withReason(folders.note(), Texts::placedSetNoteUnreadable())}};
        tellChanged(holding, folders, outcome);
        if (!outcome.failed.isEmpty()) {
            holding.CurrentText = Texts::earlierSetInTheWay(outcome.failed.join(QLatin1Char('\n')));
            return;
        }
    }

    Placement plan;
    Failure failure;
    if (!planPlacement(folders, campaign, plan, failure)) {
        holding.CurrentText = Texts::campaignNotPlaced(failure.path, failure.reason, {});
        return;
    }
    if (plan.files.isEmpty())
        return;
    if (!writeNote(folders, plan.note, failure)) {
        holding.CurrentText = Texts::campaignNotPlaced(failure.path, failure.reason, {});
        return;
    }
    step();
    if (placeFiles(folders, plan, step, failure))
        return;
    const TakeOutOutcome undo = takeOut(folders, plan.note, noStep);
    holding.CurrentText = Texts::campaignNotPlaced(
        failure.path, failure.reason, (undo.failed + undo.changed).join(QLatin1Char('\n')));
}

bool TakeOutPlacedSet(Holding& holding, const PlacementStep& afterStep)
{
    const GameFolders folders{holding.GameFolder};
    if (!pathExists(folders.note()))
        return true;
    const std::optional<PlacedSetNote> note = readNoteFile(folders.note());
    if (!note) {
        holding.services.messages.show(Texts::placedSetNotTakenOut(
            withReason(folders.note(), Texts::placedSetNoteUnreadable())));
        return false;
    }
    const TakeOutOutcome outcome =
        takeOut(folders, *note, afterStep ? afterStep : PlacementStep(noStep));
    tellChanged(holding, folders, outcome);
    if (outcome.failed.isEmpty())
        return true;
    holding.services.messages.show(
        Texts::placedSetNotTakenOut(outcome.failed.join(QLatin1Char('\n'))));
    return false;
}

} // namespace tavrin
