#pragma once

namespace tavrin::test {

// How long a test waits for a process it started to answer or to end. The wait is for the
// process's own signal (its output, its exit, a file it writes) and ends as soon as that comes;
// only a hang or a fault waits this long, so it is generous: Wine starts its server on the
// first run, and a loaded machine is many times slower.
constexpr int processCeiling = 120000;

} // namespace tavrin::test
