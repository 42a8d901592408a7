// Claims the game folder given as its argument the way the program does at start-up, says
// what happened on its output, and keeps the claim until its input closes or it is killed.
#include "gamefolder/GameFolderClaim.h"
#include "platform/FolderLock.h"
#include "platform/MessageService.h"

#include <QCoreApplication>

#include <cstdio>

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
    if (argc < 2)
        return 2;
    PrintedMessages messages;
    tavrin::FolderLock claim;
    if (!tavrin::claimGameFolder(claim, messages, QString::fromLocal8Bit(argv[1])))
        return 3;
    std::printf("claimed\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
