// Claims the game folder given as its argument the way the program does at start-up, says
// what happened on its output, and keeps the claim until its input closes or it is killed.
// With --on-go first, it says "ready" and claims only when a line comes on its input, so that
// several copies claim at the same instant.
#include "gamefolder/GameFolderClaim.h"
#include "platform/files/FolderLock.h"
#include "platform/services/MessageService.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
class PrintedMessages : public tavrin::MessageService
{
public:
    void show(const QString& text) override
    {
        std::printf("message: %s\n", qPrintable(text));
        std::fflush(stdout);
    }
    bool ask(const QString& text, const QString&, const QString&) override
    {
        show(text);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool onGo = argc > 1 && std::strcmp(argv[1], "--on-go") == 0;
    if (argc < 2 + int(onGo))
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1 + int(onGo)]);
    if (onGo) {
        std::printf("ready\n");
        std::fflush(stdout);
        if (std::getchar() == EOF)
            return 2;
    }
    PrintedMessages messages;
    tavrin::FolderLock claim;
    if (!tavrin::claimGameFolder(claim, messages, folder))
        return 3;
    std::printf("claimed\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
