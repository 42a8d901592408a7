/*
 * Collects Wine prefixes by reading the settings that Linux game launchers keep below the home
 * folder. One function per launcher appends to a shared list and is called once for each place
 * that launcher may keep its data; JSON, YAML and VDF texts all come through the same size-limited
 * reader. A missing or unreadable file gives empty bytes, which parse to no values, so an absent
 * launcher simply adds nothing. Paths stay as the settings spell them until the list is complete,
 * and are then translated out of the document portal in one pass.
 */
#include "LauncherPrefixes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tavrin {

#ifndef Q_OS_WIN

namespace {

// Settings files of launchers are a few kilobytes; a larger one is not read.
constexpr qint64 largestSettingsFile = 4 * 1024 * 1024;

// Gives empty bytes both when the file cannot be opened and when it is too large; callers cannot
// tell the two apart, nor either from an empty file.
QByteArray settingsBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestSettingsFile)
        return {};
    return file.readAll();
}

// Takes off one matching pair of quotes, after the blanks around it; escapes inside are left as
// they stand. The length check keeps a lone quote character from counting as its own closing
// quote.
QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// The block mappings of a YAML file, as dotted keys ("wine.version") and their plain values;
// lists and flow styles, which the settings read here do not use for these keys, are passed over.
QHash<QString, QString> yamlValues(const QByteArray& bytes)
{
    QHash<QString, QString> values;
    // The blocks the current line lies in, outermost first, with strictly growing indentation.
    // After "wine:" and then "  overrides:" it holds (0, wine) and (2, overrides), so "    ddraw:
    // n,b" is stored as "wine.overrides.ddraw".
    QList<QPair<qsizetype, QString>> open; // indentation, key
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).remove(QLatin1Char('\r'));
        const QString content = line.trimmed();
        if (content.isEmpty() || content.startsWith(QLatin1Char('#')) ||
            content.startsWith(QLatin1Char('-')))
            continue;
        const qsizetype indent = line.indexOf(content.front());
        // The blank after the colon is required, so a colon inside a path or an address does not
        // split the line. A line such as "a: b:" has both marks and counts as a value, "b:".
        const qsizetype colon = content.indexOf(QLatin1String(": "));
        const bool opensBlock = content.endsWith(QLatin1Char(':'));
        if (colon < 0 && !opensBlock)
            continue;
        // A line closes the blocks that are indented as far as itself or further: a sibling at the
        // same depth must not become a child of the block before it.
        while (!open.isEmpty() && open.constLast().first >= indent)
            open.removeLast();
        QStringList path;
        for (const auto& [level, key] : std::as_const(open))
            path.append(key);
        const QString key =
            unquoted(opensBlock && colon < 0 ? content.chopped(1) : content.left(colon));
        path.append(key);
        // A key with nothing after its colon only opens a block and gets no entry of its own, so
        // an empty setting reads the same as an absent one.
        if (opensBlock && colon < 0)
            open.append({indent, key});
        else
            values.insert(path.join(QLatin1Char('.')), unquoted(content.mid(colon + 2)));
    }
    return values;
}

// Full paths in name order, which keeps the order of the found prefixes the same from run to run;
// a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
        files.append(QDir(folder).filePath(name));
    return files;
}

QStringList foldersIn(const QString& folder)
{
    QStringList folders;
    for (const QString& name :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.append(QDir(folder).filePath(name));
    return folders;
}

// The overrides of a YAML mapping ("wine.overrides.ddraw: n,b") in WINEDLLOVERRIDES' form.
QString overridesUnder(const QHash<QString, QString>& values, const QString& mapping)
{
    QStringList overrides;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The dot is part of the comparison, so that a key which merely begins with the same
        // letters as the mapping is not taken for one of its entries.
        if (it.key().startsWith(mapping + QLatin1Char('.')))
            overrides.append(it.key().mid(mapping.size() + 1) + QLatin1Char('=') + it.value());
    }
    // QHash iterates in no fixed order; sorting makes the same settings give the same text, for
    // example "ddraw=n,b;dsound=b".
    overrides.sort();
    return overrides.join(QLatin1Char(';'));
}

void addHeroic(QList<LauncherPrefix>& found, const QString& config)
{
    // Where each game was installed, by its name in the launcher.
    QHash<QString, QString> installed;
    for (const QString& store :
         {QStringLiteral("gog_store"), QStringLiteral("legendaryConfig/legendary")}) {
        const QJsonObject list =
            QJsonDocument::fromJson(settingsBytes(config + QLatin1Char('/') + store +
                                                  QStringLiteral("/installed.json")))
                .object();
        for (const QJsonValue& game : list.value(QLatin1String("installed")).toArray()) {
            const QJsonObject entry = game.toObject();
            installed.insert(entry.value(QLatin1String("appName")).toString(),
                             entry.value(QLatin1String("install_path")).toString());
        }
    }
    for (const QString& file :
         filesIn(config + QStringLiteral("/GamesConfig"), QStringLiteral("*.json"))) {
        const QJsonObject all = QJsonDocument::fromJson(settingsBytes(file)).object();
        for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
            const QJsonObject game = it.value().toObject();
            const QString prefix = game.value(QLatin1String("winePrefix")).toString();
            // A value that is no JSON object reads as an empty one, so other top-level settings in
            // the file drop out here along with games that have no prefix.
            if (prefix.isEmpty())
                continue;
            const QJsonObject wine = game.value(QLatin1String("wineVersion")).toObject();
            const bool proton =
                wine.value(QLatin1String("type")).toString() == QLatin1String("proton");
            LauncherPrefix entry;
            const QString installPath = installed.value(it.key());
            // The install folder's own name is easier to recognise than the launcher's key:
            // "/games/PG2" is shown as "Heroic (PG2)". The key stands in when no install path is
            // known.
            entry.where =
                QStringLiteral("Heroic (%1)")
                    .arg(installPath.isEmpty() ? it.key() : QFileInfo(installPath).fileName());
            // Proton keeps drive_c one level down, in "pfx". The entry's prefix points there,
            // while the runner's prefix below stays the outer folder; the two must not be swapped.
            entry.prefix = proton ? prefix + QStringLiteral("/pfx") : prefix;
            if (!installPath.isEmpty())
                entry.gameFolders.append(installPath);
            entry.runner.kind = proton ? WineRunner::Kind::Proton : WineRunner::Kind::WineBinary;
            entry.runner.binary = wine.value(QLatin1String("bin")).toString();
            entry.runner.prefix = prefix;
            entry.runner.launcher = QStringLiteral("Heroic");
            found.append(entry);
        }
    }
}

void addLutris(QList<LauncherPrefix>& found, const QString& games, const QString& data)
{
    for (const QString& file : filesIn(games, QStringLiteral("*.yml"))) {
        const QHash<QString, QString> values = yamlValues(settingsBytes(file));
        const QString prefix = values.value(QStringLiteral("game.prefix"));
        const QString exe = values.value(QStringLiteral("game.exe"));
        // Either value alone is enough, so an entry's prefix can be empty when only the program is
        // named.
        if (prefix.isEmpty() && exe.isEmpty())
            continue;
        LauncherPrefix entry;
        entry.where = QStringLiteral("Lutris (%1)").arg(QFileInfo(file).completeBaseName());
        entry.prefix = prefix;
        // The program's path may be relative to the prefix: "/g/pg2" with "drive_c/PG2/game.exe"
        // gives "/g/pg2/drive_c/PG2". QDir::filePath leaves an absolute path unchanged.
        if (!exe.isEmpty())
            entry.gameFolders.append(QFileInfo(QDir(prefix).filePath(exe)).absolutePath());
        const QString version = values.value(QStringLiteral("wine.version"));
        // Without a version there is no folder to build the path from, and the runner keeps its
        // default kind and binary.
        if (!version.isEmpty()) {
            entry.runner.kind = WineRunner::Kind::WineBinary;
            entry.runner.binary =
                data + QStringLiteral("/runners/wine/") + version + QStringLiteral("/bin/wine");
        }
        entry.runner.prefix = prefix;
        entry.runner.dllOverrides = overridesUnder(values, QStringLiteral("wine.overrides"));
        entry.runner.launcher = QStringLiteral("Lutris");
        found.append(entry);
    }
}

void addBottles(QList<LauncherPrefix>& found, const QString& data)
{
    for (const QString& bottle : foldersIn(data + QStringLiteral("/bottles"))) {
        const QHash<QString, QString> values =
            yamlValues(settingsBytes(bottle + QStringLiteral("/bottle.yml")));
        // A folder without a readable bottle.yml is not taken for a bottle.
        if (values.isEmpty())
            continue;
        LauncherPrefix entry;
        const QString name = values.value(QStringLiteral("Name"), QFileInfo(bottle).fileName());
        entry.where = QStringLiteral("Bottles (%1)").arg(name);
        const bool custom = values.value(QStringLiteral("Custom_Path")) == QLatin1String("true");
        // A bottle with a custom path has only its settings looked up here; its prefix is wherever
        // "Path" says.
        entry.prefix = custom ? values.value(QStringLiteral("Path")) : bottle;
        const QString runner = values.value(QStringLiteral("Runner"));
        if (!runner.isEmpty()) {
            entry.runner.kind = WineRunner::Kind::WineBinary;
            entry.runner.binary =
                data + QStringLiteral("/runners/") + runner + QStringLiteral("/bin/wine");
        }
        entry.runner.prefix = entry.prefix;
        entry.runner.dllOverrides = overridesUnder(values, QStringLiteral("DLL_Overrides"));
        entry.runner.launcher = QStringLiteral("Bottles");
        found.append(entry);
    }
}

void addSteam(QList<LauncherPrefix>& found, const QString& root)
{
    QStringList libraries{root + QStringLiteral("/steamapps")};
    static const QRegularExpression libraryPath(QStringLiteral("\"path\"\\s+\"([^\"]+)\""));
    const QString folders =
        QString::fromUtf8(settingsBytes(root + QStringLiteral("/steamapps/libraryfolders.vdf")));
    for (auto match = libraryPath.globalMatch(folders); match.hasNext();) {
        // VDF doubles backslashes inside quoted strings; this undoes it before the path is used.
        const QString library =
            match.next().captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")) +
            QStringLiteral("/steamapps");
        // The file may list the Steam folder itself, which already heads the list; a second copy
        // would report its prefixes twice.
        if (!libraries.contains(library))
            libraries.append(library);
    }
    // One Proton serves the prefixes of every library, so the search covers all libraries before
    // the first entry is made. It stays empty when none is installed, and the entries are added
    // all the same.
    QString proton;
    for (const QString& library : std::as_const(libraries)) {
        for (const QString& tool : foldersIn(library + QStringLiteral("/common"))) {
            if (QFileInfo(tool).fileName().startsWith(QLatin1String("Proton")) &&
                QFileInfo(tool + QStringLiteral("/proton")).isFile())
                proton = tool + QStringLiteral("/proton"); // the last in name order: the newest
        }
    }
    for (const QString& library : std::as_const(libraries)) {
        for (const QString& data : foldersIn(library + QStringLiteral("/compatdata"))) {
            if (!QFileInfo(data + QStringLiteral("/pfx")).isDir())
                continue;
            LauncherPrefix entry;
            entry.where = QStringLiteral("Steam (app %1)").arg(QFileInfo(data).fileName());
            entry.prefix = data + QStringLiteral("/pfx");
            entry.runner.kind = WineRunner::Kind::Proton;
            entry.runner.binary = proton;
            // The folder above "pfx", as for Heroic's Proton games: for "compatdata/123/pfx" it is
            // "compatdata/123".
            entry.runner.prefix = data;
            entry.runner.steamFolder = root;
            entry.runner.launcher = QStringLiteral("Steam");
            found.append(entry);
        }
    }
}

} // namespace

QList<LauncherPrefix> launcherPrefixes(const QString& homeFolder, const QString& winePrefixVariable,
                                       const HostPathReader& readHostPath)
{
    const QString home = homeFolder;
    QList<LauncherPrefix> found;
    addHeroic(found, home + QStringLiteral("/.config/heroic"));
    addHeroic(found, home + QStringLiteral("/.var/app/com.heroicgameslauncher.hgl/config/heroic"));
    addLutris(found, home + QStringLiteral("/.config/lutris/games"),
              home + QStringLiteral("/.local/share/lutris"));
    addLutris(found, home + QStringLiteral("/.local/share/lutris/games"),
              home + QStringLiteral("/.local/share/lutris"));
    addLutris(found, home + QStringLiteral("/.var/app/net.lutris.Lutris/config/lutris/games"),
              home + QStringLiteral("/.var/app/net.lutris.Lutris/data/lutris"));
    addBottles(found, home + QStringLiteral("/.local/share/bottles"));
    addBottles(found, home + QStringLiteral("/.var/app/com.usebottles.bottles/data/bottles"));
    QStringList steamRoots;
    for (const QString& root :
         {home + QStringLiteral("/.steam/steam"), home + QStringLiteral("/.local/share/Steam"),
          home + QStringLiteral("/.var/app/com.valvesoftware.Steam/data/Steam")}) {
        // These paths are often links to one and the same folder. Comparing canonical paths reads
        // it once, and the canonical path of a folder that does not exist is empty.
        const QString canonical = QFileInfo(root).canonicalFilePath();
        if (!canonical.isEmpty() && !steamRoots.contains(canonical)) {
            steamRoots.append(canonical);
            addSteam(found, canonical);
        }
    }
    if (!winePrefixVariable.isEmpty())
        found.append({QStringLiteral("WINEPREFIX"), winePrefixVariable, {}, {}});
    // Added without looking whether it exists, so callers must expect prefixes that are not on the
    // disk.
    found.append({QStringLiteral("Wine (~/.wine)"), home + QStringLiteral("/.wine"), {}, {}});
    // Runs last so that it covers the entries of all launchers; the runner's binary is not
    // translated.
    for (LauncherPrefix& entry : found) {
        entry.prefix = outsideDocumentPortal(entry.prefix, readHostPath);
        for (QString& folder : entry.gameFolders)
            folder = outsideDocumentPortal(folder, readHostPath);
        entry.runner.prefix = outsideDocumentPortal(entry.runner.prefix, readHostPath);
    }
    return found;
}

#else

QList<LauncherPrefix> launcherPrefixes(const QString&, const QString&, const HostPathReader&)
{
    return {};
}

#endif

} // namespace tavrin
