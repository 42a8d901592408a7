#include "InstallCampaign.h"

#include "GameLaunch.h"
#include "GameProgram.h"
#include "LoadAtStartup.h"
#include "PickedPrograms.h"
#include "PlacedSet.h"
#include "ReplacedFiles.h"
#include "StartCheck.h"
#include "StockSet.h"
#include "TargetName.h"
#include "UpdateOverlay.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/FileCopy.h"
#include "platform/system/ProgramFiles.h"
#include "platform/system/ProgramImports.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QDir>

namespace tavrin {

namespace {

QString stockNameOf(const QString& targetName)
{
    const QString name = fileNamePart(targetName);
    for (const QString& stock : stockNamesOfEveryEdition()) {
        if (name.compare(stock, Qt::CaseInsensitive) == 0)
            return stock;
    }
    return {};
}

// The start-up load restores the stock files from the SSI folder. When that folder lacks one
// that the game folder holds, the game folder has the only copy, and an install must not
// overwrite it. Returns the first such file among the record's targets.
QString stockFileWithoutCopy(const Holding& holding, SlotIndex nameSlot)
{
    for (const SlotIndex j : fileSlotsOf(nameSlot)) {
        const QString& slot = holding.Slots(j);
        if (slot.isEmpty())
            continue;
        const QString target = targetName(slot);
        if (!isAllowedTarget(target))
            continue; // never written
        const QString stock = stockNameOf(target);
        if (stock.isEmpty())
            continue;
        const bool keptInSsi = isRegularFile(stockSourceText(holding.GameFolder, stock));
        const bool inGameFolder = pathExists(joinExisting(holding.GameFolder, stock));
        if (!keptInSsi && inGameFolder)
            return stock;
    }
    return {};
}

// The game's program and this program's own files: a copy over them would make Start run
// whatever the campaign folder held.
QStringList programFileNames(const Holding& holding)
{
    return ownProgramFileNames(holding.GameFolder) + gameProgramNames();
}

// A copy to the target lands in the game folder itself, under an allowed name, whatever links
// the folder holds. A link at the target is refused by the copy, with the platform's text; any
// other name lies where it is, so its allowed name is its resolved name too.
bool isSafeTarget(const Holding& holding, const QString& target, const QString& destination,
                  const QStringList& programs)
{
    if (!isAllowedTarget(target) || programs.contains(fileNamePart(target), Qt::CaseInsensitive))
        return false;
    return isLink(destination) || liesDirectlyIn(destination, holding.GameFolder);
}

// Copies one file slot into the game folder, or tells the user why it could not be copied. A
// file there whose name differs only by case is the one written.
void installFile(Holding& holding, const QString& slot, const QStringList& programs,
                 ReplacedFiles& replaced)
{
    MessageService& messages = holding.services.messages;
    const QString target = targetName(slot);
    const QString destination = isAllowedTarget(target)
                                    ? joinExisting(holding.GameFolder, fileNamePart(target))
                                    : holding.GameFolder + target;
    if (!isSafeTarget(holding, target, destination, programs)) {
        messages.show(Texts::fileNameNotAllowed(target));
        messages.show(Texts::copyFailed(target, slot));
        return;
    }
    const ReplacedFiles::Verdict verdict = replaced.keepBeforeReplacing(destination, slot);
    if (verdict.step == ReplacedFiles::Step::Leave)
        return;
    const FileFingerprint installed =
        verdict.step == ReplacedFiles::Step::AlreadyInPlace
            ? verdict.inPlace
            : copyFile(holding.error, slot, destination, WholeFileOptions::refusingLinks());
    if (holding.error.isSet()) {
        messages.show(holding.error.standardMessage());
        messages.show(Texts::copyFailed(target, slot));
        holding.error.clear();
    }
    if (installed.exists)
        replaced.installed().note(fileNamePart(destination), installed);
}

void installRecord(Holding& holding, SlotIndex nameSlot)
{
    const QString unsafe = stockFileWithoutCopy(holding, nameSlot);
    if (!unsafe.isEmpty()) {
        holding.CurrentText = Texts::stockFileHasNoCopy(unsafe);
        return;
    }
    const QStringList programs = programFileNames(holding);
    ReplacedFiles replaced(holding);
    for (const SlotIndex j : fileSlotsOf(nameSlot)) {
        const QString& slot = holding.Slots(j);
        if (!slot.isEmpty())
            installFile(holding, slot, programs, replaced);
    }
    // Not told when it fails: without the note a later start only keeps a needless copy of
    // these files in SSI\Replaced, and says so then.
    ErrorState noteError;
    replaced.installed().save(noteError);
    replaced.tell();
    PlaceCampaignSet(holding, nameSlot);
}

// What an install leaves for the start: whether to go on (not when the campaign misses files
// and the player chose not to start it: then nothing was installed and CurrentText is empty),
// and the record installed (none when there was no such record).
struct Installed
{
    bool goOn = true;
    SlotIndex nameSlot = -1;
    QString picked; // the program "Start with…" picked; empty for the one picked before
};

// The same as InstallCampaign, for the first record, in slot order, whose title is exactly the
// given one.
Installed InstallCampaignTitled(Holding& holding, const QString& title)
{
    holding.error.clear();
    holding.CurrentText.clear();
    const SlotIndex nameSlot = findRecord(holding.Slots, title, holding.SlotLimit);
    if (nameSlot < 0) {
        holding.CurrentText = Texts::campaignNotFound();
        return {};
    }
    if (!ConfirmStartOfRecord(holding, nameSlot))
        return {false, nameSlot, {}};
    installRecord(holding, nameSlot);
    return {true, nameSlot, {}};
}

Installed InstallSelectedCampaign(Holding& holding)
{
    const ListBox& names = *holding.controls.namesList;
    const int selected = names.selectedIndex();
    if (selected < 0) {
        holding.error.clear();
        holding.CurrentText = Texts::campaignNotFound();
        return {};
    }
    return InstallCampaignTitled(holding, names.itemText(selected));
}

// The program the campaign wants: the one picked for it, or those that can hold its units.
ProgramWish programWishOf(const Holding& holding, const Installed& installed)
{
    if (installed.nameSlot < 0)
        return {};
    const CampaignReport report = reportOnRecord(holding, installed.nameSlot);
    return {installed.picked.isEmpty()
                ? pickedProgramFor(holding.GameFolder, holding.Slots(installed.nameSlot))
                : installed.picked,
            report.units ? report.programs : QStringList()};
}

} // namespace

void InstallCampaign(Holding& holding)
{
    InstallSelectedCampaign(holding);
}

namespace {

// The start sequence after the install: shows why not and stays, or closes the main window,
// starts the game and ends the program.
void finishStartSequence(Holding& holding, const Installed& installed)
{
    if (!installed.goOn)
        return;
    if (!holding.CurrentText.isEmpty()) {
        holding.services.messages.show(holding.CurrentText);
        return;
    }
    if (installed.nameSlot >= 0)
        TellShadowingFiles(holding, installed.nameSlot);
    holding.controls.mainWindow->unload();
    const ProgramStart game = gameStart(holding.GameFolder, programWishOf(holding, installed));
    if (game.programText.isEmpty()) {
        holding.services.messages.show(Texts::gameNotFound(holding.GameFolder));
    } else {
        const QStringList libraries = librariesNotFound(toFileSystemPath(game.programText));
        if (!libraries.isEmpty()) {
            holding.services.messages.show(Texts::gameLibrariesMissing(
                QDir::toNativeSeparators(toFileSystemPath(game.programText)), libraries));
            holding.error.clear();
            holding.services.programEnd.end();
            return;
        }
        const QString missingWine = missingLauncherWine(game.wine);
        if (!missingWine.isEmpty())
            holding.services.messages.show(
                Texts::launcherWineNotFound(game.wine.launcher, missingWine));
        holding.services.processStarter.start(holding.error, game);
        if (holding.error.isSet())
            holding.services.messages.show(
                Texts::gameNotStarted(game.programText, holding.error.description()));
    }
    holding.error.clear();
    holding.services.programEnd.end();
}

} // namespace

void RunStartSequence(Holding& holding)
{
    finishStartSequence(holding, InstallSelectedCampaign(holding));
}

void RunStartSequenceFor(Holding& holding, const QString& title)
{
    finishStartSequence(holding, InstallCampaignTitled(holding, title));
}

void RunStartSequenceWith(Holding& holding, const QString& title, const QString& program)
{
    if (!rememberPickedProgram(holding.GameFolder, title, program))
        holding.services.messages.show(Texts::pickedProgramNotKept(QDir::toNativeSeparators(
            toFileSystemPath(joinPath(holding.GameFolder, ownNames::pickedPrograms())))));
    Installed installed = InstallCampaignTitled(holding, title);
    installed.picked = program;
    finishStartSequence(holding, installed);
}

QStringList programsToStartWith(const Holding& holding)
{
    return gameProgramsIn(holding.GameFolder);
}

} // namespace tavrin
