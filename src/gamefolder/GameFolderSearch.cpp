/*
 * Finds the folders that hold one of the game's programs, and tells which launcher's runner
 * belongs to a given folder. findGameFolders offers its candidates to a single FoundList, which
 * resolves, tests and deduplicates them, so the order of the calls sets the order of the results
 * and decides which description and runner a folder reached twice keeps. launcherRunnerFor goes
 * the other way, from a known folder to the prefix that names or contains it. Both compare
 * canonical paths.
 */
#include "GameFolderSearch.h"

#include "GameProgram.h"
#include "LauncherPrefixes.h"
#include "LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/text/PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tavrin {

namespace {

// How far below drive C a game folder is looked for ("GOG Games\Panzer General 2" is two), and
// how many folders at most, so that a large prefix is searched in moments.
constexpr int searchDepth = 4;
constexpr int mostFoldersSearched = 20000;

bool holdsGame(const QString& folder)
{
    return !folder.isEmpty() && !findGameProgram(toPathText(folder)).isEmpty();
}

class FoundList
{
public:
    explicit FoundList(const HostPathReader& readHostPath) : m_readHostPath(readHostPath) {}

    void add(const QString& folder, const QString& where, const WineRunner& runner = {})
    {
        // A path that does not exist resolves to an empty string and is dropped below; links
        // resolve to their target, so two ways to one folder give one key.
        const QString canonical =
            QFileInfo(outsideDocumentPortal(folder, m_readHostPath)).canonicalFilePath();
        if (canonical.isEmpty() || m_seen.contains(canonical) || !holdsGame(canonical))
            return;
        m_seen.insert(canonical);
        m_found.append({canonical, where, runner});
    }
    const QList<FoundGameFolder>& found() const { return m_found; }

private:
    // Held by reference, so the reader has to outlive the list.
    const HostPathReader& m_readHostPath;
    QSet<QString> m_seen;
    QList<FoundGameFolder> m_found;
};

// Folders below drive C, breadth first, never through a link (the users' folders link to the
// home folder) and never into Windows' own folder.
void searchDriveC(FoundList& list, const LauncherPrefix& prefix)
{
    const QString driveC = prefix.prefix + QStringLiteral("/drive_c");
    // Each entry is a folder and its depth, drive_c being 0. Taking from the front and adding at
    // the back makes the folder limit cut off deeper folders before shallower ones.
    QList<QPair<QString, int>> waiting{{driveC, 0}};
    int searched = 0;
    while (!waiting.isEmpty() && searched < mostFoldersSearched) {
        const auto [folder, depth] = waiting.takeFirst();
        ++searched;
        list.add(folder, prefix.where, prefix.runner);
        // A folder at depth 4 has been tested itself by now; only its subfolders are left out.
        if (depth == searchDepth)
            continue;
        const QFileInfoList below =
            QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo& info : below) {
            if (depth == 0 &&
                info.fileName().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
                continue;
            waiting.append({info.filePath(), depth + 1});
        }
    }
}

} // namespace

QList<FoundGameFolder> findGameFolders(const GameSearchPlaces& places)
{
    FoundList list(places.readHostPath);
    list.add(places.currentFolder, QStringLiteral("the current folder"));
    list.add(places.programFolder, QStringLiteral("Tavrin's own folder"));
    list.add(QFileInfo(places.programFolder).absolutePath(),
             QStringLiteral("the folder above Tavrin's"));
    if (places.homeFolder.isEmpty())
        return list.found();
    const QList<LauncherPrefix> prefixes =
        launcherPrefixes(places.homeFolder, places.winePrefixVariable, places.readHostPath);
    // Folders named by settings go in for every prefix before a drive is searched, so one that
    // launcher A names inside launcher B's drive_c keeps A's runner.
    for (const LauncherPrefix& prefix : prefixes) {
        for (const QString& folder : prefix.gameFolders)
            list.add(folder, prefix.where, prefix.runner);
    }
    for (const LauncherPrefix& prefix : prefixes)
        searchDriveC(list, prefix);
    return list.found();
}

QString gameFoldersListing(const QList<FoundGameFolder>& found)
{
    if (found.isEmpty())
        return QStringLiteral("No game folder was found: neither the current folder, Tavrin's own "
                              "folder, the one above it nor a Wine prefix holds one of the game's "
                              "programs (%1).")
            .arg(gameProgramNames().join(QStringLiteral(", ")));
    QStringList lines;
    for (const FoundGameFolder& folder : found)
        lines.append(folder.folder + QStringLiteral("\t") + folder.where);
    return lines.join(QLatin1Char('\n'));
}

QString noGameFolderFound(const GameFolderSearch& settled, const GameSearchPlaces& places)
{
    if (places.homeFolder.isEmpty() ||
        launcherPrefixes(places.homeFolder, places.winePrefixVariable).isEmpty())
        return Texts::gameFolderNotFound(gameProgramNames(), settled.current, settled.programFolder,
                                         settled.above);
    return Texts::gameFolderNotFoundInPrefixes(gameProgramNames(), settled.current);
}

GameSearchPlaces searchPlacesOfThisProgram()
{
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(), QDir::homePath(),
            qEnvironmentVariable("WINEPREFIX")};
}

WineRunner launcherRunnerFor(const QString& gameFolder, const QString& homeFolder,
                             const HostPathReader& readHostPath)
{
    const QString game =
        QFileInfo(outsideDocumentPortal(gameFolder, readHostPath)).canonicalFilePath();
    if (game.isEmpty())
        return {};
    for (const LauncherPrefix& prefix : launcherPrefixes(homeFolder, {}, readHostPath)) {
        // Passed over rather than returned, so that a later prefix with a launcher's own runner
        // can still match the same folder.
        if (prefix.runner.kind == WineRunner::Kind::System)
            continue;
        const QString driveC =
            QFileInfo(prefix.prefix + QStringLiteral("/drive_c")).canonicalFilePath();
        // The added slash keeps "/p/drive_c2/Game" from counting as inside "/p/drive_c".
        bool named = !driveC.isEmpty() && game.startsWith(driveC + QLatin1Char('/'));
        // Settings may name a folder outside drive_c. One that no longer exists resolves to an
        // empty path, which cannot equal game, known here to be non-empty.
        for (const QString& folder : prefix.gameFolders)
            named = named || QFileInfo(folder).canonicalFilePath() == game;
        if (named)
            return prefix.runner;
    }
    return {};
}

} // namespace tavrin
