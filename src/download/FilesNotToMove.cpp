/*
 * Answers, for a file in the game's folder, whether it belongs to the game or the player and
 * whether the list file names it. The constructor does all the reading: hashes of the stock
 * folder's files, paths that the game's own campaigns or the placed set note name, and paths in
 * the list file. The two queries then only look in those sets, so they tell of the folder as it
 * was when the object was built. Every path goes through comparable(), both when it is stored and
 * when it is looked up.
 */
#include "FilesNotToMove.h"

#include "NamedFiles.h"
#include "gamefolder/PlacedSetNote.h"
#include "gamefolder/StockSet.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

// A list file larger than this is no list of campaigns a player keeps; its items are not read.
constexpr qint64 largestListFileRead = qint64(256) << 20;

// Brings different spellings of one path together: "C:/Game/MAP/../MAP/A.bmp" and
// "c:/game/map/a.bmp" compare equal. The file system is not asked, so the path need not exist.
QString comparable(const QString& fileSystemPath)
{
    return QDir::cleanPath(fileSystemPath).toLower();
}

// Hashes rather than names are kept, so a stock file is known by its contents under any name.
// Files whose hash cannot be had are skipped.
QSet<quint64> digestsBelow(const QString& folder)
{
    QSet<quint64> digests;
    if (folder.isEmpty() || isLinkEntry(folder))
        return digests;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (const std::optional<quint64> digest = contentHashOfUnlinkedFile(it.next()))
            digests.insert(*digest);
    }
    return digests;
}

bool isCampaignOrScenarioFile(const QString& name)
{
    return name.endsWith(QLatin1String(".cam"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".scn"), Qt::CaseInsensitive);
}

// The files of the game's SCENARIO that its campaign and scenario files name, where no note
// names the naming file, with those naming files themselves.
QStringList namedByTheGamesCampaigns(const QString& scenarioFolder,
                                     const QSet<QString>& notedScenarioNames)
{
    if (isLinkEntry(scenarioFolder))
        return {};
    const QStringList entries = QDir(scenarioFolder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QStringList naming;
    for (const QString& entry : entries) {
        // A file that a campaign's note names came with that campaign. Taken as the game's, it
        // would hold back itself and all that it names from the move.
        if (isCampaignOrScenarioFile(entry) && !notedScenarioNames.contains(entry.toLower()))
            naming.append(entry);
    }
    if (naming.isEmpty())
        return {};
    // The entries are handed over as well, so that the names found can be matched with the files
    // that are there.
    return naming + filesNamedBy(scenarioFolder, naming, entries);
}

QStringList placedByAStart(const QString& gameFolder)
{
    QFile file(gameFolder + QLatin1Char('/') + ownNames::placedSetNote());
    if (isLinkEntry(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return {};
    // At most 1 MiB is read, so an oversized file cannot fill the memory.
    const std::optional<PlacedSetNote> note = readPlacedSetNote(file.read(1 << 20));
    if (!note)
        return {};
    QStringList paths;
    // Kept files count as much as placed ones: a file in either list is not a campaign's to move.
    for (const auto* entries : {&note->placed, &note->kept}) {
        for (const PlacedSetNote::Entry& entry : *entries) {
            const QString folder = folderName(entry.folder);
            paths.append(gameFolder + QLatin1Char('/') +
                         existingSpelling(toPathText(gameFolder), folder) + QLatin1Char('/') +
                         entry.name);
        }
    }
    return paths;
}

// Every item of the list file that is a path, as the file system names it: a line's quoted
// text, or the line itself.
QSet<QString> listedPaths(const QString& listFile)
{
    QSet<QString> paths;
    QFile file(listFile);
    if (isLinkEntry(listFile) || !file.open(QIODevice::ReadOnly) ||
        file.size() > largestListFileRead)
        return paths;
    bool utf8 = false;
    // utf8 is set by this call and decides how each line is decoded below, so it must not be read
    // earlier.
    const QByteArray bytes = CodePage::itemBytes(file.readAll(), utf8);
    const QByteArrayView all(bytes);
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf('\n', start);
        // The last line may lack its line break; it then runs to the end of the bytes.
        if (end < 0)
            end = all.size();
        // Trimming also drops the carriage return of a Windows line ending, which would otherwise
        // stay on an unquoted path.
        QByteArrayView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        // A line such as "C:\Maps\A.bmp",1 gives C:\Maps\A.bmp. If the closing quote is missing,
        // the rest of the line is taken.
        if (line.startsWith('"')) {
            line = line.sliced(1);
            const qsizetype quote = line.indexOf('"');
            if (quote >= 0)
                line = line.first(quote);
        }
        const QString item = utf8 ? QString::fromUtf8(line) : CodePage::decode(line);
        // An item with no slash of either kind is a number, a title or a bare name, and cannot be
        // matched with a full path.
        if (item.contains(QLatin1Char('\\')) || item.contains(QLatin1Char('/')))
            paths.insert(comparable(toFileSystemPath(item)));
    }
    return paths;
}

} // namespace

// The stock hashes and the listed paths come from the initialisers, while m_gamesOwn is filled in
// the body from two sources. Building one reads and hashes the whole stock folder, so a caller
// should make it once and keep it for all its files.
FilesNotToMove::FilesNotToMove(const QString& gameFolder, const QString& listFile,
                               const QSet<QString>& notedScenarioNames)
    : m_stockDigests(digestsBelow(toFileSystemPath(stockFolderText(toPathText(gameFolder))))),
      m_listed(listedPaths(listFile))
{
    const QString scenario = gameFolder + QLatin1Char('/') +
                             existingSpelling(toPathText(gameFolder), ownNames::scenarioFolder());
    for (const QString& name : namedByTheGamesCampaigns(scenario, notedScenarioNames))
        m_gamesOwn.insert(comparable(scenario + QLatin1Char('/') + name));
    for (const QString& path : placedByAStart(gameFolder))
        m_gamesOwn.insert(comparable(path));
}

// Any one of three signs is enough: a stock name, stock contents or a known path. The name counts
// in any folder and whatever the contents, so a changed stock file is still the game's.
bool FilesNotToMove::isTheGamesOwn(const QString& fileSystemPath, quint64 digest) const
{
    const QString name = QFileInfo(fileSystemPath).fileName();
    for (const QString& stock : stockNamesOfEveryEdition()) {
        if (name.compare(stock, Qt::CaseInsensitive) == 0)
            return true;
    }
    return m_stockDigests.contains(digest) || m_gamesOwn.contains(comparable(fileSystemPath));
}

// Kept apart from isTheGamesOwn() because the answer has a milder effect: a listed file may still
// be copied into a campaign's folder, but its original is not deleted.
bool FilesNotToMove::isListed(const QString& fileSystemPath) const
{
    return m_listed.contains(comparable(fileSystemPath));
}

} // namespace tavrin
