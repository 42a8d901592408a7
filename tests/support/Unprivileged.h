#pragma once

#include <QString>

#include <functional>

namespace tavrin::test {

// Runs a check as a user without special rights: directly when this process has none; as
// root, in a child process that has dropped to the user "nobody" (root may write read-only
// files). Returns what the check returned. Folders the check uses must be open to every user.
bool runUnprivileged(const std::function<bool()>& check);

// Read, write and enter rights on a file or folder for every user, so that the unprivileged
// check can reach what the test made.
void openToEveryone(const QString& path);

// True when this process may write files that are read-only for their owner.
bool runsAsRoot();

} // namespace tavrin::test
