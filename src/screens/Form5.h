#pragma once

#include "SummaryLabel.h"
#include "TitleTextBox.h"

#include "platform/qt/ListWidgets.h"
#include "platform/qt/SimpleControls.h"

namespace tavrin {

struct Forms;
struct Holding;

// The equipment files page: select a campaign's files, type its title, assemble, register.
class Form5 : public FormWindow
{
    Q_OBJECT
public:
    Form5(Holding& holding, Forms& forms, QWidget* parent = nullptr);

    LabelWidget* Label1;
    FileListWidget* File1;
    LabelWidget* Label3;
    TitleTextBox* Text1;
    LabelWidget* Label4;
    SummaryLabel* Label2;   // the files assembled so far
    ButtonWidget* Command3; // "Assemble files"
    ButtonWidget* Command2; // "Register files"
    ButtonWidget* Command1; // Back

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    Holding& m_holding;
    Forms& m_forms;
};

} // namespace tavrin
