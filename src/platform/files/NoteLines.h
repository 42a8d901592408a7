#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavrin {

// The lines of one of the program's own small notes, each without its line ending; none when
// the note cannot be opened or is larger than any the program writes (largestNote bytes).
QList<QByteArray> noteLines(const QString& fileSystemPath, qint64 largestNote);

} // namespace tavrin
