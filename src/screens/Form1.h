#pragma once

#include "platform/qt/SimpleControls.h"
#include "platform/qt/SortedListView.h"

namespace tavrin {

class WindowFlows;
struct Holding;

// The main window: the campaign titles, the start button that carries the picked title, and
// the ways to the instructions page, the review page and out of the program.
class Form1 : public FormWindow
{
    Q_OBJECT
public:
    Form1(Holding& holding, WindowFlows& flows, QWidget* parent = nullptr);
    ~Form1() override;

private slots:
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    Holding& m_holding;
    WindowFlows& m_flows;

    SortedListView* List1;  // the campaign titles
    ButtonWidget* Command1; // start
    ButtonWidget* Command2; // instructions
    ButtonWidget* Command3; // Exit
    ButtonWidget* Command4; // Review
};

} // namespace tavrin
