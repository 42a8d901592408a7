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
// wholly on the screen.
void placeSideBySide(QWidget& folderPage, QWidget& servedPage, const QWidget* shownBefore)
{
    const QRect screen = placement::availableScreen(folderPage);
    const auto [folderAt, servedAt] =
        placement::pair(placement::frameSize(folderPage, shownBefore),
                        placement::frameSize(servedPage, shownBefore), screen);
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
        m_windows.main->show();
}

void WindowFlows::openInstructions()
{
    hideMain();
    m_windows.instructions->show();
}

void WindowFlows::openSetup()
{
    if (!m_windows.folder->isVisible())
        placeSideBySide(*m_windows.folder, *m_windows.equipmentFiles, m_windows.main);
    m_windows.folder->show();
    m_windows.folder->serveReview(false);
    m_windows.instructions->hide();
}

void WindowFlows::openEquipmentFiles()
{
    m_windows.equipmentFiles->listFolderAsItIsNow();
    if (!m_windows.equipmentFiles->isVisible()) {
        const QRect screen = placement::availableScreen(*m_windows.folder);
        const std::optional<QPoint> place = placement::beside(
            m_windows.folder->frameGeometry(),
            placement::frameSize(*m_windows.equipmentFiles, m_windows.folder), screen);
        if (place)
            m_windows.equipmentFiles->move(*place);
        else
            placeSideBySide(*m_windows.folder, *m_windows.equipmentFiles, m_windows.folder);
    }
    m_windows.equipmentFiles->show();
}

void WindowFlows::openReview()
{
    hideMain();
    placeSideBySide(*m_windows.folder, *m_windows.review, m_windows.main);
    m_windows.review->show();
    m_windows.folder->show();
    m_windows.folder->serveReview(true);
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
