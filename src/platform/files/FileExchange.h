#pragma once

#include <QString>

#include <functional>

namespace tavrin {

enum class Exchange {
    Exchanged,      // target holds the new file; what it held is now at displaced
    Placed,         // there was no target: the new file took its name
    TargetAppeared, // another program's file took target's name first: the new file was not
                    // put in place; what target held before may be at displaced
    Failed          // the new file was not put in place; what target held may be at displaced
};

// Puts newFile in target's place and what target held under a name beside it (displaced), so
// that nothing another program put at target in the meantime is lost. In one step where the
// file system swaps two names; elsewhere (FAT, exFAT, most FUSE file systems, and Windows) in
// two moves: target aside first, then the new file in, neither replacing a file. newFile lies
// in target's folder.
Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced);

// Where an exchange stopped half-way (between its two moves, which leaves no target): puts the
// file that was moved aside back at target, the newest such file where there are several.
// Whether it put one back.
bool putBackHalfExchanged(const QString& target);

// For tests: the one-step swap refused as FAT refuses it, and a step run just before target is
// moved aside, where another program's edit would land unseen.
struct ExchangeTestHooks
{
    bool refuseOneStepSwap = false;
    std::function<void()> beforeMoveAside;
};
void setExchangeTestHooks(ExchangeTestHooks hooks);

} // namespace tavrin
