/*
 * Reads three words from the start of a map file and refuses it when one is cut off or the columns
 * or rows are zero; a picture number of zero passes.
 */
#include "FileFields.h"
#include "GameFiles.h"

namespace tavrin {

std::optional<MapFile> readMapFile(QByteArrayView bytes)
{
    using gamefiles::wordAt;
    const std::optional<quint16> picture = wordAt(bytes, 0);
    const std::optional<quint16> columns = wordAt(bytes, 2);
    const std::optional<quint16> rows = wordAt(bytes, 4);
    if (!picture || !columns || !rows || *columns == 0 || *rows == 0)
        return std::nullopt;
    return MapFile{*picture, *columns, *rows};
}

qint64 mapFileReadLimit()
{
    return 6;
}

} // namespace tavrin
