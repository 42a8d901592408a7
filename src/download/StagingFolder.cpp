/*
 * Makes, recognises and removes the folders a download is unpacked into, going by a name prefix
 * and a marker file together. make() creates the folder, writes the marker into it, and sets the
 * path only once both have succeeded. Removal asks isStagingFolder() first, for a single folder as
 * well as for the sweep in removeLeftStaging(), so a folder that merely has the prefix is left
 * alone.
 */
#include "StagingFolder.h"

#include "platform/text/OwnFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace tavrin {

namespace {

const char markerText[] = "Tavrin unpacks a download here. The folder is removed when the add "
                          "ends, or at the next start.\r\n";

bool isLinkOrJunction(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 8; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return part;
}

} // namespace

bool StagingFolder::make(const QString& gameFolder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path =
            gameFolder + QLatin1Char('/') + ownNames::stagingPrefix() + randomPart();
        // exists() follows a link and is false when its target is gone, so isSymLink() is asked as
        // well. A taken name uses up one of the 100 tries.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        if (!QDir().mkdir(path)) {
            m_error = QStringLiteral("no folder could be made there");
            return false;
        }
        QFile marker(path + QLatin1Char('/') + ownNames::stagingMarker());
        const qint64 size = qint64(sizeof(markerText) - 1);
        if (!marker.open(QIODevice::NewOnly) || marker.write(markerText, size) != size ||
            !marker.flush()) {
            // The reason is read before close(), which clears it. The marker has to go before
            // rmdir(), which removes only an empty folder.
            m_error = marker.errorString();
            marker.close();
            QFile::remove(marker.fileName());
            QDir().rmdir(path);
            return false;
        }
        m_path = path;
        return true;
    }
    m_error = QStringLiteral("every name tried was taken");
    return false;
}

QString StagingFolder::name() const
{
    return QFileInfo(m_path).fileName();
}

bool isStagingFolder(const QString& fileSystemPath)
{
    const QFileInfo folder(fileSystemPath);
    if (isLinkOrJunction(folder) || !folder.isDir() ||
        !folder.fileName().startsWith(ownNames::stagingPrefix(), Qt::CaseInsensitive))
        return false;
    const QFileInfo marker(fileSystemPath + QLatin1Char('/') + ownNames::stagingMarker());
    return marker.isFile() && !isLinkOrJunction(marker);
}

bool removeStagingFolder(const QString& fileSystemPath)
{
    if (!isStagingFolder(fileSystemPath))
        return false;
    // The marker goes last, so that a folder whose removal was cut short is still known for one.
    // Links inside are removed, never followed: nothing Tavrin unpacks is one.
    bool removed = true;
    const QFileInfoList entries =
        QDir(fileSystemPath)
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == ownNames::stagingMarker())
            continue;
        // The removal stands to the left of && so that it runs even after an earlier entry failed.
        // A single failure is enough to keep the marker and the folder.
        if (entry.isDir() && !isLinkOrJunction(entry))
            removed = QDir(entry.filePath()).removeRecursively() && removed;
        else
            removed = QFile::remove(entry.filePath()) && removed;
    }
    return removed &&
           QFile::remove(fileSystemPath + QLatin1Char('/') + ownNames::stagingMarker()) &&
           QDir().rmdir(fileSystemPath);
}

void removeLeftStaging(const QString& gameFolder)
{
    const QStringList left = QDir(gameFolder)
                                 .entryList({ownNames::stagingPrefix() + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // The result is dropped, so that a folder that cannot be removed does not stop the others; one
    // that keeps its marker is tried again at the next call.
    for (const QString& name : left)
        removeStagingFolder(gameFolder + QLatin1Char('/') + name);
}

} // namespace tavrin
