#include "ReplacedFiles.h"

#include "StockSet.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/ErrorState.h"
#include "platform/ExistingSpelling.h"
#include "platform/FileCopy.h"
#include "platform/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

QByteArray contentOf(const QString& pathText)
{
    QFile file(toFileSystemPath(pathText));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Whether a regular file holds exactly these bytes; its size is asked first, so that most
// files are never read.
bool holds(const QString& pathText, const QByteArray& content)
{
    if (!isRegularFile(pathText))
        return false;
    if (QFileInfo(toFileSystemPath(pathText)).size() != content.size())
        return false;
    return contentOf(pathText) == content;
}

// Whether the content is the file's, or a copy of it that a crash cut short.
bool holdsOrBegins(const QString& pathText, const QByteArray& content)
{
    if (!isRegularFile(pathText))
        return false;
    if (QFileInfo(toFileSystemPath(pathText)).size() < content.size())
        return false;
    return contentOf(pathText).startsWith(content);
}

// "Misc.txt" modified on 22 December 2026 is kept as "Misc 2026-12-22.txt"; another version
// of that day as "Misc 2026-12-22 (2).txt".
QString keptName(const QFileInfo& file, int number)
{
    QString name = file.completeBaseName() + QLatin1Char(' ') +
                   file.lastModified().date().toString(Qt::ISODate);
    if (number > 1)
        name += QStringLiteral(" (%1)").arg(number);
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return name;
}

} // namespace

ReplacedFiles::ReplacedFiles(Holding& holding) : m_holding(holding) {}

const QStringList& ReplacedFiles::campaignFilesNamed(const QString& fileName)
{
    if (!m_indexed) {
        m_indexed = true;
        const SlotIndex lastRegistered = m_holding.SlotCount - slotsPerRecord;
        for (const SlotIndex k : nameSlotsUpTo(lastRegistered)) {
            for (const SlotIndex j : fileSlotsOf(k)) {
                const QString& slot = m_holding.Slots(j);
                if (slot.isEmpty())
                    continue;
                QStringList& files = m_campaignFiles[fileNamePart(slot).toLower()];
                if (!files.contains(slot))
                    files.append(slot);
            }
        }
    }
    static const QStringList none;
    const auto found = m_campaignFiles.constFind(fileName.toLower());
    return found == m_campaignFiles.constEnd() ? none : *found;
}

bool ReplacedFiles::isKnown(const QString& gameFileText, const QByteArray& content,
                            const QString& sourceText)
{
    if (holdsOrBegins(sourceText, content))
        return true; // the copy changes nothing, or completes one cut short
    const QString name = fileNamePart(gameFileText);
    if (holdsOrBegins(stockSourceText(m_holding.GameFolder, name), content))
        return true;
    for (const QString& campaignFile : campaignFilesNamed(name)) {
        if (holdsOrBegins(campaignFile, content))
            return true;
    }
    return false;
}

bool ReplacedFiles::keepBeforeReplacing(const QString& gameFileText, const QString& sourceText)
{
    // Only a regular file is overwritten: the copy refuses links and anything else, and
    // without a source it does not happen at all.
    if (!isRegularFile(sourceText) || isLink(gameFileText) || !isRegularFile(gameFileText))
        return true;
    const QByteArray content = contentOf(gameFileText);
    if (isKnown(gameFileText, content, sourceText))
        return true;

    const QString target = QLatin1Char('\\') + fileNamePart(gameFileText);
    const QString folder =
        joinExisting(stockFolderText(m_holding.GameFolder), QStringLiteral("Replaced"));
    ErrorState error;
    if (isLink(folder) || !QDir().mkpath(toFileSystemPath(folder))) {
        m_told.append(
            Texts::gameFileNotKept(target, folder, QStringLiteral("the folder could not be made")));
        return false;
    }
    const QFileInfo file(toFileSystemPath(gameFileText));
    for (int number = 1;; ++number) {
        const QString copy = joinPath(folder, keptName(file, number));
        if (holds(copy, content)) {
            m_told.append(Texts::gameFileKept(target, copy));
            return true; // kept at an earlier start
        }
        if (pathExists(copy))
            continue;
        WholeFileOptions options = WholeFileOptions::refusingLinks();
        options.newFileOnly = true;
        copyFile(error, gameFileText, copy, options);
        if (error.isSet()) {
            m_told.append(Texts::gameFileNotKept(target, copy, error.description()));
            return false;
        }
        m_told.append(Texts::gameFileKept(target, copy));
        return true;
    }
}

void ReplacedFiles::tell()
{
    if (!m_told.isEmpty())
        m_holding.services.messages.show(m_told.join(QLatin1Char(' ')));
    m_told.clear();
}

} // namespace tavrin
