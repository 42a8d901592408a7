#pragma once

#include "platform/qt/FolderListWidget.h"
#include "platform/qt/SimpleControls.h"

namespace tavrin {

class WindowFlows;
struct Holding;

// The folder page: chooses the folder whose files the equipment files page and the review
// page list.
class Form4 : public FormWindow
{
    Q_OBJECT
public:
    Form4(Holding& holding, WindowFlows& flows, QWidget* parent = nullptr);

    // Serving a review, the page only chooses a folder: its "Equipment files" button is hidden.
    void serveReview(bool review);

private slots:
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    Holding& m_holding;
    WindowFlows& m_flows;

    LabelWidget* Label1;
    LabelWidget* Label2; // the path
    FolderListWidget* Dir1;
    ButtonWidget* Command2; // "Equipment files"
    ButtonWidget* Command1; // Back
};

} // namespace tavrin
