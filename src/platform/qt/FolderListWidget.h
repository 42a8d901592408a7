#pragma once

#include "platform/Controls.h"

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

    // The row that opens the given folder (a stored path text), or nullptr.
    QListWidgetItem* rowFor(const QString& folderText) const;

signals:
    void changed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openRow(const QListWidgetItem* row);
    void fill();

    QString m_folder; // as the file system gives it, cleaned and absolute
    QIcon m_openIcon;
    QIcon m_closedIcon;
};

} // namespace tavrin
