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
    m_main = windows.main;
    m_review = windows.review;
    m_instructions = windows.instructions;
    m_folder = windows.folder;
    m_equipmentFiles = windows.equipmentFiles;
}

void WindowFlows::hideMain()
{
    if (m_main)
        m_main->hide();
}

void WindowFlows::showMain()
{
    if (m_main)
        m_main->show();
}

void WindowFlows::openInstructions()
{
    hideMain();
    m_instructions->show();
}

void WindowFlows::openSetup()
{
    if (!m_folder->isVisible())
        placeSideBySide(*m_folder, *m_equipmentFiles, m_main);
    m_folder->show();
    m_folder->serveReview(false);
    m_instructions->hide();
}

void WindowFlows::openEquipmentFiles()
{
    m_equipmentFiles->listFolderAsItIsNow();
    if (!m_equipmentFiles->isVisible()) {
        const QRect screen = placement::availableScreen(*m_folder);
        const std::optional<QPoint> place = placement::beside(
            m_folder->frameGeometry(), placement::frameSize(*m_equipmentFiles, m_folder), screen);
        if (place)
            m_equipmentFiles->move(*place);
        else
            placeSideBySide(*m_folder, *m_equipmentFiles, m_folder);
    }
    m_equipmentFiles->show();
}

void WindowFlows::openReview()
{
    hideMain();
    placeSideBySide(*m_folder, *m_review, m_main);
    m_review->show();
    m_folder->show();
    m_folder->serveReview(true);
}

void WindowFlows::backToMain()
{
    m_equipmentFiles->hide();
    m_folder->hide();
    m_review->hide();
    m_instructions->hide();
    showMain();
}

void WindowFlows::exitProgram()
{
    m_holding.file.close();
    if (m_main)
        m_main->unload();
    m_holding.services.programEnd.end();
}

} // namespace tavrin
