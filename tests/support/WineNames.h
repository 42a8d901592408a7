#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavrin::test {

// The Unix path of a Windows path when the tests run under Wine; empty elsewhere. Under Wine
// the tests can reach what only Unix makes (pipes, devices, other spellings of one folder).
inline QString unixFileNameUnderWine([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName)
        return {};
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    char* name = unixFileName(reinterpret_cast<const wchar_t*>(native.utf16()));
    if (!name)
        return {};
    const QString unixPath = QString::fromLocal8Bit(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
#else
    return {};
#endif
}

// Under Wine, removes what Windows cannot (a pipe, a tree deeper than MAX_PATH) by Unix's own
// program, which Wine starts but cannot wait for; true once it is gone. Elsewhere does nothing.
inline bool removeThroughUnix(const QString& path)
{
    const QString unixPath = unixFileNameUnderWine(path);
    if (unixPath.isEmpty() ||
        !QProcess::startDetached(QStringLiteral("/bin/rm"), {QStringLiteral("-rf"), unixPath}))
        return false;
    QDeadlineTimer removed(10000);
    while (QFileInfo::exists(path) || QFile(path).open(QIODevice::ReadOnly)) {
        if (removed.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace tavrin::test
