#pragma once

class QString;

namespace tavrin {

struct Holding;

// Points both file lists and both folder labels at WorkFolder. A folder the lists cannot show
// is reported, and WorkFolder and the labels go back to the folder the lists still show, so
// that files assembled or added from then on come from there. False when that happened.
bool PointListsAtWorkFolder(Holding& holding);

// The folder list opened another folder: WorkFolder, both file lists and both labels follow it.
// A folder whose path cannot be stored is refused with a message, and they stay as they were.
void FollowFolderChange(Holding& holding, const QString& folderText);

} // namespace tavrin
