/*
 * Sorts a download's files by their paths alone, without opening them, into equipment sets, map
 * pictures and scenario files. sortDownload first gathers the base names of all scenarios, then
 * groups equipment files by folder, and last sorts whatever no set took; each pass needs the
 * result of the one before. variantFolders then finds the folder that tells each set from the
 * others. Paths have forward slashes; file names are compared in lower case, folders as written.
 */
#include "DownloadContents.h"

#include <QSet>

namespace tavrin {

namespace {

// The equipment set's names in lower case, in the order the slots take them.
const QStringList& equipmentNames()
{
    static const QStringList names = [] {
        // The position in this list is the file's slot in a set. equip97.eqp must stay first,
        // because sortDownload tests the first slot to decide whether a folder is a set.
        QStringList list = {
            QStringLiteral("equip97.eqp"), QStringLiteral("equip97.txt"),
            QStringLiteral("gui97.txt"),   QStringLiteral("misc.txt"),
            QStringLiteral("panzer2.dat"), QStringLiteral("names.txt"),
        };
        const QStringList texts = {QStringLiteral("equip97"), QStringLiteral("gui97"),
                                   QStringLiteral("misc"), QStringLiteral("names")};
        // Adds the four texts in .fra, then the four in .deu, which makes 14 slots with the six
        // above.
        for (const QString& language : {QStringLiteral(".fra"), QStringLiteral(".deu")}) {
            for (const QString& text : texts)
                list.append(text + language);
        }
        return list;
    }();
    return names;
}

QString folderOf(const QString& file)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : file.left(slash);
}

QString nameOf(const QString& file)
{
    return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

QString suffixOf(const QString& lowerName)
{
    const qsizetype dot = lowerName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : lowerName.mid(dot + 1);
}

QString baseOf(const QString& lowerName)
{
    const qsizetype dot = lowerName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? lowerName : lowerName.left(dot);
}

} // namespace

bool liesBelow(const QString& file, const QString& folder)
{
    // The added slash keeps "Set1" from taking in "Set10/x.scn". An empty folder stands for the
    // root, which holds everything.
    return folder.isEmpty() || file.startsWith(folder + QLatin1Char('/'));
}

bool isCampaignArchiveName(const QString& archiveName)
{
    return baseOf(nameOf(archiveName)) == QLatin1String("campaign");
}

DownloadContents sortDownload(const QStringList& files, const QStringList& campaignArchiveFolders)
{
    auto fromCampaignArchive = [&](const QString& file) {
        for (const QString& folder : campaignArchiveFolders) {
            if (liesBelow(file, folder))
                return true;
        }
        return false;
    };
    DownloadContents contents;
    QSet<QString> scenarioBases;
    // Needs a pass of its own, since a text may be listed before the scenario it belongs to.
    for (const QString& file : files) {
        const QString name = nameOf(file);
        const QString suffix = suffixOf(name);
        if (suffix == QLatin1String("scn") || suffix == QLatin1String("cam"))
            scenarioBases.insert(baseOf(name));
    }

    QList<QStringList> setFiles; // per set, indexed by equipmentNames
    for (const QString& file : files) {
        const QString name = nameOf(file);
        const qsizetype equipment = equipmentNames().indexOf(name);
        // A text named like a scenario is that scenario's: with a misc.scn anywhere in the
        // download, no misc.txt counts as equipment.
        if (equipment < 0 || scenarioBases.contains(baseOf(name)))
            continue;
        const QString folder = folderOf(file);
        qsizetype set = 0;
        while (set < contents.sets.size() && contents.sets.at(set).folder != folder)
            ++set;
        // Both lists grow together here and shrink together below, so one index serves for both.
        if (set == contents.sets.size()) {
            contents.sets.append({folder, {}});
            setFiles.append(QStringList(equipmentNames().size()));
        }
        setFiles[set][equipment] = file;
    }
    // A folder of texts that only share their names with the game's (a readme's Misc.txt) is no
    // set: picking it would install them over the game's own.
    QSet<QString> inASet;
    // Runs backwards so that removing a set does not shift those still to be visited.
    for (qsizetype set = setFiles.size() - 1; set >= 0; --set) {
        if (setFiles.at(set).constFirst().isEmpty()) {
            setFiles.removeAt(set);
            contents.sets.removeAt(set);
            continue;
        }
        // Files are added in slot order, whatever order the download lists them in. Those of a
        // dropped set never reach inASet, so the last pass still sorts them.
        for (const QString& file : setFiles.at(set)) {
            if (!file.isEmpty()) {
                contents.sets[set].files.append(file);
                inASet.insert(file);
            }
        }
    }

    for (const QString& file : files) {
        if (inASet.contains(file))
            continue;
        const QString name = nameOf(file);
        const QString suffix = suffixOf(name);
        // Tested first, so that a picture from a campaign archive still goes to the map files.
        // Anything else from such an archive counts as a scenario file; elsewhere the suffix
        // decides, and a .txt needs a scenario of its own name. What fits neither list, such as a
        // readme, is left out.
        if (suffix == QLatin1String("shp"))
            contents.mapFiles.append(file);
        else if (fromCampaignArchive(file) || suffix == QLatin1String("cam") ||
                 suffix == QLatin1String("scn") || suffix == QLatin1String("map") ||
                 suffix == QLatin1String("ply") ||
                 (suffix == QLatin1String("txt") && scenarioBases.contains(baseOf(name))))
            contents.scenarioFiles.append(file);
    }
    return contents;
}

QStringList variantFolders(const QList<DownloadContents::EquipmentSet>& sets)
{
    QStringList shared;
    for (qsizetype i = 0; i < sets.size(); ++i) {
        const QStringList parts = sets.at(i).folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (i == 0) {
            shared = parts;
            continue;
        }
        // Shortens shared to the leading folders all sets so far have in common: "Pack/East/EQUIP"
        // and "Pack/West/EQUIP" leave "Pack".
        qsizetype common = 0;
        while (common < shared.size() && common < parts.size() &&
               shared.at(common) == parts.at(common))
            ++common;
        shared = shared.mid(0, common);
    }
    QStringList folders;
    for (const DownloadContents::EquipmentSet& set : sets) {
        const QStringList parts = set.folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // One folder beyond the shared ones tells a set apart: "Pack/East" and "Pack/West" in that
        // example. A lone set, or one lying in the shared folder itself, gets an empty string, so
        // that the result keeps the same indexes as sets.
        folders.append(sets.size() < 2 || parts.size() <= shared.size()
                           ? QString()
                           : parts.mid(0, shared.size() + 1).join(QLatin1Char('/')));
    }
    return folders;
}

} // namespace tavrin
