/*
 * Reads Windows shell links and splits command lines through the system's own functions, so that
 * tests can compare results with what Windows itself understands. It is compiled on Windows only.
 * The two functions share no state, and a link that cannot be loaded comes back with read still
 * false.
 */
#include "ShellLinkReading.h"

#ifdef Q_OS_WIN

#include <QDir>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace tavrin::test {

namespace {

QString fromWide(const wchar_t* text)
{
    return QString::fromWCharArray(text);
}

} // namespace

ShellLink readShellLink(const QString& file)
{
    ShellLink link;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* shellLink = nullptr;
    IPersistFile* persist = nullptr;
    // Each step runs only if the one before succeeded; a pointer that was not obtained stays null,
    // which the release below checks.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink))) &&
        SUCCEEDED(
            shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        const QString native = QDir::toNativeSeparators(file);
        if (SUCCEEDED(persist->Load(reinterpret_cast<const wchar_t*>(native.utf16()), STGM_READ))) {
            wchar_t text[32768];
            int iconIndex = 0;
            link.read = SUCCEEDED(shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH));
            link.program = fromWide(text);
            if (SUCCEEDED(shellLink->GetArguments(text, 32768)))
                link.arguments = fromWide(text);
            if (SUCCEEDED(shellLink->GetWorkingDirectory(text, MAX_PATH)))
                link.workingFolder = fromWide(text);
            if (SUCCEEDED(shellLink->GetIconLocation(text, MAX_PATH, &iconIndex)))
                link.iconFile = fromWide(text);
        }
    }
    if (persist)
        persist->Release();
    if (shellLink)
        shellLink->Release();
    // Each successful CoInitializeEx needs its own CoUninitialize, a failed one must have none. It
    // comes last, after the objects are released.
    if (SUCCEEDED(com))
        CoUninitialize();
    return link;
}

QStringList windowsCommandLineWords(const QString& commandLine)
{
    // A program name first, as the rules for the first word differ from the rest.
    const QString line = QStringLiteral("program ") + commandLine;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(reinterpret_cast<const wchar_t*>(line.utf16()), &count);
    QStringList result;
    // Word 0 is the placeholder program name and is skipped. If the split failed, words is null
    // and the list stays empty.
    for (int i = 1; words && i < count; ++i)
        result.append(fromWide(words[i]));
    // The array and its strings are one block, so a single call frees them all.
    LocalFree(words);
    return result;
}

} // namespace tavrin::test

#endif
