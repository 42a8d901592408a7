// A newer Panzer2.dat that a campaign's readme has the player copy into the game folder by hand:
// the start asks once whether it is the stock file from now on, and either answer keeps both
// versions, one in SSI and one in SSI\Replaced.
#include "StockQuestion.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "download/RemoveCampaign.h"
#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StartFromCommandLine.h"
#include "gamefolder/StockUpgrade.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "platform/text/OwnFileNames.h"
#include "registry/ReadListFile.h"

#include <QDate>
#include <QDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QByteArray upgrade = "Panzer2.dat of a later version, with more units than the stock one";

struct UpgradedFolder : GameFolderRun
{
    UpgradedFolder()
    {
        folder.makeStockSet();
        for (const QString& name : stockFiles)
            folder.writeFile(name, GameFolderFixture::stockContent(name));
        folder.writeFile("Panzer2.dat", upgrade);
        folder.writeListFile({"2", ""});
    }

    void start(bool answer)
    {
        messages.messages.clear();
        messages.answer = answer;
        namesList.clear();
        LoadAtStartup(holding);
    }

    // A file modified today, kept in SSI\Replaced, as the folder names it and as the message
    // does.
    static QString keptName()
    {
        return "Panzer2 " + QDate::currentDate().toString(Qt::ISODate) + ".dat";
    }
    QString keptText() const { return folder.folderText() + "\\SSI\\Replaced\\" + keptName(); }
    QStringList kept() const
    {
        return QDir(folder.fileSystemPath("SSI/Replaced")).entryList(QDir::Files, QDir::Name);
    }

    void checkKeptAsStock() const
    {
        QCOMPARE(folder.readFile("Panzer2.dat"), upgrade);
        QCOMPARE(folder.readFile("SSI/Panzer2.dat"), upgrade);
        QCOMPARE(kept(), QStringList{keptName()});
        QCOMPARE(folder.readFile("SSI/Replaced/" + keptName()),
                 GameFolderFixture::stockContent("Panzer2.dat"));
    }
};

const QString target = QStringLiteral("\\Panzer2.dat");

} // namespace

class UpgradedStockFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The same bytes copied in again later (the readme followed once more) are not asked about:
    // the answer given holds for them.
    void eachAnswerIsCarriedOutAndAskedOnce_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("keep it as the stock file") << true;
        QTest::newRow("put the stock file back") << false;
    }

    void eachAnswerIsCarriedOutAndAskedOnce()
    {
        QFETCH(bool, keep);
        UpgradedFolder f;
        f.start(keep);
        const QString told = keep ? Texts::upgradeMadeStock(target, f.keptText())
                                  : Texts::gameFileKept(target, f.keptText());
        QCOMPARE(f.messages.messages, (QStringList{stockFileQuestion(target), told}));
        const QByteArray stock = GameFolderFixture::stockContent("Panzer2.dat");
        if (keep) {
            f.checkKeptAsStock();
        } else {
            QCOMPARE(f.folder.readFile("Panzer2.dat"), stock);
            QCOMPARE(f.folder.readFile("SSI/Panzer2.dat"), stock);
            QCOMPARE(f.kept(), QStringList{UpgradedFolder::keptName()});
            QCOMPARE(f.folder.readFile("SSI/Replaced/" + UpgradedFolder::keptName()), upgrade);
        }
        QCOMPARE(f.folder.readFile("Misc.txt"), GameFolderFixture::stockContent("Misc.txt"));

        f.folder.writeFile("Panzer2.dat", upgrade);
        f.start(!keep);
        QCOMPARE(f.messages.messages,
                 keep ? QStringList{} : QStringList{Texts::gameFileKept(target, f.keptText())});
        QCOMPARE(f.folder.readFile("Panzer2.dat"), keep ? upgrade : stock);
        QCOMPARE(f.folder.readFile("SSI/Panzer2.dat"), keep ? upgrade : stock);
        QCOMPARE(f.kept().size(), 1);
    }

    // The answer is noted before anything moves, and SSI's file is copied away before the new
    // one is copied over it: a start stopped between the steps leaves both versions, and the
    // next start finishes the work without asking again.
    void aStartStoppedWhileKeepingIsFinishedWithoutAsking_data()
    {
        QTest::addColumn<bool>("ssiFileKept");
        QTest::newRow("stopped after the answer was noted") << false;
        QTest::newRow("stopped after SSI's file was kept") << true;
    }

    void aStartStoppedWhileKeepingIsFinishedWithoutAsking()
    {
        QFETCH(bool, ssiFileKept);
        UpgradedFolder f;
        StockUpgradeAnswers answers(f.folder.folderText());
        ErrorState error;
        answers.remember(error, "Panzer2.dat",
                         fingerprintOf(f.folder.fileSystemPath("Panzer2.dat"), upgrade),
                         StockUpgradeAnswers::Answer::KeepAsStock);
        QVERIFY(!error.isSet());
        QVERIFY(f.folder.exists(ownNames::stockAnswers()));
        if (ssiFileKept)
            f.folder.writeFile("SSI/Replaced/" + UpgradedFolder::keptName(),
                               GameFolderFixture::stockContent("Panzer2.dat"));

        f.start(false);
        QCOMPARE(f.messages.messages, QStringList{Texts::upgradeMadeStock(target, f.keptText())});
        f.checkKeptAsStock();
    }

    // A French edition's text, which SSI holds beside the English one.
    void aTextOfTheFrenchEditionIsAskedAboutByItsOwnName()
    {
        UpgradedFolder f;
        f.folder.writeFile("SSI/Gui97.fra", "the French Gui97.fra");
        f.folder.writeFile("Gui97.fra", "a translation's newer Gui97.fra");
        f.start(true);
        const QString kept = "Gui97 " + QDate::currentDate().toString(Qt::ISODate) + ".fra";
        QCOMPARE(f.messages.messages.mid(0, 2),
                 (QStringList{stockFileQuestion("\\Gui97.fra"), stockFileQuestion(target)}));
        QCOMPARE(f.folder.readFile("SSI/Gui97.fra"), QByteArray("a translation's newer Gui97.fra"));
        QCOMPARE(f.folder.readFile("SSI/Replaced/" + kept), QByteArray("the French Gui97.fra"));
    }

    // Without a copy of SSI's file, neither file is changed.
    void anUpgradeThatCannotBeMadeStockLeavesBothFiles()
    {
        UpgradedFolder f;
        f.folder.writeFile("SSI/Replaced", "a file where the folder would be");
        f.start(true);
        QCOMPARE(f.messages.messages,
                 (QStringList{
                     stockFileQuestion(target),
                     Texts::upgradeNotMadeStock(target, f.folder.folderText() + "\\SSI\\Replaced",
                                                QStringLiteral("the folder could not be made"))}));
        QCOMPARE(f.folder.readFile("Panzer2.dat"), upgrade);
        QCOMPARE(f.folder.readFile("SSI/Panzer2.dat"),
                 GameFolderFixture::stockContent("Panzer2.dat"));
    }

    // A campaign that brought its own Panzer2.dat, installed and then taken off the list: its
    // file in the game folder is Tavrin's, put back silently, and nothing is asked.
    void theFileOfACampaignJustRemovedIsNotAskedAbout()
    {
        UpgradedFolder f;
        f.folder.writeFile("Panzer2.dat", GameFolderFixture::stockContent("Panzer2.dat"));
        const QString equipment = f.folder.writeFile("Datup/Equip97.eqp", "Datup's equipment");
        const QString datup = f.folder.writeFile("Datup/Panzer2.dat", upgrade);
        f.folder.writeListFile(listFileItems({{"Datup", {equipment, datup}}}));
        ReadListFile(f.holding);
        f.namesList.select(QStringLiteral("Datup"));
        InstallCampaign(f.holding);
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.folder.readFile("Panzer2.dat"), upgrade);

        QVERIFY(RemoveCampaign(f.holding, FindForRemoval(f.holding, "Datup"), false));
        QVERIFY(QDir(f.folder.fileSystemPath("Datup")).removeRecursively());
        f.start(true);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Panzer2.dat"), GameFolderFixture::stockContent("Panzer2.dat"));
        QCOMPARE(f.folder.readFile("SSI/Panzer2.dat"),
                 GameFolderFixture::stockContent("Panzer2.dat"));
        QVERIFY(!f.folder.exists("SSI/Replaced"));
        QVERIFY(!f.folder.exists(ownNames::stockAnswers()));
    }

    // Started with --start and no window, the question comes through the same service, and
    // the game starts with the file kept.
    void aStartFromTheCommandLineAsksThenStartsTheGame()
    {
        UpgradedFolder f;
        f.folder.installStandInGame();
        const WorkingFolder inGameFolder(f.folder.fileSystemPath());
        const QString equipment = f.folder.writeFile("Zestorer/Equip97.eqp", "Zestorer's");
        f.folder.writeListFile(listFileItems({{"Zestorer", {equipment}}}));
        f.messages.answer = true;
        QCOMPARE(StartFromCommandLine(f.holding, "Zestorer"), CommandLineStart::ProgramEnded);
        const QString fault = f.folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(f.messages.messages, (QStringList{stockFileQuestion(target),
                                                   Texts::upgradeMadeStock(target, f.keptText())}));
        QCOMPARE(f.programEnd.ends, 1);
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("Zestorer's"));
        f.checkKeptAsStock();
    }
};

TAVRIN_REGISTER_TEST(UpgradedStockFileTest)
#include "UpgradedStockFileTest.moc"
