/*
 * Brings a download's scenario files and map files together, each set directly in its own top
 * folder of the staged download. gatherSets first lets planMoves work out the moves for both sets,
 * so a clash of names is returned as a message before anything has moved. Then it renames the
 * files one by one and keeps staged.files and staged.hashes in step with the disk. An empty return
 * means success.
 */
#include "ScenarioSet.h"

#include "holding/Texts.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/OwnFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

namespace {

QString nameOf(const QString& file)
{
    return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
}

// The top folder of that name as the download spells it, or the name as given.
QString topFolderSpelling(const StagedFiles& staged, const QString& name)
{
    // When the download has "Scenario", the targets use that spelling, and the prefix tests on
    // paths, which heed case, match the files already there.
    const QString found =
        CaseInsensitiveEntries(
            QDir(staged.root)
                .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
            .find(name);
    return found.isEmpty() ? name : found;
}

struct Move
{
    QString from;
    QString to;
};

// The moves that bring the files into the folder; false, with the clashing files, when two of
// one name hold other bytes.
bool planMoves(const StagedFiles& staged, const QStringList& set, const QString& folder,
               QList<Move>& moves, QStringList& clashes)
{
    QHash<QString, QString> byName; // the target in lower case, the file that goes there
    for (const QString& file : staged.files) {
        // Already in the folder: it stays, and takes its name.
        if (file.startsWith(folder + QLatin1Char('/')) &&
            !file.mid(folder.size() + 1).contains(QLatin1Char('/')))
            byName.insert(file.toLower(), file);
    }
    for (const QString& file : set) {
        const QString target = folder + QLatin1Char('/') + nameOf(file);
        const QString key = target.toLower();
        const auto there = byName.constFind(key);
        // The first file to claim a name gets it. If "a/X.scn" is planned and "b/x.scn" follows,
        // equal hashes leave the second where it is, and different ones report both as a clash.
        if (there == byName.constEnd()) {
            byName.insert(key, file);
            moves.append({file, target});
        } else if (*there != file && staged.hashes.value(*there) != staged.hashes.value(file)) {
            for (const QString& clash : {*there, file}) {
                if (!clashes.contains(clash))
                    clashes.append(clash);
            }
        }
    }
    return clashes.isEmpty();
}

} // namespace

QString gatherSets(StagedFiles& staged, const QStringList& scenarioSet, const QStringList& mapSet,
                   const QString& downloadName, qsizetype& inSets)
{
    inSets = 0;
    const QString scenarioFolder = topFolderSpelling(staged, ownNames::scenarioFolder());
    const QString mapFolder = topFolderSpelling(staged, ownNames::mapFolder());
    QList<Move> moves;
    QStringList clashes;
    // The results are not tested one by one, since `clashes` gathers from both calls and the
    // message can then name the clashes of both sets at once.
    planMoves(staged, scenarioSet, scenarioFolder, moves, clashes);
    planMoves(staged, mapSet, mapFolder, moves, clashes);
    if (!clashes.isEmpty()) {
        for (QString& clash : clashes)
            clash = QDir::toNativeSeparators(clash);
        return Texts::downloadScenarioNamesClash(downloadName, clashes.join(QLatin1Char('\n')));
    }
    for (const Move& move : std::as_const(moves)) {
        const QString to = staged.root + QLatin1Char('/') + move.to;
        if (!QDir().mkpath(QFileInfo(to).path()) ||
            !QDir().rename(staged.root + QLatin1Char('/') + move.from, to))
            return Texts::downloadNotWritten(QDir::toNativeSeparators(to),
                                             QStringLiteral("it could not be moved there"));
        // Replaced in place, so the order of the list stays. Each file of a set must therefore be
        // in staged.files.
        staged.files[staged.files.indexOf(move.from)] = move.to;
        staged.hashes.insert(move.to, staged.hashes.take(move.from));
    }
    for (const QString& folder : {scenarioFolder, mapFolder}) {
        // Counts every file directly in the two folders, also those that were there before; one in
        // a subfolder, such as "SCENARIO/old/a.scn", does not count.
        for (const QString& file : std::as_const(staged.files)) {
            if (file.startsWith(folder + QLatin1Char('/')) &&
                !file.mid(folder.size() + 1).contains(QLatin1Char('/')))
                ++inSets;
        }
    }
    return {};
}

} // namespace tavrin
