#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"

namespace tavrin::test {

// A shared state whose game folder is a real temporary folder.
struct RegistryFixture : HoldingFixture
{
    RegistryFixture() { holding.GameFolder = folder.folderText(); }
    GameFolderFixture folder;
};

} // namespace tavrin::test
