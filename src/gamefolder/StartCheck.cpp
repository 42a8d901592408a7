/*
 * Checks before a start whether the game will find what a record's campaign names, and puts the
 * gaps to the player. ConfirmStartOfRecord drives the rest: reportOnRecord works out the folders
 * and the equipment file and hands them to campaignReport, then missingForStart picks the gaps
 * that count and words them. Nothing is kept between calls, so each check sees the slots as they
 * are then.
 */
#include "StartCheck.h"

#include "CampaignFolder.h"
#include "GameProgram.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

namespace tavrin {

namespace {

// Gives the whole text of the first file slot whose name part matches, folder included, or an
// empty string when none does.
QString equipmentFileOf(const Holding& holding, SlotIndex nameSlot)
{
    for (const SlotIndex j : fileSlotsOf(nameSlot)) {
        const QString& slot = holding.Slots(j);
        if (fileNamePart(slot).compare(QLatin1String("Equip97.eqp"), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return {};
}

QString missingLine(const MissingFile& file)
{
    QString line;
    switch (file.kind) {
    case MissingFile::Kind::Campaign:
        line = file.name.isEmpty() ? QStringLiteral("its campaign file (.cam)")
                                   : QStringLiteral("its campaign file ") + file.name;
        break;
    case MissingFile::Kind::Scenario:
        line = QStringLiteral("the scenario ") + file.name;
        break;
    case MissingFile::Kind::Text:
        line = QStringLiteral("the text ") + file.name;
        break;
    case MissingFile::Kind::Map:
        line = QStringLiteral("the map ") + file.name;
        break;
    case MissingFile::Kind::MapPicture:
        line = QStringLiteral("the pictures of map ") + file.name + QStringLiteral(" in MAP");
        break;
    case MissingFile::Kind::Equipment:
        line = QStringLiteral("its equipment file ") + file.name;
        break;
    }
    return file.unreadable ? line + QStringLiteral(" (there, but it cannot be read)") : line;
}

} // namespace

CampaignReport reportOnRecord(const Holding& holding, SlotIndex nameSlot)
{
    const QString campaignFolder = campaignFolderOf(holding, nameSlot);
    // Without a campaign folder the set stays empty: joining the folder name to an empty path
    // would not name a place in the campaign.
    const QString scenarioSet = campaignFolder.isEmpty()
                                    ? QString()
                                    : joinExisting(campaignFolder, ownNames::scenarioFolder());
    QStringList mapFolders{joinExisting(holding.GameFolder, ownNames::mapFolder())};
    if (!campaignFolder.isEmpty())
        mapFolders.append(joinExisting(campaignFolder, ownNames::mapFolder()));
    return campaignReport(scenarioSet, joinExisting(holding.GameFolder, ownNames::scenarioFolder()),
                          mapFolders, equipmentFileOf(holding, nameSlot));
}

QStringList missingForStart(const Holding& holding, const CampaignReport& report)
{
    // What the campaign's own files name and the game will look for: a file that is there but
    // does not fit its layout is not taken to say anything, and a set without a campaign file
    // names nothing.
    QStringList lines;
    // A missing campaign or equipment file adds no line here, so neither alone makes the start
    // ask.
    for (const MissingFile& file : report.missing) {
        if (!file.unreadable && file.kind != MissingFile::Kind::Campaign &&
            file.kind != MissingFile::Kind::Equipment)
            lines.append(missingLine(file));
    }
    // Without a unit count there is nothing to measure the programs against.
    if (report.units) {
        const QStringList present = gameProgramsIn(holding.GameFolder);
        const bool held = std::any_of(present.cbegin(), present.cend(), [&](const QString& name) {
            return report.programs.contains(name, Qt::CaseInsensitive);
        });
        // One capable program in the folder is enough, and a folder with no known program adds no
        // line. With A present and B and C able to hold the units, the line ends in "(B or C)";
        // with an empty list it ends in "(none can)".
        if (!present.isEmpty() && !held)
            lines.append(QStringLiteral("a program of the game that can hold its %1 units (%2)")
                             .arg(*report.units)
                             .arg(report.programs.isEmpty()
                                      ? QStringLiteral("none can")
                                      : report.programs.join(QStringLiteral(" or "))));
    }
    return lines;
}

bool ConfirmStartOfRecord(Holding& holding, SlotIndex nameSlot)
{
    const QStringList missing = missingForStart(holding, reportOnRecord(holding, nameSlot));
    // With no gaps the player sees no question.
    if (missing.isEmpty())
        return true;
    return holding.services.messages.ask(Texts::campaignMissesFiles(missing), Texts::startAnyway(),
                                         Texts::cancelStart());
}

} // namespace tavrin
