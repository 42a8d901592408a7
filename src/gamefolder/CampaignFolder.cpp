#include "CampaignFolder.h"

#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

// A note is a few lines; more than this is no note of Tavrin's.
constexpr qint64 noteReadLimit = 1 << 20;

bool holdsNote(const QString& folderText)
{
    const QString note = joinPath(folderText, ownNames::campaignNote());
    return isFolder(folderText) && !isLink(folderText) && !isLink(note) && isRegularFile(note);
}

// The title= line of a folder's note; nothing when it has none.
std::optional<QString> noteTitle(const QString& folderText)
{
    if (!holdsNote(folderText))
        return std::nullopt;
    QFile note(toFileSystemPath(joinPath(folderText, ownNames::campaignNote())));
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = note.read(noteReadLimit).split('\n');
    for (const QByteArray& rawLine : lines) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (line.startsWith("title="))
            return QString::fromUtf8(line.sliced(6));
    }
    return std::nullopt;
}

// The folder directly below Campaigns that the file lies in, at any depth; empty when it lies
// elsewhere. Compared by the folders' resolved paths, so that a file slot written in another
// case (on Windows) or through a link still finds its folder.
QString folderBelow(const QString& campaignsText, const QString& campaignsResolved,
                    const QString& fileText)
{
    QString path = QFileInfo(toFileSystemPath(fileText)).absolutePath();
    for (;;) {
        const QFileInfo folder(path);
        const QString above = folder.absolutePath();
        if (above == path)
            return {};
        if (QFileInfo(above).canonicalFilePath() == campaignsResolved)
            return joinPath(campaignsText, folder.fileName());
        path = above;
    }
}

} // namespace

QString campaignFolderOf(const Holding& holding, SlotIndex nameSlot)
{
    const QString campaigns = joinExisting(holding.GameFolder, ownNames::campaignsFolder());
    if (!isFolder(campaigns))
        return {};
    const QString campaignsResolved = QFileInfo(toFileSystemPath(campaigns)).canonicalFilePath();
    bool anyFile = false;
    for (const SlotIndex j : fileSlotsOf(nameSlot)) {
        const QString slot = holding.Slots(j);
        if (slot.isEmpty())
            continue;
        anyFile = true;
        const QString folder = folderBelow(campaigns, campaignsResolved, slot);
        if (!folder.isEmpty() && holdsNote(folder))
            return folder;
    }
    const QString title = holding.Slots(nameSlot);
    if (anyFile || title.isEmpty()) // the empty title stands for the game's own campaign
        return {};
    const QStringList folders =
        QDir(toFileSystemPath(campaigns))
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        const QString folder = joinPath(campaigns, name);
        if (noteTitle(folder) == title)
            return folder;
    }
    return {};
}

} // namespace tavrin
