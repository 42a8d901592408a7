#pragma once

#include "platform/services/Controls.h"

#include <QIcon>
#include <QListWidget>

namespace tavrin {

// A folder chooser in the classic style: one row per folder from the drive's root down to the
// open folder, each indented one step further, then the open folder's subfolders. Opening a
// row (double click, or Enter on the current row) makes it the open folder and emits changed.
class FolderListWidget : public QListWidget, public FolderList
{
    Q_OBJECT
public:
    // startFolder is a stored path text; an empty one means the process's current directory.
    explicit FolderListWidget(const QString& startFolder = {}, QWidget* parent = nullptr);

    // The open folder as a stored path text.
    QString path() const override;

signals:
    void changed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openRow(const QListWidgetItem* row);
    void fill();
    // Scrolls so that the open folder's row is in view, with as much of the chain from the root
    // above it as fits.
    void showChainToOpenFolder();

    QString m_folder; // as the file system gives it, cleaned and absolute
    int m_openFolderRow = -1;
    QIcon m_openIcon;
    QIcon m_closedIcon;
};

} // namespace tavrin
