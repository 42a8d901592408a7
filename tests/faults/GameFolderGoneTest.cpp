// The game folder removed while the program runs: a registration and a review edit are told
// they could not be saved, keep what the user did in memory, and save it all once the folder
// is back. Nothing recreates the folder behind the user's back.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "registry/CampaignAssembly.h"
#include "registry/ReviewEdits.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

// Takes one campaign list through the loss and return of the game folder in a single test, because
// each stage relies on what the one before left in memory. Startup loads the list, the folder is
// deleted, and a registration and a rename then both fail to save. A last registration, with
// nothing assembled again, writes the file from the slots that were kept.
class GameFolderGoneTest : public QObject
{
    Q_OBJECT

private slots:
    void registrationAndReviewEditAfterTheFolderWasRemoved()
    {
        GameFolderRun f;
        QTemporaryDir campaigns;
        QVERIFY(campaigns.isValid());
        const QString campFolder = QDir::toNativeSeparators(campaigns.path());
        const QString oldFile = campFolder + QStringLiteral("\\Equip97.eqp");
        // The temporary QFile creates an empty Names.txt and closes it at the end of the
        // statement, so that the setup list has a file to select.
        QFile(campaigns.filePath("Names.txt")).open(QIODevice::WriteOnly);
        f.folder.writeListFile(listFileItems({{"Existing", {oldFile}}}));
        f.folder.makeStockSet();
        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());

        QVERIFY(QDir(f.folder.fileSystemPath()).removeRecursively());
        const QString message = Texts::listFileNotFound(f.holding.GameFolder);

        f.holding.WorkFolder = campFolder;
        f.setupFiles.setPath(f.holding.error, campFolder);
        f.setupFiles.select("Names.txt");
        f.setupTitle.value = QStringLiteral("New campaign");
        AssembleCampaign(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        RegisterCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{message});
        // The count, ten slots for "Existing" and the pending title make 12. The unregistered
        // campaign therefore still lies in slot 12, with its file in slot 13.
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.holding.Slots(12), QStringLiteral("New campaign"));
        QCOMPARE(f.holding.Slots(13), campFolder + QStringLiteral("\\Names.txt"));
        QCOMPARE(f.setupTitle.value, QStringLiteral("New campaign"));

        f.messages.messages.clear();
        f.namesList.select(QStringLiteral("Existing"));
        FindForReview(f.holding);
        QCOMPARE(f.holding.CurrentText, QString());
        f.reviewTitle.value = QStringLiteral("Renamed");
        ReviewRename(f.holding);
        // The rename gives the message twice, the registration above only once. The inner
        // parentheses keep the comma within the braces from splitting the macro's arguments.
        QCOMPARE(f.messages.messages, (QStringList{message, message}));
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Renamed"));
        QCOMPARE(f.holding.Slots(3), oldFile);
        QVERIFY(f.namesList.items.contains(QStringLiteral("Renamed")));
        QVERIFY(!QFileInfo::exists(f.folder.fileSystemPath()));
        QVERIFY(!f.holding.error.isSet());

        // The folder is back: the registration saves the rename and the new campaign alike.
        QVERIFY(QDir().mkpath(f.folder.fileSystemPath()));
        f.messages.messages.clear();
        RegisterCampaign(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        const QStringList lines = f.folder.listFileLines();
        // One line for the count, ten for each of the two campaigns and one for the pending name
        // make 22. Slot 12 is lines[11], as the slots count from 1.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QStringLiteral("22"));
        QCOMPARE(lines[1], QStringLiteral("Renamed"));
        QCOMPARE(lines[2], oldFile);
        QCOMPARE(lines[11], QStringLiteral("New campaign"));
        QCOMPARE(lines[12], campFolder + QStringLiteral("\\Names.txt"));
        QCOMPARE(f.namesList.items, (QStringList{"", "New campaign", "Renamed"}));
    }
};

TAVRIN_REGISTER_TEST(GameFolderGoneTest)
#include "GameFolderGoneTest.moc"
