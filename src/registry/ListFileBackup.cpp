#include "ListFileBackup.h"

#include "ListFilePath.h"
#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/Texts.h"
#include "platform/FileCopy.h"
#include "platform/PathText.h"

namespace tavrin {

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
    const QString listFile = listFilePath(holding);
    if (!pathExists(listFile)) {
        condition.backupKept = true; // nothing left to keep
        return true;
    }
    ErrorState copyError;
    copyFile(copyError, listFile, joinPath(holding.GameFolder, condition.backupName));
    if (copyError.isSet()) {
        holding.services.messages.show(Texts::listFileBackupFailed(condition.backupName));
        return false;
    }
    condition.backupKept = true;
    return true;
}

} // namespace tavrin
