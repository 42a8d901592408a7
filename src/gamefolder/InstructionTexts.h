#pragma once

#include <QString>

namespace tavrin {

// What to prepare before registering a campaign: two texts, three line breaks apart.
QString instructionsText(const QString& lineBreak);

} // namespace tavrin
