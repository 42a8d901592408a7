#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavrin::test {

// One entry of an archive a test builds. Names are bytes, as the archive stores them.
struct ArchiveItem
{
    enum class Kind { File, Folder, SymbolicLink, HardLink, Device };

    QByteArray name;
    QByteArray content; // for a link: its target
    Kind kind = Kind::File;
};

// Writes an archive with the archive library: "zip", "7zip" or "pax" (a tar, which holds hard
// links and devices). With a passphrase, a zip's entries are encrypted. False on failure.
bool writeArchive(const QString& path, const char* format, const QList<ArchiveItem>& items,
                  const char* passphrase = nullptr);

// A zip written byte by byte, its entries stored: names go in exactly as given, with the UTF-8
// flag or without it, whatever the system the test runs on would make of them.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& entries, bool utf8Names);

// A RAR archive (the format's version 4) written byte by byte, its entries stored: files, and
// folders where a name ends in a slash. Names go in as given, in the header's plain name field.
QByteArray storedRar(const QList<QPair<QByteArray, QByteArray>>& entries);

} // namespace tavrin::test
