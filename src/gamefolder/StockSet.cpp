/*
 * Builds stock paths in two steps, folder then file, each through joinExisting so that both parts
 * follow the existing spelling.
 */
#include "StockSet.h"

#include "platform/ExistingSpelling.h"

namespace tavrin {

QString stockFolderText(const QString& gameFolder)
{
    return joinExisting(gameFolder, QStringLiteral("SSI"));
}

QString stockSourceText(const QString& gameFolder, const QString& fileName)
{
    return joinExisting(stockFolderText(gameFolder), fileName);
}

} // namespace tavrin
