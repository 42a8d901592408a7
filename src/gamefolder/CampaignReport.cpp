/*
 * Builds one report by following a campaign's files from one to the next. The folders are listed
 * first; then the .cam leads to its steps, each step to its scenario and texts, and each scenario
 * that could be read to its map. The equipment file comes last and does not depend on the rest. A
 * file that is absent or does not fit becomes an entry in the report and the walk goes on, so one
 * bad file does not hide the state of the others. The free functions at the end turn unit counts
 * and picture file names into answers without touching the disk.
 */
#include "CampaignReport.h"

#include "GameProgram.h"
#include "gamefiles/GameFiles.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <limits>

namespace tavrin {

namespace {

// A folder's files, listed once and found without regard to case: names from the game's files
// are in any case, and the file system may tell case apart.
class FolderIndex
{
public:
    explicit FolderIndex(const QString& folderText) : m_folder(folderText)
    {
        // QDir takes an empty path as the current directory, so an empty text has to leave the
        // index empty instead of listing whatever lies there.
        if (folderText.isEmpty())
            return;
        m_names = QDir(toFileSystemPath(folderText)).entryList(QDir::Files | QDir::Hidden);
        // The order matters beyond display: readCampaign() takes the first .cam in it that fits.
        std::sort(m_names.begin(), m_names.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        m_entries = CaseInsensitiveEntries(m_names);
    }

    // The file's path text, or empty when the folder has no such file.
    QString find(const QString& name) const
    {
        // The path is built from the spelling found in the folder, not the one asked for, so it
        // also opens where the file system tells case apart.
        const QString found = m_entries.find(name);
        return found.isEmpty() ? QString() : joinPath(m_folder, found);
    }

    // Every name, in order without regard to case.
    const QStringList& names() const { return m_names; }

private:
    QString m_folder;
    QStringList m_names;
    CaseInsensitiveEntries m_entries;
};

std::optional<QByteArray> readHead(const QString& pathText, qint64 limit)
{
    return readGameFileHead(toFileSystemPath(pathText), limit);
}

QString withoutSuffix(const QString& fileName)
{
    // Only the last suffix goes: "a.b.scn" gives "a.b", and a name without a dot comes back whole.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// Plain ASCII ranges, since QChar's own letter and digit tests also accept characters of other
// scripts.
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Makes a single report: the lookups are fixed in the constructor, and the add methods append to
// m_report as make() runs. A second make() on the same object would append the scenarios again.
class ReportMaker
{
public:
    ReportMaker(const QString& scenarioSetText, const QString& gameScenarioText,
                const QStringList& mapFolderTexts)
        : m_set(scenarioSetText), m_gameScenarios(gameScenarioText)
    {
        // The picture numbers of all map folders go into one set before any .map is read, so
        // addMap() needs only a lookup, and it does not matter which folder holds a picture.
        for (const QString& mapFolderText : mapFolderTexts) {
            const FolderIndex maps(mapFolderText);
            for (const QString& name : maps.names()) {
                if (const std::optional<quint16> picture = mapPictureOf(name))
                    m_pictures.insert(*picture);
            }
        }
    }

    CampaignReport make(bool hasScenarioSet, const QString& equipmentFileText)
    {
        // Without a scenario set the .cam is not looked for at all; otherwise a campaign
        // registered by hand would be reported as missing its campaign file.
        if (hasScenarioSet) {
            if (const std::optional<CampaignFile> campaign = readCampaign())
                addCampaign(*campaign);
        }
        addEquipment(equipmentFileText);
        return m_report;
    }

private:
    // A file of the scenario set or else of the game's SCENARIO.
    QString findScenarioFile(const QString& name) const
    {
        // The set comes first, so a campaign's own file wins over one of the same name in the
        // game's folder.
        const QString inSet = m_set.find(name);
        return inSet.isEmpty() ? m_gameScenarios.find(name) : inSet;
    }

    void addMissing(MissingFile::Kind kind, const QString& name, bool unreadable = false)
    {
        // The kind is part of the key, so a map and a text of one name stay two entries, while
        // "A.MAP" and "a.map" become one. The first call decides the spelling and the unreadable
        // flag that are kept.
        const QString key = QString::number(static_cast<int>(kind)) + name.toLower();
        if (!m_missingSeen.contains(key)) {
            m_missingSeen.insert(key);
            m_report.missing.append({kind, name, unreadable});
        }
    }

    std::optional<CampaignFile> readCampaign()
    {
        QString firstCampaignFile;
        for (const QString& name : m_set.names()) {
            if (!name.endsWith(QLatin1String(".cam"), Qt::CaseInsensitive))
                continue;
            // Remembered so that, if no .cam fits, the report can name the first one tried.
            if (firstCampaignFile.isEmpty())
                firstCampaignFile = name;
            const std::optional<QByteArray> bytes =
                readHead(m_set.find(name), campaignFileReadLimit());
            // A .cam that cannot be read or does not fit is passed over, and the next one gets its
            // turn.
            if (std::optional<CampaignFile> campaign =
                    bytes ? readCampaignFile(*bytes) : std::nullopt) {
                m_report.campaignFile = name;
                return campaign;
            }
        }
        // With no .cam at all the entry has an empty name and is not unreadable; with two that do
        // not fit, it names the first and is unreadable.
        addMissing(MissingFile::Kind::Campaign, firstCampaignFile, !firstCampaignFile.isEmpty());
        return std::nullopt;
    }

    // Notes a text the campaign names when it is not there.
    void requireText(const QString& nameInFile)
    {
        // An empty name means the campaign names no text here, which is not a gap. The text is
        // only looked for, not opened.
        if (!nameInFile.isEmpty() && findScenarioFile(textFileNameFor(nameInFile)).isEmpty())
            addMissing(MissingFile::Kind::Text, textFileNameFor(nameInFile));
    }

    void addCampaign(const CampaignFile& campaign)
    {
        if (!campaign.campaignText.isEmpty()) {
            const QString textName = textFileNameFor(campaign.campaignText);
            const QString path = findScenarioFile(textName);
            if (path.isEmpty()) {
                addMissing(MissingFile::Kind::Text, textName);
            } else if (const auto text = readHead(path, campaignTextReadLimit())) {
                m_report.title = campaignTitleFromText(*text);
                m_report.description = campaignDescriptionFromText(*text);
            }
        }
        for (const CampaignStep& step : campaign.steps) {
            // A scenario that two steps share gets a row for each, which keeps the rows in step
            // with the campaign; its missing entry and its map still appear once.
            m_report.scenarios.append(readScenario(step.scenario));
            requireText(step.introText);
            for (const QString& outcome : step.outcomeTexts)
                requireText(outcome);
            // The map's name is known only from a scenario that was read, so a missing scenario
            // adds no map entry.
            if (!m_report.scenarios.last().map.isEmpty())
                addMap(m_report.scenarios.last().map);
        }
    }

    ReportScenario readScenario(const QString& name)
    {
        ReportScenario scenario;
        scenario.file = name;
        const QString path = findScenarioFile(name);
        if (path.isEmpty()) {
            addMissing(MissingFile::Kind::Scenario, name);
            // The state is still Missing here, its default.
            return scenario;
        }
        const std::optional<QByteArray> bytes = readHead(path, scenarioFileReadLimit());
        const std::optional<ScenarioFile> read = bytes ? readScenarioFile(*bytes) : std::nullopt;
        if (!read) {
            scenario.state = FileState::Unreadable;
            addMissing(MissingFile::Kind::Scenario, name, true);
            return scenario;
        }
        scenario.state = FileState::Present;
        scenario.date = read->date;
        scenario.map = read->map;
        // For "a.scn" this looks for "a.txt" in the set and then in the game's folder. If it is
        // not there, the name stays empty and nothing is noted as missing.
        const QString textPath = findScenarioFile(withoutSuffix(name) + QStringLiteral(".txt"));
        if (!textPath.isEmpty()) {
            if (const auto text = readHead(textPath, campaignTextReadLimit()))
                scenario.name = lineOfText(*text, read->nameLine);
        }
        return scenario;
    }

    void addMap(const QString& name)
    {
        for (const ReportMap& map : std::as_const(m_report.maps)) {
            if (map.file.compare(name, Qt::CaseInsensitive) == 0)
                return;
        }
        ReportMap map;
        map.file = name;
        const QString path = findScenarioFile(name);
        const std::optional<QByteArray> bytes =
            path.isEmpty() ? std::nullopt : readHead(path, mapFileReadLimit());
        const std::optional<MapFile> read = bytes ? readMapFile(*bytes) : std::nullopt;
        if (read) {
            map.state = FileState::Present;
            map.picture = read->picture;
            // One matching file is enough: "MAP296.SHP" in any of the map folders makes picture
            // 296 present.
            map.picturePresent = m_pictures.contains(read->picture);
            if (!map.picturePresent)
                addMissing(MissingFile::Kind::MapPicture, QString::number(read->picture));
        } else {
            // An empty path means no folder had the file; a path without a result means the file
            // was found but could not be read or does not fit.
            map.state = path.isEmpty() ? FileState::Missing : FileState::Unreadable;
            addMissing(MissingFile::Kind::Map, name, !path.isEmpty());
        }
        m_report.maps.append(map);
    }

    void addEquipment(const QString& equipmentFileText)
    {
        // Starts with every program, so both early returns below leave the full list; only a known
        // unit count narrows it.
        m_report.programs = gameProgramNames();
        if (equipmentFileText.isEmpty())
            return;
        const std::optional<QByteArray> bytes =
            readHead(equipmentFileText, equipmentFileReadLimit());
        const std::optional<EquipmentFile> read = bytes ? readEquipmentFile(*bytes) : std::nullopt;
        // Stored path texts separate with backslashes. Without one, lastIndexOf gives -1 and the
        // whole text is the name.
        const QString name = equipmentFileText.mid(equipmentFileText.lastIndexOf(u'\\') + 1);
        if (!read) {
            // Unreadable only when bytes were read and do not fit the layout; with no bytes the
            // file counts as missing.
            addMissing(MissingFile::Kind::Equipment, name, bytes.has_value());
            return;
        }
        m_report.units = read->units;
        m_report.programs = programsForUnits(read->units);
    }

    FolderIndex m_set;
    FolderIndex m_gameScenarios;
    // The pictures whose .shp files the game's MAP holds.
    QSet<quint16> m_pictures;
    CampaignReport m_report;
    QSet<QString> m_missingSeen;
};

} // namespace

CampaignReport campaignReport(const QString& scenarioSetText, const QString& gameScenarioText,
                              const QString& gameMapText, const QString& equipmentFileText)
{
    return campaignReport(scenarioSetText, gameScenarioText, QStringList{gameMapText},
                          equipmentFileText);
}

CampaignReport campaignReport(const QString& scenarioSetText, const QString& gameScenarioText,
                              const QStringList& mapFolderTexts, const QString& equipmentFileText)
{
    // An empty set text is what tells make() that there is no scenario set.
    return ReportMaker(scenarioSetText, gameScenarioText, mapFolderTexts)
        .make(!scenarioSetText.isEmpty(), equipmentFileText);
}

QStringList programsForUnits(quint16 units)
{
    // The most units each program holds, one fewer than its limit.
    const QList<std::pair<QString, int>> limits = {
        {QLatin1String(gameExecutableName), 2000},
        {QStringLiteral("PG2UK220.EXE"), 4000},
        {QStringLiteral("PANZER2.EXE"), 1000},
    };
    QStringList programs;
    // The outer loop sets the order of the result. With 1,500 units the limits 2000 and 4000 pass
    // and 1000 does not; a program without a row in the table is left out.
    for (const QString& program : gameProgramNames()) {
        for (const auto& [name, limit] : limits) {
            if (name.compare(program, Qt::CaseInsensitive) == 0 && units < limit)
                programs.append(program);
        }
    }
    return programs;
}

std::optional<quint16> mapPictureOf(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".shp"), Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView base = QStringView(fileName).chopped(4);
    qsizetype start = 0;
    while (start < base.size() && isAsciiLetter(base[start]))
        ++start;
    // For "map0296s.shp" the base is "map0296s", start stops at 3 and end at 7, so "0296" is read
    // as 296 and the "s" is ignored.
    qsizetype end = start;
    while (end < base.size() && isAsciiDigit(base[end]))
        ++end;
    bool number = false;
    // The conversion fails for an empty run of digits and for one too long for 64 bits; a value
    // such as 70000 converts but is too large for a picture number.
    const qulonglong value = base.sliced(start, end - start).toULongLong(&number);
    if (!number || value > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return static_cast<quint16>(value);
}

} // namespace tavrin
