#pragma once

#include "holding/SlotArray.h"

#include <QStringView>

#include <optional>

namespace tavrin {

// The number at the start of a text, read as a numeric conversion does: leading blanks skipped,
// a sign, a decimal point and an exponent allowed. Nothing when the text does not begin with one.
std::optional<double> leadingNumber(QStringView text);

// The item count of a sound list file: a whole number 2 + 10 x k.
std::optional<SlotIndex> soundItemCount(QStringView firstItem);

} // namespace tavrin
