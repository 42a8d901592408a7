// A stand-in for the game executable, for tests and the demo: it records in its current
// directory that it ran, where, and with which arguments, then exits.
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    std::ofstream record("standin-game-ran.txt", std::ios::app);
    record << "folder " << std::filesystem::current_path().string() << '\n';
    record << "arguments " << (argc - 1) << '\n';
    for (int i = 1; i < argc; ++i)
        record << "argument " << argv[i] << '\n';
    record << "end\n";
    return 0;
}
