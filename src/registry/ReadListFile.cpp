#include "ReadListFile.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "ListFileReading.h"
#include "NamesList.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/system/MemorySize.h"
#include "platform/text/PathText.h"

#include <new>
#include <optional>

namespace tavrin {

namespace {

QString damagedMessage(const ListFileReading& store, const QString& backupName)
{
    if (store.strayLineCount > 0)
        return Texts::listFileLinesSetAside(store.strayLines, store.strayLineCount, backupName);
    QString message = store.notOnePerLine ? Texts::listFileDamagedShifted(backupName)
                                          : Texts::listFileDamaged(backupName);
    if (store.recordsLeftOut > 0)
        message = Texts::listFileDamagedPastBound(backupName, mostRecordsOfADamagedFile,
                                                  store.recordsLeftOut);
    if (store.surplusLeftOut)
        message += Texts::listFileSurplusLeftOut();
    return message;
}

// A file that does not fit in memory is left as it is: the store is an empty registry, and the
// file is never written.
void refuseTooLargeFile(Holding& holding, const QString& path)
{
    holding.file.close();
    holding.SlotCount = firstNameSlot;
    holding.SlotLimit = firstNameSlot + slotsPerRecord;
    holding.Slots.makeAnew(holding.SlotLimit);
    holding.listFile.unreadable = true;
    holding.listFile.known = {};
    holding.services.messages.show(Texts::listFileTooLarge(path));
}

// Reads the items after the first into a new store shaped by what the file holds, and closes
// the file.
ListFileReading readShapedStore(Holding& holding, const std::optional<QString>& firstItem)
{
    ListFileReading store = readListFileItems(holding.file, listFilePath(holding), firstItem);
    holding.listFile.known = holding.file.readFingerprint();
    holding.SlotCount = store.slotCount;
    holding.SlotLimit = store.slotCount + slotsPerRecord;
    holding.Slots.adopt(std::move(store.texts), holding.SlotLimit);
    return store;
}

} // namespace

void ReadListFile(Holding& holding)
{
    const QString path = listFilePath(holding);
    SequentialFile& file = holding.file;
    holding.listFile = {};
    file.openForReading(path);
    const bool opened = file.isOpen();
    std::optional<QString> firstItem;
    bool notAList = false;
    if (!opened && holding.error.isSet() && pathExists(path) && !isFolder(path)) {
        // There, but not readable: a save would replace what it holds with only what is new.
        holding.listFile.unreadable = true;
        holding.services.messages.show(
            Texts::listFileUnreadable(path, holding.error.description()));
        holding.error.clear();
    } else {
        file.readItem(holding.CurrentText);
        // Bytes with no item in them (a byte-order mark alone) are no missing file: they are
        // kept before a save.
        notAList = holding.error.isSet() && opened && file.readFingerprint().size > 0;
        if (notAList) {
            holding.error.clear();
        } else if (holding.error.isSet()) {
            holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
            holding.error.clear();
        } else {
            firstItem = holding.CurrentText;
        }
    }

    // Its texts alone take about two bytes for each of its bytes: a file larger than the
    // machine's memory cannot be read, and the system would end the program before any
    // allocation failed.
    const qint64 memory = physicalMemoryBytes();
    if (opened && memory > 0 && file.readFingerprint().size > memory) {
        refuseTooLargeFile(holding, path);
        FillNamesList(holding);
        return;
    }
    try {
        const ListFileReading store = readShapedStore(holding, firstItem);
        holding.listFile.storedInAnotherShape = store.damaged;
        if (notAList || store.damaged || store.holdsItemsNeverWritten()) {
            holding.listFile.damaged = true;
            holding.listFile.backupName = chooseBackupName(holding.GameFolder);
            holding.services.messages.show(
                notAList ? Texts::listFileNotAList(holding.listFile.backupName)
                         : damagedMessage(store, holding.listFile.backupName));
        }
        FillNamesList(holding);
    } catch (const std::bad_alloc&) {
        refuseTooLargeFile(holding, path);
        FillNamesList(holding);
    }
}

void OpenListFileForRereading(Holding& holding)
{
    SequentialFile& file = holding.file;
    file.openForReading(listFilePath(holding));
    if (holding.error.isSet()) {
        holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
        holding.error.clear();
    }
}

void RereadListFileInItsStoredShape(Holding& holding)
{
    SequentialFile& file = holding.file;
    OpenListFileForRereading(holding);
    QString firstItem;
    try {
        if (file.isOpen() && !file.atEnd()) {
            file.readItem(firstItem);
            readShapedStore(holding, firstItem);
        }
    } catch (const std::bad_alloc&) {
        // The store stays as it was.
    }
    file.close();
    holding.listFile.known = file.readFingerprint();
    FillNamesList(holding);
}

} // namespace tavrin
