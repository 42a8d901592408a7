#include "PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace tavrin {

#ifndef Q_OS_WIN
namespace {

// A drive of a Wine prefix: its letter and the folder its link leads to.
struct Drive
{
    QChar letter;
    QString target; // canonical, without a slash at the end but for the root
};

// The Wine prefix's drive links ("c:", "z:") that drive letters are read through, and the
// drives they lead to, longest target first; empty when the game folder lies in no Wine prefix.
struct DriveLinks
{
    QString folder;
    QList<Drive> drives;
};

DriveLinks& driveLinks()
{
    static DriveLinks links;
    return links;
}

QList<Drive> drivesIn(const QString& linksFolder)
{
    QList<Drive> drives;
    const QDir folder(linksFolder);
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name.size() != 2 || !name.at(0).isLetter() || name.at(1) != QLatin1Char(':'))
            continue;
        const QString target = QFileInfo(folder.filePath(name)).canonicalFilePath();
        if (!target.isEmpty())
            drives.append({name.at(0).toUpper(), target});
    }
    // The prefix's own drive before the root drive that also holds it.
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.target.size() > b.target.size(); });
    return drives;
}

// A path as the Windows program names it: drive letter, colon, the rest with backslashes.
// Empty where no drive leads to it.
QString driveLetterText(const QString& fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) // not there yet: its folder is
        path =
            QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();
    for (const Drive& drive : driveLinks().drives) {
        const bool root = drive.target == QLatin1String("/");
        const QString start = root ? drive.target : drive.target + QLatin1Char('/');
        if (path != drive.target && !path.startsWith(start))
            continue;
        const QString rest = path == drive.target ? QString() : path.mid(start.size());
        QString text = QString(drive.letter) + QLatin1Char(':');
        if (!rest.isEmpty())
            text += QLatin1Char('\\') + QString(rest).replace(QLatin1Char('/'), QLatin1Char('\\'));
        return text;
    }
    return {};
}

bool startsWithDriveLetter(const QString& pathText)
{
    return pathText.size() >= 2 && pathText.at(0).isLetter() && pathText.at(0).unicode() < 128 &&
           pathText.at(1) == QLatin1Char(':') &&
           (pathText.size() == 2 || pathText.at(2) == QLatin1Char('\\'));
}

} // namespace
#endif

void mapDriveLetters(const QString& linksFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(linksFolder);
#else
    driveLinks() = {linksFolder, linksFolder.isEmpty() ? QList<Drive>() : drivesIn(linksFolder)};
#endif
}

QString toFileSystemPath(const QString& pathText)
{
#ifdef Q_OS_WIN
    return pathText;
#else
    QString path = pathText;
    if (!driveLinks().folder.isEmpty() && startsWithDriveLetter(path))
        path = driveLinks().folder + QLatin1Char('/') + path.left(2).toLower() + path.mid(2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
#endif
}

QString toPathText(const QString& fileSystemPath)
{
#ifndef Q_OS_WIN
    // Inside a Wine prefix, the form the Windows program reads too.
    if (!driveLinks().drives.isEmpty()) {
        const QString text = driveLetterText(fileSystemPath);
        if (!text.isEmpty())
            return text;
    }
#endif
    return QDir::toNativeSeparators(fileSystemPath);
}

QString joinPath(const QString& folderText, const QString& name)
{
    return folderText + QLatin1Char('\\') + name;
}

bool pathExists(const QString& pathText)
{
    const QFileInfo info(toFileSystemPath(pathText));
    return info.exists() || info.isSymbolicLink();
}

bool isRegularFile(const QString& pathText)
{
    // QFileInfo::isFile() is false for folders, devices, pipes and sockets.
    return QFileInfo(toFileSystemPath(pathText)).isFile();
}

bool isFolder(const QString& pathText)
{
    return QFileInfo(toFileSystemPath(pathText)).isDir();
}

bool isLink(const QString& pathText)
{
    const QFileInfo info(toFileSystemPath(pathText));
#ifdef Q_OS_WIN
    return info.isSymbolicLink() || info.isJunction();
#else
    return info.isSymbolicLink();
#endif
}

bool liesDirectlyIn(const QString& pathText, const QString& folderText)
{
    const QFileInfo info(toFileSystemPath(pathText));
    const QString folder = QFileInfo(toFileSystemPath(folderText)).canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    // The canonical path is empty for a name that does not exist, a broken link included; its
    // folder is then resolved instead. A link in /a to an existing /b/y resolves to /b/y, so it
    // lies in /b.
    const QString parent = resolved.isEmpty() ? QFileInfo(info.absolutePath()).canonicalFilePath()
                                              : QFileInfo(resolved).absolutePath();
    // Two folders that cannot be resolved would both be empty and compare equal.
    return !folder.isEmpty() && parent == folder;
}

bool canBeStored(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(fileSystemPath);
    return true;
#else
    // toFileSystemPath() would read a file named a\b as b in a folder a.
    return !fileSystemPath.contains(QLatin1Char('\\'));
#endif
}

} // namespace tavrin
