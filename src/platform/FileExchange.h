#pragma once

#include <QString>

namespace tavrin {

enum class Exchange {
    Exchanged,      // target holds the new file; what it held is now at displaced
    Placed,         // there was no target: the new file took its name
    TargetAppeared, // another program's file took target's name first: the new file was not
                    // put in place; what target held before may be at displaced
    Unsupported,    // the file system cannot swap two names: nothing changed
    Failed          // the new file was not put in place; what target held may be at displaced
};

// Puts newFile in target's place, in one step where the file system allows it, and what target
// held under a name beside it (displaced), so that nothing another program put at target in the
// meantime is lost. newFile lies in target's folder.
Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced);

// Renames newFile over target, replacing it.
bool renameOver(const QString& newFile, const QString& target);

// Where an exchange stopped half-way (Windows moves target aside before it moves the new file
// in, so a stop between the two leaves no target): puts the file that was moved aside back at
// target, the newest such file where there are several. Whether it put one back.
bool putBackHalfExchanged(const QString& target);

} // namespace tavrin
