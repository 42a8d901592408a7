#include "StockUpgrade.h"

#include "holding/Holding.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "platform/files/NoteLines.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tavrin {

namespace {

// A note larger than this was not written by Tavrin, which notes one line per answer.
constexpr qint64 largestNote = 1 << 20;

const QByteArray keepWord = QByteArrayLiteral("keep");
const QByteArray putBackWord = QByteArrayLiteral("back");

// The hash in 16 hexadecimal digits, the size and the name in lower case, apart by a space:
// also the start of the answer's line in the note.
QByteArray keyOf(const QString& fileName, const FileFingerprint& bytes)
{
    return QByteArray::number(bytes.contentHash, 16).rightJustified(16, '0') + ' ' +
           QByteArray::number(bytes.size) + ' ' + fileName.toLower().toUtf8();
}

std::optional<FileFingerprint> fingerprintOfFile(const QString& fileSystemPath)
{
    const qint64 size = QFileInfo(fileSystemPath).size();
    const std::optional<quint64> hash = contentHashOfFile(fileSystemPath, size);
    if (!hash)
        return std::nullopt;
    return FileFingerprint{true, size, *hash};
}

} // namespace

StockUpgradeAnswers::StockUpgradeAnswers(const QString& gameFolder)
    : m_path(toFileSystemPath(joinPath(gameFolder, ownNames::stockAnswers())))
{}

void StockUpgradeAnswers::readWhenFirstAsked()
{
    if (m_read)
        return;
    m_read = true;
    // Each line is the answer's word and the key; one that does not read so is passed over.
    for (const QByteArray& line : noteLines(m_path, largestNote)) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = line.left(space);
        const QByteArray key = line.mid(space + 1);
        if (space < 0 || key.count(' ') < 2 || key.indexOf(' ') != 16)
            continue;
        if (word == keepWord)
            m_answers.insert(key, Answer::KeepAsStock);
        else if (word == putBackWord)
            m_answers.insert(key, Answer::PutStockBack);
    }
}

StockUpgradeAnswers::Answer StockUpgradeAnswers::answerFor(const QString& fileName,
                                                           const FileFingerprint& bytes)
{
    readWhenFirstAsked();
    return m_answers.value(keyOf(fileName, bytes), Answer::NotGiven);
}

void StockUpgradeAnswers::remember(ErrorState& error, const QString& fileName,
                                   const FileFingerprint& bytes, Answer answer)
{
    readWhenFirstAsked();
    m_answers.insert(keyOf(fileName, bytes), answer);
    QList<QByteArray> keys = m_answers.keys();
    std::sort(keys.begin(), keys.end());
    QByteArray text;
    for (const QByteArray& key : keys) {
        const Answer given = m_answers.value(key);
        if (given != Answer::NotGiven)
            text += (given == Answer::KeepAsStock ? keepWord : putBackWord) + ' ' + key + "\r\n";
    }
    WholeFileWriter writer(error);
    if (writer.open(m_path, WholeFileOptions::refusingLinks()) && writer.write(text))
        writer.commit();
}

bool keepsAsNewStock(Holding& holding, StockUpgradeAnswers& answers, const QString& gameFileText)
{
    const std::optional<FileFingerprint> bytes = fingerprintOfFile(toFileSystemPath(gameFileText));
    if (!bytes)
        return false;
    const QString name = fileNamePart(gameFileText);
    using Answer = StockUpgradeAnswers::Answer;
    const Answer remembered = answers.answerFor(name, *bytes);
    if (remembered != Answer::NotGiven)
        return remembered == Answer::KeepAsStock;
    const bool keep =
        holding.services.messages.ask(Texts::stockFileUpgraded(QLatin1Char('\\') + name),
                                      Texts::keepAsStock(), Texts::putStockBack());
    // Not written, the answer still holds for this start, and the next one asks again: no file
    // has moved for it yet.
    ErrorState noteError;
    answers.remember(noteError, name, *bytes, keep ? Answer::KeepAsStock : Answer::PutStockBack);
    return keep;
}

} // namespace tavrin
