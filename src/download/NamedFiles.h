#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The files that the campaign and scenario files among `naming` name, as the game reads them:
// each step's scenario, intro and outcome texts and the campaign's own text from a .cam, the map
// from a .scn. Found among `candidates` (relative to root, forward slashes) by name without
// regard to case, one in the naming file's folder first. A file that does not fit its layout
// names nothing.
QStringList filesNamedBy(const QString& root, const QStringList& naming,
                         const QStringList& candidates);

} // namespace tavrin
