#pragma once

#include <QStringList>

namespace tavrin {

// How an add from a download reports its progress; the window over it shows a Cancel button.
class AddProgress
{
public:
    virtual ~AddProgress() = default;
    // done out of total bytes of the download read so far. False when the user cancelled.
    virtual bool keepGoing(qint64 done, qint64 total) = 0;
};

// Asks which of a download's equipment sets to register.
class VariantChoice
{
public:
    virtual ~VariantChoice() = default;
    // The index of the one picked, or -1 when the user cancelled.
    virtual int choose(const QStringList& variants) = 0;
};

// What a download may unpack to before it is refused.
struct AddLimits
{
    qint64 totalSize = qint64(2) * 1024 * 1024 * 1024;
    int entryCount = 20000;
    // An archive that unpacks to more than this many times its own size, once past the floor,
    // is taken for one made to fill the disk. Campaign files shrink to a tenth at most.
    int compressionRatio = 100;
    qint64 ratioFloor = qint64(16) * 1024 * 1024;
};

} // namespace tavrin
