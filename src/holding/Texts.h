#pragma once

#include <QString>

// Every text the program shows, in one place.
namespace tavrin::Texts {

inline QString listFileNotFound(const QString& gameFolder)
{
    return QStringLiteral("The file \\Tavrin.txt was not found, is the path ") + gameFolder +
           QStringLiteral(" correct?");
}

inline QString stockSetNotFound(const QString& gameFolder)
{
    return QStringLiteral(
               "Either the SSI folder or one of it's files  was not found, is the path ") +
           gameFolder + QStringLiteral(" correct?");
}

inline QString listFileDamaged(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged. The campaigns it still holds were "
                          "kept, and the file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

inline QString listFileBackupFailed(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged and could not be copied to ") +
           backupName + QStringLiteral(", so it was not saved.");
}

inline QString textCannotBeSaved(const QString& text)
{
    return QStringLiteral("The file \\Tavrin.txt was not saved, it cannot hold the text \"") +
           text + QStringLiteral("\".");
}

inline QString campaignNotFound()
{
    return QStringLiteral("could not find the campaign/scenario listed");
}

} // namespace tavrin::Texts
