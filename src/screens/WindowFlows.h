#pragma once

#include <QPointer>

namespace tavrin {

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
struct Holding;

// The ways between the program's windows, and the program's end. The windows ask this object to
// move on; none of them shows, hides or reaches into another.
//
// The program ends only by Exit (or the main window's close button) and by the start sequence,
// never because the last window of some kind was closed: a message box closing while only the
// pages are open must leave the user on those pages.
class WindowFlows
{
public:
    struct Windows
    {
        QPointer<Form1> main; // unloaded at exit and at launch
        Form2* review = nullptr;
        Form3* instructions = nullptr;
        Form4* folder = nullptr;
        Form5* equipmentFiles = nullptr;
    };

    explicit WindowFlows(Holding& holding);
    WindowFlows(const WindowFlows&) = delete;
    WindowFlows& operator=(const WindowFlows&) = delete;

    void attach(const Windows& windows);

    void hideMain();
    // Makes the hidden main window's window on the system now, so that its first show is quick.
    void prepareMain();
    void showMain();
    // Main window to the instructions page.
    void openInstructions();
    // Instructions page to the folder page, with its "Equipment files" button.
    void openSetup();
    // The equipment files page beside the folder page, listing its folder as it is now.
    void openEquipmentFiles();
    // Main window to the review page, with the folder page beside it as its folder chooser.
    void openReview();
    // Every Back, and closing a page by its title bar: the pages go, the main window comes.
    void backToMain();
    // Exit: closes handle 1, unloads the main window and ends the program.
    void exitProgram();

private:
    Holding& m_holding;
    Windows m_windows;
};

} // namespace tavrin
