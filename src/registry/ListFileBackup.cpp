#include "ListFileBackup.h"

#include "ListFilePath.h"
#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/Texts.h"
#include "platform/FileCopy.h"
#include "platform/PathText.h"

namespace tavrin {

namespace {

// Copies the list file to a name no file has, made only if it does not exist: when another
// program takes the chosen name first, the next free one is used. The name used, or empty.
QString copyListFileAside(const Holding& holding, const QString& firstChoice)
{
    WholeFileOptions newFileOnly = WholeFileOptions::refusingLinks();
    newFileOnly.newFileOnly = true;
    QString name = firstChoice;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString backup = joinPath(holding.GameFolder, name);
        ErrorState copyError;
        copyFile(copyError, listFilePath(holding), backup, newFileOnly);
        if (!copyError.isSet())
            return name;
        if (!pathExists(backup))
            return {}; // failed for another reason than a name taken
        name = chooseBackupName(holding.GameFolder);
    }
    return {};
}

} // namespace

QString chooseBackupName(const QString& gameFolder)
{
    const QString first = QLatin1String(listFileName) + QStringLiteral(".bak");
    QString candidate = first;
    for (int number = 2; pathExists(joinPath(gameFolder, candidate)); ++number)
        candidate = first + QString::number(number);
    return candidate;
}

bool KeepDamagedListFile(Holding& holding)
{
    ListFileCondition& condition = holding.listFile;
    if (!condition.damaged || condition.backupKept)
        return true;
    if (!pathExists(listFilePath(holding))) {
        condition.backupKept = true; // nothing left to keep
        return true;
    }
    const QString kept = copyListFileAside(holding, condition.backupName);
    if (kept.isEmpty()) {
        holding.services.messages.show(Texts::listFileBackupFailed(condition.backupName));
        return false;
    }
    condition.backupName = kept;
    condition.backupKept = true;
    return true;
}

bool KeepListFileChangedOutside(Holding& holding)
{
    const QString listFile = listFilePath(holding);
    if (stillMatches(holding.listFile.known, toFileSystemPath(listFile)))
        return true;
    if (!isRegularFile(listFile))
        return true; // removed, or something that is no file: the save itself says so
    const QString firstChoice = chooseBackupName(holding.GameFolder);
    const QString kept = copyListFileAside(holding, firstChoice);
    if (kept.isEmpty()) {
        holding.services.messages.show(Texts::listFileChangedNotKept(firstChoice));
        return false;
    }
    holding.services.messages.show(Texts::listFileChangedOutside(kept));
    // What a damaged file's copy would keep is gone; the file now on disk is in the backup.
    holding.listFile.backupKept = true;
    return true;
}

} // namespace tavrin
