#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tavrin::test {

// Every file and folder below root, by path relative to it, with each file's bytes (a folder's
// are "<folder>"), so that one comparison shows anything added, lost or changed.
QMap<QString, QByteArray> treeOf(const QString& root);

} // namespace tavrin::test
