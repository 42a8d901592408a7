#pragma once

#include "holding/Texts.h"

#include <QString>

namespace tavrin::test {

// The start's question about a stock file of the player's, as the message recorder notes it.
inline QString stockFileQuestion(const QString& targetName)
{
    return Texts::stockFileUpgraded(targetName) + QStringLiteral(" [") + Texts::keepAsStock() +
           QStringLiteral(" / ") + Texts::putStockBack() + QLatin1Char(']');
}

} // namespace tavrin::test
