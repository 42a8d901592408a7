#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What a player needs to know of a campaign before playing it, read from its files: its title
// and description, its scenarios in order, the maps they use and whether each is there, its
// equipment's unit count and the game's programs that can hold it, and what is missing.
namespace tavrin {

// How a file the campaign needs was found.
enum class FileState {
    Present,
    Missing,
    // There, but it does not fit its layout: nothing in it is used.
    Unreadable,
};

struct ReportScenario
{
    // The .scn as the .cam names it.
    QString file;
    FileState state = FileState::Missing;
    // The line of the scenario's text (the .txt named after the .scn) that the .scn points at;
    // empty where there is no such text or line.
    QString name;
    QString date;
    // The .map it names; empty when the .scn was not read.
    QString map;
};

struct ReportMap
{
    // The .map as the scenarios name it, once for all the scenarios that use it.
    QString file;
    FileState state = FileState::Missing;
    // The picture's number, when the .map was read.
    std::optional<quint16> picture;
    // Whether MAP holds the picture's .shp files (see mapPictureFiles).
    bool picturePresent = false;
};

struct MissingFile
{
    enum class Kind {
        // The .cam itself: the scenario set holds none, or none that fits.
        Campaign,
        Scenario,
        // A text that the .cam names: the campaign's own, a scenario's intro or outcome.
        Text,
        Map,
        MapPicture,
        Equipment,
    };
    Kind kind;
    // The file as the campaign names it; for a map picture, the picture's number.
    QString name;
    bool unreadable = false;
};

struct CampaignReport
{
    // The .cam that was read, as the scenario set spells it; empty when there is none that fits.
    QString campaignFile;
    QString title;
    QString description;
    QList<ReportScenario> scenarios;
    QList<ReportMap> maps;
    // The equipment's unit count; none when no equipment file was given or it was not read.
    std::optional<quint16> units;
    // The game's programs (gameProgramNames()) that can hold the units, in that order; all of
    // them when the unit count is not known.
    QStringList programs;
    // Everything the game needs that is not there or cannot be read, in the order the campaign
    // names it, each once.
    QList<MissingFile> missing;
};

// The report on a campaign's scenario set (a folder holding its .cam, .scn, .map and texts),
// with the game's own SCENARIO and MAP folders (where scenarios, maps and texts the set lacks may
// lie, and where map pictures are) and its equipment file (empty when it has none). All are
// stored path texts, and every name is matched without regard to case. Where the set holds
// several .cam files, the first in name order that fits is read. A campaign registered by hand
// has no scenario set (an empty text): its report tells only of its equipment.
CampaignReport campaignReport(const QString& scenarioSetText, const QString& gameScenarioText,
                              const QString& gameMapText, const QString& equipmentFileText);
// The same with map pictures looked for in several folders (the campaign's own MAP set too).
CampaignReport campaignReport(const QString& scenarioSetText, const QString& gameScenarioText,
                              const QStringList& mapFolderTexts, const QString& equipmentFileText);

// The game's programs, of gameProgramNames(), that can hold an equipment set of that many units:
// fewer than 1,000 for PANZER2.EXE (the 1.0x programs), fewer than 2,000 for PG2UK102G.exe,
// fewer than 4,000 for PG2UK220.EXE.
QStringList programsForUnits(quint16 units);

// The map picture that a file of MAP belongs to: the name is letters, then the picture's number
// (leading zeros allowed), then anything that does not start with a digit, and the suffix .shp,
// in any case ("MAP296.SHP" and "map0296s.shp" are of picture 296, "MAP2960.SHP" is not).
std::optional<quint16> mapPictureOf(const QString& fileName);

} // namespace tavrin
