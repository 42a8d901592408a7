/*
 * Composes the sentences, questions, menu labels and dialog texts that tell the user what happened
 * to the list file, the game folder, a download or a campaign. The functions are free and share no
 * state: they report outcomes the caller has already settled, and none of them touches a file.
 * Names, paths and reasons go in as passed, apart from an archive entry, which goes through
 * shownEntryName. Some functions return only a piece, such as a reason in lower case or a list
 * entry with a remark, worded to fit into a longer text built here. Multi-line lists come last in
 * their message, so the caller joins the lines and no text follows them.
 */
#include "Texts.h"

#include "platform/archive/ArchiveReader.h"
#include "platform/archive/EntryName.h"

namespace tavrin::Texts {

QString listFileNotFound(const QString& gameFolder)
{
    return QStringLiteral("The file \\Tavrin.txt was not found, is the path ") + gameFolder +
           QStringLiteral(" correct?");
}

QString stockSetNotFound(const QString& gameFolder)
{
    return QStringLiteral(
               "Either the SSI folder or one of it's files  was not found, is the path ") +
           gameFolder + QStringLiteral(" correct?");
}

// Every item has to carry its own reason, as only commas are added here. The items "A (x)" and "B
// (y)" end the sentence as "A (x), B (y).", while an empty list would leave "folder: ." with
// nothing named.
QString stockFilesNotRestored(const QStringList& filesAndReasons)
{
    return QStringLiteral("These files of the game could not be put back from the SSI folder: ") +
           filesAndReasons.join(QStringLiteral(", ")) + QStringLiteral(".");
}

// The copy is promised here, not reported, so backupName is the name it is expected to get. When
// the copy ends up under another name, damagedListFileKeptElsewhere is the text that corrects the
// promise.
QString listFileDamaged(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged. The campaigns it still holds were "
                          "kept, and the file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

// A sentence to append, not to show alone: it starts with a blank, and "that copy" means the
// backup named by the text before it.
QString listFileSurplusLeftOut()
{
    return QStringLiteral(" The text after its last campaign is kept only in that copy.");
}

// Unlike listFileDamaged this does not say that the campaigns were kept, since with items out of
// place a title may stand where a file belongs. It too only promises the copy.
QString listFileDamagedShifted(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged: some of its items are out of place, "
                          "so a title or a file may show where another belongs. It was read as "
                          "it stands, and the file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

QString listFileNotAList(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt holds no list of campaigns Tavrin can read, so "
                          "the list starts empty. The file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

// The two counts are parts, not a part and a total: of 1200 campaigns with 1000 read, kept is 1000
// and leftOut is 200. The campaigns left out survive only in the copy, which is why the sentence
// names it.
QString listFileDamagedPastBound(const QString& backupName, qsizetype kept, qsizetype leftOut)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged, and holds more campaigns than "
                          "Tavrin reads from a damaged file. The first ") +
           QString::number(kept) + QStringLiteral(" were kept; the other ") +
           QString::number(leftOut) +
           QStringLiteral(" are kept only in the copy: the file will be copied to ") + backupName +
           QStringLiteral(" before it is next saved.");
}

QString listFileLinesSetAside(const std::vector<qsizetype>& lines, qsizetype count,
                              const QString& backupName)
{
    QStringList numbers;
    for (const qsizetype line : lines)
        numbers.append(QString::number(line));
    // How many lines the sentence counts without naming them; 0 when the list is complete.
    const qsizetype unnamed = count - numbers.size();
    // This is already the final wording for a single line, and the right beginning when more lines
    // follow unnamed.
    QString named = numbers.join(QStringLiteral(", "));
    // The word "and" may appear only once. With unnamed lines it goes before their number, and the
    // commas stay as they are; without them it replaces the last comma. A single number must skip
    // the second branch, as there would be nothing to put before "and".
    if (unnamed > 0)
        named += QStringLiteral(" and ") + QString::number(unnamed) + QStringLiteral(" more");
    else if (numbers.size() > 1)
        named = numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")) +
                QStringLiteral(" and ") + numbers.last();
    return QStringLiteral("The file \\Tavrin.txt holds text that belongs to no campaign, on ") +
           (count == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + named +
           QStringLiteral(". It was set aside, every campaign kept its title and files, and the "
                          "file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

// Takes the list file's path instead of writing \Tavrin.txt. It announces that saving is off for
// the rest of the run, as listFileUnreadable does for other read failures.
QString listFileTooLarge(const QString& listFile)
{
    return QStringLiteral("The file ") + listFile +
           QStringLiteral(" is too large to be read into memory. It was left as it is, and "
                          "nothing will be saved to it until Tavrin is started again.");
}

QString listFileUnreadable(const QString& listFile, const QString& reason)
{
    return QStringLiteral("The file ") + listFile + QStringLiteral(" could not be read (") +
           reason + QStringLiteral("). Nothing will be saved to it until Tavrin is started again.");
}

// The later counterpart of listFileUnreadable: it answers a change made in the same run, after the
// file could not be read at the start.
QString listFileNotSavedUnreadable(const QString& listFile)
{
    return QStringLiteral("The file ") + listFile +
           QStringLiteral(" could not be read when Tavrin started, so the change was not saved.");
}

// Here the other program's version has been copied and the change saved over it.
// listFileChangedNotKept is for the case where that copy failed, and then the save is given up, so
// the other version is not lost.
QString listFileChangedOutside(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt was changed by another program while Tavrin "
                          "ran. That version was kept as ") +
           backupName + QStringLiteral(", and the change was saved.");
}

QString listFileChangedNotKept(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt was changed by another program and could not "
                          "be copied to ") +
           backupName + QStringLiteral(", so it was not saved.");
}

// The first of four outcomes after a save that was cut short: the file was put back, it was left
// because it had changed since, it was left because the copy is not whole, or putting it back has
// to wait for the next start.
QString listFileRestoredAfterCrash()
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, so the file was put "
                          "back as it was before that save.");
}

// keptAs names the older state, from before the save; the file under its usual name is the newer
// one and was not touched.
QString listFileChangedSinceCrash(const QString& keptAs)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, and the file was "
                          "changed after that, so it was left as it is. The file as it was "
                          "before that save was kept as ") +
           keptAs + QStringLiteral(".");
}

// The file is left alone here because the copy cannot replace it, not because the file changed.
// The incomplete copy is kept too, under keptAs.
QString listFileCrashCopyNotWhole(const QString& keptAs)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, but the copy it kept "
                          "before that save is not whole, so the file was left as it is. That "
                          "copy was kept as ") +
           keptAs + QStringLiteral(".");
}

// Takes the folder the copy stays in, not the name of a kept file, since the copy has to remain
// there for the next try.
QString listFileNotRestoredAfterCrash(const QString& dataFolder)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, and the file as it "
                          "was before that save could not be put back now. Its copy stays in ") +
           dataFolder + QStringLiteral(", and Tavrin tries again at the next start.");
}

QString listFileNotWritten(const QString& reason)
{
    return QStringLiteral("The file \\Tavrin.txt could not be written (") + reason +
           QStringLiteral("), so the change was not saved.");
}

// Writing in place can leave half a file if the program stops, so the save is refused when no copy
// could be made first. dataFolder is where that copy would have gone.
QString listFileNoCrashCopy(const QString& dataFolder)
{
    return QStringLiteral("The file \\Tavrin.txt has to be written in place, and no copy of it "
                          "could be kept in ") +
           dataFolder +
           QStringLiteral(" in case Tavrin stops during the save, so the change was not saved.");
}

// backupName is the name the copy really got, announced the one an earlier message promised.
// Swapping the two turns the statement round.
QString damagedListFileKeptElsewhere(const QString& backupName, const QString& announced)
{
    return QStringLiteral("The damaged file \\Tavrin.txt was copied to ") + backupName +
           QStringLiteral(", not to ") + announced +
           QStringLiteral(", as another file took that name first.");
}

// A damaged file is replaced only after it has been copied, so a failed copy also means that the
// change is not saved.
QString listFileBackupFailed(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged and could not be copied to ") +
           backupName + QStringLiteral(", so it was not saved.");
}

// The text is set between double quotes as it stands; a quote inside it is not marked in any way.
QString textCannotBeSaved(const QString& text)
{
    return QStringLiteral("The file \\Tavrin.txt was not saved, it cannot hold the text \"") +
           text + QStringLiteral("\".");
}

QString campaignNotFound()
{
    return QStringLiteral("could not find the campaign/scenario listed");
}

QString titleMissing()
{
    return QStringLiteral("You must enter a name for the Campaign or Scenario");
}

QString shortcutMenuEntry()
{
    return QStringLiteral("Create a shortcut to start this campaign");
}

QString shortcutMade(const QString& file)
{
    return QStringLiteral("A shortcut to start this campaign was made at ") + file;
}

// An empty file is allowed, for a shortcut without a path to name. The reason follows a full stop,
// so it must be a whole sentence with its own capital and full stop, unlike the reasons put in
// parentheses elsewhere.
QString shortcutNotMade(const QString& file, const QString& reason)
{
    const QString shortcut =
        file.isEmpty() ? QStringLiteral("The shortcut") : QStringLiteral("The shortcut ") + file;
    return shortcut + QStringLiteral(" could not be made. ") + reason;
}

QString copyFailed(const QString& targetName, const QString& slotText)
{
    return QStringLiteral("This file ") + targetName + QStringLiteral(" could not be copied  ") +
           slotText + QStringLiteral(" is the path correct?.");
}

// The three program names are written out here, while gameFolderNotFound gets them as a list. A
// change to the names has to be made in this sentence by hand.
QString gameNotFound(const QString& gameFolder)
{
    return QStringLiteral("The file \\PG2UK102G.exe was not found, nor \\PG2UK220.EXE or "
                          "\\PANZER2.EXE, is the path ") +
           gameFolder + QStringLiteral(" correct?");
}

// The reason closes the sentence and no full stop is added after it.
QString gameNotStarted(const QString& program, const QString& reason)
{
    return QStringLiteral("The file ") + program + QStringLiteral(" could not be started: ") +
           reason;
}

// A notice, not a refusal: the game is still started, only with the system's wine in place of the
// launcher's.
QString launcherWineNotFound(const QString& launcher, const QString& wine)
{
    return launcher + QStringLiteral(" runs this game with ") + wine +
           QStringLiteral(", which was not found: the game is started with the system's wine.");
}

// The missing files stand one to a line, with an empty line before the question. startAnyway and
// cancelStart hold the labels that answer it.
QString campaignMissesFiles(const QStringList& missing)
{
    return QStringLiteral("The game may not run this campaign: it cannot find\n") +
           missing.join(QLatin1Char('\n')) + QStringLiteral("\n\nStart it anyway?");
}

QString pickedProgramNotKept(const QString& file)
{
    return QStringLiteral("The program picked for this campaign could not be kept in ") + file +
           QStringLiteral(": it starts with it this time only.");
}

// files is one string, already joined by line breaks. The advice stands before it, so that a long
// list does not push it out of sight.
QString overlayShadowsCampaign(const QString& files)
{
    return QStringLiteral("A loader in the game folder lays its update folder over the game's "
                          "own, so these files there win over the campaign's, and the campaign "
                          "may show the wrong names or scenarios. To play it as it is, move them "
                          "out of the update folder:\n") +
           files;
}

// The arguments are joined by plain blanks for reading, without quotes: "-a" and "b c" show as "-a
// b c". The result is therefore no command line to run.
QString gameStartInUse(const QString& program, const QStringList& arguments,
                       const QString& workingFolder)
{
    QString text = QStringLiteral("Here Start runs ") + program;
    // Without arguments the word "with" has to go as well, giving "Here Start runs P in F."
    if (!arguments.isEmpty())
        text += QStringLiteral(" with ") + arguments.join(QLatin1Char(' '));
    return text + QStringLiteral(" in ") + workingFolder + QLatin1Char('.');
}

// Words the missing libraries in one of two ways. The list must not be empty, or the general
// sentence would name nothing after "needs".
QString gameLibrariesMissing(const QString& program, const QStringList& libraries)
{
    // DirectPlay is looked for in the whole list first, because it has a remedy the user can
    // apply: it is a Windows feature to be turned on. Wherever it stands in the list, its text is
    // returned and the other libraries are not named.
    for (const QString& library : libraries) {
        // Windows file names ignore case, so "DPLAYX.DLL" has to match too.
        if (library.compare(QLatin1String("dplayx.dll"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("The game's program ") + program +
                   QStringLiteral(" needs DirectPlay (dplayx.dll), which this Windows does not "
                                  "have. Turn it on in Windows Features (Control Panel, Programs, "
                                  "Turn Windows features on or off, Legacy Components, "
                                  "DirectPlay), then start the campaign again.");
    }
    // Reached only when dplayx.dll is not among the libraries, so there is no feature to point to
    // and all of them are named.
    return QStringLiteral("The game's program ") + program + QStringLiteral(" needs ") +
           libraries.join(QStringLiteral(", ")) +
           QStringLiteral(", which Windows finds neither beside it nor among its own, so it "
                          "was not started.");
}

QString startAnyway()
{
    return QStringLiteral("Start");
}

QString cancelStart()
{
    return QStringLiteral("Cancel");
}

QString fileNameNotAllowed(const QString& targetName)
{
    return QStringLiteral("The file name ") + targetName +
           QStringLiteral(" is not allowed in the game folder.");
}

// Installing would replace a file that exists nowhere else, so the user is asked to make the copy
// in the SSI folder before trying again.
QString stockFileHasNoCopy(const QString& fileName)
{
    return QStringLiteral("The file ") + fileName +
           QStringLiteral(" is not in the SSI folder, so installing this campaign would overwrite "
                          "its only copy. Put it in the SSI folder first.");
}

// Tells of files already left out, while reviewCampaignFull refuses a file and asks for room
// first. Both write "nine" as a word, so they have to follow fileSlotsPerRecord if a record ever
// changes its size.
QString campaignFull()
{
    return QStringLiteral(
        "A campaign holds nine files at most, the files not listed were left out.");
}

QString reviewCampaignFull()
{
    return QStringLiteral("This campaign already holds nine files, remove one first.");
}

// States the order the user has to keep: assembling comes before registering, and it must have
// been done with the title now shown.
QString assembleFirst()
{
    return QStringLiteral("Press Assemble files with the title shown before Register files.");
}

QString ownFileRefused(const QString& fileName)
{
    return QStringLiteral("The file ") + fileName +
           QStringLiteral(" is one of Tavrin's own files, not a campaign's, so it was not added.");
}

QString titleTaken(const QString& title)
{
    return QStringLiteral("There is already a campaign called ") + title +
           QStringLiteral(", please choose another name.");
}

// The limit is written into the sentence, so it has to be changed together with the check that
// leads to this text.
QString textTooLong()
{
    return QStringLiteral(
        "\\Tavrin.txt cannot hold a name of more than 32767 characters, please use a shorter one.");
}

QString textNotStorable(const QString& text)
{
    return QStringLiteral("\\Tavrin.txt cannot hold the name ") + text +
           QStringLiteral(", please use one without double quotes or unusual characters.");
}

QString gameFolderInUse(const QString& gameFolder)
{
    return QStringLiteral("Tavrin is already running in the game folder ") + gameFolder +
           QStringLiteral(", so this copy will close.");
}

// where tells the place the folder was found in and is set in the middle of a sentence, so it must
// read as a phrase after "found in".
QString gameFolderTaken(const QString& folder, const QString& where)
{
    return QStringLiteral("Tavrin works on the game folder ") + folder +
           QStringLiteral(", found in ") + where +
           QStringLiteral(". It remembers it for the next time it is started outside a game "
                          "folder.");
}

QString pickGameFolder()
{
    return QStringLiteral("Tavrin was started outside a game folder. Which of these game "
                          "folders should it work on? It remembers your pick.");
}

// Lists the places searched. An empty above means that no folder above Tavrin's own was searched,
// and the sentence then names two places instead of three.
QString gameFolderNotFound(const QStringList& programNames, const QString& current,
                           const QString& own, const QString& above)
{
    QString text = QStringLiteral("None of the game's programs (") +
                   programNames.join(QStringLiteral(", ")) +
                   QStringLiteral(") was found in the current folder ") + current;
    // The word "or" belongs before the last place, so it moves: "in the current folder C or in
    // Tavrin's own folder O" without above, "C, in Tavrin's own folder O or in the folder above
    // it, A" with it.
    if (above.isEmpty())
        text += QStringLiteral(" or in Tavrin's own folder ") + own;
    else
        text += QStringLiteral(", in Tavrin's own folder ") + own +
                QStringLiteral(" or in the folder above it, ") + above;
    return text + QStringLiteral(". Please put the Tavrin folder into the game folder.");
}

// The variant for a search that also went through Wine prefixes. Its advice differs from
// gameFolderNotFound: start Tavrin in the game folder, not move it there.
QString gameFolderNotFoundInPrefixes(const QStringList& programNames, const QString& current)
{
    return QStringLiteral("None of the game's programs (") +
           programNames.join(QStringLiteral(", ")) +
           QStringLiteral(") was found in the current folder ") + current +
           QStringLiteral(", beside Tavrin or in the Wine prefixes of Wine, Heroic, Lutris, "
                          "Bottles and Steam. Please start Tavrin in the game folder.");
}

// In the text of a file slot the backslash divides the folder from the file name, see SlotText.h.
// campaignFolderNotStorable gives the same reason for a folder that files are taken from.
QString gameFolderNotStorable(const QString& gameFolder)
{
    return QStringLiteral("Tavrin cannot work in the folder ") + gameFolder +
           QStringLiteral(", its path holds a backslash. Please rename it.");
}

QString gameFolderNotLockable(const QString& gameFolder)
{
    return QStringLiteral("The disk of the game folder ") + gameFolder +
           QStringLiteral(" takes no lock, so Tavrin cannot keep a second copy from working "
                          "there at the same time.");
}

QString downloadNotHandedOver(const QString& download, const QString& gameFolder)
{
    return QStringLiteral("The download ") + download +
           QStringLiteral(" was not added: Tavrin is already running in the game folder ") +
           gameFolder +
           QStringLiteral(" and could not be asked to add it. Add it there, or close that copy "
                          "and try again.");
}

// copy is where the file replaced was saved to. This text and gameFileNotKept state one rule from
// both sides: a file of unknown origin is replaced only once a copy of it exists.
QString gameFileKept(const QString& targetName, const QString& copy)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder came from neither the SSI folder nor a campaign, "
                          "so it was copied to ") +
           copy + QStringLiteral(" before it was replaced.");
}

QString gameFileNotKept(const QString& targetName, const QString& copy, const QString& reason)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder came from neither the SSI folder nor a campaign "
                          "and could not be copied to ") +
           copy + QStringLiteral(" (") + reason + QStringLiteral("), so it was not replaced.");
}

QString campaignFolderNotStorable(const QString& folder)
{
    return QStringLiteral("Tavrin cannot take files from the folder ") + folder +
           QStringLiteral(", its path holds a backslash. Please rename it.");
}

// The ellipsis is a single character outside ASCII, here and in the other menu entries that have
// it, so the compiler must read this source in the encoding it is saved in.
QString addMenuEntry()
{
    return QStringLiteral("Add a campaign from a download…");
}

QString removeMenuEntry()
{
    return QStringLiteral("Remove this campaign from the list…");
}

QString aboutMenuEntry()
{
    return QStringLiteral("About this campaign…");
}

QString startWithMenuEntry()
{
    return QStringLiteral("Start with…");
}

QString copyListMenuEntry()
{
    return QStringLiteral("Copy the campaign list");
}

QString downloadNotFound(const QString& download)
{
    return QStringLiteral("Nothing was added: ") + download + QStringLiteral(" was not found.");
}

QString downloadDamaged(const QString& download, const QString& reason)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is damaged or is not an archive Tavrin can read (") + reason +
           QStringLiteral(").");
}

QString downloadHasPassword(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is protected by a password. Unpack it with its password, then add "
                          "the folder.");
}

// The entry's name comes from inside the archive, so it is passed through shownEntryName before it
// is shown. It stands last, after the reason, with no full stop that could be taken for part of
// the name.
QString downloadEntryRefused(const QString& download, const QString& entry, const QString& reason)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds an entry that Tavrin will not unpack (") + reason +
           QStringLiteral("): ") + shownEntryName(entry);
}

// limitBytes is the limit, not the size found; the true size may be unknown when unpacking stops.
QString downloadTooBig(const QString& download, qint64 limitBytes)
{
    // Shifting right by 20 divides by 1048576 and rounds down: 536870912 bytes show as 512 MiB,
    // and a limit of 1.5 MiB would show as 1.
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" unpacks to more than ") + QString::number(limitBytes >> 20) +
           QStringLiteral(" MiB, far more than any campaign.");
}

QString downloadTooManyEntries(const QString& download, int limit)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds more than ") + QString::number(limit) +
           QStringLiteral(" files, far more than any campaign.");
}

// About the proportion between packed and unpacked size, while downloadTooBig is about a fixed
// limit. A download can fall under either one without the other.
QString downloadBomb(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" unpacks to far more than its own size, as archives made to fill a "
                          "disk do.");
}

// For a download that could be opened but has no files in it; downloadNotAnArchive is for one that
// is itself empty.
QString downloadEmpty(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds no files.");
}

QString downloadNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Nothing was added: ") + path +
           QStringLiteral(" could not be written (") + reason + QStringLiteral(").");
}

// placed is the number of scenario files that Start puts into the game's folders. 0 leaves that
// part out, 1 gives "its scenario file goes", and 3 gives "3 scenario files go".
QString campaignAdded(const QString& title, const QString& folder, qsizetype placed)
{
    const QString added = QStringLiteral("The campaign ") + title +
                          QStringLiteral(" was added. Its files are in ") + folder;
    if (placed == 0)
        return added + QStringLiteral(".");
    // Noun and verb change together, so the choice covers both. It needs its parentheses, as +
    // binds tighter than the conditional operator.
    return added + QStringLiteral(", and ") +
           (placed == 1 ? QStringLiteral("its scenario file goes")
                        : QString::number(placed) + QStringLiteral(" scenario files go")) +
           QStringLiteral(" into the game's SCENARIO and MAP folders when it is started.");
}

// A download without an equipment set is still added, but its campaign has no files listed; folder
// tells where the unpacked files lie.
QString campaignAddedWithoutSet(const QString& title, const QString& folder)
{
    return QStringLiteral("The campaign ") + title +
           QStringLiteral(" was added without files: the download holds no equipment set, so it "
                          "plays on the game's own set. Its files are in ") +
           folder + QStringLiteral(".");
}

QString chooseVariantCaption()
{
    return QStringLiteral("Which version?");
}

QString chooseVariantText()
{
    return QStringLiteral("This download holds more than one equipment set. Pick the one to add:");
}

QString addProgressText(const QString& download)
{
    return QStringLiteral("Adding the campaign from ") + download + QStringLiteral(" ...");
}

QString addFileDialogCaption()
{
    return QStringLiteral("Add a campaign from a download");
}

QString addFileDialogFilter()
{
    QStringList patterns;
    // The endings come without a dot, so "*." is put before them here.
    for (const QString& ending : archiveEndings())
        patterns.append(QStringLiteral("*.") + ending);
    return QStringLiteral("Campaign downloads (") + patterns.join(QLatin1Char(' ')) +
           QStringLiteral(");;All files (*)");
}

// Words the endings for a sentence: one gives ".a", two give ".a or .b", three give ".a, .b or
// .c".
QString archiveEndingsInWords()
{
    QStringList endings;
    for (const QString& ending : archiveEndings())
        endings.append(QLatin1Char('.') + ending);
    // takeLast also removes the ending from the list, so what remains is just the part to join by
    // commas. It needs a list that is not empty: archiveEndings has to give at least one.
    const QString last = endings.takeLast();
    // Empty now means there was a single ending, which needs no "or".
    return endings.isEmpty() ? last
                             : endings.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString removeQuestion(const QString& title)
{
    return QStringLiteral("Remove the campaign ") + title +
           QStringLiteral(" from the list? Its files stay where they are.");
}

// Says nothing about the files, as their fate depends on the choice worded by removeFilesOption.
// removeQuestion is for the case without that choice and promises that the files stay.
QString removeQuestionWithFiles(const QString& title)
{
    return QStringLiteral("Remove the campaign ") + title + QStringLiteral(" from the list?");
}

// One file reads "Also delete the file it brought", four read "Also delete the 4 files it
// brought".
QString removeFilesOption(const QString& folder, qsizetype files)
{
    return QStringLiteral("Also delete the ") +
           (files == 1 ? QStringLiteral("file")
                       : QString::number(files) + QStringLiteral(" files")) +
           QStringLiteral(" it brought, in ") + folder;
}

// Entries with a remark, as keptAsChanged, keptAsUsed and keptAsLink word them, fit here one to a
// line, so that the user sees why a file was kept.
QString removeKeepsFiles(const QString& files)
{
    return QStringLiteral("These files were kept:\n") + files;
}

QString removeFilesFailed(const QString& files)
{
    return QStringLiteral("The campaign was removed from the list, but these could not be "
                          "deleted:\n") +
           files;
}

// The folder comes before the files in the text, though after them in the parameters, so that the
// list can end the message.
QString placedFilesChanged(const QString& files, const QString& keptFolder)
{
    return QStringLiteral("These files were changed after Start placed them for a campaign, so "
                          "they were left where they are. Any file of yours they covered stays "
                          "in ") +
           keptFolder + QStringLiteral(":\n") + files;
}

// The failure does not stop anything and is tried again at the next start. earlierSetInTheWay
// reports the same failure when it does keep the game from starting.
QString placedSetNotTakenOut(const QString& files)
{
    return QStringLiteral("The campaign placed at the last Start could not be taken out of the "
                          "game's SCENARIO and MAP folders in full, Tavrin tries again at the "
                          "next start. These could not be deleted or moved back:\n") +
           files;
}

QString earlierSetInTheWay(const QString& files)
{
    return QStringLiteral("The campaign placed at the last Start could not be taken out of the "
                          "game's SCENARIO and MAP folders, so the game was not started. These "
                          "could not be deleted or moved back:\n") +
           files;
}

// file and reason tell what stopped the placing; notTakenBack lists what could not be undone after
// it, one to a line, and is empty when everything was.
QString campaignNotPlaced(const QString& file, const QString& reason, const QString& notTakenBack)
{
    const QString notPlaced =
        QStringLiteral("The campaign could not be placed in the game's SCENARIO and MAP folders, "
                       "so the game was not started: ") +
        file + QStringLiteral(" (") + reason + QStringLiteral(").");
    // The two endings exclude each other: either nothing placed is left behind, or the leftovers
    // are named with the promise of another try.
    if (notTakenBack.isEmpty())
        return notPlaced + QStringLiteral(" Everything placed was taken back out.");
    return notPlaced +
           QStringLiteral(" These could not be taken back out, Tavrin tries again at "
                          "the next start:\n") +
           notTakenBack;
}

// This and the six short texts after it are reasons, not messages. They have no capital and no
// full stop because they are worded to stand in parentheses after a file, as in campaignNotPlaced.
QString placedSetNoteUnreadable()
{
    return QStringLiteral("it is not a note Tavrin can read");
}

QString placementFolderIsLink()
{
    return QStringLiteral("it is a link, and Tavrin places files only in the game folder");
}

QString placementNotAFolder()
{
    return QStringLiteral("it is not a folder");
}

QString placementFolderNotMade()
{
    return QStringLiteral("the folder could not be made");
}

QString placementFileUnreadable()
{
    return QStringLiteral("it could not be read");
}

QString placementFileChangedWhileCopied()
{
    return QStringLiteral("it changed while it was copied");
}

QString placementNameTaken()
{
    return QStringLiteral("another file took its name");
}

QString downloadNotAnArchive(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is empty, it is not an archive.");
}

// Both names are shown because they look alike: "Map.txt" and "MAP.TXT" would be one file on
// Windows, and one would overwrite the other.
QString downloadCaseOnlyPair(const QString& download, const QString& first, const QString& second)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds two names that differ only in case, which Windows takes for "
                          "one: ") +
           first + QStringLiteral(" and ") + second;
}

QString downloadScenarioNamesClash(const QString& download, const QString& files)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds scenario files of one name with other contents, and the game "
                          "reads only one of them:\n") +
           files;
}

// Covers three cases in one sentence: the folder is the game folder itself, contains it, or lies
// within it.
QString downloadHoldsGameFolder(const QString& download)
{
    return QStringLiteral("Nothing was added: the folder ") + download +
           QStringLiteral(" is the game folder, holds it or lies inside it. Add a download from "
                          "outside the game folder.");
}

// An entry for a list of files, with the reason for keeping it in parentheses. It has no full
// stop, so that several can stand one to a line.
QString keptAsChanged(const QString& file)
{
    return file + QStringLiteral(" (changed since the campaign was added)");
}

QString keptAsUsed(const QString& file)
{
    return file + QStringLiteral(" (another campaign uses it)");
}

QString keptAsLink(const QString& file)
{
    return file + QStringLiteral(" (a link, never followed)");
}

QString removalNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Nothing was removed: ") + path +
           QStringLiteral(" could not be written (") + reason + QStringLiteral(").");
}

// The campaign does leave the list here; only the deleting is given up, and for all its files,
// since a note naming files outside its folder is not followed even in part.
QString noteNotFollowed(const QString& note)
{
    return QStringLiteral("The campaign was removed from the list, but its files were all kept: "
                          "its note ") +
           note + QStringLiteral(" names files outside its folder.");
}

// The first of four texts for an add or a removal that was cut short. An add that was finished and
// a removal that was taken back leave the campaign on the list; the other two leave it off.
QString addFinished(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while adding the campaign ") + title +
           QStringLiteral(". The add was finished: the campaign is on the list.");
}

QString addTakenBack(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while adding the campaign ") + title +
           QStringLiteral(". The add was taken back: nothing of it was kept.");
}

QString removalFinished(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while removing the campaign ") + title +
           QStringLiteral(". The removal was finished.");
}

QString removalTakenBack(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while removing the campaign ") + title +
           QStringLiteral(". It was not removed: it is still on the list with all its files.");
}

// A step that failed, worded as a list entry like the two texts after it; changeStepsFailed gives
// the heading such entries fit under.
QString stepNotDeleted(const QString& path)
{
    return path + QStringLiteral(" (it could not be deleted)");
}

QString stepNotMovedBack(const QString& path)
{
    return path + QStringLiteral(" (it could not be moved back)");
}

// Names the journal itself and not a campaign file: its content does not have the expected form.
QString stepJournalNotOurs(const QString& journal)
{
    return journal + QStringLiteral(" (it is not as Tavrin writes it)");
}

QString changeStepsFailed(const QString& steps)
{
    return QStringLiteral("These steps could not be done:\n") + steps;
}

// These files stay because they were changed since the add. earlierNoteNamesOthersFiles is for
// files that stay because they belong to the game, the user or another campaign.
QString campaignFilesLeftInGameFolders(const QString& files)
{
    return QStringLiteral("The scenario files of campaigns added before now live in each "
                          "campaign's folder. These were changed since they were added, and "
                          "stay where they were:\n") +
           files;
}

// A question with two answers, labelled by keepAsStock and putStockBack. Either answer replaces
// one of the two files, so the text says beforehand where the other one is kept.
QString stockFileUpgraded(const QString& targetName)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder came from neither the SSI folder nor a campaign. "
                          "Keep it as the game's stock file from now on, or put the stock file "
                          "back? Either way the other one is kept in SSI\\Replaced.");
}

QString keepAsStock()
{
    return QStringLiteral("Keep it");
}

QString putStockBack()
{
    return QStringLiteral("Put the stock file back");
}

// Follows the answer to keep the file. copy is where the former stock file went, not the file that
// was kept.
QString upgradeMadeStock(const QString& targetName, const QString& copy)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder is now the game's stock file; the one the SSI "
                          "folder held was copied to ") +
           copy + QStringLiteral(".");
}

// path is whatever could not be written and may differ from targetName, so both are named. The
// file in the game folder is left unchanged.
QString upgradeNotMadeStock(const QString& targetName, const QString& path, const QString& reason)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder could not be made the game's stock file, as ") +
           path + QStringLiteral(" could not be written (") + reason +
           QStringLiteral("), so it was left as it is.");
}

QString earlierNoteNamesOthersFiles(const QString& files)
{
    return QStringLiteral("Notes of campaigns added before now name these files as their own, but "
                          "they are the game's or yours, or the list or another campaign names "
                          "them, so they stay where they were:\n") +
           files;
}

} // namespace tavrin::Texts
