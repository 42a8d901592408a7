// A game folder where no new file may be made while its files may be written: the list file
// and the copied files are then written in place, and a write that does not complete must put
// the old content back. Root may make files anywhere, so each case runs as an unprivileged user.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "gamefolder/InstallCampaign.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Every user may write the named files, and nobody may make a file in the game folder.
struct LockedGameFolder : GameFolderRun
{
    void lock(const QStringList& writableFiles)
    {
        for (const QString& name : writableFiles)
            QFile::setPermissions(folder.fileSystemPath(name), readable | writable);
        QFile::setPermissions(folder.fileSystemPath(), readable | enterable);
    }
    ~LockedGameFolder()
    {
        QFile::setPermissions(folder.fileSystemPath(), readable | writable | enterable);
    }
};

} // namespace

class LockedFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedSaveKeepsTheListFile()
    {
        LockedGameFolder f;
        f.folder.writeListFile(listFileItems({{"Old title", {"C:\\Camp\\Equip97.eqp"}}}));
        const QByteArray before = f.folder.listFileBytes();
        ReadListFile(f.holding);
        f.lock({"Tavrin.txt"});
        const QString title = QStringLiteral("The \"Ace\"");

        const bool asExpected = runUnprivileged([&] {
            f.holding.Slots.set(2, title);
            SaveAndReload(f.holding);
            return f.messages.messages == QStringList{Texts::textCannotBeSaved(title)} &&
                   f.holding.Slots(2) == QStringLiteral("Old title");
        });
        QCOMPARE(f.folder.listFileBytes(), before);
        QVERIFY(asExpected);
    }

    void saveWritesTheListFileInPlace()
    {
        LockedGameFolder f;
        f.folder.writeListFile(listFileItems({{"Old title", {}}}));
        ReadListFile(f.holding);
        f.lock({"Tavrin.txt"});

        const bool asExpected = runUnprivileged([&] {
            f.holding.Slots.set(2, QStringLiteral("New title"));
            SaveAndReload(f.holding);
            return f.messages.messages.isEmpty();
        });
        QVERIFY(asExpected);
        QCOMPARE(f.folder.listFileLines().value(1), QStringLiteral("New title"));
        QCOMPARE(f.gameFolderEntries(), QStringList{"Tavrin.txt"});
    }

    // A campaign whose file lies in the game folder itself, next to one kept elsewhere.
    void installCopiesInPlaceAndLeavesAFileCopiedOntoItselfWhole()
    {
        LockedGameFolder f;
        const QString own = f.folder.writeFile("Map1.shp", "the campaign's own map, in place");
        const QString elsewhere = f.folder.writeFile("Camp/Units.txt", "the campaign's units");
        const QString earlier = f.folder.writeFile("Old/Units.txt", "an earlier campaign's units");
        f.folder.writeFile("Units.txt", "an earlier campaign's units");
        f.folder.writeListFile(
            listFileItems({{"Earlier", {earlier}}, {"In place", {own, elsewhere}}}));
        ReadListFile(f.holding);
        f.lock({"Map1.shp", "Units.txt"});
        QFile::setPermissions(f.folder.fileSystemPath("Camp"), readable | enterable);

        const bool asExpected = runUnprivileged([&] {
            f.namesList.select(QStringLiteral("In place"));
            InstallCampaign(f.holding);
            return f.holding.CurrentText.isEmpty() && f.messages.messages.isEmpty();
        });
        QVERIFY(asExpected);
        QCOMPARE(f.folder.readFile("Map1.shp"), QByteArray("the campaign's own map, in place"));
        QCOMPARE(f.folder.readFile("Units.txt"), QByteArray("the campaign's units"));
    }
};

TAVRIN_REGISTER_TEST(LockedFolderTest)
#include "LockedFolderTest.moc"
