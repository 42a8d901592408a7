#include "ProgramPath.h"
#include "support/ProcessWaits.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace tavrin::test;

namespace {

#ifdef Q_OS_WIN

const char helpHolds[] = "--start <title>";

// A console of this test's own, in place of whatever it had, for as long as this lives: the
// console that cmd or PowerShell would have. The standard handles are given back afterwards.
class OwnConsole
{
public:
    OwnConsole()
        : m_input(GetStdHandle(STD_INPUT_HANDLE)), m_output(GetStdHandle(STD_OUTPUT_HANDLE)),
          m_error(GetStdHandle(STD_ERROR_HANDLE))
    {
        FreeConsole();
        m_made = AllocConsole();
    }
    ~OwnConsole()
    {
        FreeConsole();
        SetStdHandle(STD_INPUT_HANDLE, m_input);
        SetStdHandle(STD_OUTPUT_HANDLE, m_output);
        SetStdHandle(STD_ERROR_HANDLE, m_error);
    }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    bool made() const { return m_made; }

    // Everything the console shows, row after row.
    QString text() const
    {
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        QString text;
        if (console != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(console, &info)) {
            text.resize(qsizetype(info.dwSize.X) * info.dwSize.Y);
            DWORD read = 0;
            ReadConsoleOutputCharacterW(console, reinterpret_cast<wchar_t*>(text.data()),
                                        DWORD(text.size()), COORD{0, 0}, &read);
            text.truncate(read);
        }
        if (console != INVALID_HANDLE_VALUE)
            CloseHandle(console);
        return text.simplified();
    }

private:
    HANDLE m_input;
    HANDLE m_output;
    HANDLE m_error;
    bool m_made = false;
};

// Starts a command line in this process's console, or with no console at all, and waits for it.
bool runInConsole(const QString& commandLine, bool withoutConsole)
{
    std::wstring line = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE,
                        withoutConsole ? DETACHED_PROCESS : 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    const bool ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended;
}

#endif

} // namespace

// --help and --version of the Windows program, which is of the window kind: started from a
// console, it writes there; with its output redirected, to the file; never a message that waits.
class ConsoleAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_WIN
        QSKIP("a console program's output elsewhere: CommandLineProcessTest");
#endif
    }

    void helpGoesToARedirectedFile()
    {
#ifdef Q_OS_WIN
        QTemporaryDir folder;
        const QString file = QDir::toNativeSeparators(folder.filePath("help.txt"));
        QProcess cmd;
        cmd.setProgram("cmd.exe");
        cmd.setNativeArguments("/c \"\"" + QDir::toNativeSeparators(programPath()) +
                               "\" --help > \"" + file + "\"\"");
        cmd.start();
        const bool ended = cmd.waitForFinished(processCeiling);
        if (!ended)
            cmd.kill();
        QVERIFY2(ended, "the program waited: a message was shown");
        QFile help(file);
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(help.readAll());
        QVERIFY2(text.contains(helpHolds), qPrintable(text));
#endif
    }

    void helpGoesToTheConsoleItWasStartedFrom_data()
    {
        QTest::addColumn<bool>("byCmd");
        QTest::newRow("by cmd") << true;
        // As Windows starts a program of the window kind, even from cmd: not attached to the
        // console of its starter (Wine attaches one started by cmd).
        QTest::newRow("without a console of its own") << false;
    }

    void helpGoesToTheConsoleItWasStartedFrom()
    {
#ifdef Q_OS_WIN
        QFETCH(bool, byCmd);
        OwnConsole console;
        QVERIFY(console.made());
        const QString program = "\"" + QDir::toNativeSeparators(programPath()) + "\"";
        const QString line = byCmd ? "cmd.exe /c \"" + program + " --help\"" : program + " --help";
        QVERIFY2(runInConsole(line, !byCmd), "the program waited: a message was shown");
        const QString shown = console.text();
        QVERIFY2(shown.contains(helpHolds), qPrintable(shown));
#endif
    }
};

TAVRIN_REGISTER_TEST(ConsoleAnswerTest)
#include "ConsoleAnswerTest.moc"
