#pragma once

#include "SummaryLabel.h"
#include "TitleTextBox.h"

#include "platform/qt/ListWidgets.h"
#include "platform/qt/SimpleControls.h"

namespace tavrin {

class WindowFlows;
struct Holding;

// The equipment files page: select a campaign's files, type its title, assemble, register.
class Form5 : public FormWindow
{
    Q_OBJECT
public:
    Form5(Holding& holding, WindowFlows& flows, QWidget* parent = nullptr);

    // The folder may have changed since the file list last read it (the start-up load copies
    // the stock files back; another program may add or remove files).
    void listFolderAsItIsNow();

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    Holding& m_holding;
    WindowFlows& m_flows;

    LabelWidget* Label1;
    FileListWidget* File1;
    LabelWidget* Label3;
    TitleTextBox* Text1;
    LabelWidget* Label4;
    SummaryLabel* Label2;   // the files assembled so far
    ButtonWidget* Command3; // "Assemble files"
    ButtonWidget* Command2; // "Register files"
    ButtonWidget* Command1; // Back
};

} // namespace tavrin
