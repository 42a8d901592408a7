#include "platform/system/ToolkitSetup.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QString>
#include <qt_windows.h>
#endif

namespace tavrin {

#ifdef Q_OS_WIN

namespace {

QtMessageHandler toolkitHandler = nullptr;

// The toolkit reports, for every window it makes, that Wine lacks EnableNonClientDpiScaling,
// a call Windows 10 has and the toolkit always makes; the report comes in no category of its
// own, so it is told by its text.
void withoutWineGaps(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed")))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void prepareToolkit(bool)
{
    if (!runsUnderWine())
        return;
    // 2: per-monitor awareness, what the toolkit falls back on under Wine anyway.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:dpiawareness=2");
    toolkitHandler = qInstallMessageHandler(withoutWineGaps);
}

#else

bool runsUnderWine()
{
    return false;
}

void prepareToolkit(bool answersOnConsoleOnly)
{
    if (answersOnConsoleOnly && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

#endif

} // namespace tavrin
