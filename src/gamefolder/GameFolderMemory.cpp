/*
 * Keeps the last game folder in an ini file and offers it at the next start, or searches for game
 * folders when none can be used.
 */
#include "GameFolderMemory.h"

#include "GameProgram.h"
#include "platform/text/PathText.h"

#include <QSettings>

namespace tavrin {

namespace {

const QString folderKey = QStringLiteral("gameFolder");

std::unique_ptr<QSettings> settingsAt(const QString& file)
{
    // A given file replaces the user's own settings file, for reading and writing alike.
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Tavrin"), QStringLiteral("Tavrin"));
}

} // namespace

GameFolderMemory::GameFolderMemory(const QString& settingsFile) : m_settingsFile(settingsFile) {}

QString GameFolderMemory::remembered() const
{
    const QString folder = settingsAt(m_settingsFile)->value(folderKey).toString();
    // A remembered folder in which no game program is found counts as none, though its entry stays
    // in the settings.
    if (folder.isEmpty() || findGameProgram(toPathText(folder)).isEmpty())
        return {};
    return folder;
}

void GameFolderMemory::remember(const QString& folder)
{
    const std::unique_ptr<QSettings> settings = settingsAt(m_settingsFile);
    settings->setValue(folderKey, folder);
    settings->sync();
}

GameFolderOffer offerGameFolders(const GameFolderMemory& memory, const GameSearchPlaces& places)
{
    GameFolderOffer offer{memory.remembered(), {}};
    // The search runs only without a usable remembered folder, so at most one part of the offer is
    // filled.
    if (offer.remembered.isEmpty())
        offer.found = findGameFolders(places);
    return offer;
}

} // namespace tavrin
