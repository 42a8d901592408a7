#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// Readers of the game's own files: a campaign (.cam), a scenario (.scn), a map (.map) and an
// equipment set (.eqp). Each takes the file's bytes and gives what it holds, or nullopt when the
// bytes do not fit the file's layout; such a file is shown as unreadable and nothing in it is
// trusted. All numbers are little-endian words (16 bits, unsigned).
//
// A name (20 bytes) ends at its first NUL or at the end of its field; the bytes after a NUL are
// not looked at. Trailing spaces are dropped, and the rest is decoded in the code page (see
// platform/CodePage.h). A name fits when each of its bytes is printable: the code page has a
// character for it, and it is neither a control byte (below 0x20, 0x7F) nor one of
// \ / : * ? " < > |, which no file name of the game's folders can hold. An empty name fits. Names
// come out in the case the file holds them: match them to files without regard to case.
namespace tavrin {

// One record of a campaign: the scenario it plays, the text shown before it and the texts of its
// four outcomes (brilliant victory, victory, tactical victory, loss), as the file names them.
struct CampaignStep
{
    QString scenario;
    QString introText;
    std::array<QString, 4> outcomeTexts;
    quint16 prestige = 0;
};

// A .cam fits when it is exactly 31,944 bytes long (shorter or longer does not), its scenario
// count is at most 50, and every name it uses fits: the two videos, the campaign's text and, in
// each record whose scenario name is not empty, the five text names. A record whose scenario
// name is empty is unused, and its other fields are not read.
struct CampaignFile
{
    quint16 scenarioCount = 0;
    quint16 prestige = 0;
    std::array<QString, 2> videos;
    // The records whose scenario name is not empty, in file order.
    QList<CampaignStep> steps;
    // The name of the text whose first line is the campaign's title.
    QString campaignText;
};
std::optional<CampaignFile> readCampaignFile(QByteArrayView bytes);

// A .scn fits when it is at least 11,230 bytes long (it runs on with the scenario's units) and
// names its map with a name that fits and is not empty. Its date is "yyyy-MM-dd", or empty when
// its bytes make no date; it does not decide whether the file fits.
struct ScenarioFile
{
    // The line of the scenario's text that holds its name.
    quint16 nameLine = 0;
    QString date;
    QString map;
};
std::optional<ScenarioFile> readScenarioFile(QByteArrayView bytes);

// A .map fits when it holds at least its three words and its columns and rows are not zero.
struct MapFile
{
    // The number of the map's picture: a set of .shp files in MAP named after it.
    quint16 picture = 0;
    quint16 columns = 0;
    quint16 rows = 0;
};
std::optional<MapFile> readMapFile(QByteArrayView bytes);

// An .eqp fits when it holds at least one unit and is exactly 2 + units x 73 bytes long.
struct EquipmentFile
{
    quint16 units = 0;
};
std::optional<EquipmentFile> readEquipmentFile(QByteArrayView bytes);

// The first bytes of a file, at most limit of them; nullopt when it cannot be read or is not a
// plain file (a folder, a device, a pipe).
std::optional<QByteArray> readGameFileHead(const QString& fileSystemPath, qint64 limit);

// The largest number of bytes each reader looks at (for readGameFileHead). A file of fixed size
// is read one byte past its layout, so that a longer file is seen not to fit.
qint64 campaignFileReadLimit();
qint64 scenarioFileReadLimit();
qint64 mapFileReadLimit();
qint64 equipmentFileReadLimit();

// The text a .cam names (its campaignText, as textFileNameFor gives its file): its first line that
// holds anything but spaces is the campaign's title, the lines after that its description. The
// text ends at its first NUL, as the game reads it; it is decoded in the code page, or as UTF-8 or
// UTF-16 after a byte-order mark. Control characters are left out, tabs become spaces, and each
// line loses the spaces at its ends; the description keeps its blank lines between lines of text
// and drops those before and after them.
QString campaignTitleFromText(QByteArrayView textBytes);
QString campaignDescriptionFromText(QByteArrayView textBytes);
// Line `line` of a text, counted from 0 as a .scn's name line counts, read and cleaned as the
// title is (but blank lines count); empty where the text has no such line.
QString lineOfText(QByteArrayView textBytes, quint16 line);
// The most of such a text that is read (for readGameFileHead).
qint64 campaignTextReadLimit();

// A name as a .cam or .scn holds it, as the file it means: ".txt" added where it has no suffix
// (a text's name).
QString textFileNameFor(const QString& nameInFile);

} // namespace tavrin
