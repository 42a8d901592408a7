/*
 * Finds the files of the update folder that would win over a campaign's own, and tells the player
 * about them once. filesShadowingCampaign compares names only, first those the slots install into
 * the game folder, then those in the campaign's scenario and map folders. TellShadowingFiles shows
 * the result unless the note file already holds the hash of the same title and files.
 */
#include "UpdateOverlay.h"

#include "CampaignFolder.h"
#include "TargetName.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tavrin {

namespace {

const QStringList& loaderNames()
{
    static const QStringList names = {
        QStringLiteral("winmm.dll"),   QStringLiteral("dinput8.dll"),  QStringLiteral("dinput.dll"),
        QStringLiteral("version.dll"), QStringLiteral("dsound.dll"),   QStringLiteral("d3d9.dll"),
        QStringLiteral("winhttp.dll"), QStringLiteral("xinput1_3.dll")};
    return names;
}

// Goes by file name alone, in any case; one match is enough.
bool hasLoader(const QString& gameFolder)
{
    const CaseInsensitiveEntries entries = CaseInsensitiveEntries::of(gameFolder);
    for (const QString& name : loaderNames()) {
        if (!entries.find(name).isEmpty())
            return true;
    }
    return false;
}

// The names the overlay would shadow in one of its folders: the given names found there.
void addShadowed(QStringList& shadowed, const QString& overlayFolder, const QString& shownFolder,
                 const QStringList& names)
{
    // The folder's entries are gathered once for all the names. The spelling found there is what
    // gets listed, and a name given twice is listed once.
    const CaseInsensitiveEntries entries = CaseInsensitiveEntries::of(overlayFolder);
    for (const QString& name : names) {
        const QString there = entries.find(name);
        if (!there.isEmpty() && !shadowed.contains(shownFolder + there))
            shadowed.append(shownFolder + there);
    }
}

QString toldFile(const Holding& holding)
{
    return toFileSystemPath(joinPath(holding.GameFolder, ownNames::overlayTold()));
}

// One line per campaign told: the hash of its title and of the files named.
QByteArray toldLine(const QString& title, const QStringList& shadowed)
{
    // The hash covers the title and the list, so a campaign is told again when its shadowing files
    // change. Hex digits contain no line break, which keeps each entry on one line of the note.
    return QCryptographicHash::hash(
               (title + QLatin1Char('\n') + shadowed.join(QLatin1Char('\n'))).toUtf8(),
               QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

QStringList filesShadowingCampaign(const Holding& holding, SlotIndex nameSlot)
{
    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString update = existingSpelling(holding.GameFolder, QStringLiteral("update"));
    const QString overlay = gameFolder + QLatin1Char('/') + update;
    // Both are needed: without a loader the folder has no effect on the game.
    if (!QFileInfo(overlay).isDir() || !hasLoader(gameFolder))
        return {};
    const QString shown = QFileInfo(overlay).fileName() + QLatin1Char('\\');
    QStringList installed;
    for (const SlotIndex j : fileSlotsOf(nameSlot)) {
        const QString target = targetName(holding.Slots(j));
        // Empty slots and targets that may not be written are passed over. The leading backslash
        // is dropped to compare bare names: "\Equip97.txt" becomes "Equip97.txt".
        if (!holding.Slots(j).isEmpty() && isAllowedTarget(target))
            installed.append(target.mid(1));
    }
    QStringList shadowed;
    addShadowed(shadowed, overlay, shown, installed);
    const QString campaign = campaignFolderOf(holding, nameSlot);
    for (const QString& set : {ownNames::scenarioFolder(), ownNames::mapFolder()}) {
        // A campaign without a folder has no sets of its own, so only the slots' files count.
        if (campaign.isEmpty())
            break;
        const QStringList names =
            QDir(toFileSystemPath(joinExisting(campaign, set))).entryList(QDir::Files);
        // The subfolder is looked up in its spelling on disk, which matters where the file system
        // tells case apart.
        const QString overlaySet =
            overlay + QLatin1Char('/') + existingSpelling(toPathText(overlay), set);
        addShadowed(shadowed, overlaySet,
                    shown + QFileInfo(overlaySet).fileName() + QLatin1Char('\\'), names);
    }
    return shadowed;
}

void TellShadowingFiles(Holding& holding, SlotIndex nameSlot)
{
    const QStringList shadowed = filesShadowingCampaign(holding, nameSlot);
    if (shadowed.isEmpty())
        return;
    const QByteArray line = toldLine(holding.Slots(nameSlot), shadowed);
    QFile told(toldFile(holding));
    QByteArray known;
    // A note that cannot be opened counts as empty, so the message is shown.
    if (told.open(QIODevice::ReadOnly))
        known = told.read(1024 * 1024);
    // Closed before the note is replaced below, since Windows does not readily replace an open
    // file.
    told.close();
    if (known.split('\n').contains(line))
        return;
    // Shown before it is noted: if the note cannot be saved, the next start tells it again.
    holding.services.messages.show(Texts::overlayShadowsCampaign(shadowed.join(QLatin1Char('\n'))));
    QSaveFile save(toldFile(holding));
    if (save.open(QIODevice::WriteOnly)) {
        // The earlier lines are written back with the new one, as the save replaces the whole
        // file. The old note stays in place until the commit succeeds.
        save.write(known + line + '\n');
        save.commit();
    }
}

} // namespace tavrin
