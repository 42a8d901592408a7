#pragma once

#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "platform/text/PathText.h"

namespace tavrin {

// Builds the path from GameFolder anew on each call, so it follows that field.
inline QString listFilePath(const Holding& holding)
{
    return joinPath(holding.GameFolder, QLatin1String(listFileName));
}

} // namespace tavrin
