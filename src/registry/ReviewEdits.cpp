/*
 * Fills the review page from one record of the slot store and applies its edits. FindForReview
 * must succeed first: it sets ReviewSlot and, where a file slot gives a folder, WorkFolder, which
 * the edits then rely on. An edit changes the store, passes it to SaveAndReload and then redraws
 * the page from the store, since a failed save may have put the old file's items back.
 */
#include "ReviewEdits.h"

#include "SaveAndReload.h"
#include "StorableText.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/text/OwnFileNames.h"

namespace tavrin {

namespace {

// Compares exactly, case included. Entries carry no WorkFolder part, so a file of the same name
// from another folder counts as listed already.
bool listsEntry(const ListBox& list, const QString& entry)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i) == entry)
            return true;
    }
    return false;
}

// A file slot the review page lists: one that holds more than a lone character.
bool isListedFileSlot(const QString& slotText)
{
    return slotText.size() > 1;
}

// The review page lists the record's files as the store holds them: when it opens, and after
// each edit, also after a save that failed and brought the old file's items back. The title box
// is left to the caller.
void showReviewedEntries(Holding& holding)
{
    ListBox& entries = *holding.controls.reviewEntries;
    entries.clear();
    PackedTexts listed;
    for (const SlotIndex i : fileSlotsOf(holding.ReviewSlot)) {
        if (isListedFileSlot(holding.Slots(i)))
            listed.append(fileEntry(holding.Slots(i)));
    }
    entries.addItems(std::move(listed));
}

} // namespace

void FindForReview(Holding& holding)
{
    // Set before the first early return, so that each way out without a record leaves the message
    // in place; it is cleared only once the record is found.
    holding.CurrentText = Texts::campaignNotFound();
    holding.controls.reviewEntries->clear();
    const ListBox& names = *holding.controls.namesList;
    const int selected = names.selectedIndex();
    if (selected < 0)
        return;
    const SlotIndex k = findRecord(holding.Slots, names.itemText(selected), holding.SlotCount);
    if (k < 0)
        return;
    holding.controls.reviewTitle->setText(holding.Slots(k));
    holding.ReviewSlot = k;
    holding.CurrentText.clear();
    for (const SlotIndex i : fileSlotsOf(k)) {
        if (!isListedFileSlot(holding.Slots(i)))
            continue;
        // The last listed slot with a folder wins: with files in folders A, B and then B,
        // WorkFolder ends as B. If no slot gives a folder, it keeps its earlier value.
        if (const std::optional<QString> folder = folderPart(holding.Slots(i)))
            holding.WorkFolder = *folder;
    }
    showReviewedEntries(holding);
}

void ReviewAddFile(Holding& holding)
{
    const FileList& files = *holding.controls.reviewFiles;
    const int selected = files.selectedIndex();
    if (selected < 0)
        return;
    if (ownNames::isOwnFileName(files.itemText(selected))) {
        holding.services.messages.show(Texts::ownFileRefused(files.itemText(selected)));
        return;
    }
    const QString entry = fileEntryOfName(files.itemText(selected));
    if (listsEntry(*holding.controls.reviewEntries, entry))
        return;
    // Joined with no separator in between, so one must already be in either WorkFolder or the
    // entry.
    const QString path = holding.WorkFolder + entry;
    if (!CheckStorable(holding, path))
        return;
    // The last check before the store is touched: a full record is reported and nothing is saved.
    const SlotIndex freeSlot = firstEmptyFileSlot(holding.Slots, holding.ReviewSlot);
    if (freeSlot < 0) {
        holding.services.messages.show(Texts::reviewCampaignFull());
        return;
    }
    holding.Slots.set(freeSlot, path);
    holding.controls.reviewEntries->addItem(entry);
    SaveAndReload(holding);
    showReviewedEntries(holding);
}

void ReviewRemoveFile(Holding& holding)
{
    ListBox& entries = *holding.controls.reviewEntries;
    const int selected = entries.selectedIndex();
    if (selected < 0)
        return;
    // Taken before the removal, after which the index means another entry or none.
    const QString entry = entries.itemText(selected);
    entries.removeItem(selected);
    for (const SlotIndex i : fileSlotsOf(holding.ReviewSlot)) {
        if (!holding.Slots(i).isEmpty() && fileEntry(holding.Slots(i)) == entry) {
            holding.Slots.set(i, QString());
            // One removal empties one slot: if two slots give the same entry, the second stays and
            // is listed again by the redraw.
            break;
        }
    }
    SaveAndReload(holding);
    showReviewedEntries(holding);
}

void ReviewRename(Holding& holding)
{
    const QString title = holding.controls.reviewTitle->text();
    if (title.isEmpty())
        return;
    if (!CheckStorable(holding, title) || RefuseTakenTitle(holding, title, holding.ReviewSlot))
        return;
    holding.Slots.set(holding.ReviewSlot, title);
    holding.controls.namesList->clear();
    SaveAndReload(holding);
    // Read from the store, not from the typed title: after a failed save the slot may hold the old
    // title again.
    holding.controls.reviewTitle->setText(holding.Slots(holding.ReviewSlot));
    showReviewedEntries(holding);
}

} // namespace tavrin
