#include "Console.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <fcntl.h>
#endif

namespace tavrin {

bool hasConsole()
{
#ifdef Q_OS_WIN
    if (GetConsoleWindow() != nullptr)
        return true;
    // Started with handles of its own, for example by another program that reads the output.
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESTDHANDLES) != 0;
#else
    return fcntl(fileno(stdout), F_GETFD) != -1 || fcntl(fileno(stderr), F_GETFD) != -1;
#endif
}

void printToConsole(const QString& text, bool mistake)
{
    FILE* stream = mistake ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputs("\n", stream);
    std::fflush(stream);
}

} // namespace tavrin
