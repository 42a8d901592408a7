#include "SaveAndReload.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "ListFileStore.h"
#include "NamesList.h"
#include "ReadListFile.h"
#include "holding/Holding.h"
#include "holding/Texts.h"

#include <new>

namespace tavrin {

WriteOpening OpenListFileForWriting(Holding& holding)
{
    if (holding.listFile.unreadable) {
        holding.services.messages.show(Texts::listFileNotSavedUnreadable(listFilePath(holding)));
        return WriteOpening::Unreadable;
    }
    if (!KeepListFileChangedOutside(holding) || !KeepDamagedListFile(holding))
        return WriteOpening::NotKept;
    holding.file.openForWriting(listFilePath(holding));
    if (!holding.error.isSet() && holding.file.isOpen())
        return WriteOpening::Opened;
    holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
    holding.error.clear();
    return WriteOpening::Failed;
}

bool WriteListFile(Holding& holding)
{
    SequentialFile& file = holding.file;
    const bool opened = file.isOpen();
    holding.Slots.set(1, QString::number(holding.SlotCount));
    for (SlotIndex i = 1; i <= holding.SlotCount; ++i)
        file.writeItem(holding.Slots.view(i));
    const bool refused = file.writeRefused();
    const QString refusedText = file.refusedText();
    file.close();
    if (refused)
        holding.services.messages.show(Texts::textCannotBeSaved(refusedText));
    const bool replaced = opened && !refused && !holding.error.isSet();
    if (replaced)
        holding.listFile.reshaped = false; // the file now holds the store as it is
    return replaced;
}

void RereadListFile(Holding& holding)
{
    SequentialFile& file = holding.file;
    OpenListFileForRereading(holding);
    // A file that holds just what was written reads back as the store already is. Slots past
    // what another file holds stay as they were; the user has already been told why the file
    // is short, so reading past its end must not leave the error state set.
    if (file.isOpen() && !file.holdsWhatWasLastWritten()) {
        try {
            PackedTexts texts = rereadSlots(file, holding.Slots, holding.SlotCount);
            holding.Slots.adopt(std::move(texts), holding.SlotLimit);
        } catch (const std::bad_alloc&) {
            // The store stays as it is.
        }
    }
    file.close();
    holding.listFile.known = file.readFingerprint();
    FillNamesList(holding);
}

void SaveAndReload(Holding& holding)
{
    holding.error.clear();
    const WriteOpening opening = OpenListFileForWriting(holding);
    holding.controls.namesList->clear();
    if (opening == WriteOpening::Unreadable) {
        FillNamesList(holding); // nothing to read back: the store stays as it is
        return;
    }
    // A failed open still runs the writes, whose failure shows the message once more after the
    // reread; a damaged or changed file that could not be kept is left alone and only read back.
    const bool replaced = opening != WriteOpening::NotKept && WriteListFile(holding);
    if (!replaced && holding.listFile.reshaped)
        RereadReshapedListFile(holding);
    else
        RereadListFile(holding);
}

} // namespace tavrin
