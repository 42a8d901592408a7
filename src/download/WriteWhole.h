#pragma once

#include <QFileDevice>

namespace tavrin {

// Writes all the bytes, again after a short write: the toolkit takes a write cut short by a full
// disk for a success without a reason, and only the next write is told why.
inline bool writeWhole(QFileDevice& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace tavrin
