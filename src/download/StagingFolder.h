#pragma once

#include <QString>

namespace tavrin {

// A folder in the game folder into which a download is unpacked before anything of it is put
// in place. Its name starts with ownNames::stagingPrefix() and it holds ownNames::stagingMarker(),
// written into it first: only a folder with both, and no link, is ever removed as one.
class StagingFolder
{
public:
    // Makes a new one in the game folder (a file system path). False when none could be made:
    // errorString() says why.
    bool make(const QString& gameFolder);

    const QString& path() const { return m_path; }
    QString name() const;
    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};

// Whether the folder is one Tavrin made to unpack a download: named so, marked, and no link.
bool isStagingFolder(const QString& fileSystemPath);

// Removes the folder with everything in it, only when isStagingFolder says it is one. False when
// it is not, or was not removed whole.
bool removeStagingFolder(const QString& fileSystemPath);

// Removes the staging folders an earlier run left in the game folder; anything else of that name
// stays.
void removeLeftStaging(const QString& gameFolder);

} // namespace tavrin
