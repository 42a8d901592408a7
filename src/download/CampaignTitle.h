#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace tavrin {

// A text made fit for a campaign's title and folder name and for the list file (whose code
// page holds Latin letters only, outside Windows); empty where no letter or digit of it is
// left to tell it by.
QString fitForTitle(QString text);

// Whether a download's name, without its suffix, says nothing of the campaign: a name of the
// old eight-letter kind, in capitals or with digits amid its letters ("CAMPAIGN", "camp6jh3"),
// or one of the words downloads are often called by ("campaign", "scenario", "download", …).
bool isOnlyAFileName(const QString& baseName);

// The title its own files give the campaign: the first line of the text its .cam names, the
// .cam and the text found among the staged scenario files (relative to stagedRoot) without
// regard to case. Empty when there is none to read.
QString campaignsOwnTitle(const QString& stagedRoot, const QStringList& scenarioFiles);

// The title an add offers: the download's name, or the campaign's own title where the name is
// only a file name; "Campaign" where neither tells anything.
QString offeredTitle(const QFileInfo& download, const QString& stagedRoot,
                     const QStringList& scenarioFiles);

} // namespace tavrin
