/*
 * Settles which game folder to work on, asking the player only when it must. chooseGameFolder
 * takes a remembered folder first, then a single find, and opens the page only for two or more.
 * The page lists the finds in the order given, so the row it returns is also the index into
 * offer.found.
 */
#include "GameFolderPage.h"

#include "gamefolder/GameFolderMemory.h"
#include "holding/Texts.h"
#include "platform/services/MessageService.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrin {

GameFolderPage::GameFolderPage(const QList<FoundGameFolder>& found, QWidget* parent)
    : QDialog(parent), m_folders(new QListWidget(this))
{
    setObjectName(QStringLiteral("GameFolderPage"));
    setWindowTitle(QStringLiteral("Tavrin"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(Texts::pickGameFolder(), this);
    question->setWordWrap(true);
    layout->addWidget(question);
    // Where each was found first: a launcher's paths are long, and their ends alike.
    for (const FoundGameFolder& folder : found) {
        // Native separators are for display only; the folder is remembered and returned as it was
        // found.
        const QString path = QDir::toNativeSeparators(folder.folder);
        auto* row = new QListWidgetItem(folder.where + QStringLiteral(":   ") + path, m_folders);
        row->setToolTip(path);
    }
    m_folders->setCurrentRow(0);
    // Wide enough for the longest row, as far as the screen allows.
    const int rows = m_folders->sizeHintForColumn(0) + 2 * m_folders->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const int screenWidth = screen() ? screen()->availableGeometry().width() * 9 / 10 : rows;
    // The screen limit wins over the 560 minimum: rows of 1500 on a 1280 wide screen give 1152,
    // and rows of 300 give 560, but only 540 on a screen 600 wide.
    m_folders->setMinimumWidth(std::min(std::max(560, rows), screenWidth));
    layout->addWidget(m_folders);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_folders, &QListWidget::itemActivated, this, &QDialog::accept);
    m_folders->setFocus();
}

int GameFolderPage::picked() const
{
    // A row stays current after Cancel, so the dialog's result must be checked too.
    return result() == QDialog::Accepted ? m_folders->currentRow() : -1;
}

QString chooseGameFolder(MessageService& messages, GameFolderMemory& memory,
                         const GameSearchPlaces& places)
{
    const GameFolderOffer offer = offerGameFolders(memory, places);
    if (!offer.remembered.isEmpty())
        return offer.remembered;
    if (offer.found.isEmpty())
        return {};
    if (offer.found.size() == 1) {
        const FoundGameFolder& only = offer.found.constFirst();
        messages.show(Texts::gameFolderTaken(QDir::toNativeSeparators(only.folder), only.where));
        memory.remember(only.folder);
        return only.folder;
    }
    GameFolderPage page(offer.found);
    page.exec();
    const int row = page.picked();
    // Cancel returns before remember is called, so it leaves no choice behind.
    if (row < 0)
        return {};
    memory.remember(offer.found.at(row).folder);
    return offer.found.at(row).folder;
}

} // namespace tavrin
