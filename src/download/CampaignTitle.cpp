/*
 * Works out the title to offer for a download. offeredTitle cleans the download's name with
 * fitForTitle; where that leaves nothing, or isOnlyAFileName finds the name tells nothing,
 * campaignsOwnTitle goes from a staged .cam to the text it names and takes the title from there.
 * That title passes through fitForTitle too, so both sources obey the same rules.
 */
#include "CampaignTitle.h"

#include "gamefiles/GameFiles.h"
#include "platform/archive/EntryName.h"
#include "platform/text/CodePage.h"

#include <QRegularExpression>

namespace tavrin {

namespace {

QString fileNameOf(const QString& relative)
{
    return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
}

QString findNamed(const QStringList& files, const QString& name)
{
    for (const QString& file : files) {
        if (fileNameOf(file).compare(name, Qt::CaseInsensitive) == 0)
            return file;
    }
    return {};
}

} // namespace

QString fitForTitle(QString text)
{
    bool telling = false; // a letter or digit to tell it by
    // A bad character becomes a space instead of vanishing, so "Alpha:Beta" turns into "Alpha
    // Beta". The letter or digit is looked for after the replacement, so one that was replaced
    // does not count.
    for (QChar& c : text) {
        // What the list file's code page cannot hold (a Cyrillic name) is left out.
        if (c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c) ||
            !CodePage::canHold(QStringView(&c, 1)))
            c = QLatin1Char(' ');
        telling = telling || c.isLetterOrNumber();
    }
    text = text.simplified();
    // Windows drops dots at the end of a folder name, so the title and the folder made from it
    // would differ.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!telling || text.isEmpty() || !refusedEntryName(text).isEmpty())
        return {};
    return text;
}

bool isOnlyAFileName(const QString& baseName)
{
    // Only separators and digits may follow the word: "Campaign_2" matches, "Campaign Rhine" does
    // not.
    static const QRegularExpression generic(
        QStringLiteral("^(campaigns?|scenarios?|downloads?|files|setup|install|equipment|"
                       "readme|new|update)[ _-]*\\d*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The names of the old eight-letter kind: in capitals, or with digits amid the letters.
    static const QRegularExpression eightLetters(
        QStringLiteral("^([A-Z0-9_-]{1,8}|[A-Za-z0-9_-]*[A-Za-z][0-9]+[A-Za-z][A-Za-z0-9_-]*)$"));
    const QString name = baseName.trimmed();
    // The length is checked here because the second form of eightLetters has no bound of its own.
    // That pattern minds case: "CAMPAIGN" matches, "Kursk" does not, and "camp6jh3" does through
    // its "p6j".
    return name.isEmpty() || generic.match(name).hasMatch() ||
           (name.size() <= 8 && eightLetters.match(name).hasMatch());
}

QString campaignsOwnTitle(const QString& stagedRoot, const QStringList& scenarioFiles)
{
    // A .cam that cannot be read, names no text, or whose text is missing or gives no usable title
    // only moves the search on to the next one.
    for (const QString& file : scenarioFiles) {
        if (!file.endsWith(QLatin1String(".cam"), Qt::CaseInsensitive))
            continue;
        const std::optional<QByteArray> bytes =
            readGameFileHead(stagedRoot + QLatin1Char('/') + file, campaignFileReadLimit());
        const std::optional<CampaignFile> campaign =
            bytes ? readCampaignFile(*bytes) : std::nullopt;
        if (!campaign || campaign->campaignText.isEmpty())
            continue;
        const QString text = findNamed(scenarioFiles, textFileNameFor(campaign->campaignText));
        const std::optional<QByteArray> textBytes =
            text.isEmpty()
                ? std::nullopt
                : readGameFileHead(stagedRoot + QLatin1Char('/') + text, campaignTextReadLimit());
        if (textBytes) {
            const QString title = fitForTitle(campaignTitleFromText(*textBytes));
            if (!title.isEmpty())
                return title;
        }
    }
    return {};
}

QString offeredTitle(const QFileInfo& download, const QString& stagedRoot,
                     const QStringList& scenarioFiles)
{
    // completeBaseName cuts only the last suffix, so "Rhine.v2.zip" gives "Rhine.v2". A folder
    // keeps its full name, since a dot in it starts no suffix.
    const QString baseName = download.isDir() ? download.fileName() : download.completeBaseName();
    const QString fromName = fitForTitle(baseName);
    if (fromName.isEmpty() || isOnlyAFileName(baseName)) {
        const QString own = campaignsOwnTitle(stagedRoot, scenarioFiles);
        if (!own.isEmpty())
            return own;
    }
    // A name that tells little still beats the fixed word: "CAMPAIGN" is offered as it stands when
    // the files give no title.
    return fromName.isEmpty() ? QStringLiteral("Campaign") : fromName;
}

} // namespace tavrin
