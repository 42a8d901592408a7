// A save, a registration, an add from a download, a removal or a file copy that runs out of
// disk space must leave the old file whole and tell the user. Each case runs in a child process on
// a 256 KiB tmpfs mounted over the game folder, filled up until less room is left than the list
// file needs.
#include "TinyDisk.h"
#include "support/ArchiveBuilder.h"
#include "support/FolderTree.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Permissions.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "download/AddFromDownload.h"
#include "download/RemoveCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "registry/CampaignAssembly.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int diskKilobytes = 256;
constexpr qint64 roomLeft = 4 * 1024;

// Twenty campaigns of nine files each: about 14 KB of list file.
QList<QPair<QString, QStringList>> twentyCampaigns()
{
    QList<QPair<QString, QStringList>> records;
    for (int r = 0; r < 20; ++r) {
        QStringList files;
        for (int f = 0; f < 9; ++f)
            files.append(QStringLiteral("C:\\Games\\Panzer General II\\Campaigns\\Campaign %1"
                                        "\\Equipment file %2.txt")
                             .arg(r)
                             .arg(f));
        records.append({QStringLiteral("Campaign %1, 1944").arg(r), files});
    }
    return records;
}

// Collects the first thing that went wrong in the child.
class Expectations
{
public:
    void expect(bool holds, const QString& what)
    {
        if (!holds && m_failure.isEmpty())
            m_failure = what;
    }
    QString failure() const { return m_failure; }

private:
    QString m_failure;
};

// The registry is read from a sound file, then the disk is filled.
bool prepareFullDisk(GameFolderRun& f, Expectations& e)
{
    f.folder.writeListFile(listFileItems(twentyCampaigns()));
    ReadListFile(f.holding);
    e.expect(f.messages.messages.isEmpty(), QStringLiteral("the list file did not read cleanly"));
    if (!fillFreeSpace(f.folder.fileSystemPath(), roomLeft)) {
        e.expect(false, QStringLiteral("could not fill the disk"));
        return false;
    }
    e.expect(freeBytes(f.folder.fileSystemPath()) < f.folder.listFileBytes().size(),
             QStringLiteral("the disk still has room for the list file"));
    return true;
}

QString entriesBesides(const GameFolderRun& f, const QStringList& expected)
{
    QStringList entries = f.gameFolderEntries();
    entries.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    return entries == sortedExpected
               ? QString()
               : QStringLiteral("the game folder holds ") + entries.join(QStringLiteral(", "));
}

// The old file, word for word; one message; nothing left behind by the failed write.
void expectNothingLost(GameFolderRun& f, Expectations& e, const QByteArray& before,
                       const QStringList& entries = {"Tavrin.txt", "filler"})
{
    const QByteArray after = f.folder.listFileBytes();
    e.expect(after == before, QStringLiteral("the old list file of %1 bytes now holds %2")
                                  .arg(before.size())
                                  .arg(after.size()));
    const QStringList expectedMessages{Texts::listFileNotWritten(QStringLiteral("Disk full"))};
    e.expect(f.messages.messages == expectedMessages,
             QStringLiteral("messages: ") + f.messages.messages.join(QStringLiteral(" | ")));
    const QString stray = entriesBesides(f, entries);
    e.expect(stray.isEmpty(), stray);
    e.expect(!f.holding.error.isSet(), QStringLiteral("the error state was left set"));
}

QString saveOnFullDisk(GameFolderRun& f)
{
    Expectations e;
    if (!prepareFullDisk(f, e))
        return e.failure();
    const QByteArray before = f.folder.listFileBytes();
    const QString renamed = QStringLiteral("Renamed campaign, 1945");
    f.holding.Slots.set(12, renamed);

    SaveAndReload(f.holding);
    expectNothingLost(f, e, before);
    // The store and the names list show what the file holds.
    e.expect(f.holding.Slots(12) == QStringLiteral("Campaign 1, 1944"),
             QStringLiteral("the store kept an edit the file does not hold"));
    e.expect(f.namesList.items.size() == 21 && !f.namesList.items.contains(renamed),
             QStringLiteral("the names list does not match the file"));

    // With room again, the same edit is saved.
    QFile::remove(f.folder.fileSystemPath(QStringLiteral("filler")));
    f.messages.messages.clear();
    f.holding.Slots.set(12, renamed);
    SaveAndReload(f.holding);
    e.expect(f.messages.messages.isEmpty(), QStringLiteral("a save with room failed"));
    e.expect(f.folder.listFileLines().value(11) == renamed,
             QStringLiteral("the edit was not saved once there was room"));
    return e.failure();
}

// A game folder where no new file may be made while the list file may be written: the save
// writes the file in place, and a full disk must still leave it whole.
QString saveInPlaceOnFullDisk(GameFolderRun& f)
{
    Expectations e;
    if (!prepareFullDisk(f, e))
        return e.failure();
    const QByteArray before = f.folder.listFileBytes();
    QFile::setPermissions(f.folder.fileSystemPath(QStringLiteral("Tavrin.txt")),
                          readable | writable);
    QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);

    // Root may make files in any folder, so the save runs as an unprivileged user.
    const bool kept = runUnprivileged([&] {
        // Longer titles: more than the old file and the room left together.
        for (SlotIndex k = 2; k < f.holding.SlotCount; k += 10)
            f.holding.Slots.set(k, f.holding.Slots(k) + QString(400, QLatin1Char('x')));
        SaveAndReload(f.holding);
        const QByteArray after = f.folder.listFileBytes();
        const QStringList expectedMessages{Texts::listFileNotWritten(QStringLiteral("Disk full"))};
        if (after != before)
            qWarning("the list file of %d bytes now holds %d", int(before.size()),
                     int(after.size()));
        if (f.messages.messages != expectedMessages)
            qWarning("messages: %s", qPrintable(f.messages.messages.join(QStringLiteral(" | "))));
        return after == before && f.messages.messages == expectedMessages;
    });
    e.expect(kept, QStringLiteral("a save in place did not keep the old file whole and tell "
                                  "the user (see the warnings above)"));
    return e.failure();
}

QString registerOnFullDisk(GameFolderRun& f)
{
    Expectations e;
    if (!prepareFullDisk(f, e))
        return e.failure();
    const QByteArray before = f.folder.listFileBytes();
    const QString title = QStringLiteral("New campaign");
    f.holding.WorkFolder = QStringLiteral("C:\\Games\\Panzer General II\\New campaign");
    for (int i = 0; i < 9; ++i) {
        f.setupFiles.names.append(QStringLiteral("New equipment file %1.txt").arg(i));
        f.setupFiles.selected.insert(i);
    }
    f.setupTitle.value = title;
    AssembleCampaign(f.holding);
    e.expect(f.messages.messages.isEmpty(), QStringLiteral("assembling showed a message"));
    const SlotIndex count = f.holding.SlotCount;
    QStringList pending;
    for (SlotIndex i = count; i < count + 10; ++i)
        pending.append(f.holding.Slots(i));
    const QString summary = f.setupSummary.value;

    RegisterCampaign(f.holding);
    expectNothingLost(f, e, before);
    // The assembled campaign is still there to be registered.
    QStringList pendingAfter;
    for (SlotIndex i = count; i < count + 10; ++i)
        pendingAfter.append(f.holding.Slots(i));
    e.expect(f.holding.SlotCount == count && f.holding.SlotLimit == count + 10,
             QStringLiteral("the counters moved although nothing was registered"));
    e.expect(pendingAfter == pending, QStringLiteral("the assembled campaign was lost"));
    e.expect(f.setupTitle.value == title && f.setupSummary.value == summary,
             QStringLiteral("the equipment files page was emptied"));

    QFile::remove(f.folder.fileSystemPath(QStringLiteral("filler")));
    f.messages.messages.clear();
    RegisterCampaign(f.holding);
    e.expect(f.messages.messages.isEmpty(), QStringLiteral("a registration with room failed"));
    e.expect(f.folder.listFileLines().value(count - 1) == title,
             QStringLiteral("the campaign was not registered once there was room"));
    e.expect(f.holding.SlotCount == count + 10, QStringLiteral("the count did not advance"));
    return e.failure();
}

class NoCancel : public AddProgress
{
public:
    bool keepGoing(qint64, qint64) override { return true; }
};

class FirstVariant : public VariantChoice
{
public:
    int choose(const QStringList&) override { return 0; }
};

// Everything the registry shows, to compare before and after a change that was not saved.
QStringList storeAndNames(const GameFolderRun& f)
{
    QStringList seen{QString::number(f.holding.SlotCount)};
    for (SlotIndex i = 0; i <= f.holding.SlotLimit; ++i)
        seen.append(f.holding.Slots(i));
    return seen + f.namesList.items;
}

// An add from a download, or the removal of a campaign added so, that cannot save the list
// file: nothing of it stays in the game folder, and the registry shows what the file holds.
QString downloadOnFullDisk(GameFolderRun& f, bool removal)
{
    Expectations e;
    QTemporaryDir downloads;
    const QString download = downloads.filePath(QStringLiteral("Blitz.zip"));
    if (!writeArchive(download, "zip", {{"Equip97.eqp", "blitz set"}, {"One.scn", "one"}}))
        return QStringLiteral("could not write the download");
    NoCancel progress;
    FirstVariant variants;
    f.folder.writeListFile(listFileItems(twentyCampaigns()));
    ReadListFile(f.holding);
    if (removal && !AddFromDownload(f.holding, download, progress, variants).added)
        return QStringLiteral("the campaign to remove was not added");
    f.messages.messages.clear();
    // Room for the staged files of the add and its journal, not for them and the list file.
    if (!fillFreeSpace(f.folder.fileSystemPath(), removal ? roomLeft : 6 * roomLeft))
        return QStringLiteral("could not fill the disk");
    const QByteArray before = f.folder.listFileBytes();
    const QStringList entries = f.gameFolderEntries();
    const auto tree = treeOf(f.folder.fileSystemPath());
    const QStringList registry = storeAndNames(f);

    const auto change = [&] {
        return removal ? RemoveCampaign(f.holding,
                                        FindForRemoval(f.holding, QStringLiteral("Blitz")), true)
                       : AddFromDownload(f.holding, download, progress, variants).added;
    };
    e.expect(!change(), QStringLiteral("the change was reported done"));
    expectNothingLost(f, e, before, entries);
    e.expect(treeOf(f.folder.fileSystemPath()) == tree,
             QStringLiteral("the game folder's files changed"));
    e.expect(storeAndNames(f) == registry,
             QStringLiteral("the store or the names list no longer show the file"));

    // With room again, the same change is saved.
    QFile::remove(f.folder.fileSystemPath(QStringLiteral("filler")));
    e.expect(change(), QStringLiteral("the change failed once there was room"));
    e.expect(f.folder.listFileLines().contains(QStringLiteral("Blitz")) != removal,
             QStringLiteral("the list file does not show the change made with room"));
    return e.failure();
}

// An add whose download does not fit on the disk: it is refused with the system's reason, and
// nothing of it stays.
QString unpackOnFullDisk(GameFolderRun& f)
{
    Expectations e;
    QTemporaryDir downloads;
    const QString download = downloads.filePath(QStringLiteral("Large.zip"));
    QByteArray scenario(64 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < scenario.size(); ++i)
        scenario[i] = char((i * 7919) >> 3);
    if (!writeArchive(download, "zip", {{"Equip97.eqp", "set"}, {"One.scn", scenario}}))
        return QStringLiteral("could not write the download");
    NoCancel progress;
    FirstVariant variants;
    f.folder.writeListFile(listFileItems(twentyCampaigns()));
    ReadListFile(f.holding);
    if (!fillFreeSpace(f.folder.fileSystemPath(), 6 * roomLeft))
        return QStringLiteral("could not fill the disk");
    const auto tree = treeOf(f.folder.fileSystemPath());
    e.expect(!AddFromDownload(f.holding, download, progress, variants).added,
             QStringLiteral("the add was reported done"));
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    e.expect(f.messages.messages.size() == 1 &&
                 f.messages.messages.constFirst().endsWith(
                     QStringLiteral(" could not be written (") + full + QStringLiteral(").")),
             QStringLiteral("messages: ") + f.messages.messages.join(QStringLiteral(" | ")));
    e.expect(treeOf(f.folder.fileSystemPath()) == tree,
             QStringLiteral("the game folder's files changed"));
    return e.failure();
}

// The stock restore at start-up copies an SSI file larger than the room left over the
// campaign's file of that name: the campaign's file stays whole and the user is told. In a
// locked game folder (no new file may be made, its files may be written) the copies are
// written in place, as an unprivileged user since root may make files anywhere.
QString restoreOnFullDisk(GameFolderRun& f, bool lockedFolder)
{
    QStringList campaignFiles;
    f.folder.makeStockSet();
    f.folder.writeFile(QStringLiteral("SSI/Equip97.eqp"), QByteArray(24 * 1024, 'S'));
    for (const QString& name : stockFiles) {
        campaignFiles.append(
            f.folder.writeFile(QStringLiteral("Camp/") + name, "campaign " + name.toLatin1()));
        f.folder.writeFile(name, "campaign " + name.toLatin1());
    }
    f.folder.writeListFile(listFileItems({{QStringLiteral("Camp"), campaignFiles}}));
    if (!fillFreeSpace(f.folder.fileSystemPath(), roomLeft))
        return QStringLiteral("could not fill the disk");

    const auto restore = [&] {
        Expectations e;
        LoadAtStartup(f.holding);
        // The SSI folder is complete: the message says what failed.
        const QString full = QStringLiteral("Equip97.eqp (Disk full)");
        e.expect(f.messages.messages == QStringList{Texts::stockFilesNotRestored({full})},
                 QStringLiteral("messages: ") + f.messages.messages.join(QStringLiteral(" | ")));
        e.expect(f.folder.readFile(QStringLiteral("Equip97.eqp")) == "campaign Equip97.eqp",
                 QStringLiteral("the game folder's Equip97.eqp was not kept whole"));
        for (const QString& name : stockFiles) {
            const QByteArray now = f.folder.readFile(name);
            e.expect(now == "campaign " + name.toLatin1() ||
                         now == f.folder.readFile(QStringLiteral("SSI/") + name),
                     name + QStringLiteral(" is neither the campaign's nor the stock file"));
        }
        const QString stray =
            entriesBesides(f, stockFiles + QStringList{"Camp", "SSI", "Tavrin.txt", "filler"});
        e.expect(stray.isEmpty(), stray);
        e.expect(!f.holding.error.isSet(), QStringLiteral("the error state was left set"));
        return e.failure();
    };
    if (!lockedFolder)
        return restore();

    for (const QString& name : stockFiles)
        QFile::setPermissions(f.folder.fileSystemPath(name), readable | writable);
    QFile::setPermissions(f.folder.fileSystemPath(QStringLiteral("SSI")), readable | enterable);
    QFile::setPermissions(f.folder.fileSystemPath(), readable | enterable);
    const bool restoredAsExpected = runUnprivileged([&] {
        const QString failure = restore();
        if (!failure.isEmpty())
            qWarning("%s", qPrintable(failure));
        return failure.isEmpty();
    });
    return restoredAsExpected ? QString()
                              : QStringLiteral("the restore in place went wrong (see the "
                                               "warnings above)");
}

using Scenario = std::function<QString(GameFolderRun&)>;

const std::map<QString, Scenario>& scenarios()
{
    static const std::map<QString, Scenario> byName{
        {QStringLiteral("save"), saveOnFullDisk},
        {QStringLiteral("save in place"), saveInPlaceOnFullDisk},
        {QStringLiteral("registration"), registerOnFullDisk},
        {QStringLiteral("add from a download"),
         [](GameFolderRun& f) { return downloadOnFullDisk(f, false); }},
        {QStringLiteral("removal"), [](GameFolderRun& f) { return downloadOnFullDisk(f, true); }},
        {QStringLiteral("unpacking a download"), unpackOnFullDisk},
        {QStringLiteral("stock restore"),
         [](GameFolderRun& f) { return restoreOnFullDisk(f, false); }},
        {QStringLiteral("stock restore in place"),
         [](GameFolderRun& f) { return restoreOnFullDisk(f, true); }},
    };
    return byName;
}

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsLostWhenTheDiskIsFull_data()
    {
        QTest::addColumn<QString>("operation");
        for (const auto& [name, scenario] : scenarios())
            QTest::newRow(qPrintable(name)) << name;
    }

    void nothingIsLostWhenTheDiskIsFull()
    {
        QFETCH(QString, operation);
        const Scenario scenario = scenarios().at(operation);
        GameFolderRun f;
        QVERIFY(f.folder.isValid());
        const TinyDiskRun run =
            runOnTinyDisk(f.folder.fileSystemPath(), diskKilobytes, [&] { return scenario(f); });
        if (run.outcome == TinyDiskRun::Outcome::Unavailable)
            QSKIP(qPrintable(QStringLiteral("no small disk of its own to fill (") + run.detail +
                             QStringLiteral(")")));
        QVERIFY2(run.outcome == TinyDiskRun::Outcome::Passed, qPrintable(run.detail));
    }
};

TAVRIN_REGISTER_TEST(FullDiskTest)
#include "FullDiskTest.moc"
