/*
 * Compares texts the program shows with wording written out in full, in three ways. The windows
 * are built and walked for their titles, captions, labels and tool tips; the instructions are put
 * together from their parts; and the message functions are called row by row from a data table.
 * The comparisons are exact, so spacing, punctuation and spelling count as they stand. A change of
 * wording in the program therefore needs the same change here.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "gamefolder/InstructionTexts.h"
#include "gamefolder/StockSet.h"
#include "holding/Texts.h"
#include "screens/frmSplash.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

// Every fixed text the program shows, held against its wording written out here in full, so that
// a slip in a text cannot pass unseen.
class FixedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Both lists are sorted before they are compared, so the order of windows and controls does
    // not matter but the number of occurrences does. "Back" is expected four times, once for each
    // page that has it; a fifth button of that caption would fail the test, as would a missing
    // one.
    void windowsShowExactlyTheirTexts()
    {
        WindowsFixture f;
        frmSplash splash(f.holding, f.windows.flows, {3600000, 3600000});
        // Called directly, so the status text is there before the windows are walked, without
        // waiting for a timer. The slot is looked up by its name at run time, so renaming it has
        // to be followed here; the compiler will not point to this line.
        QMetaObject::invokeMethod(&splash, "Timer1_Timer"); // the first tick's status text

        QStringList shown;
        // The splash is not part of allWindows() and is added by hand.
        for (QWidget* window : f.allWindows() + QList<QWidget*>{&splash}) {
            shown.append(window->windowTitle());
            // findChildren descends through all levels, so controls inside frames or other
            // containers are collected too.
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                // Captions are taken from ButtonWidget and texts from QLabel. Text held by another
                // kind of control, such as an input field, is not collected, apart from its tool
                // tip.
                if (const auto* button = qobject_cast<const ButtonWidget*>(child))
                    shown.append(button->caption());
                if (const auto* label = qobject_cast<const QLabel*>(child))
                    shown.append(label->text());
                shown.append(child->toolTip());
            }
        }
        // Controls without a text or tool tip have added empty strings, which would otherwise have
        // to be counted in the expected list.
        shown.removeAll(QString());
        shown.sort();

        // Grouped by window for the reader; sorting removes the grouping, so a reported index
        // refers to the sorted lists and not to the position here.
        QStringList expected{
            // The main window.
            "Tavrin",
            "Start Panzer General II",
            "Press for instructions to add a campaign",
            "Exit",
            "Review",
            // The instructions page and the splash.
            "Panzer General II",
            "Adding a Campaign",
            "Setup Campaign",
            "Back",
            "Panzer General II",
            "Loading Files.........",
            // The folder page.
            "Panzer General II  (Registering Equipment and other files with Tavrin.txt)",
            "Folder path:-",
            "Equipment files",
            "Back",
            "Select the Game Folder in which the game resides",
            // The equipment files page.
            "Panzer General II Equipment files",
            "Please double click on each file you wish to register with the Tavrin.",
            "Campaign Title:-",
            "Campaign/scenario files assembled.",
            "Assemble files",
            "Register files",
            "Back",
            "Click on the files you wish to register",
            "Enter name of campaign as you would like it to appear in the selection list",
            "List of files to be registered to this campaign/scenario",
            "List files from the above selection in one group",
            "Do this only after assembling all the files for this campaign/scenario. ",
            // The review page.
            "Panzer General II         Campaign review page",
            "Back",
            "Select files for inclusion in this campaign/scenario",
            "Lists all files included in this campaign/scenario double click to remove one",
            "Enter new name for campaign/scenario double clic to set it",
        };
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // Builds the expected text from three parts, so that the padding and the line breaks between
    // them can be written as numbers and escapes and not as invisible blanks.
    void instructionTexts()
    {
        const QString opening =
            "To add a campaign from its download, drop the download (the archive, or the folder it "
            "was unpacked into) on the main window: Tavrin unpacks it, registers it and picks it. "
            "The steps below add one by hand.";
        // The stock set as the game names it, and what the program does when a file is missing.
        const QString first =
            "The first campaign\\scenario you must create is the one shipped on the CD from SSI, "
            "to do this, create a subfolder called SSI in your Panzer GeneralII directory, and put "
            "the following files into it Equip97.eqp, Equip97.txt, Gui97.txt, Misc.txt, "
            "Panzer2.dat and Names.txt.  These files must be present, and this programme tells "
            "you at the start which of them is missing, as these files will be loaded "
            "automaticaly at the start, so you can allways be sure that you can play an original "
            "scenario or campaign, although in custom campaigns only the first two files are "
            "mandatory the rest are up to the campaign designer." +
            QString(48, ' ');
        // This part starts with 7 blanks and has 9 more between its two passages. They belong to
        // the compared text, as do the 48 blanks that end the first part and the two at the end of
        // this one.
        const QString second =
            QString(7, ' ') +
            "By this stage you should have unzipped the custom made campaign, read the install "
            "instructions and have put the .shp files in the MAP folder the .scn, .cam, .txt, and "
            ".map files into the scenario folder and any sound files into the SFX folder and, if "
            "required, have modified a Panzer2.dat file." +
            QString(9, ' ') +
            "You should be left with the Equipment files, create a subfolder within the main "
            "Panzer GeneralII folder and place the files there (see SSI folder) do this before you "
            "move on to \"Setup Campaign\". If the Equipment files are unique to this "
            "scenario/campaign then leave them in the same subfolder, If not then put it into a "
            "separate subfolder using its own name (ie. Zestorer or Adler). But allways put the "
            "Panzer.dat file in the campaign/scenario subfolder. I find it is useful to use the "
            "name that the designer gave to the campaign for the subfolder and titles as this "
            "usually appears in the games opening page in the campaign or scenario lists.  ";
        // The lengths guard the expected wording itself. Without its 48 blanks the first part has
        // 614 characters; without the runs of 7 and 9 the second has 939. An edit to either part
        // has to change its number as well.
        QCOMPARE(first.size(), 662);
        QCOMPARE(second.size(), 955);
        // The caller chooses the line break, here CR LF. Two breaks leave one empty line after the
        // opening, three leave two empty lines between the other parts.
        QCOMPARE(instructionsText("\r\n"), opening + "\r\n\r\n" + first + "\r\n\r\n\r\n" + second);
        // The files it tells the player to put in SSI are the ones the start puts back.
        for (const QString& name : stockFileNames())
            QVERIFY2(first.contains(name), qPrintable(name));
    }

    // QtTest calls this before messages() and then runs messages() once for each row. The row name
    // is what a failure reports, so each case has its own. A new message function is covered once
    // it has a row here.
    void messages_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("wording");
        // The doubled backslashes are C++ escapes; the text passed in and expected is
        // C:\Games\PG2.
        const QString game = "C:\\Games\\PG2";
        const QString slot = "C:\\Games\\PG2\\Adler\\Equip97.eqp";
        QTest::newRow("list file missing")
            << Texts::listFileNotFound(game)
            << "The file \\Tavrin.txt was not found, is the path C:\\Games\\PG2 correct?";
        // The adjacent literals join into one, so the two blanks after "files" come from the end
        // of the first piece and are part of the wording.
        QTest::newRow("stock set missing") << Texts::stockSetNotFound(game)
                                           << "Either the SSI folder or one of it's files  was "
                                              "not found, is the path C:\\Games\\PG2 correct?";
        QTest::newRow("campaign not found")
            << Texts::campaignNotFound() << "could not find the campaign/scenario listed";
        QTest::newRow("title missing")
            << Texts::titleMissing() << "You must enter a name for the Campaign or Scenario";
        // The first argument is the file's name with its leading backslash, the second the full
        // path of the target, and the message shows them in that order.
        QTest::newRow("copy failed") << Texts::copyFailed("\\Equip97.eqp", slot)
                                     << "This file \\Equip97.eqp could not be copied  "
                                        "C:\\Games\\PG2\\Adler\\Equip97.eqp is the path correct?.";
        // Names the game files that the start looked for, in its order.
        QTest::newRow("game not found")
            << Texts::gameNotFound(game)
            << "The file \\PG2UK102G.exe was not found, nor \\PG2UK220.EXE or \\PANZER2.EXE, is "
               "the path C:\\Games\\PG2 correct?";
        // The reason is passed in by the caller and follows the colon unchanged, with its own full
        // stop.
        QTest::newRow("game not started")
            << Texts::gameNotStarted("C:\\Games\\PG2\\PG2UK220.EXE", "Access denied.")
            << "The file C:\\Games\\PG2\\PG2UK220.EXE could not be started: Access denied.";

        // The program's own messages for the cases it refuses or repairs.
        QTest::newRow("list file damaged")
            << Texts::listFileDamaged("Tavrin.txt.bak")
            << "The file \\Tavrin.txt is damaged. The campaigns it still holds were kept, and the "
               "file will be copied to Tavrin.txt.bak before it is next saved.";
        QTest::newRow("list file copy failed")
            << Texts::listFileBackupFailed("Tavrin.txt.bak")
            << "The file \\Tavrin.txt is damaged and could not be copied to Tavrin.txt.bak, so it "
               "was not saved.";
        // The literals are converted to QString as UTF-8, so this file has to stay saved in that
        // encoding or the letters on both sides are misread. The message puts the quotes round the
        // text itself.
        QTest::newRow("text cannot be saved")
            << Texts::textCannotBeSaved("Łódź")
            << "The file \\Tavrin.txt was not saved, it cannot hold the text \"Łódź\".";
        // The backslash in front of the name comes from the argument, not from the message; the
        // next row passes a name without one.
        QTest::newRow("file name not allowed")
            << Texts::fileNameNotAllowed("\\Tavrin.txt")
            << "The file name \\Tavrin.txt is not allowed in the game folder.";
        QTest::newRow("stock file without copy")
            << Texts::stockFileHasNoCopy("Names.txt")
            << "The file Names.txt is not in the SSI folder, so installing this campaign would "
               "overwrite its only copy. Put it in the SSI folder first.";
        QTest::newRow("campaign full")
            << Texts::campaignFull()
            << "A campaign holds nine files at most, the files not listed were left out.";
        // Differs from the row above in its outcome: there the surplus files are left out, here
        // the player is asked to remove one first.
        QTest::newRow("reviewed campaign full")
            << Texts::reviewCampaignFull()
            << "This campaign already holds nine files, remove one first.";
        QTest::newRow("assemble first")
            << Texts::assembleFirst()
            << "Press Assemble files with the title shown before Register files.";
        QTest::newRow("title taken")
            << Texts::titleTaken("Adler")
            << "There is already a campaign called Adler, please choose another name.";
        // The name is inserted as it is, with its own double quotes and none added round it,
        // unlike the text that cannot be saved.
        QTest::newRow("text not storable")
            << Texts::textNotStorable("Say \"hi\"")
            << "\\Tavrin.txt cannot hold the name Say \"hi\", please use one without double quotes "
               "or unusual characters.";
    }

    // QFETCH finds the columns by name and type, so both must match the addColumn calls above.
    void messages()
    {
        QFETCH(QString, shown);
        QFETCH(QString, wording);
        QCOMPARE(shown, wording);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it; without that its meta-object code is missing at link time.
TAVRIN_REGISTER_TEST(FixedTextsTest)

#include "FixedTextsTest.moc"
