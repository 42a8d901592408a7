/*
 * Works out how to start the game in a folder: the program, its arguments, its working folder and
 * the wine to run it with. gameStart for a folder alone tries each goggame-*.info file through
 * primaryTask and turns to findGameProgram only when none gives a usable task. The overload with a
 * wish begins with that result and swaps the program only where the wish calls for another,
 * leaving window style and wine as they were.
 */
#include "GameLaunch.h"

#include "GameFolderSearch.h"
#include "GameProgram.h"
#include "holding/SlotText.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <optional>

namespace tavrin {

namespace {

constexpr int hiddenWindow = 0;
// The store's settings files are a few kilobytes; a larger one is not read.
constexpr qint64 largestSettingsFile = 1024 * 1024;

// A path the settings give relative to the game folder, as the folder spells it; none where it
// leaves the folder or names nothing there.
std::optional<QString> inGameFolder(const QString& gameFolderText, const QString& relative)
{
    // Built up part by part, so that each part takes the folder's own spelling. An empty relative
    // path adds nothing and gives the game folder itself.
    QString found = gameFolderText;
    for (const QString& part :
         QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Refused wherever it stands, even in "a/../b", which would end up inside the folder.
        if (part == QLatin1String(".."))
            return std::nullopt;
        if (part != QLatin1String("."))
            found = joinExisting(found, part);
    }
    // The split above drops a leading slash, so "/data" would pass for "data"; the text as given
    // is therefore tested here.
    if (QDir::isAbsolutePath(QDir::fromNativeSeparators(relative)) || !pathExists(found))
        return std::nullopt;
    return found;
}

bool isGameProgramName(const QString& path)
{
    const QString name = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    for (const QString& program : gameProgramNames()) {
        if (name.compare(program, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<ProgramStart> primaryTask(const QString& gameFolderText, const QString& settings)
{
    QFile file(toFileSystemPath(joinPath(gameFolderText, settings)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestSettingsFile)
        return std::nullopt;
    // Text that is not valid JSON, or has no playTasks array, ends up as an empty array, and the
    // loop below does not run.
    const QJsonArray tasks = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value(QLatin1String("playTasks"))
                                 .toArray();
    for (const QJsonValue& value : tasks) {
        const QJsonObject task = value.toObject();
        if (!task.value(QLatin1String("isPrimary")).toBool())
            continue;
        const QString path = task.value(QLatin1String("path")).toString();
        const std::optional<QString> program = inGameFolder(gameFolderText, path);
        // The first primary task decides for this file: when it does not fit, later tasks are not
        // tried and the caller goes on to the next file.
        if (!isGameProgramName(path) || !program || !isRegularFile(*program))
            return std::nullopt;
        const QString workingDir = task.value(QLatin1String("workingDir")).toString();
        const std::optional<QString> folder = inGameFolder(gameFolderText, workingDir);
        if (!folder || !QFileInfo(toFileSystemPath(*folder)).isDir())
            return std::nullopt;
        ProgramStart start;
        start.programText = *program;
        // Double quotes keep spaces together: -a "b c" gives the two arguments -a and b c.
        start.arguments = QProcess::splitCommand(task.value(QLatin1String("arguments")).toString());
        start.workingFolderText = *folder;
        return start;
    }
    return std::nullopt;
}

} // namespace

QString missingLauncherWine(const WineRunner& runner)
{
    if (runner.kind == WineRunner::Kind::System || QFileInfo(runner.binary).isExecutable())
        return {};
    // The caller takes an empty text to mean that nothing is missing, so a runner without a path
    // still needs words here.
    return runner.binary.isEmpty() ? QStringLiteral("its own wine") : runner.binary;
}

ProgramStart gameStart(const QString& gameFolderText)
{
    // Name filters match without regard to case.
    QStringList settings =
        QDir(toFileSystemPath(gameFolderText))
            .entryList({QStringLiteral("goggame-*.info")}, QDir::Files | QDir::Hidden);
    // The first file in this order with a usable task wins, so the order must not vary between
    // starts.
    settings.sort();
    std::optional<ProgramStart> start;
    for (const QString& name : std::as_const(settings)) {
        start = primaryTask(gameFolderText, name);
        if (start)
            break;
    }
    if (!start) {
        start = ProgramStart{};
        // Stays empty when the folder holds none of the game's programs; callers test for that.
        start->programText = findGameProgram(gameFolderText);
        start->workingFolderText = gameFolderText;
    }
    start->windowStyle = hiddenWindow;
    start->wine = launcherRunnerFor(toFileSystemPath(gameFolderText), QDir::homePath());
    return *start;
}

ProgramStart gameStart(const QString& gameFolderText, const ProgramWish& wish)
{
    ProgramStart start = gameStart(gameFolderText);
    auto present = [&](const QString& name) {
        const QString program = joinExisting(gameFolderText, name);
        return isRegularFile(program) ? program : QString();
    };
    // The arguments and working folder came with the store's task for another program, so they are
    // reset along with it.
    auto runs = [&](const QString& program) {
        start.programText = program;
        start.arguments.clear();
        start.workingFolderText = gameFolderText;
    };
    if (!wish.picked.isEmpty() && isGameProgramName(wish.picked)) {
        const QString picked = present(wish.picked);
        if (!picked.isEmpty()) {
            // When the pick is the program already chosen, the store's arguments and working
            // folder are kept: with a task for PG2UK220.EXE, picking pg2uk220.exe changes nothing,
            // while picking PANZER2.EXE starts that without arguments.
            if (fileNamePart(picked).compare(fileNamePart(start.programText),
                                             Qt::CaseInsensitive) != 0)
                runs(picked);
            return start;
        }
    }
    if (wish.canHold.isEmpty() || start.programText.isEmpty())
        return start;
    for (const QString& name : wish.canHold) {
        if (fileNamePart(start.programText).compare(name, Qt::CaseInsensitive) == 0)
            return start; // the store's task, or the first program, can hold them
    }
    // The order of canHold decides among those present; when the folder holds none of them, start
    // stays as it was.
    for (const QString& name : wish.canHold) {
        const QString program = present(name);
        if (!program.isEmpty()) {
            runs(program);
            break;
        }
    }
    return start;
}

} // namespace tavrin
