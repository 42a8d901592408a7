#include "platform/files/FileCompare.h"

#include "platform/files/ContentHash.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tavrin {

namespace {

constexpr qint64 blockSize = 256 * 1024;

// Reads up to the block's size, or what is left; false when the file gives fewer bytes.
bool readBlock(QFile& file, char* block, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const qint64 now = file.read(block + got, size - got);
        if (now <= 0)
            return false;
        got += now;
    }
    return true;
}

} // namespace

Comparison compareFiles(const QString& fileSystemPath, const QString& otherFileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    const QFileInfo otherInfo(otherFileSystemPath);
    if (!info.isFile() || !otherInfo.isFile() || info.size() > otherInfo.size())
        return {};
    QFile file(fileSystemPath);
    QFile other(otherFileSystemPath);
    if (!file.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return {};
    // The sizes of the open files: a name that was replaced in the meantime is not mixed in.
    const qint64 size = file.size();
    if (size > other.size())
        return {};
    QByteArray block(blockSize, Qt::Uninitialized);
    QByteArray otherBlock(blockSize, Qt::Uninitialized);
    ContentHash hash;
    for (qint64 left = size; left > 0;) {
        const qint64 now = qMin(blockSize, left);
        if (!readBlock(file, block.data(), now) || !readBlock(other, otherBlock.data(), now) ||
            std::memcmp(block.constData(), otherBlock.constData(), size_t(now)) != 0)
            return {};
        hash.add(QByteArrayView(block.constData(), now));
        left -= now;
    }
    // A file that grew while it was read holds more than its size said.
    char past = 0;
    if (file.read(&past, 1) != 0)
        return {};
    if (size < other.size())
        return {Likeness::Begins, {}};
    if (other.read(&past, 1) != 0)
        return {};
    return {Likeness::Same, {true, size, hash.value()}};
}

} // namespace tavrin
