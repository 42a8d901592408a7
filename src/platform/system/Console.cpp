#include "platform/system/Console.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <fcntl.h>
#endif

namespace tavrin {

#ifdef Q_OS_WIN

namespace {

bool leadsSomewhere(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A console takes the text as it is; a file or a pipe takes it in the ANSI code page.
bool writeTo(HANDLE handle, const QString& text)
{
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        return WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written,
                             nullptr) &&
               written == static_cast<DWORD>(text.size());
    }
    const QByteArray bytes = text.toLocal8Bit();
    DWORD written = 0;
    return WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == static_cast<DWORD>(bytes.size());
}

} // namespace

bool printToConsole(const QString& text, bool mistake)
{
    QString lines = text + QLatin1Char('\n');
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Output that its starter redirected to a file or a pipe, or a console it was given.
    const HANDLE own = GetStdHandle(mistake ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (leadsSomewhere(own))
        return writeTo(own, lines);
    // Windows starts a program of the window kind from a console without attaching it to that
    // console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return false; // no console to write to: started from the desktop
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return false;
    const bool written = writeTo(console, lines);
    CloseHandle(console);
    return written;
}

#else

bool printToConsole(const QString& text, bool mistake)
{
    FILE* stream = mistake ? stderr : stdout;
    if (fcntl(fileno(stream), F_GETFD) == -1)
        return false; // started with that output closed
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputs("\n", stream);
    return std::fflush(stream) == 0;
}

#endif

} // namespace tavrin
