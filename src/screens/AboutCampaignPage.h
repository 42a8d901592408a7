#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

// What a campaign's files tell of it (aboutCampaignText), on a page of its own above the main
// window: read with the keys or the mouse, closed by Back or its close button.
class AboutCampaignPage : public FormWindow
{
    Q_OBJECT
public:
    explicit AboutCampaignPage(QWidget* parent = nullptr);

    // Shows the page with the campaign's title and the text, in front.
    void showFor(const QString& title, const QString& text);

private slots:
    void Command1_Click();

private:
    LabelWidget* Label1;
    MultiLineTextBox* Text1;
    ButtonWidget* Command1; // Back
};

} // namespace tavrin
