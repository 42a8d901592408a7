// A stand-in for the game executable, for tests and the demo: it records in its current
// directory that it ran, where, under which of its names, with which arguments and (on Windows)
// with which window style it was asked to show, then exits. The record is written byte for byte
// with forward slashes, so that it reads the same on every system.
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char** argv)
{
    std::ofstream record("standin-game-ran.txt", std::ios::app | std::ios::binary);
    record << "folder " << std::filesystem::current_path().generic_string() << '\n';
    record << "program " << std::filesystem::path(argv[0]).filename().generic_string() << '\n';
    record << "arguments " << (argc - 1) << '\n';
    for (int i = 1; i < argc; ++i)
        record << "argument " << argv[i] << '\n';
#ifdef _WIN32
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        record << "window-style " << startup.wShowWindow << '\n';
    else
        record << "window-style default\n";
#endif
    record << "end\n";
    return 0;
}
