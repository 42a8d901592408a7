// Campaign files that vanished after the campaign was registered: the start button reports
// each one, copies the rest, leaves the game folder's file of that name as it was and still
// starts the game.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "registry/CampaignAssembly.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

// Takes a campaign from registration to the start of the game, with files deleted in between.
class CampaignFilesGoneTest : public QObject
{
    Q_OBJECT

private slots:
    void vanishedFilesAreReportedAndNothingIsLost_data()
    {
        QTest::addColumn<QStringList>("vanished"); // below the game folder
        QTest::addColumn<QString>("platformText");
        // The folder is still there, so the platform reports the missing file; in the next row the
        // folder is gone too and it reports the path instead.
        QTest::newRow("one file") << QStringList{"Zestorer/Names.txt"}
                                  << QStringLiteral("File not found");
        QTest::newRow("the whole campaign folder")
            << QStringList{"Zestorer/Equip97.eqp", "Zestorer/Equip97.txt", "Zestorer/Names.txt"}
            << QStringLiteral("Path not found");
    }

    void vanishedFilesAreReportedAndNothingIsLost()
    {
        QFETCH(QStringList, vanished);
        QFETCH(QString, platformText);
        GameFolderRun f({.stockSet = true, .standInGame = true});
        const QStringList campaignFiles{"Equip97.eqp", "Equip97.txt", "Names.txt"};
        // Each file's text differs from the stock one of that name, so the checks below can tell
        // which of the two lies in the game folder.
        for (const QString& name : campaignFiles)
            f.folder.writeFile("Zestorer/" + name, "Zestorer " + name.toLatin1());
        // A registry without campaigns: a count of 2 and one empty item.
        f.folder.writeListFile({"2", ""});
        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());

        // Registered through the equipment files page's two buttons.
        f.holding.WorkFolder = f.folder.pathText("Zestorer");
        f.setupFiles.setPath(f.holding.error, f.holding.WorkFolder);
        for (const QString& name : campaignFiles)
            f.setupFiles.select(name);
        f.setupTitle.value = QStringLiteral("Zestorer");
        AssembleCampaign(f.holding);
        RegisterCampaign(f.holding);
        QVERIFY(f.messages.messages.isEmpty());

        for (const QString& relative : vanished)
            QVERIFY(QFile::remove(f.folder.fileSystemPath(relative)));
        // True only when all three files were deleted; rmdir needs an empty folder, so it has to
        // follow the loop.
        if (vanished.size() == campaignFiles.size())
            QVERIFY(QDir(f.folder.fileSystemPath()).rmdir("Zestorer"));
        // Read after the registration has been saved, to show that starting the game does not
        // rewrite the list.
        const QByteArray listFileBefore = f.folder.listFileBytes();

        WorkingFolder inGameFolder(f.folder.fileSystemPath());
        f.namesList.select(QStringLiteral("Zestorer"));
        RunStartSequence(f.holding);

        QStringList expected;
        for (const QString& name : campaignFiles) {
            const QString relative = "Zestorer/" + name;
            if (vanished.contains(relative)) {
                QCOMPARE(f.folder.readFile(name), GameFolderFixture::stockContent(name));
                // Two messages for each missing file, the platform's text first, in the order of
                // campaignFiles: two in all for the first row, six for the second.
                expected << platformText
                         << Texts::copyFailed("\\" + name, f.folder.pathText(relative));
            } else {
                QCOMPARE(f.folder.readFile(name), "Zestorer " + name.toLatin1());
            }
        }
        QCOMPARE(f.messages.messages, expected);
        QCOMPARE(f.folder.listFileBytes(), listFileBefore);
        QVERIFY(!f.folder.standInRecord().isEmpty());
        QCOMPARE(f.programEnd.ends, 1);
        // The failed copies must not leave their error behind once they have been reported.
        QVERIFY(!f.holding.error.isSet());
    }
};

TAVRIN_REGISTER_TEST(CampaignFilesGoneTest)
#include "CampaignFilesGoneTest.moc"
