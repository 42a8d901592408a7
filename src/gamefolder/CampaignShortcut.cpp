#include "CampaignShortcut.h"

#include "LoadAtStartup.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/system/ShortcutFile.h"
#include "platform/text/PathText.h"

#include <QDir>

namespace tavrin {

void CreateCampaignShortcut(Holding& holding, const QString& title, const QString& program)
{
    ShortcutRequest request;
    request.title = title;
    request.program = program;
    // One word, so that a title the toolkit would take for one of its own options ("-reverse")
    // still reaches the program as the title.
    request.arguments = {QStringLiteral("--start=") + title};
    request.workingFolder = toFileSystemPath(holding.GameFolder);
    request.gameProgram = toFileSystemPath(gameProgramText(holding.GameFolder));
    const ShortcutOutcome outcome = writeShortcut(request);
    const QString file = QDir::toNativeSeparators(outcome.file);
    holding.services.messages.show(outcome.made ? Texts::shortcutMade(file)
                                                : Texts::shortcutNotMade(file, outcome.failure));
}

} // namespace tavrin
