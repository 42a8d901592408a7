#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

class WindowFlows;
struct Holding;

// The instructions page: what to prepare before registering a campaign.
class Form3 : public FormWindow
{
    Q_OBJECT
public:
    Form3(Holding& holding, WindowFlows& flows, QWidget* parent = nullptr);

private slots:
    void Command1_Click();
    void Command2_Click();

private:
    WindowFlows& m_flows;

    LabelWidget* Label1;
    MultiLineTextBox* Text1;
    ButtonWidget* Command1; // "Setup Campaign"
    ButtonWidget* Command2; // Back
};

} // namespace tavrin
