#pragma once

#include "gamefiles/GameFiles.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The game's files made from their documented layouts, for fixtures: every test's .cam, .scn,
// .map and .eqp comes from here, never from the game or a download. The offsets are written
// out again here, apart from the readers, so that a reader's wrong offset shows in its tests.
namespace tavrin::test::gameFileLayout {

inline constexpr qsizetype campaignFileSize = 31944;
inline constexpr qsizetype campaignRecordsOffset = 44;
inline constexpr qsizetype campaignRecordSize = 636;
inline constexpr qsizetype campaignRecordCount = 50;
inline constexpr qsizetype campaignTextOffset = 31844;
inline constexpr qsizetype campaignVideoOffsets[2] = {4, 24};
inline constexpr qsizetype recordPrestige = 6;
inline constexpr qsizetype recordScenario = 8;
inline constexpr qsizetype recordIntro = 68;
inline constexpr qsizetype recordOutcomes[4] = {130, 212, 294, 376};

inline constexpr qsizetype scenarioNameLineOffset = 4;
inline constexpr qsizetype scenarioDateOffset = 8; // day, month, year after 1900: a byte each
inline constexpr qsizetype scenarioMapOffset = 11210;
inline constexpr qsizetype scenarioLayoutSize = scenarioMapOffset + 20;

inline constexpr qsizetype equipmentRecordSize = 73;

inline constexpr qsizetype nameWidth = 20;

// Where record `index` of a .cam starts.
constexpr qsizetype campaignRecord(qsizetype index)
{
    return campaignRecordsOffset + index * campaignRecordSize;
}

} // namespace tavrin::test::gameFileLayout

namespace tavrin::test {

// A step of a campaign fixture, its names given as far as the test needs them.
CampaignStep campaignStep(const QString& scenario, const QString& introText = {},
                          const std::array<QString, 4>& outcomeTexts = {}, quint16 prestige = 0);
// Steps that name only their scenarios.
QList<CampaignStep> campaignSteps(const QStringList& scenarios);

// A .cam: its steps in records 0, 1, … in order (a step with an empty scenario leaves its record
// unused but still writes its other names), the rest of the 50 records empty.
QByteArray makeCampaignFile(const CampaignFile& campaign);
// The same with the scenario count set to the number of steps.
QByteArray makeCampaignFile(const QList<CampaignStep>& steps, const QString& campaignText = {});

// A .scn of `size` bytes (at least its layout's), naming its map; an invalid date writes zeros.
QByteArray makeScenarioFile(const QString& map, quint16 nameLine = 1, QDate date = {},
                            qsizetype size = gameFileLayout::scenarioLayoutSize);

// A .map's three words (the hexes that follow them in the game's maps are not read).
QByteArray makeMapFile(quint16 picture, quint16 columns, quint16 rows);

// An .eqp of that many units, each record numbered.
QByteArray makeEquipmentFile(quint16 units);

// Writes the word or the name (in the code page, NUL-padded to 20 bytes) at the offset; the
// raw form writes the bytes as given, for names the game would never write.
void putWord(QByteArray& file, qsizetype offset, quint16 value);
void putName(QByteArray& file, qsizetype offset, const QString& name);
void putRawName(QByteArray& file, qsizetype offset, const QByteArray& bytes);

} // namespace tavrin::test
