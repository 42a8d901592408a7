#pragma once

#include <QtGlobal>

#include <functional>

namespace tavrin::test {

// Runs the check in a child process whose memory (its data segment and private writable
// mappings) may grow by at most allowedGrowth bytes past what it holds when it starts, so that
// a check that outgrows it fails rather than only slows down. The child's exit status: 0 when
// the check held, 1 when not; -1 when it did not exit within a minute (a bad_alloc aborts it).
// Linux only.
int runWithinMemory(qint64 allowedGrowth, const std::function<bool()>& check);

} // namespace tavrin::test
