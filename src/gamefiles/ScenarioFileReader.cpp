/*
 * Reads a scenario's name line, date and map name from fixed offsets. The map name decides, after
 * the length, whether the file fits; a bad date only leaves the date empty.
 */
#include "FileFields.h"
#include "GameFiles.h"

#include <QDate>

namespace tavrin {

namespace {

using gamefiles::nameAt;
using gamefiles::nameFieldWidth;
using gamefiles::wordAt;

constexpr qsizetype nameLineOffset = 4;
// The date: a byte each for the day, the month and the year after 1900.
constexpr qsizetype dayOffset = 8;
constexpr qsizetype monthOffset = 9;
constexpr qsizetype yearOffset = 10;
constexpr qsizetype mapOffset = 11210;

QString dateAt(QByteArrayView bytes)
{
    // Plain char may be signed, so the casts keep bytes from 128 up positive. Bytes 22, 6 and 41
    // give "1941-06-22"; a month of 13 makes the date invalid.
    const QDate date(1900 + static_cast<unsigned char>(bytes[yearOffset]),
                     static_cast<unsigned char>(bytes[monthOffset]),
                     static_cast<unsigned char>(bytes[dayOffset]));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

std::optional<ScenarioFile> readScenarioFile(QByteArrayView bytes)
{
    // dateAt() indexes the bytes without a check of its own and relies on this one.
    if (bytes.size() < scenarioFileReadLimit())
        return std::nullopt;
    const std::optional<QString> map = nameAt(bytes, mapOffset);
    if (!map || map->isEmpty())
        return std::nullopt;
    ScenarioFile scenario;
    scenario.nameLine = wordAt(bytes, nameLineOffset).value_or(0);
    scenario.date = dateAt(bytes);
    scenario.map = *map;
    return scenario;
}

qint64 scenarioFileReadLimit()
{
    // The map name is the furthest field read: 11210 + 20 = 11230 bytes.
    return mapOffset + nameFieldWidth;
}

} // namespace tavrin
