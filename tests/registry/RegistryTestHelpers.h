#pragma once

#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"

namespace tavrin::test {

// A shared state whose game folder is a real temporary folder.
using RegistryFixture = GameFolderRun;

} // namespace tavrin::test
