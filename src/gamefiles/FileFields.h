#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// The fields the game's files are made of, read with bounds checks. Offsets outside the bytes
// give nullopt, never a read past them.
namespace tavrin::gamefiles {

// The width of every name field in the game's files.
inline constexpr qsizetype nameFieldWidth = 20;

std::optional<quint16> wordAt(QByteArrayView bytes, qsizetype offset);
// A name of nameFieldWidth bytes, as GameFiles.h describes; nullopt when it does not fit.
std::optional<QString> nameAt(QByteArrayView bytes, qsizetype offset);

} // namespace tavrin::gamefiles
