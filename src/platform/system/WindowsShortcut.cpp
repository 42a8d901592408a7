// Shortcuts on Windows: a shell link on the user's desktop, made through the shell's link object.
#include "platform/system/ShortcutFile.h"

#ifdef Q_OS_WIN

#include "platform/text/CommandLineQuoting.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace tavrin {

namespace {

// COM for the calling thread, for as long as it lives. The windows of the program have usually
// set it up already; then this only counts one more use.
class ComUse
{
public:
    ComUse() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComUse()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;

private:
    HRESULT m_result;
};

template <typename Interface> struct Released
{
    Interface* pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
};

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString describe(HRESULT result)
{
    return QStringLiteral("The shell could not make the shortcut (error 0x%1).")
        .arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0'));
}

// A name on the desktop that no file holds yet: another shortcut of the same name may be one the
// user made, and is kept.
QString freeFileName(const QDir& desktop, const QString& name)
{
    QString file = desktop.filePath(name + QStringLiteral(".lnk"));
    for (int number = 2; QFileInfo::exists(file); ++number)
        file = desktop.filePath(QStringLiteral("%1 (%2).lnk").arg(name).arg(number));
    return file;
}

} // namespace

ShortcutOutcome writeShortcut(const ShortcutRequest& request)
{
    ShortcutOutcome outcome;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) {
        outcome.failure = QStringLiteral("There is no desktop folder.");
        return outcome;
    }
    outcome.file =
        QDir::toNativeSeparators(freeFileName(QDir(desktop), shortcutFileName(request.title)));

    ComUse com;
    Released<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void**>(&link.pointer));
    if (FAILED(result)) {
        outcome.failure = describe(result);
        return outcome;
    }
    const QString program = QDir::toNativeSeparators(request.program);
    const QString arguments = windowsCommandLine(request.arguments);
    const QString folder = QDir::toNativeSeparators(request.workingFolder);
    const QString description = request.title.left(INFOTIPSIZE - 1);
    result = link.pointer->SetPath(wide(program));
    if (SUCCEEDED(result))
        result = link.pointer->SetArguments(wide(arguments));
    if (SUCCEEDED(result))
        result = link.pointer->SetWorkingDirectory(wide(folder));
    if (SUCCEEDED(result))
        result = link.pointer->SetDescription(wide(description));
    if (SUCCEEDED(result) && QFileInfo(request.gameProgram).isFile()) {
        const QString icon = QDir::toNativeSeparators(request.gameProgram);
        result = link.pointer->SetIconLocation(wide(icon), 0);
    }
    Released<IPersistFile> file;
    if (SUCCEEDED(result))
        result =
            link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer));
    if (SUCCEEDED(result))
        result = file.pointer->Save(wide(outcome.file), TRUE);
    if (FAILED(result)) {
        outcome.failure = describe(result);
        return outcome;
    }
    outcome.made = true;
    return outcome;
}

} // namespace tavrin

#endif
