#pragma once

class QString;

namespace tavrin {

struct Holding;

// Points WorkFolder, both file lists and both path labels at the folder just opened. A folder
// the lists cannot show is reported, and everything stays on the folder they still show.
void FollowFolderChange(Holding& holding, const QString& folderText);

} // namespace tavrin
