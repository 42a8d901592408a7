#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tavrin {

// The libraries a Windows program imports, as its import table names them, read from the
// program's bytes with every offset checked; empty for bytes that are no such program.
QStringList importedLibraries(QByteArrayView program);

// The libraries the program imports that Windows would not find for it, beside it or where
// Windows keeps its own (its API sets left aside). Only on Windows; empty elsewhere, where Wine
// brings its own.
QStringList librariesNotFound(const QString& programPath);

} // namespace tavrin
