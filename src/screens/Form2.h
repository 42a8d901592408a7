#pragma once

#include "platform/qt/ListWidgets.h"
#include "platform/qt/SimpleControls.h"

namespace tavrin {

class WindowFlows;
struct Holding;

// The review page: one registered campaign, its files and its title, each changed by a
// double click and saved at once.
class Form2 : public FormWindow
{
    Q_OBJECT
public:
    Form2(Holding& holding, WindowFlows& flows, QWidget* parent = nullptr);

private slots:
    void File1_DblClick();
    void List1_DblClick();
    void Text1_DblClick();
    void Command1_Click();

private:
    Holding& m_holding;
    WindowFlows& m_flows;

    LabelWidget* Label1; // the folder the file list shows
    FileListWidget* File1;
    SortedListWidget* List1; // the campaign's file entries
    LineTextBox* Text1;      // the campaign's title
    ButtonWidget* Command1;  // Back
};

} // namespace tavrin
