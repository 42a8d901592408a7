#include "ReviewEdits.h"

#include "SaveAndReload.h"
#include "StorableText.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"

namespace tavrin {

namespace {

bool listsEntry(const ListBox& list, const QString& entry)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i) == entry)
            return true;
    }
    return false;
}

// The review page lists the record's files as the store now holds them, also after a save that
// failed and brought the old file's items back. The title box is left to the user.
void ShowReviewedEntries(Holding& holding)
{
    ListBox& entries = *holding.controls.reviewEntries;
    entries.clear();
    QStringList listed;
    for (const SlotIndex i : fileSlotsOf(holding.ReviewSlot)) {
        if (holding.Slots(i).size() > 1)
            listed.append(fileEntry(holding.Slots(i)));
    }
    entries.addItems(listed);
}

} // namespace

void FindForReview(Holding& holding)
{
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
    QStringList entries;
    for (const SlotIndex i : fileSlotsOf(k)) {
        const QString& slot = holding.Slots(i);
        if (slot.size() <= 1)
            continue;
        const qsizetype backslash = slot.lastIndexOf(QLatin1Char('\\'));
        if (backslash >= 0) // a hand-edited slot without one names no folder
            holding.WorkFolder = slot.left(backslash);
        entries.append(fileEntry(slot));
    }
    holding.controls.reviewEntries->addItems(entries);
}

void ReviewAddFile(Holding& holding)
{
    const FileList& files = *holding.controls.reviewFiles;
    const int selected = files.selectedIndex();
    if (selected < 0)
        return;
    const QString entry = QStringLiteral("\\") + files.itemText(selected);
    if (listsEntry(*holding.controls.reviewEntries, entry))
        return;
    const QString path = holding.WorkFolder + entry;
    if (!CheckStorable(holding, path))
        return;
    const SlotIndex freeSlot = firstEmptyFileSlot(holding.Slots, holding.ReviewSlot);
    if (freeSlot < 0) {
        holding.services.messages.show(Texts::reviewCampaignFull());
        return;
    }
    holding.Slots.set(freeSlot, path);
    holding.controls.reviewEntries->addItem(entry);
    SaveAndReload(holding);
    ShowReviewedEntries(holding);
}

void ReviewRemoveFile(Holding& holding)
{
    ListBox& entries = *holding.controls.reviewEntries;
    const int selected = entries.selectedIndex();
    if (selected < 0)
        return;
    const QString entry = entries.itemText(selected);
    entries.removeItem(selected);
    for (const SlotIndex i : fileSlotsOf(holding.ReviewSlot)) {
        if (!holding.Slots(i).isEmpty() && fileEntry(holding.Slots(i)) == entry) {
            holding.Slots.set(i, QString());
            break;
        }
    }
    SaveAndReload(holding);
    ShowReviewedEntries(holding);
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
    holding.controls.reviewTitle->setText(holding.Slots(holding.ReviewSlot));
    ShowReviewedEntries(holding);
}

} // namespace tavrin
