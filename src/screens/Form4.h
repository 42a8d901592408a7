#pragma once

#include "platform/qt/FolderListWidget.h"
#include "platform/qt/SimpleControls.h"

namespace tavrin {

struct Forms;
struct Holding;

// The folder page: chooses the folder whose files the equipment files page and the review
// page list.
class Form4 : public FormWindow
{
    Q_OBJECT
public:
    Form4(Holding& holding, Forms& forms, QWidget* parent = nullptr);

    LabelWidget* Label1;
    LabelWidget* Label2; // the path
    FolderListWidget* Dir1;
    ButtonWidget* Command2; // "Equipment files"; hidden while the page serves a review
    ButtonWidget* Command1; // Back

private slots:
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    Holding& m_holding;
    Forms& m_forms;
};

} // namespace tavrin
