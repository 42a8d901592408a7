#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavrin {

// The files unpacked from a download, as they lie in the staging folder.
struct StagedFiles
{
    QString root;                   // file system path of their top folder
    QStringList files;              // relative to it, forward slashes
    QHash<QString, quint64> hashes; // ContentHash of each file, by its relative path
};

// Moves the campaign's scenario set into the SCENARIO folder at the top of the staged files and
// its map pictures into MAP, as the game reads them once Start places them; the rest stays as
// the download had it. Files of one name whose bytes are alike are taken once. Returns why the
// download is refused (two files of one name with other bytes), empty when all were moved; a
// move that fails is told as a file not written. inSets: how many files the two folders hold.
QString gatherSets(StagedFiles& staged, const QStringList& scenarioSet, const QStringList& mapSet,
                   const QString& downloadName, qsizetype& inSets);

} // namespace tavrin
