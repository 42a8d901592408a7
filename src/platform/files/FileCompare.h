#pragma once

#include "platform/files/FileFingerprint.h"

#include <QString>

namespace tavrin {

// How a file's bytes stand to another file's.
enum class Likeness {
    Same,    // the same bytes
    Begins,  // the file holds the other's first bytes, and fewer of them
    Differs, // neither, or one of them is no regular file that can be read
};

struct Comparison
{
    Likeness likeness = Likeness::Differs;
    // Where the two are the same: the size and ContentHash of those bytes.
    FileFingerprint same;
};

// Compares the file with the other (file-system paths), reading both in blocks side by side and
// stopping at the first block that differs: the sizes are asked first, so that most files are
// never read, and no more than two blocks are held, however large the files.
Comparison compareFiles(const QString& fileSystemPath, const QString& otherFileSystemPath);

} // namespace tavrin
