/*
 * Gives tests typed pointers to the controls inside each window, looked up by object name. Each
 * struct makes its lookups in its constructor, so a missing or differently typed control ends the
 * run there and not later in a test. The pointers are borrowed: the window must outlive the
 * struct. The same name can stand for different kinds of control in different windows, so each
 * struct fits only its own window.
 */
#pragma once

#include "platform/qt/FolderListWidget.h"
#include "platform/qt/ListWidgets.h"
#include "platform/qt/SimpleControls.h"
#include "platform/qt/SortedListView.h"
#include "screens/SummaryLabel.h"
#include "screens/TitleTextBox.h"

#include <QtGlobal>

namespace tavrin::test {

// A window's control found by its name, as a user finds it on the screen: the windows keep their
// controls to themselves.
template <typename Control> Control* control(const QObject* window, const char* name)
{
    // Searches the window's descendants at any depth and matches both name and type, so a control
    // of the right name but another class counts as not found.
    auto* found = window->findChild<Control*>(QLatin1String(name));
    // qFatal ends the program, so callers can use the result without a null check.
    if (!found)
        qFatal("%s has no control %s of the kind asked for", qPrintable(window->objectName()),
               name);
    return found;
}

struct MainControls
{
    explicit MainControls(const QObject* w)
        : List1(control<SortedListView>(w, "List1")),
          Command1(control<ButtonWidget>(w, "Command1")),
          Command2(control<ButtonWidget>(w, "Command2")),
          Command3(control<ButtonWidget>(w, "Command3")),
          Command4(control<ButtonWidget>(w, "Command4"))
    {}
    SortedListView* List1;
    ButtonWidget* Command1; // start
    ButtonWidget* Command2; // instructions
    ButtonWidget* Command3; // Exit
    ButtonWidget* Command4; // Review
};

struct ReviewControls
{
    // List1 is a SortedListWidget here, while the main window's List1 is a SortedListView.
    explicit ReviewControls(const QObject* w)
        : Label1(control<LabelWidget>(w, "Label1")), File1(control<FileListWidget>(w, "File1")),
          List1(control<SortedListWidget>(w, "List1")), Text1(control<LineTextBox>(w, "Text1")),
          Command1(control<ButtonWidget>(w, "Command1"))
    {}
    LabelWidget* Label1;
    FileListWidget* File1;
    SortedListWidget* List1;
    LineTextBox* Text1;
    // Back.
    ButtonWidget* Command1;
};

struct InstructionsControls
{
    explicit InstructionsControls(const QObject* w)
        : Label1(control<LabelWidget>(w, "Label1")), Text1(control<MultiLineTextBox>(w, "Text1")),
          Command1(control<ButtonWidget>(w, "Command1")),
          Command2(control<ButtonWidget>(w, "Command2"))
    {}
    LabelWidget* Label1;
    MultiLineTextBox* Text1;
    // Setup.
    ButtonWidget* Command1;
    // Back.
    ButtonWidget* Command2;
};

struct FolderControls
{
    explicit FolderControls(const QObject* w)
        : Label1(control<LabelWidget>(w, "Label1")), Label2(control<LabelWidget>(w, "Label2")),
          Dir1(control<FolderListWidget>(w, "Dir1")),
          Command2(control<ButtonWidget>(w, "Command2")),
          Command1(control<ButtonWidget>(w, "Command1"))
    {}
    LabelWidget* Label1;
    LabelWidget* Label2;
    FolderListWidget* Dir1;
    // Leads to the equipment files.
    ButtonWidget* Command2;
    // Back.
    ButtonWidget* Command1;
};

struct EquipmentFilesControls
{
    explicit EquipmentFilesControls(const QObject* w)
        : Label1(control<LabelWidget>(w, "Label1")), File1(control<FileListWidget>(w, "File1")),
          Label3(control<LabelWidget>(w, "Label3")), Text1(control<TitleTextBox>(w, "Text1")),
          Label4(control<LabelWidget>(w, "Label4")), Label2(control<SummaryLabel>(w, "Label2")),
          Command3(control<ButtonWidget>(w, "Command3")),
          Command2(control<ButtonWidget>(w, "Command2")),
          Command1(control<ButtonWidget>(w, "Command1"))
    {}
    LabelWidget* Label1;
    FileListWidget* File1;
    LabelWidget* Label3;
    TitleTextBox* Text1;
    LabelWidget* Label4;
    SummaryLabel* Label2;
    // Assemble.
    ButtonWidget* Command3;
    // Register.
    ButtonWidget* Command2;
    // Back.
    ButtonWidget* Command1;
};

} // namespace tavrin::test
