#include "WindowFlows.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "PagePlacement.h"

#include "holding/Holding.h"

#include <QApplication>

namespace tavrin {

namespace {

// Places the folder page on the left and the page it serves on the right (or below), both
// wholly on the screen. Called once the folder page is shown, so that its frame is the one the
// system drew; a served page not shown yet is taken to get the same frame.
void placeSideBySide(QWidget& folderPage, QWidget& servedPage)
{
    const QRect screen = placement::availableScreen(folderPage);
    const auto [folderAt, servedAt] =
        placement::pair(placement::frameSize(folderPage, nullptr),
                        placement::frameSize(servedPage, &folderPage), screen);
    folderPage.move(folderAt);
    servedPage.move(servedAt);
}

} // namespace

WindowFlows::WindowFlows(Holding& holding) : m_holding(holding)
{
    // Closing a message box while only tool windows are open would otherwise count as the last
    // window closing, and the toolkit would ask every page to close.
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowFlows::attach(const Windows& windows)
{
    m_windows = windows;
}

void WindowFlows::hideMain()
{
    if (m_windows.main)
        m_windows.main->hide();
}

void WindowFlows::prepareMain()
{
    // Under Wine the first captioned window takes a few hundred milliseconds to make: make it
    // now (asking for its handle makes it), not when the splash gives way to it.
    if (m_windows.main)
        m_windows.main->winId();
}

void WindowFlows::showMain()
{
    if (m_windows.main)
        m_windows.main->showWithFocus();
}

void WindowFlows::openInstructions()
{
    hideMain();
    m_windows.instructions->showWithFocus();
}

void WindowFlows::openSetup()
{
    const bool placed = m_windows.folder->isVisible();
    m_windows.folder->serveReview(false);
    m_windows.folder->showWithFocus();
    if (!placed)
        placeSideBySide(*m_windows.folder, *m_windows.equipmentFiles);
    m_windows.instructions->hide();
}

void WindowFlows::openEquipmentFiles()
{
    m_windows.equipmentFiles->listFolderAsItIsNow();
    const bool placed = m_windows.equipmentFiles->isVisible();
    m_windows.equipmentFiles->showWithFocus();
    if (placed)
        return;
    const QRect screen = placement::availableScreen(*m_windows.folder);
    const std::optional<QPoint> place = placement::beside(
        m_windows.folder->frameGeometry(),
        placement::frameSize(*m_windows.equipmentFiles, m_windows.folder), screen);
    if (place)
        m_windows.equipmentFiles->move(*place);
    else
        placeSideBySide(*m_windows.folder, *m_windows.equipmentFiles);
}

void WindowFlows::openReview()
{
    hideMain();
    m_windows.folder->serveReview(true);
    m_windows.folder->show();
    m_windows.review->showWithFocus();
    placeSideBySide(*m_windows.folder, *m_windows.review);
}

void WindowFlows::backToMain()
{
    m_windows.equipmentFiles->hide();
    m_windows.folder->hide();
    m_windows.review->hide();
    m_windows.instructions->hide();
    showMain();
}

void WindowFlows::exitProgram()
{
    m_holding.file.close();
    if (m_windows.main)
        m_windows.main->unload();
    m_holding.services.programEnd.end();
}

} // namespace tavrin
