/*
 * Builds two plain texts about campaigns: a full page on one, and a short list with a line for
 * each. Both take a CampaignReport from reportOnRecord() and hand that same report to
 * missingForStart(), so that what is listed and what is called missing rest on one look at the
 * campaign. The page also adds the readme found in the campaign's folder. The texts are gathered
 * as lines and joined at the end, an empty string giving a blank line between sections.
 */
#include "CampaignDescription.h"

#include "CampaignFolder.h"
#include "GameProgram.h"
#include "StartCheck.h"
#include "gamefiles/GameFiles.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathText.h"

#include <QDir>

namespace tavrin {

namespace {

// A readme is a few kilobytes; more than this of one is not shown.
constexpr qint64 readmeReadLimit = 64 * 1024;

QString stateOf(FileState state)
{
    // Present gives an empty string, so callers append the result without asking for the state
    // first.
    switch (state) {
    case FileState::Present:
        return QString();
    case FileState::Missing:
        return QStringLiteral("  (missing)");
    case FileState::Unreadable:
        return QStringLiteral("  (cannot be read)");
    }
    return {};
}

// The readme the download had: a text named readme, at the top of the campaign's folder or one
// folder down, in any case.
QString readmeOf(const QString& campaignFolder)
{
    // campaignFolderOf() gives an empty text when it finds no folder, and QDir takes an empty path
    // for the current directory, whose readme would have nothing to do with the campaign.
    if (campaignFolder.isEmpty())
        return {};
    const QString top = toFileSystemPath(campaignFolder);
    QStringList folders{top};
    for (const QString& below : QDir(top).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.append(QDir(top).filePath(below));
    // The top folder comes first, then those below it by name, and the first readme that can be
    // read wins.
    for (const QString& folder : std::as_const(folders)) {
        const QStringList texts =
            QDir(folder).entryList({QStringLiteral("readme*.txt")}, QDir::Files, QDir::Name);
        if (texts.isEmpty())
            continue;
        // Only the first matching name of a folder is tried; if it cannot be read, the search goes
        // on to the next folder, not to the next readme in this one.
        const std::optional<QByteArray> bytes =
            readGameFileHead(QDir(folder).filePath(texts.constFirst()), readmeReadLimit);
        // Carriage returns are taken out because the page's own lines are joined with '\n' alone.
        // A readme over the limit is shown up to the cut, with no sign of it.
        if (bytes)
            return CodePage::decode(*bytes).remove(QLatin1Char('\r')).trimmed();
    }
    return {};
}

QString programsPresent(const Holding& holding)
{
    const QStringList present = gameProgramsIn(holding.GameFolder);
    return present.isEmpty() ? QStringLiteral("none of the game's programs")
                             : present.join(QStringLiteral(", "));
}

QString unitsLine(const CampaignReport& report)
{
    // Without a unit count there is nothing to measure the programs against, so they are left out
    // too. An empty program list with a known count means that none was reported for it.
    if (!report.units)
        return QStringLiteral("no equipment file that can be read");
    return QStringLiteral("%1 units, for %2")
        .arg(*report.units)
        .arg(report.programs.isEmpty() ? QStringLiteral("none of the game's programs")
                                       : report.programs.join(QStringLiteral(", ")));
}

} // namespace

QString aboutCampaignText(const Holding& holding, SlotIndex nameSlot)
{
    const CampaignReport report = reportOnRecord(holding, nameSlot);
    // The record's own name stands in when the report has no title, so the page does not open with
    // a blank heading.
    QStringList lines{report.title.isEmpty() ? holding.Slots(nameSlot) : report.title};
    if (!report.description.isEmpty())
        lines << report.description;
    if (!report.scenarios.isEmpty()) {
        lines << QString() << QStringLiteral("Scenarios:");
        int number = 0;
        for (const ReportScenario& scenario : report.scenarios) {
            // Name and date are added only where the report has them, and the state goes last, as
            // in "2. NAME.SCN  Some title  1941-06-22  (missing)".
            QString line = QStringLiteral("%1. %2").arg(++number).arg(scenario.file);
            if (!scenario.name.isEmpty())
                line += QStringLiteral("  ") + scenario.name;
            if (!scenario.date.isEmpty())
                line += QStringLiteral("  ") + scenario.date;
            lines << line + stateOf(scenario.state);
        }
    }
    if (!report.maps.isEmpty()) {
        lines << QString() << QStringLiteral("Maps:");
        for (const ReportMap& map : report.maps) {
            QString line = map.file;
            // The picture is spoken of only when its number is known; picture 0 still counts,
            // since the test is for a value and not for zero. The map's own state follows
            // separately, so a line can tell of both.
            if (map.picture)
                line += QStringLiteral(", picture %1").arg(*map.picture) +
                        (map.picturePresent ? QString() : QStringLiteral("  (picture missing)"));
            lines << line + stateOf(map.state);
        }
    }
    lines << QString() << QStringLiteral("Equipment: ") + unitsLine(report);
    const QStringList missing = missingForStart(holding, report);
    if (!missing.isEmpty())
        lines << QString() << QStringLiteral("Missing:") << missing;
    const QString readme = readmeOf(campaignFolderOf(holding, nameSlot));
    if (!readme.isEmpty())
        lines << QString() << QStringLiteral("Readme:") << readme;
    return lines.join(QLatin1Char('\n'));
}

QString campaignListText(const Holding& holding)
{
    QStringList lines{QStringLiteral("Game programs: ") + programsPresent(holding)};
    for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount - slotsPerRecord)) {
        const CampaignReport report = reportOnRecord(holding, k);
        // The list uses the record's name from its slot, not the title from the campaign's text as
        // the page does. A line reads like "Name: 400 units; missing A, B", and the last part is
        // left off when nothing is missing.
        QString line = holding.Slots(k) + QStringLiteral(": ") +
                       (report.units ? QStringLiteral("%1 units").arg(*report.units)
                                     : QStringLiteral("units unknown"));
        const QStringList missing = missingForStart(holding, report);
        if (!missing.isEmpty())
            line += QStringLiteral("; missing ") + missing.join(QStringLiteral(", "));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tavrin
