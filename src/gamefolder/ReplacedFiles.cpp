#include "ReplacedFiles.h"

#include "StockSet.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/FileCompare.h"
#include "platform/files/FileCopy.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tavrin {

namespace {

// Whether the game file's bytes are the other file's, or a copy of it that a crash cut short.
bool holdsOrBegins(const QString& otherText, const QString& gameFileText)
{
    return compareFiles(toFileSystemPath(gameFileText), toFileSystemPath(otherText)).likeness !=
           Likeness::Differs;
}

// Whether a file slot's text names a file of this name, without regard to case: the text from
// its last backslash on, or all of it without one. Read in place: a start may look at every
// file slot of a million campaigns.
bool namesFile(QAnyStringView slotText, QStringView fileName)
{
    return slotText.visit([fileName](auto text) {
        const qsizetype size = text.size();
        const qsizetype nameSize = fileName.size();
        if (size < nameSize || (size > nameSize && text.at(size - nameSize - 1) != u'\\'))
            return false;
        return QAnyStringView::compare(text.sliced(size - nameSize), fileName,
                                       Qt::CaseInsensitive) == 0;
    });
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

ReplacedFiles::ReplacedFiles(Holding& holding)
    : m_holding(holding), m_installed(holding.GameFolder), m_answers(holding.GameFolder)
{}

bool ReplacedFiles::isACampaignFile(const QString& gameFileText)
{
    // One pass over the registered file slots, stopping at the first file that holds the game
    // file's bytes. Only the size of most is asked; many campaigns share a path, and each path
    // is compared once.
    const QString name = fileNamePart(gameFileText);
    const qint64 gameFileSize = QFileInfo(toFileSystemPath(gameFileText)).size();
    QSet<QString> compared;
    const SlotIndex lastRegistered = m_holding.SlotCount - slotsPerRecord;
    for (const SlotIndex k : nameSlotsUpTo(lastRegistered)) {
        for (const SlotIndex j : fileSlotsOf(k)) {
            const QAnyStringView slot = m_holding.Slots.view(j);
            if (slot.isEmpty() || !namesFile(slot, name))
                continue;
            const QString path = slot.toString();
            const QFileInfo file(toFileSystemPath(path));
            if (!file.isFile() || file.size() < gameFileSize || compared.contains(path))
                continue;
            compared.insert(path);
            if (holdsOrBegins(path, gameFileText))
                return true;
        }
    }
    return false;
}

bool ReplacedFiles::isKnown(const QString& gameFileText)
{
    const QString name = fileNamePart(gameFileText);
    if (holdsOrBegins(stockSourceText(m_holding.GameFolder, name), gameFileText))
        return true;
    const FileFingerprint installed = m_installed.noted(name);
    const QString gameFile = toFileSystemPath(gameFileText);
    if (installed.exists && installed.size == QFileInfo(gameFile).size() &&
        contentHashOfFile(gameFile, installed.size) == installed.contentHash)
        return true;
    return isACampaignFile(gameFileText);
}

std::optional<ReplacedFiles::Verdict>
ReplacedFiles::verdictUnlessPlayers(const QString& gameFileText, const QString& sourceText)
{
    // Only a regular file is overwritten: the copy refuses links and anything else, and
    // without a source it does not happen at all.
    if (!isRegularFile(sourceText) || isLink(gameFileText) || !isRegularFile(gameFileText))
        return Verdict{};
    const Comparison withSource =
        compareFiles(toFileSystemPath(gameFileText), toFileSystemPath(sourceText));
    if (withSource.likeness == Likeness::Same)
        return Verdict{Step::AlreadyInPlace, withSource.same};
    // A copy that completes one cut short, or of a file Tavrin put there.
    if (withSource.likeness == Likeness::Begins || isKnown(gameFileText))
        return Verdict{};
    return std::nullopt;
}

ReplacedFiles::KeptCopy ReplacedFiles::keepCopy(const QString& fileText)
{
    const QString folder =
        joinExisting(stockFolderText(m_holding.GameFolder), QStringLiteral("Replaced"));
    if (isLink(folder) || !QDir().mkpath(toFileSystemPath(folder)))
        return {false, folder, QStringLiteral("the folder could not be made")};
    const QFileInfo file(toFileSystemPath(fileText));
    for (int number = 1;; ++number) {
        const QString copy = joinPath(folder, keptName(file, number));
        if (compareFiles(toFileSystemPath(copy), file.filePath()).likeness == Likeness::Same)
            return {true, copy, {}}; // kept at an earlier start
        if (pathExists(copy))
            continue;
        WholeFileOptions options = WholeFileOptions::refusingLinks();
        options.newFileOnly = true;
        ErrorState error;
        copyFile(error, fileText, copy, options);
        if (error.isSet())
            return {false, copy, error.description()};
        return {true, copy, {}};
    }
}

ReplacedFiles::Verdict ReplacedFiles::keepPlayersFile(const QString& gameFileText)
{
    const QString target = QLatin1Char('\\') + fileNamePart(gameFileText);
    const KeptCopy kept = keepCopy(gameFileText);
    if (!kept.kept) {
        m_told.append(Texts::gameFileNotKept(target, kept.path, kept.reason));
        return {Step::Leave, {}};
    }
    m_told.append(Texts::gameFileKept(target, kept.path));
    return {};
}

ReplacedFiles::Verdict ReplacedFiles::makeNewStock(const QString& gameFileText,
                                                   const QString& sourceText)
{
    const QString target = QLatin1Char('\\') + fileNamePart(gameFileText);
    const KeptCopy kept = keepCopy(sourceText);
    if (!kept.kept) {
        m_told.append(Texts::upgradeNotMadeStock(target, kept.path, kept.reason));
        return {Step::Leave, {}};
    }
    ErrorState error;
    const FileFingerprint stock =
        copyFile(error, gameFileText, sourceText, WholeFileOptions::refusingLinks());
    if (error.isSet()) {
        m_told.append(Texts::upgradeNotMadeStock(target, sourceText, error.description()));
        return {Step::Leave, {}};
    }
    m_told.append(Texts::upgradeMadeStock(target, kept.path));
    return {Step::AlreadyInPlace, stock};
}

ReplacedFiles::Verdict ReplacedFiles::keepBeforeReplacing(const QString& gameFileText,
                                                          const QString& sourceText)
{
    if (const std::optional<Verdict> own = verdictUnlessPlayers(gameFileText, sourceText))
        return *own;
    return keepPlayersFile(gameFileText);
}

ReplacedFiles::Verdict ReplacedFiles::keepBeforeRestoring(const QString& gameFileText,
                                                          const QString& sourceText)
{
    if (const std::optional<Verdict> own = verdictUnlessPlayers(gameFileText, sourceText))
        return *own;
    if (keepsAsNewStock(m_holding, m_answers, gameFileText))
        return makeNewStock(gameFileText, sourceText);
    return keepPlayersFile(gameFileText);
}

void ReplacedFiles::tell()
{
    if (!m_told.isEmpty())
        m_holding.services.messages.show(m_told.join(QLatin1Char(' ')));
    m_told.clear();
}

} // namespace tavrin
