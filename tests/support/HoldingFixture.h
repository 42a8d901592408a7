/*
 * Assembles a Holding for tests in two steps: the services go in when it is constructed, and the
 * addresses of the fake controls are filled in by the constructor body. Both are public members,
 * so a test can reach the same objects that the Holding was given.
 */
#pragma once

#include "FakeControls.h"

#include "holding/Holding.h"
#include "platform/system/ProcessStarter.h"

namespace tavrin::test {

// A shared state wired to in-memory controls and recorders, with real processes and files.
struct HoldingFixture
{
    HoldingFixture()
    {
        // Every member is already constructed when this body runs, so each address stored here
        // belongs to a live control.
        holding.controls.mainWindow = &mainWindow;
        holding.controls.namesList = &namesList;
        holding.controls.instructionsText = &instructionsText;
        holding.controls.folderPathLabel = &folderPathLabel;
        holding.controls.setupTitle = &setupTitle;
        holding.controls.setupFiles = &setupFiles;
        holding.controls.setupSummary = &setupSummary;
        holding.controls.reviewTitle = &reviewTitle;
        holding.controls.reviewEntries = &reviewEntries;
        holding.controls.reviewFiles = &reviewFiles;
        holding.controls.reviewFolderLabel = &reviewFolderLabel;
    }

    MessageRecorder messages;
    QtProcessStarter processStarter;
    ProgramEndRecorder programEnd;
    FakeCurrentDirectory currentDirectory;

    FakeWindow mainWindow;
    FakeListBox namesList;
    FakeTextBox instructionsText;
    FakeLabel folderPathLabel;
    FakeTextBox setupTitle;
    FakeFileList setupFiles;
    FakeLabel setupSummary;
    FakeTextBox reviewTitle;
    FakeListBox reviewEntries;
    FakeFileList reviewFiles;
    FakeLabel reviewFolderLabel;

    // Declared last because members are built in declaration order and destroyed in reverse: the
    // four services exist before they are passed here, and the services and controls outlive this
    // object.
    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
};

} // namespace tavrin::test
