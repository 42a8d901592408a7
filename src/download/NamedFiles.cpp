/*
 * Reads campaign and scenario files and matches the names inside them to candidate files. namesIn
 * opens one file and lists the names it holds; filesNamedBy looks each name up in an index of the
 * candidates and gathers the hits without repeats. Names are followed one level only: the maps
 * behind a .cam's scenarios come out only when those .scn files are in `naming` too.
 */
#include "NamedFiles.h"

#include "gamefiles/GameFiles.h"

#include <QHash>

namespace tavrin {

namespace {

QString folderOf(const QString& file)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : file.left(slash);
}

QString lowerNameOf(const QString& file)
{
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole name.
    return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

bool hasSuffix(const QString& name, const char* suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// The names of files that one campaign or scenario file names, as files.
QStringList namesIn(const QString& path, const QString& lowerName)
{
    QStringList names;
    if (hasSuffix(lowerName, ".cam")) {
        const std::optional<QByteArray> bytes = readGameFileHead(path, campaignFileReadLimit());
        const std::optional<CampaignFile> campaign =
            bytes ? readCampaignFile(*bytes) : std::nullopt;
        if (!campaign)
            return {};
        for (const CampaignStep& step : campaign->steps) {
            // A name without a dot gets the usual suffix: "ALPHA" becomes "ALPHA.scn", while
            // "ALPHA.scn" stays as it is.
            names.append(step.scenario.contains(QLatin1Char('.'))
                             ? step.scenario
                             : step.scenario + QStringLiteral(".scn"));
            names.append(textFileNameFor(step.introText));
            for (const QString& outcome : step.outcomeTexts)
                names.append(textFileNameFor(outcome));
        }
        names.append(textFileNameFor(campaign->campaignText));
    } else if (hasSuffix(lowerName, ".scn")) {
        const std::optional<QByteArray> bytes = readGameFileHead(path, scenarioFileReadLimit());
        const std::optional<ScenarioFile> scenario =
            bytes ? readScenarioFile(*bytes) : std::nullopt;
        if (!scenario)
            return {};
        names.append(scenario->map.contains(QLatin1Char('.'))
                         ? scenario->map
                         : scenario->map + QStringLiteral(".map"));
    }
    return names;
}

} // namespace

QStringList filesNamedBy(const QString& root, const QStringList& naming,
                         const QStringList& candidates)
{
    // One name may lie in several folders, so each key keeps all its files, in the order of the
    // candidates.
    QHash<QString, QStringList> byName;
    for (const QString& file : candidates)
        byName[lowerNameOf(file)].append(file);
    QStringList named;
    for (const QString& file : naming) {
        const QString folder = folderOf(file);
        for (const QString& name : namesIn(root + QLatin1Char('/') + file, lowerNameOf(file))) {
            const QStringList found = byName.value(name.toLower());
            if (found.isEmpty())
                continue;
            // The first candidate is only the fallback. When "A/x.cam" names "b.scn", "A/b.scn"
            // wins over an earlier "C/b.scn".
            QString pick = found.constFirst();
            for (const QString& candidate : found) {
                if (folderOf(candidate) == folder) {
                    pick = candidate;
                    break;
                }
            }
            if (!named.contains(pick))
                named.append(pick);
        }
    }
    return named;
}

} // namespace tavrin
