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

// Stops an add or a removal as a kill would, for the tests of what the next start does: after
// the given step of those that change the game folder (its journal written, each move or
// deletion, the list file saved), the procedure returns at once and cleans nothing up.
class StepStop
{
public:
    explicit StepStop(int step) : m_step(step) {}
    // Counts one step done; true when the procedure is to stop here.
    bool stopsHere() { return ++m_done == m_step; }
    bool stopped() const { return m_done >= m_step; }

private:
    int m_step;
    int m_done = 0;
};

inline bool stopsHere(StepStop* stop)
{
    return stop && stop->stopsHere();
}

} // namespace tavrin
