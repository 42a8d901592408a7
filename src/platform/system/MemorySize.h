#pragma once

#include <QtGlobal>

namespace tavrin {

// The machine's physical memory in bytes; 0 when the system does not tell.
qint64 physicalMemoryBytes();

} // namespace tavrin
