#pragma once

#include "gamefolder/GameFolderSearch.h"

#include <QDialog>

class QListWidget;

namespace tavrin {

class GameFolderMemory;
class MessageService;

// The small page that asks which game folder to work on, when Tavrin was started with none
// around it and several were found: one row per folder, with where it was found.
class GameFolderPage : public QDialog
{
    Q_OBJECT
public:
    explicit GameFolderPage(const QList<FoundGameFolder>& found, QWidget* parent = nullptr);

    // The row picked; -1 for none.
    int picked() const;

private:
    QListWidget* m_folders;
};

// For a program started in no game folder: the folder picked before; else the one found
// (saying which); else the one the player picks on the page, remembered. Empty when none was
// found or none picked.
QString chooseGameFolder(MessageService& messages, GameFolderMemory& memory,
                         const GameSearchPlaces& places);

} // namespace tavrin
