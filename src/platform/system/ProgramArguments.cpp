#include "platform/system/ProgramArguments.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace tavrin {

QStringList programArguments(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // Split as the toolkit's own entry point splits it into argv, so that the places agree.
    int count = 0;
    if (wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(words[i]));
        LocalFree(words);
        if (count == argc)
            return arguments;
    }
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace tavrin
