#pragma once

#include <QDir>
#include <QString>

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

} // namespace tavrin::test
