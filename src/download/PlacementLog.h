#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavrin {

// The folders made and the files moved while a campaign is put in place, so that a failure
// can take every step back.
class PlacementLog
{
public:
    // Makes the folder when it is missing.
    bool makeFolder(const QString& path);
    // Moves a file or folder, never over something already there.
    bool move(const QString& from, const QString& to);
    // Moves everything back and removes the folders made, newest first.
    void undo();

    const QString& failedPath() const { return m_failedPath; }
    const QString& failure() const { return m_failure; }

private:
    QStringList m_madeFolders;
    QList<QPair<QString, QString>> m_moves;
    QString m_failedPath;
    QString m_failure;
};

} // namespace tavrin
