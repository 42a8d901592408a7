#pragma once

#include "SlotArray.h"

#include "platform/files/CurrentDirectory.h"
#include "platform/files/ErrorState.h"
#include "platform/files/FileFingerprint.h"
#include "platform/files/SequentialFile.h"
#include "platform/services/Controls.h"
#include "platform/services/HeldMessages.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgramEnd.h"
#include "platform/system/ProcessStarter.h"

#include <QString>

namespace tavrin {

// The runtime services the procedures use. Made once by the program (or a test).
struct Services
{
    Services(MessageService& shown, ProcessStarter& starter, ProgramEnd& end,
             CurrentDirectory& directory)
        : heldMessages(shown), messages(heldMessages), processStarter(starter), programEnd(end),
          currentDirectory(directory)
    {}
    // A copy's messages go through a hold of its own, to the same service.
    Services(const Services& other)
        : Services(other.heldMessages.shown(), other.processStarter, other.programEnd,
                   other.currentDirectory)
    {}
    Services& operator=(const Services&) = delete;

    // The messages, passed on to the service given, or held back while a change is taken back
    // or finished (MessagesHeldBack).
    HeldMessages heldMessages;
    MessageService& messages;
    ProcessStarter& processStarter;
    ProgramEnd& programEnd;
    CurrentDirectory& currentDirectory;
};

// The controls of the windows that the procedures read and write. Every pointer is set
// before any procedure runs: by the windows in the program, by in-memory controls in tests.
struct HeldControls
{
    Window* mainWindow = nullptr;        // main window
    ListBox* namesList = nullptr;        // main window: the campaign titles
    TextBox* instructionsText = nullptr; // instructions page
    Label* folderPathLabel = nullptr;    // folder page: the path label
    TextBox* setupTitle = nullptr;       // equipment files page: the title text box
    FileList* setupFiles = nullptr;      // equipment files page: the file list
    Label* setupSummary = nullptr;       // equipment files page: the summary label
    TextBox* reviewTitle = nullptr;      // review page: the title text box
    ListBox* reviewEntries = nullptr;    // review page: the file-entry list
    FileList* reviewFiles = nullptr;     // review page: the file list
    Label* reviewFolderLabel = nullptr;  // review page: the folder label
};

// What the program knows about the state of the list file as it was read at start-up.
struct ListFileCondition
{
    bool damaged = false;    // it did not read cleanly; keep a copy before overwriting it
    bool backupKept = false; // that copy has been made
    QString backupName;      // its name, beside the list file
    // Damaged, and stored in another shape than its items: a reread of the file as it is must
    // shape it the same way.
    bool storedInAnotherShape = false;
    bool unreadable = false;    // it exists but could not be read: it is never overwritten
    FileFingerprint known;      // the file as this program last read it
    bool changeNotKept = false; // another program changed it, and no backup of that could be
                                // made: it stays changed until a backup is made
};

// The shared state of the program: one object, handed by reference to every procedure.
struct Holding
{
    explicit Holding(const Services& services) : services(services) {}
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    Services services;
    HeldControls controls;
    ErrorState error;
    SequentialFile file{error}; // handle 1

    SlotArray Slots;
    SlotIndex SlotCount = 0;
    SlotIndex SlotLimit = 0;
    SlotIndex ReviewSlot = 0;
    qint16 SplashStage = 0;

    QString GameFolder;
    QString WorkFolder;
    QString CurrentText;
    QString LineBreak;

    ListFileCondition listFile;
    // This copy holds the game folder's lock: no other copy works there.
    bool gameFolderLocked = false;

    // Run by the start-up load before the list file is read: the download layer's recovery of an
    // add or a removal a stopped run left unfinished, set in main.
    void (*beforeListFileRead)(Holding&) = nullptr;
};

} // namespace tavrin
