// An add from a download or a removal whose list file cannot be written says so once, with
// why, and leaves the game folder, the registry and the names list as the file is.
#include "DownloadFixture.h"

#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "download/RemoveCampaign.h"
#include "holding/Texts.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

enum class Operation { Add, Removal };

// A game folder with "Old" and "Blitz", added from a download, whose list file is read-only;
// the folders are open to every user, so that the unprivileged check may reach them.
struct ReadOnlyListFileFixture : DownloadFixture
{
    ReadOnlyListFileFixture()
    {
        writeArchive(downloadPath("Blitz.zip"), "zip",
                     {{"Equip97.eqp", "blitz set"}, {"One.scn", "blitz one"}});
        writeArchive(downloadPath("Storm.zip"), "zip",
                     {{"Equip97.eqp", "storm set"}, {"Two.scn", "storm two"}});
        added = add(downloadPath("Blitz.zip")).added;
        messages.messages.clear();
        // The review page shows Blitz.
        holding.ReviewSlot = findRecord(holding.Slots, "Blitz", holding.SlotCount - slotsPerRecord);
        openToEveryone(downloads.path());
        for (const QString& path : treeOf(folder.fileSystemPath()).keys())
            openToEveryone(folder.fileSystemPath(path));
        openToEveryone(folder.fileSystemPath());
        QFile::setPermissions(folder.fileSystemPath("Tavrin.txt"), readable);
    }

    bool added = false;
};

bool run(ReadOnlyListFileFixture& f, Operation operation)
{
    return operation == Operation::Add
               ? f.add(f.downloadPath("Storm.zip")).added
               : RemoveCampaign(f.holding, FindForRemoval(f.holding, "Blitz"), true);
}

// The messages that showed while the game folder was not as before, each with what it held.
QStringList shownOverAChangedFolder(ReadOnlyListFileFixture& f, Operation operation)
{
    const auto before = treeOf(f.folder.fileSystemPath());
    QStringList changed;
    f.messages.onShow = [&](const QString& text) {
        const auto now = treeOf(f.folder.fileSystemPath());
        if (now != before)
            changed.append(text + QStringLiteral(" (the folder held ") +
                           now.keys().join(QStringLiteral(", ")) + QLatin1Char(')'));
    };
    run(f, operation);
    f.messages.onShow = nullptr;
    return changed;
}

// What went otherwise than expected; empty when nothing did.
QString unexpected(ReadOnlyListFileFixture& f, Operation operation)
{
    const auto before = treeOf(f.folder.fileSystemPath());
    const SlotIndex slotCount = f.holding.SlotCount;
    const SlotIndex reviewSlot = f.holding.ReviewSlot;
    QStringList store;
    for (SlotIndex i = 0; i <= f.holding.SlotLimit; ++i)
        store.append(f.holding.Slots(i));
    const QStringList names = f.namesList.items;

    const bool done = run(f, operation);

    QStringList storeAfter;
    for (SlotIndex i = 0; i <= f.holding.SlotLimit; ++i)
        storeAfter.append(f.holding.Slots(i));
    const QStringList expectedMessages{
        Texts::listFileNotWritten(QStringLiteral("The file is not writable"))};
    if (done)
        return QStringLiteral("it was reported done");
    if (f.messages.messages != expectedMessages)
        return QStringLiteral("messages: ") + f.messages.messages.join(QStringLiteral(" | "));
    if (treeOf(f.folder.fileSystemPath()) != before)
        return QStringLiteral("the game folder changed: ") +
               treeOf(f.folder.fileSystemPath()).keys().join(QStringLiteral(", "));
    if (f.holding.SlotCount != slotCount || storeAfter != store)
        return QStringLiteral("the store changed");
    if (f.holding.ReviewSlot != reviewSlot)
        return QStringLiteral("the review page's record moved");
    if (f.namesList.items != names)
        return QStringLiteral("the names list changed: ") +
               f.namesList.items.join(QStringLiteral(", "));
    if (f.holding.error.isSet())
        return QStringLiteral("the error state was left set");
    return {};
}

} // namespace

class UnwritableListFileTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingStaysForARecordNotSaved_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("an add from a download") << int(Operation::Add);
        QTest::newRow("a removal with its files") << int(Operation::Removal);
    }

    // Root may write a read-only file, so this runs as an unprivileged user.
    void nothingStaysForARecordNotSaved()
    {
        QFETCH(int, operation);
        ReadOnlyListFileFixture f;
        QVERIFY(f.added);
        const bool asExpected = runUnprivileged([&] {
            const QString failure = unexpected(f, Operation(operation));
            if (!failure.isEmpty())
                qWarning("%s", qPrintable(failure));
            return failure.isEmpty();
        });
        QVERIFY2(asExpected, "see the warning above");
    }

    void theFolderIsAsItWasWhileTheMessageShows_data() { nothingStaysForARecordNotSaved_data(); }

    // The user may look at the game folder while the message waits: what is not saved is
    // already gone from it.
    void theFolderIsAsItWasWhileTheMessageShows()
    {
        QFETCH(int, operation);
        ReadOnlyListFileFixture f;
        QVERIFY(f.added);
        QVERIFY2(runUnprivileged([&] {
                     const QStringList changed = shownOverAChangedFolder(f, Operation(operation));
                     for (const QString& message : changed)
                         qWarning("%s", qPrintable(message));
                     return changed.isEmpty();
                 }),
                 "see the warning above");
    }
};

TAVRIN_REGISTER_TEST(UnwritableListFileTest)

#include "UnwritableListFileTest.moc"
