/*
 * Gives the fixed names of the program's own files and folders, and tells whether a name found on
 * disk is one of them. isOwnFileName builds its list by calling the name functions, so a changed
 * spelling reaches it by itself, but a new name must be added to its list.
 */
#include "platform/text/OwnFileNames.h"

#include <QRegularExpression>

namespace tavrin::ownNames {

QString campaignsFolder()
{
    return QStringLiteral("Campaigns");
}

QString campaignNote()
{
    return QStringLiteral("Tavrin-added.txt");
}

QString scenarioFolder()
{
    return QStringLiteral("SCENARIO");
}

QString mapFolder()
{
    return QStringLiteral("MAP");
}

QString installedNote()
{
    return QStringLiteral("Tavrin-installed.txt");
}

QString placedSetNote()
{
    return QStringLiteral("Tavrin-placed.txt");
}

QString keptFolder()
{
    return QStringLiteral("Tavrin-kept");
}

QString addJournal()
{
    return QStringLiteral("Tavrin-adding.txt");
}

QString pickedPrograms()
{
    return QStringLiteral("Tavrin-programs.txt");
}

QString overlayTold()
{
    return QStringLiteral("Tavrin-overlay-told.txt");
}

QString stockAnswers()
{
    return QStringLiteral("Tavrin-stock-answers.txt");
}

QString removalJournal()
{
    return QStringLiteral("Tavrin-removing.txt");
}

QString stagingPrefix()
{
    return QStringLiteral("Tavrin-adding-");
}

QString stagingMarker()
{
    return QStringLiteral("Tavrin-staging.txt");
}

bool isOwnFileName(const QString& fileName)
{
    // The list file, its backups (.bak, .bak2, …), its lock, and the hidden names its save
    // writes beside it (.Tavrin.txt.new-…).
    static const QRegularExpression listFileNames(
        QStringLiteral("^\\.?tavrin\\.txt(\\.bak\\d*|\\.lock|\\.new-.*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at both ends, so a bare name is needed, not a path: TAVRIN.TXT.bak2
    // matches, tavrin.txt.old does not.
    if (listFileNames.match(fileName).hasMatch())
        return true;
    for (const QString& name :
         {campaignNote(), installedNote(), placedSetNote(), keptFolder(), addJournal(),
          removalJournal(), stagingMarker(), pickedPrograms(), overlayTold(), stockAnswers()}) {
        if (fileName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Only the start is compared, since the rest of a staging folder's name varies.
    // Tavrin-adding.txt lacks the prefix's last dash and is caught by the loop above instead.
    return fileName.startsWith(stagingPrefix(), Qt::CaseInsensitive);
}

} // namespace tavrin::ownNames
