/*
 * Keeps one line per campaign, program and title parted by a tab, below a fixed first line that
 * marks the file as Tavrin's. Lookups read the whole file each time, and nothing is held in memory
 * between calls. Remembering a pick rewrites the file from what was read.
 */
#include "PickedPrograms.h"

#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>

namespace tavrin {

namespace {

// Compared when reading as well as written: with other wording here, files already saved would
// read as empty.
const char firstLine[] = "Tavrin keeps here the game's program picked for each campaign.";
// A line for each campaign; a file larger than this is no file of Tavrin's.
constexpr qint64 largestFile = 4 * 1024 * 1024;

QString fileOf(const QString& gameFolderText)
{
    return toFileSystemPath(joinPath(gameFolderText, ownNames::pickedPrograms()));
}

// Program and title, in the file's order.
QList<QPair<QString, QString>> picks(const QString& gameFolderText)
{
    QFile file(fileOf(gameFolderText));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.constFirst().trimmed() != firstLine)
        return {};
    QList<QPair<QString, QString>> found;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        // The first tab divides, so a title may contain tabs but a program may not. Lines with no
        // program before the tab are skipped.
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            found.append({QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1))});
    }
    return found;
}

} // namespace

QString pickedProgramFor(const QString& gameFolderText, const QString& title)
{
    for (const auto& [program, pickedFor] : picks(gameFolderText)) {
        if (pickedFor == title)
            return program;
    }
    return {};
}

bool rememberPickedProgram(const QString& gameFolderText, const QString& title,
                           const QString& program)
{
    QByteArray bytes = QByteArray(firstLine) + "\r\n";
    bytes += program.toUtf8() + '\t' + title.toUtf8() + "\r\n";
    for (const auto& [other, pickedFor] : picks(gameFolderText)) {
        // Dropping the title's earlier pick keeps one line per title.
        if (pickedFor != title)
            bytes += other.toUtf8() + '\t' + pickedFor.toUtf8() + "\r\n";
    }
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier picks
    // in place.
    QSaveFile file(fileOf(gameFolderText));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace tavrin
