#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tavrin {

// Why a name from a download may not be written below a folder; empty when it may. Both
// slashes count as separators. Refused: an absolute or drive path, a UNC path, "..", a ':'
// (a drive or an alternate stream), and a part that a Windows file system cannot hold (a
// reserved device name, a character it forbids, a trailing dot or space, more than 255
// characters), since the game's folder must work for the game on Windows.
QString refusedEntryName(const QString& name);

// The parts of a name that refusedEntryName accepts, empty parts and "." dropped: none for the
// top folder itself ("./").
QStringList entryNameParts(const QString& name);

// The name an entry's bytes spell: UTF-8 where they are UTF-8 (as the zip's flag says, and as
// newer tools write without setting it), else the DOS code page of the old zips; composed, as
// the archive library composes the names it decodes itself.
QString entryNameFromBytes(QByteArrayView bytes);

// The name as a message shows it: each character that no name can hold and no message shows (a
// control character) as its bytes, "\x01".
QString shownEntryName(const QString& name);

} // namespace tavrin
