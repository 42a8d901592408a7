#pragma once

class QString;

namespace tavrin {

struct Holding;

// Makes a shortcut that runs the program with --start=TITLE in the game folder, and says in one
// message where it was made or why it could not be. The list file is not touched.
void CreateCampaignShortcut(Holding& holding, const QString& title, const QString& program);

} // namespace tavrin
