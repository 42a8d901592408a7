#include "SaveAndReload.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "ListFileReading.h"
#include "NamesList.h"
#include "ReadListFile.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/files/CrashCopy.h"
#include "platform/text/PathText.h"

#include <QDir>

#include <new>

namespace tavrin {

namespace {

// Another program's save between this program's check and its replace: that version is kept
// aside and the store written again, a few times at most.
constexpr int mostWritesAfterAChange = 3;

bool foundChangedOnTheWay(const Holding& holding)
{
    return holding.file.writeRefusal() == WholeFileWriter::Refusal::ChangedByAnotherProgram;
}

// Puts the count into slot 1, writes slots 1 to SlotCount and closes the file. True when the
// file was replaced.
bool writeStore(Holding& holding)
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
    return opened && !refused && !holding.error.isSet();
}

} // namespace

void ShowListFileNotWritten(Holding& holding)
{
    const QString listFile = listFilePath(holding);
    if (holding.file.writeRefusal() == WholeFileWriter::Refusal::NoCrashCopy)
        holding.services.messages.show(
            Texts::listFileNoCrashCopy(QDir::toNativeSeparators(crashCopyFolder())));
    else if (isRegularFile(listFile))
        holding.services.messages.show(Texts::listFileNotWritten(holding.error.description()));
    else
        holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
    holding.error.clear();
}

WriteOpening OpenListFileForWriting(Holding& holding)
{
    if (holding.listFile.unreadable) {
        holding.services.messages.show(Texts::listFileNotSavedUnreadable(listFilePath(holding)));
        return WriteOpening::Unreadable;
    }
    for (int attempt = 0; attempt < mostWritesAfterAChange; ++attempt) {
        if (!KeepListFileChangedOutside(holding) || !KeepDamagedListFile(holding))
            return WriteOpening::NotKept;
        holding.file.openForWriting(listFilePath(holding), holding.listFile.known);
        if (!holding.error.isSet() && holding.file.isOpen())
            return WriteOpening::Opened;
        if (!foundChangedOnTheWay(holding))
            break;
        holding.error.clear();
        holding.file.forgetStamp(); // another program's version: compare bytes from now on
    }
    // A missing list file or game folder is told as the start tells it, and once more after the
    // reread; a file that is there is named with what kept it from being written.
    const bool notFound = !isRegularFile(listFilePath(holding)) &&
                          holding.file.writeRefusal() == WholeFileWriter::Refusal::None;
    ShowListFileNotWritten(holding);
    return notFound ? WriteOpening::Failed : WriteOpening::Refused;
}

bool WriteListFile(Holding& holding)
{
    for (int attempt = 1;; ++attempt) {
        const bool opened = holding.file.isOpen();
        if (writeStore(holding)) {
            holding.listFile.storedInAnotherShape = false; // the file now holds the store as it is
            KeepOtherProgramsVersionAsBackup(holding);
            return true;
        }
        // A write that never opened leaves the error state for the reread's message.
        if (!opened || !holding.error.isSet())
            return false;
        if (!foundChangedOnTheWay(holding) || attempt == mostWritesAfterAChange) {
            ShowListFileNotWritten(holding);
            KeepOtherProgramsVersionAsBackup(holding);
            return false;
        }
        holding.error.clear();
        KeepOtherProgramsVersionAsBackup(holding);
        holding.file.forgetStamp(); // another program's version: compare bytes from now on
        if (OpenListFileForWriting(holding) != WriteOpening::Opened)
            return false;
    }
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

void RefillAfterReplacing(Holding& holding)
{
    // The file holds just the store, as the write counted it: it need not be read back. Another
    // program's change after this is found by the next save's check.
    if (const auto written = holding.file.writtenFingerprint()) {
        holding.listFile.known = *written;
        FillNamesList(holding);
    } else {
        RereadListFile(holding);
    }
}

bool SaveStoreChange(Holding& holding)
{
    const QString countSlot = holding.Slots(1);
    holding.error.clear();
    if (OpenListFileForWriting(holding) == WriteOpening::Opened && WriteListFile(holding)) {
        holding.controls.namesList->clear();
        RefillAfterReplacing(holding);
        return true;
    }
    if (holding.error.isSet()) // a write that never opened
        ShowListFileNotWritten(holding);
    holding.Slots.set(1, countSlot);
    return false;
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
    // reread; a damaged or changed file that could not be kept, or one that could not be
    // written, is left alone and only read back.
    const bool writes = opening == WriteOpening::Opened || opening == WriteOpening::Failed;
    const bool replaced = writes && WriteListFile(holding);
    // Another program's version that could not be kept is read as it is.
    if (replaced)
        RefillAfterReplacing(holding);
    else if (holding.listFile.storedInAnotherShape || holding.listFile.changeNotKept)
        RereadListFileInItsStoredShape(holding);
    else
        RereadListFile(holding);
}

} // namespace tavrin
