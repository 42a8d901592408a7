#pragma once

#include <QString>

namespace tavrin {

struct Holding;

// A name in the game folder that no file has yet: Tavrin.txt.bak, else Tavrin.txt.bak2, ...
QString chooseBackupName(const QString& gameFolder);

// Before a damaged list file is overwritten, copies it to its backup, once. False, after telling
// the user, when the copy could not be made: the list file must then not be overwritten.
bool KeepDamagedListFile(Holding& holding);

// Before a save, checks that the list file is still the one this program last read. When another
// program changed it, copies that version to a backup and tells the user where; false, after
// telling the user, when it could not be kept: the list file must then not be overwritten.
bool KeepListFileChangedOutside(Holding& holding);

// After a save whose replace found another program's version in the list file's place (and
// kept it aside under a hidden name): gives it a backup's name and tells the user.
void KeepOtherProgramsVersionAsBackup(Holding& holding);

// At start-up, after a save that did not finish: puts back a list file that a swap moved aside
// and stopped before it moved the new one in; after a save in place, puts the list file back as
// it was before that save where the file is still as the save left it, and otherwise leaves the
// file as it is and keeps that copy as a backup. Tells the user either way.
void RestoreUnfinishedSave(Holding& holding);

} // namespace tavrin
