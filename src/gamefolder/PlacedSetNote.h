#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace tavrin {

// The note Start writes into the game folder before it places a campaign's scenario set and
// map pictures: every file it is about to place, every file of the player's it sets aside for
// them, and the folders it makes. Written whole before the first file moves, so that the next
// start can take the set back out from wherever a stop left it.
struct PlacedSetNote
{
    enum class Folder { Scenario, Map };

    struct Entry
    {
        Folder folder = Folder::Scenario;
        QString name; // a file name directly in the game's folder of that kind
        // The ContentHash of the file's bytes; none for a kept entry that is no regular file.
        std::optional<quint64> contentHash;
        // For a kept entry: which of the numbered names in the kept folder it waits under.
        int keptNumber = 0;
    };

    QString campaign; // the campaign's folder below Campaigns
    QList<Folder> madeFolders;
    QList<Entry> kept;
    QList<Entry> placed;
};

// The folder's name in the game folder (and in the kept folder), as Tavrin spells it.
QString folderName(PlacedSetNote::Folder folder);

// The name a kept file waits under: its own name first, then "Name (2).scn" and so on.
QString keptFileName(const QString& name, int keptNumber);

QByteArray placedSetNoteBytes(const PlacedSetNote& note);

// Nothing when the bytes are not such a note, or one of its lines names anything other than a
// file directly in SCENARIO or MAP.
std::optional<PlacedSetNote> readPlacedSetNote(QByteArrayView bytes);

} // namespace tavrin
