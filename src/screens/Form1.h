#pragma once

#include "platform/qt/SimpleControls.h"
#include "platform/qt/SortedListView.h"

class QDragEnterEvent;
class QDropEvent;

namespace tavrin {

class DownloadQueue;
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

    // Adds a campaign from a download (a file system path) and picks its title.
    void addFromDownload(const QString& download);
    // The same, from the event loop once this window is free (after any added before it): for
    // a drop, and for a download that another copy hands over.
    void queueDownload(const QString& download);
    // Picks the title in the names list, as a click on it does.
    void pickTitle(const QString& title);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_OLEDragDrop(const QString& download);
    void List1_AddFromDownload();
    void List1_Remove(const QString& title);

private:
    Holding& m_holding;
    WindowFlows& m_flows;

    SortedListView* List1;  // the campaign titles
    ButtonWidget* Command1; // start
    ButtonWidget* Command2; // instructions
    ButtonWidget* Command3; // Exit
    ButtonWidget* Command4; // Review

    DownloadQueue* m_downloads;
    QString m_startTitle; // the title on the start button
};

} // namespace tavrin
