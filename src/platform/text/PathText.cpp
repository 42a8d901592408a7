#include "platform/text/PathText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <sys/stat.h>
#endif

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

namespace {
#ifdef Q_OS_WIN
// Wine gives pipes and devices no attributes, so the toolkit finds nothing there; a handle to
// them still opens.
bool opensAsHandle(const QString& fileSystemPath)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(fileSystemPath).absoluteFilePath());
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}
#endif
} // namespace

bool pathExists(const QString& pathText)
{
    const QString path = toFileSystemPath(pathText);
    const QFileInfo info(path);
    if (info.exists() || info.isSymbolicLink())
        return true;
#ifdef Q_OS_WIN
    return opensAsHandle(path);
#else
    return false;
#endif
}

bool isWindowsDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    // CONIN$ and CONOUT$ open the console's input and output, as CON does.
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4)
        return false;
    const QStringView prefix = QStringView(stem).left(3);
    const bool port = prefix.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ||
                      prefix.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
    // Only the ASCII digits and the superscripts one, two and three: other digits make a name.
    static const QString portNumbers = QStringLiteral("0123456789\u00b9\u00b2\u00b3");
    return port && portNumbers.contains(stem.at(3));
}

bool isRegularFile(const QString& pathText)
{
    // QFileInfo::isFile() is false for folders, devices, pipes and sockets.
    return QFileInfo(toFileSystemPath(pathText)).isFile();
}

bool isRegularFile(QFileDevice& file)
{
    const int descriptor = file.handle();
    if (descriptor < 0)
        return false;
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK;
#else
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
#endif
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
    const QString parent = resolved.isEmpty() ? QFileInfo(info.absolutePath()).canonicalFilePath()
                                              : QFileInfo(resolved).absolutePath();
    return !folder.isEmpty() && parent == folder;
}

bool canBeStored(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(fileSystemPath);
    return true;
#else
    return !fileSystemPath.contains(QLatin1Char('\\'));
#endif
}

} // namespace tavrin
