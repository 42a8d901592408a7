#pragma once

#include "holding/Holding.h"

namespace tavrin {

inline QString listFilePath(const Holding& holding)
{
    return holding.GameFolder + QStringLiteral("\\Tavrin.txt");
}

} // namespace tavrin
