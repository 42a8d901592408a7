#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

struct Forms;
struct Holding;

// The instructions page: what to prepare before registering a campaign.
class Form3 : public FormWindow
{
    Q_OBJECT
public:
    Form3(Holding& holding, Forms& forms, QWidget* parent = nullptr);

    LabelWidget* Label1;
    MultiLineTextBox* Text1;
    ButtonWidget* Command1; // "Setup Campaign"
    ButtonWidget* Command2; // Back

private slots:
    void Command1_Click();
    void Command2_Click();

private:
    Forms& m_forms;
};

} // namespace tavrin
