/*
 * Accepts an equipment file only when its length matches the unit count in its first word: 10
 * units need exactly 2 + 10 * 73 = 732 bytes.
 */
#include "FileFields.h"
#include "GameFiles.h"

#include <limits>

namespace tavrin {

namespace {

constexpr qint64 unitRecordSize = 73;

qint64 equipmentFileSize(qint64 units)
{
    return 2 + units * unitRecordSize;
}

} // namespace

std::optional<EquipmentFile> readEquipmentFile(QByteArrayView bytes)
{
    const std::optional<quint16> units = gamefiles::wordAt(bytes, 0);
    if (!units || *units == 0 || bytes.size() != equipmentFileSize(*units))
        return std::nullopt;
    return EquipmentFile{*units};
}

qint64 equipmentFileReadLimit()
{
    // The largest count, 65535, gives 4784057 bytes, so the limit is 4784058.
    return equipmentFileSize(std::numeric_limits<quint16>::max()) + 1;
}

} // namespace tavrin
