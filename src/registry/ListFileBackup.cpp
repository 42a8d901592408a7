#include "ListFileBackup.h"

#include "ListFilePath.h"
#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/Texts.h"
#include "platform/files/CrashCopy.h"
#include "platform/files/FileExchange.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tavrin {

namespace {

// The list file's bytes as they are now; none when it cannot be read.
std::optional<QByteArray> listFileBytes(const Holding& holding)
{
    if (!isRegularFile(listFilePath(holding)))
        return std::nullopt;
    QFile file(toFileSystemPath(listFilePath(holding)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeNewFile(const QString& pathText, const QByteArray& bytes)
{
    WholeFileOptions newFileOnly = WholeFileOptions::refusingLinks();
    newFileOnly.newFileOnly = true;
    ErrorState error;
    WholeFileWriter writer(error);
    return writer.open(toFileSystemPath(pathText), newFileOnly) && writer.write(bytes) &&
           writer.commit();
}

// Writes the bytes to a name no file has, made only if it does not exist: when another program
// takes the chosen name first, the next free one is used. The name used, or empty; tried is the
// last name tried.
QString keepAside(const Holding& holding, const QString& firstChoice, const QByteArray& bytes,
                  QString& tried)
{
    tried = firstChoice;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString backup = joinPath(holding.GameFolder, tried);
        if (writeNewFile(backup, bytes))
            return tried;
        if (!pathExists(backup))
            return {}; // failed for another reason than a name taken
        tried = chooseBackupName(holding.GameFolder);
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
    QString tried = condition.backupName;
    const std::optional<QByteArray> bytes = listFileBytes(holding);
    const QString kept =
        bytes ? keepAside(holding, condition.backupName, *bytes, tried) : QString();
    if (kept.isEmpty()) {
        holding.services.messages.show(Texts::listFileBackupFailed(tried));
        return false;
    }
    // The start told the user where the copy would go.
    if (kept != condition.backupName)
        holding.services.messages.show(
            Texts::damagedListFileKeptElsewhere(kept, condition.backupName));
    condition.backupName = kept;
    condition.backupKept = true;
    return true;
}

bool KeepListFileChangedOutside(Holding& holding)
{
    ListFileCondition& condition = holding.listFile;
    const QString listFile = listFilePath(holding);
    // A file that bears the stamp it had when it was last read or written is taken as that file
    // here without reading it: the save's writer compares its bytes as it replaces it, and keeps
    // another program's version it finds (WholeFileWriter).
    const QString fileSystemPath = toFileSystemPath(listFile);
    if (!condition.changeNotKept && (holding.file.bearsStampOf(condition.known, listFile) ||
                                     stillMatches(condition.known, fileSystemPath)))
        return true;
    if (!isRegularFile(listFile)) {
        // Removed, or something that is no file: the save itself says so.
        condition.known = {};
        condition.changeNotKept = false;
        return true;
    }
    const QString firstChoice = chooseBackupName(holding.GameFolder);
    QString tried = firstChoice;
    const std::optional<QByteArray> bytes = listFileBytes(holding);
    const QString kept = bytes ? keepAside(holding, firstChoice, *bytes, tried) : QString();
    if (kept.isEmpty()) {
        holding.services.messages.show(Texts::listFileChangedNotKept(tried));
        condition.changeNotKept = true;
        return false;
    }
    holding.services.messages.show(Texts::listFileChangedOutside(kept));
    // The save replaces just the version now kept, and no other.
    condition.known = fingerprintOf(toFileSystemPath(listFile), *bytes);
    condition.changeNotKept = false;
    // What a damaged file's copy would keep is gone; the file now on disk is in the backup.
    condition.backupKept = true;
    return true;
}

} // namespace tavrin

namespace tavrin {

void KeepOtherProgramsVersionAsBackup(Holding& holding)
{
    const QString displaced = holding.file.displacedVersion();
    if (displaced.isEmpty())
        return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = chooseBackupName(holding.GameFolder);
        // A rename never replaces a file that took the name first.
        if (QFile::rename(displaced, toFileSystemPath(joinPath(holding.GameFolder, name)))) {
            holding.services.messages.show(Texts::listFileChangedOutside(name));
            return;
        }
        if (!QFileInfo::exists(displaced))
            return;
    }
    holding.services.messages.show(Texts::listFileChangedOutside(QFileInfo(displaced).fileName()));
}

void RestoreUnfinishedSave(Holding& holding)
{
    const QString listFile = toFileSystemPath(listFilePath(holding));
    if (putBackHalfExchanged(listFile)) {
        holding.services.messages.show(Texts::listFileRestoredAfterCrash());
        return;
    }
    const QString dataFolder = QDir::toNativeSeparators(crashCopyFolder());
    const UnfinishedWrite outcome = restoreUnfinishedWrite(listFile);
    switch (outcome) {
    case UnfinishedWrite::None:
        return;
    case UnfinishedWrite::PutBack:
        holding.services.messages.show(Texts::listFileRestoredAfterCrash());
        return;
    case UnfinishedWrite::NotPutBack:
        holding.services.messages.show(Texts::listFileNotRestoredAfterCrash(dataFolder));
        return;
    case UnfinishedWrite::ChangedSince:
    case UnfinishedWrite::CopyNotWhole:
        break;
    }
    const auto keptAs = [outcome](const QString& name) {
        return outcome == UnfinishedWrite::CopyNotWhole ? Texts::listFileCrashCopyNotWhole(name)
                                                        : Texts::listFileChangedSinceCrash(name);
    };
    // Beside the list file, under a name no file has, where the game folder takes a new file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = chooseBackupName(holding.GameFolder);
        const QString backup = joinPath(holding.GameFolder, name);
        if (moveUnfinishedCopy(listFile, toFileSystemPath(backup))) {
            holding.services.messages.show(keptAs(name));
            return;
        }
        if (!pathExists(backup))
            break;
    }
    const QString aside = setUnfinishedCopyAside(listFile);
    holding.services.messages.show(aside.isEmpty()
                                       ? Texts::listFileNotRestoredAfterCrash(dataFolder)
                                       : keptAs(QDir::toNativeSeparators(aside)));
}

} // namespace tavrin
