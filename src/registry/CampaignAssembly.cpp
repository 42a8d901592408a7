/*
 * Gathers a campaign in the pending record, whose title lies in slot SlotCount, and registers it
 * by moving SlotCount on to the next record. AssembleCampaign stores the title and hands each
 * selected file to AddToPending through CurrentText. RegisterCampaign then goes ahead only while
 * the title field still matches the stored title, and takes its move back when the save fails.
 */
#include "CampaignAssembly.h"

#include "SaveAndReload.h"
#include "StorableText.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

namespace tavrin {

namespace {

QString pathInWorkFolder(const Holding& holding, const QString& fileName)
{
    return joinPath(holding.WorkFolder, fileName);
}

// Every selected file is checked before anything changes: its path can be stored, and it is
// none of Tavrin's own files.
bool selectedFilesAllowed(Holding& holding)
{
    const FileList& files = *holding.controls.setupFiles;
    for (int i = 0; i < files.count(); ++i) {
        if (!files.isSelected(i))
            continue;
        if (ownNames::isOwnFileName(files.itemText(i))) {
            holding.services.messages.show(Texts::ownFileRefused(files.itemText(i)));
            return false;
        }
        // The joined path is checked, not the bare name, because that is what AddToPending stores.
        if (!CheckStorable(holding, pathInWorkFolder(holding, files.itemText(i))))
            return false;
    }
    return true;
}

bool pendingRecordIsEmpty(const Holding& holding)
{
    for (const SlotIndex i : slotsOfRecord(holding.SlotCount)) {
        if (!holding.Slots(i).isEmpty())
            return false;
    }
    return true;
}

} // namespace

void AssembleCampaign(Holding& holding)
{
    const QString title = holding.controls.setupTitle->text();
    if (title.isEmpty()) {
        holding.services.messages.show(Texts::titleMissing());
        return;
    }
    if (!CheckStorable(holding, title) || RefuseTakenTitle(holding, title, holding.SlotCount) ||
        !selectedFilesAllowed(holding))
        return;

    // Only the title is replaced: files from an earlier assembly stay in their slots, and the
    // selected ones are added to them.
    holding.Slots.set(holding.SlotCount, title);
    const FileList& files = *holding.controls.setupFiles;
    bool leftOut = false;
    for (int i = 0; i < files.count(); ++i) {
        if (!files.isSelected(i))
            continue;
        holding.CurrentText = files.itemText(i);
        // The call stands on the right of |= so that it runs for every selected file, even after
        // one found no slot; the message then appears once.
        leftOut |= AddToPending(holding) == PendingAddition::NoFreeSlot;
    }
    if (leftOut)
        holding.services.messages.show(Texts::campaignFull());
}

PendingAddition AddToPending(Holding& holding)
{
    for (const SlotIndex i : fileSlotsOf(holding.SlotCount)) {
        // Only the name is compared, so a file of the same name from another folder counts as
        // already there. Looking for this before a free slot lets a full record still answer
        // AlreadyThere.
        if (!holding.Slots(i).isEmpty() && fileNamePart(holding.Slots(i)) == holding.CurrentText)
            return PendingAddition::AlreadyThere;
    }
    const SlotIndex freeSlot = firstEmptyFileSlot(holding.Slots, holding.SlotCount);
    if (freeSlot < 0)
        return PendingAddition::NoFreeSlot;
    const QString path = pathInWorkFolder(holding, holding.CurrentText);
    holding.Slots.set(freeSlot, path);
    Label& summary = *holding.controls.setupSummary;
    summary.setCaption(summary.caption() + path + holding.LineBreak);
    return PendingAddition::Added;
}

void RegisterCampaign(Holding& holding)
{
    holding.error.clear();
    const QString pendingTitle = holding.Slots(holding.SlotCount);
    if (pendingRecordIsEmpty(holding) || holding.controls.setupTitle->text() != pendingTitle) {
        holding.services.messages.show(Texts::assembleFirst());
        return;
    }
    if (RefuseTakenTitle(holding, pendingTitle, holding.SlotCount))
        return;

    // The pending record becomes the last registered one, the next one starts empty.
    const SlotIndex slotCount = holding.SlotCount;
    const SlotIndex slotLimit = holding.SlotLimit;
    // The old limit becomes the new pending title slot, and the store grows by one record. This
    // comes before the save, which gets its state from the holding alone.
    holding.SlotCount = slotLimit;
    holding.SlotLimit += slotsPerRecord;
    holding.Slots.resizeTo(holding.SlotLimit);
    if (!SaveStoreChange(holding)) {
        // The pending title and files lie below the old limit, so cutting the store back leaves
        // them in place for another try.
        holding.SlotCount = slotCount;
        holding.SlotLimit = slotLimit;
        holding.Slots.resizeTo(slotLimit);
        return; // the equipment files page and the names list were not touched
    }
    holding.controls.setupSummary->setCaption(QString());
    holding.controls.setupTitle->setText(QString());
}

} // namespace tavrin
