#pragma once

#include <QString>

namespace tavrin {

// How to add a campaign: a sentence on adding one from its download, two line breaks, then what
// to prepare before registering one by hand, in two texts three line breaks apart.
QString instructionsText(const QString& lineBreak);

} // namespace tavrin
