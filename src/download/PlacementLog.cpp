/*
 * Makes folders and moves entries one at a time, logging a step only once it has succeeded; a
 * refused step sets the failure texts and leaves the earlier steps standing until undo() is
 * called.
 */
#include "PlacementLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

bool PlacementLog::makeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return true;
    // exists() is false for a link whose target is gone, so links are asked for separately.
    if (info.exists() || info.isSymLink() || !QDir().mkdir(path)) {
        m_failedPath = path;
        m_failure = QStringLiteral("a folder cannot be made there");
        return false;
    }
    m_madeFolders.append(path);
    return true;
}

bool PlacementLog::move(const QString& from, const QString& to)
{
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink() || !QDir().rename(from, to)) {
        m_failedPath = to;
        m_failure = QStringLiteral("it could not be moved into place");
        return false;
    }
    m_moves.append({from, to});
    return true;
}

void PlacementLog::undo()
{
    // Moves go back first, because rmdir() takes only empty folders.
    for (auto move = m_moves.crbegin(); move != m_moves.crend(); ++move)
        QDir().rename(move->second, move->first);
    for (auto folder = m_madeFolders.crbegin(); folder != m_madeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
    m_moves.clear();
    m_madeFolders.clear();
}

} // namespace tavrin
