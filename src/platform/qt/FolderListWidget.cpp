/*
 * Shows a folder's ancestors and its subfolders as one flat list and lets the user walk the tree
 * by opening rows. Each row carries its full path and depth as item data; the delegate turns the
 * depth into an indent, and openRow() reads the path back. Mouse and keyboard both end in
 * openRow(), which changes m_folder, has fill() rebuild the rows from it, and then emits
 * changed().
 */
#include "FolderListWidget.h"

#include "platform/files/FolderContents.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tavrin {

namespace {

constexpr int FolderRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int indentPerDepth = 10; // pixels

// Draws each row indented by its depth below the root, the highlight with it.
class IndentedRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The option is const and shared with the caller, so the shift is made on a copy.
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    // Widened by the same indent that paint() takes off the left, so that a deep row's name still
    // has its full width: at depth 3 that is 30 pixels more.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += indentOf(index);
        return size;
    }

private:
    static int indentOf(const QModelIndex& index)
    {
        return index.data(DepthRole).toInt() * indentPerDepth;
    }
};

// The folders from the root of the folder's drive down to the folder itself.
QStringList chainFromRoot(const QString& folder)
{
    QStringList chain;
    QString current = folder;
    for (;;) {
        chain.prepend(current);
        if (QDir(current).isRoot())
            break;
        const QString parent = QFileInfo(current).path();
        // A relative path never reaches a root: the parent of "." is "." again, and without this
        // check the loop would not end.
        if (parent.isEmpty() || parent == current)
            break;
        current = parent;
    }
    return chain;
}

// A root has no file name, so it is shown by its whole path.
QString rowText(const QString& folder)
{
    if (QDir(folder).isRoot())
        return QDir::toNativeSeparators(folder);
    return QFileInfo(folder).fileName();
}

// The toolkit's own 16-pixel folder pictures. Asked of the style, the folder icon costs a few
// thousand failed file look-ups outside Windows, where the icon theme has none, and under Wine
// the shell's icon that the Windows style asks for cannot be read (a warning at every start).
QIcon folderIcon(const QStyle& style, QStyle::StandardPixmap which)
{
    const QString file =
        which == QStyle::SP_DirOpenIcon
            ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/diropen-16.png")
            : QStringLiteral(":/qt-project.org/styles/commonstyle/images/dirclosed-16.png");
    if (QFile::exists(file))
        return QIcon(file);
    return style.standardIcon(which);
}

} // namespace

FolderListWidget::FolderListWidget(const QString& startFolder, QWidget* parent)
    : QListWidget(parent)
{
    const QString start =
        startFolder.isEmpty() ? QDir::currentPath() : toFileSystemPath(startFolder);
    // chainFromRoot() needs an absolute path to climb to the root, and openRow() compares folders
    // as plain text, so both rely on this one cleaned form.
    m_folder = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentedRows(this));
    m_openIcon = folderIcon(*style(), QStyle::SP_DirOpenIcon);
    m_closedIcon = folderIcon(*style(), QStyle::SP_DirClosedIcon);
    // Comes after the icons are set, since each row is given its icon as it is made.
    fill();
}

QString FolderListWidget::path() const
{
    return toPathText(m_folder);
}

void FolderListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QListWidgetItem* row = itemAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !row) {
        QListWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    openRow(row);
}

void FolderListWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !currentItem()) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    openRow(currentItem());
}

void FolderListWidget::openRow(const QListWidgetItem* row)
{
    const QString folder = row->data(FolderRole).toString();
    // Opening the folder that is already open neither rebuilds the list nor emits changed().
    if (folder == m_folder)
        return;
    m_folder = folder;
    fill(); // deletes row
    // Last, so that a receiver finds path() and the rows already on the new folder.
    emit changed();
}

void FolderListWidget::fill()
{
    clear();
    const QStringList chain = chainFromRoot(m_folder);
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* row = new QListWidgetItem(m_openIcon, rowText(chain[depth]), this);
        row->setData(FolderRole, chain[depth]);
        row->setData(DepthRole, depth);
    }
    // The chain holds at least the folder itself, so there is a last row here, and it is the open
    // folder's.
    QListWidgetItem* openFolderRow = item(count() - 1);

    const QDir open(m_folder);
    // For C:/a/b the chain has three rows at depths 0 to 2, so the subfolders go in at depth 3.
    const auto subfolderDepth = static_cast<int>(chain.size());
    for (const QString& name : listSubfolders(toPathText(m_folder))) {
        auto* row = new QListWidgetItem(m_closedIcon, name, this);
        row->setData(FolderRole, QDir::cleanPath(open.filePath(name)));
        row->setData(DepthRole, subfolderDepth);
    }

    m_openFolderRow = row(openFolderRow);
    setCurrentItem(openFolderRow);
    showChainToOpenFolder();
}

void FolderListWidget::showChainToOpenFolder()
{
    const QListWidgetItem* openFolderRow = item(m_openFolderRow);
    if (!openFolderRow)
        return;
    // From the top, EnsureVisible scrolls down no further than needed, which leaves the row at the
    // bottom edge with its ancestors above. Without the jump to the top, a row already in view
    // would stay put and its ancestors could remain hidden.
    scrollToTop();
    scrollToItem(openFolderRow, QAbstractItemView::EnsureVisible);
}

void FolderListWidget::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    // The scroll made by fill() in the constructor went by the size the list had before it was
    // shown.
    showChainToOpenFolder();
}

void FolderListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    showChainToOpenFolder();
}

} // namespace tavrin
