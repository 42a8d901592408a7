/*
 * Adds one small campaign in many packings, such as zips, a 7z, a tar and a plain folder, and
 * checks that each ends as the same kind of record, folder and note. makeShape builds a download
 * from a shape's name, and the data rows state the title, file slots and folder contents expected
 * for that shape. addsEachShape then compares the list file, the slots, the files on disk and the
 * campaign's note with one another. The later tests take up single decisions: which variant is
 * used, how a title is chosen or numbered, what counts as an equipment set, and what becomes of a
 * pending record.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "download/CampaignManifest.h"
#include "holding/Texts.h"
#include "platform/files/ContentHash.h"
#include "platform/text/OwnFileNames.h"

#include "platform/text/CodePage.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The name is part of the bytes, so files of different names have different hashes, and a note
// that mixed up two files would not match.
QByteArray contentOf(const QByteArray& name)
{
    return "bytes of " + name;
}

// A name may hold slashes, which make folders in the archive. The fixture has a filesOf too, but
// that one reads the slots of a record.
QList<ArchiveItem> filesOf(const QList<QByteArray>& names)
{
    QList<ArchiveItem> items;
    for (const QByteArray& name : names)
        items.append({name, contentOf(name)});
    return items;
}

// Twelve files: the six of the equipment set, four for the scenario set, one map picture and a
// readme that stays where it was.
const QList<QByteArray> rootFiles = {
    "Equip97.eqp", "Equip97.txt", "Gui97.txt", "Misc.txt", "Panzer2.dat", "Names.txt",
    "Blitz.cam",   "One.scn",     "One.txt",   "One.map",  "Pic.shp",     "Readme.txt",
};

// In the order of the record's file slots, not of the alphabet: Names.txt comes last. The
// fixture's filesOf returns them in slot order, so sorting this list would break the comparisons.
const QStringList stockSlots = {"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                                "Misc.txt",    "Panzer2.dat", "Names.txt"};
// In name order, as the fixture's filesIn lists a folder.
const QStringList rootScenario = {"Blitz.cam", "One.map", "One.scn", "One.txt"};

// Joins with a backslash, the separator the slots use: Set and Names.txt give Set\Names.txt.
QStringList under(const QString& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder + QLatin1Char('\\') + name);
    return paths;
}

// Goes by way of a file, since an inner archive is needed as bytes. The file stays in the download
// folder, outside the game folder, where it does not disturb the comparisons.
QByteArray zipBytes(const QString& path, const QList<ArchiveItem>& items)
{
    if (!writeArchive(path, "zip", items))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the download of a shape and returns its path.
QString makeShape(DownloadFixture& f, const QString& shape)
{
    // A failed write gives an empty path, as does an unknown shape at the end, so a caller can
    // tell that no download was made. The file name chosen in each branch matters, because the
    // expected title is taken from it.
    if (shape == QLatin1String("root")) {
        const QString path = f.downloadPath("Root campaign.zip");
        return writeArchive(path, "zip", filesOf(rootFiles)) ? path : QString();
    }
    if (shape == QLatin1String("one folder")) {
        QList<QByteArray> names;
        for (const QByteArray& name : rootFiles)
            names.append("Blitz/" + name);
        const QString path = f.downloadPath("Blitz.zip");
        return writeArchive(path, "zip", filesOf(names)) ? path : QString();
    }
    if (shape == QLatin1String("nested")) {
        const QByteArray campaign = zipBytes(
            f.downloadPath("inner1"), filesOf({"Blitz.cam", "One.scn", "One.txt", "One.map"}));
        const QByteArray equipment =
            zipBytes(f.downloadPath("inner2"), filesOf({"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                                                        "Misc.txt", "Panzer2.dat", "Names.txt"}));
        const QByteArray readme = zipBytes(f.downloadPath("inner3"), filesOf({"Readme.txt"}));
        const QString path = f.downloadPath("Nested.zip");
        return writeArchive(path, "zip",
                            {{"CAMPAIGN.ZIP", campaign},
                             {"EQUIPMENT.ZIP", equipment},
                             {"README.ZIP", readme}})
                   ? path
                   : QString();
    }
    // Two folders hold an Equip97.eqp, so the add has to ask which to use. The contents differ,
    // which lets a test tell whose One.scn was taken. Blitz.cam lies at the root and belongs to
    // neither folder.
    if (shape == QLatin1String("variants")) {
        const QString path = f.downloadPath("Two ways.zip");
        return writeArchive(path, "zip",
                            {{"Plain/Equip97.eqp", "plain set"},
                             {"Plain/Names.txt", "plain names"},
                             {"Plain/One.scn", "plain scenario"},
                             {"House rules/Equip97.eqp", "house set"},
                             {"House rules/Names.txt", "house names"},
                             {"House rules/One.scn", "house scenario"},
                             {"Blitz.cam", contentOf("Blitz.cam")}})
                   ? path
                   : QString();
    }
    // The extension of the download itself is in capitals as well, and NAMES.FRA stands where
    // other shapes have Names.txt.
    if (shape == QLatin1String("upper case")) {
        const QString path = f.downloadPath("LOUD.ZIP");
        return writeArchive(path, "zip",
                            filesOf({"EQUIP97.EQP", "GUI97.TXT", "NAMES.FRA", "ONE.SCN", "ONE.TXT",
                                     "BLITZ.CAM", "README.TXT"}))
                   ? path
                   : QString();
    }
    if (shape == QLatin1String("dos names")) {
        // "Blitzkrieg ä/Equip97.eqp" and "Résumé.txt" as an old DOS zip stored them.
        return f.writeDownload("Dos.zip", storedZip({{"Blitzkrieg \x84/Equip97.eqp", "set"},
                                                     {"R\x82sum\x82.txt", "readme"},
                                                     {"One.scn", "scenario"}},
                                                    false));
    }
    // Two shapes share this branch, hence startsWith. The exact name sets the flag, the longer one
    // ending in unflagged does not; the bytes are the same in both.
    if (shape.startsWith(QLatin1String("utf-8 names"))) {
        // "Blitzkrieg ä/Equip97.eqp" and "Résumé.txt" in UTF-8, flagged so, or as newer tools
        // write them without setting the zip's flag.
        return f.writeDownload("Newer.zip", storedZip({{"Blitzkrieg \xc3\xa4/Equip97.eqp", "set"},
                                                       {"R\xc3\xa9sum\xc3\xa9.txt", "readme"},
                                                       {"One.scn", "scenario"}},
                                                      shape == QLatin1String("utf-8 names")));
    }
    if (shape == QLatin1String("7z")) {
        const QString path = f.downloadPath("Seven.7z");
        return writeArchive(path, "7zip", filesOf(rootFiles)) ? path : QString();
    }
    // Entries come out as ./One.scn and the like. The dot must not count as a folder, or it would
    // turn up in the slots.
    if (shape == QLatin1String("tar")) {
        // As tar writes a folder's contents: the folder itself first, as "./".
        QList<ArchiveItem> items = {{"./", {}, ArchiveItem::Kind::Folder}};
        for (const QByteArray& name : rootFiles)
            items.append({"./" + name, contentOf(name)});
        const QString path = f.downloadPath("Tarred.tar");
        return writeArchive(path, "pax", items) ? path : QString();
    }
    // No archive here but a real folder, with the files one level down in Set.
    if (shape == QLatin1String("folder")) {
        const QString path = f.downloadPath("Dropped");
        for (const QByteArray& name : rootFiles) {
            const QString file = path + QStringLiteral("/Set/") + QString::fromLatin1(name);
            // Opening a file for writing does not create its folders, so they are made first.
            QDir().mkpath(QFileInfo(file).path());
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(contentOf(name)) < 0)
                return {};
        }
        return path;
    }
    return {};
}

} // namespace

class DownloadShapesTest : public QObject
{
    Q_OBJECT

private slots:
    // setSlots are paths below the campaign's folder with backslashes, as the record stores them.
    // keptInFolder uses forward slashes, since those paths are looked up on disk. scenario and
    // maps are the complete contents of the two folders.
    void addsEachShape_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("setSlots");
        QTest::addColumn<QStringList>("scenario");
        QTest::addColumn<QStringList>("maps");
        QTest::addColumn<QStringList>("keptInFolder");

        QTest::newRow("files at the root") << "root"
                                           << "Root campaign" << stockSlots << rootScenario
                                           << QStringList{"Pic.shp"} << QStringList{"Readme.txt"};
        // The download's own folder is kept below the campaign's, so the readme ends up in
        // Campaigns/Blitz/Blitz, while the scenario files and the picture are moved out of it.
        QTest::newRow("all in one folder")
            << "one folder"
            << "Blitz" << under("Blitz", stockSlots) << rootScenario << QStringList{"Pic.shp"}
            << QStringList{"Blitz/Readme.txt"};
        // Each inner zip becomes a folder with its name, so the slots start with EQUIPMENT. This
        // shape has no picture, which leaves MAP empty.
        QTest::newRow("campaign, equipment and readme zips in one zip")
            << "nested"
            << "Nested" << under("EQUIPMENT", stockSlots) << rootScenario << QStringList{}
            << QStringList{"README/Readme.txt"};
        // The scenario set joins the picked folder's One.scn with the Blitz.cam from the root. The
        // folder not picked stays whole, its scenario included.
        QTest::newRow("two variants, the second picked")
            << "variants"
            << "Two ways" << under("House rules", {"Equip97.eqp", "Names.txt"})
            << QStringList{"Blitz.cam", "One.scn"} << QStringList{}
            << QStringList{"Plain/One.scn", "Plain/Equip97.eqp"};
        QTest::newRow("upper-case names")
            << "upper case"
            << "LOUD" << QStringList{"EQUIP97.EQP", "GUI97.TXT", "NAMES.FRA"}
            << QStringList{"BLITZ.CAM", "ONE.SCN", "ONE.TXT"} << QStringList{}
            << QStringList{"README.TXT"};
        // This row and the two after it must come to the same names, whichever encoding the zip
        // used.
        QTest::newRow("DOS code-page names")
            << "dos names"
            << "Dos" << QStringList{"Blitzkrieg ä\\Equip97.eqp"} << QStringList{"One.scn"}
            << QStringList{} << QStringList{"Résumé.txt"};
        QTest::newRow("UTF-8 names")
            << "utf-8 names"
            << "Newer" << QStringList{"Blitzkrieg ä\\Equip97.eqp"} << QStringList{"One.scn"}
            << QStringList{} << QStringList{"Résumé.txt"};
        QTest::newRow("UTF-8 names without the zip's flag")
            << "utf-8 names unflagged"
            << "Newer" << QStringList{"Blitzkrieg ä\\Equip97.eqp"} << QStringList{"One.scn"}
            << QStringList{} << QStringList{"Résumé.txt"};
        QTest::newRow("a 7z") << "7z"
                              << "Seven" << stockSlots << rootScenario << QStringList{"Pic.shp"}
                              << QStringList{"Readme.txt"};
        QTest::newRow("a tar of ./") << "tar"
                                     << "Tarred" << stockSlots << rootScenario
                                     << QStringList{"Pic.shp"} << QStringList{"Readme.txt"};
        QTest::newRow("a folder dropped")
            << "folder"
            << "Dropped" << under("Set", stockSlots) << rootScenario << QStringList{"Pic.shp"}
            << QStringList{"Set/Readme.txt"};
    }

    void addsEachShape()
    {
        QFETCH(QString, shape);
        QFETCH(QString, title);
        QFETCH(QStringList, setSlots);
        QFETCH(QStringList, scenario);
        QFETCH(QStringList, maps);
        QFETCH(QStringList, keptInFolder);

        DownloadFixture f;
        // Counted from 0, so the variants row gets House rules.
        f.choice.answer = 1;
        const QString download = makeShape(f, shape);
        QVERIFY(!download.isEmpty());
        // The game's own set, read before the add and compared at the end: a campaign with an
        // Equip97.eqp must not overwrite it.
        const QByteArray stockBefore = f.folder.readFile("SSI/Equip97.eqp");

        const DownloadAddition addition = f.add(download);
        QVERIFY2(addition.added, qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(addition.title, title);
        // A successful add reports once as well, so any extra warning fails here.
        QCOMPARE(f.messages.messages.size(), 1);

        // Registered in the list file as read back, with the set's files where the slots say.
        QVERIFY(f.folder.listFileLines().contains(title));
        // Compares the order too, so a file in the wrong slot is noticed.
        QCOMPARE(f.filesOf(title), setSlots);
        const QString campaign = "Campaigns/" + title + "/";
        // The slot is copied first because replace changes the string it is called on.
        for (const QString& slot : setSlots)
            QVERIFY2(f.folder.exists(campaign + QString(slot).replace('\\', '/')),
                     qPrintable(slot));
        // The scenario set and the map pictures in the campaign's own folder, none in the game's.
        QCOMPARE(f.filesIn(campaign + "SCENARIO"), scenario);
        QCOMPARE(f.filesIn(campaign + "MAP"), maps);
        // The files must not also be copied into the game's shared folders, where campaigns could
        // overwrite one another's.
        QCOMPARE(f.filesIn("SCENARIO"), QStringList());
        QCOMPARE(f.filesIn("MAP"), QStringList());
        for (const QString& kept : keptInFolder)
            QVERIFY2(f.folder.exists(campaign + kept), qPrintable(kept));
        // The note names every file the add put there, with its bytes' hash.
        CampaignManifest note;
        QVERIFY(readManifest(f.folder.fileSystemPath(campaign + ownNames::campaignNote()), note));
        QCOMPARE(note.title, title);
        // A fresh title needs no number, so folder and title agree.
        QCOMPARE(note.folder, title);
        QStringList noted;
        for (const CampaignManifest::NotedFile& file : std::as_const(note.files)) {
            noted.append(QString(file.path).replace('\\', '/'));
            ContentHash hash;
            // The entry just appended is the path with forward slashes, which the lookup on disk
            // needs.
            hash.add(f.folder.readFile(campaign + noted.constLast()));
            // The digest is optional; comparing it with a filled optional makes a missing one fail
            // instead of being passed over.
            QCOMPARE(file.digest, std::optional<quint64>(hash.value()));
        }
        QStringList there;
        const auto tree = treeOf(f.folder.fileSystemPath(campaign));
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            // Folders are not noted, and the note does not list itself, so both are left out of
            // what is compared.
            if (it.value() != "<folder>" && it.key() != ownNames::campaignNote())
                there.append(it.key());
        }
        // The tree's paths are used in the order it yields them, so noted is sorted to match.
        // Equality works both ways: it catches a file on disk that the note misses and a noted
        // file that is not there.
        noted.sort();
        QCOMPARE(noted, there);
        // The inner archives were unpacked, not kept; nothing staged is left over.
        QVERIFY(!f.folder.exists(campaign + "EQUIPMENT.ZIP"));
        const QStringList top =
            QDir(f.folder.fileSystemPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // An add that succeeds must remove its staging folder as well, not just one that is
        // refused.
        QCOMPARE(top.filter("Tavrin-adding"), QStringList());
        QCOMPARE(f.folder.readFile("SSI/Equip97.eqp"), stockBefore);
    }

    void variantsAreOfferedByTheirFolders()
    {
        DownloadFixture f;
        f.choice.answer = 1;
        QVERIFY(f.add(makeShape(f, "variants")).added);
        // The offered names are the folders' own, in the order they have in the archive. The
        // answer is an index into this list.
        QCOMPARE(f.choice.offered, (QStringList{"Plain", "House rules"}));
        // Both variants bring a One.scn, but SCENARIO has room for one of that name; its bytes
        // show that it came from the picked folder.
        QCOMPARE(f.folder.readFile("Campaigns/Two ways/SCENARIO/One.scn"),
                 QByteArray("house scenario"));
        QCOMPARE(f.folder.readFile("Campaigns/Two ways/Plain/One.scn"),
                 QByteArray("plain scenario"));
    }

    void cancelledPickLeavesTheGameFolder()
    {
        DownloadFixture f;
        // A negative answer stands for closing the choice without picking.
        f.choice.answer = -1;
        const QString download = makeShape(f, "variants");
        // The download is made before this, so the add is the one thing that could change the
        // tree.
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // The player cancelled and needs no telling, the same as when the progress is cancelled.
        QCOMPARE(f.messages.messages, QStringList());
    }

    void noEquipmentSetRegistersWithoutFiles()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Maps only.zip");
        QVERIFY(writeArchive(download, "zip", filesOf({"One.scn", "One.txt", "Readme.txt"})));
        QVERIFY(f.add(download).added);
        // An empty list means that the record exists with empty slots: for an unknown title
        // filesOf would return a placeholder entry instead.
        QCOMPARE(f.filesOf("Maps only"), QStringList());
        QCOMPARE(f.filesIn("Campaigns/Maps only/SCENARIO"), (QStringList{"One.scn", "One.txt"}));
        // The message differs from the usual one and names the folder, because the campaign has
        // come without an equipment set.
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::campaignAddedWithoutSet(
                     "Maps only",
                     QDir::toNativeSeparators(f.folder.fileSystemPath("Campaigns/Maps only")))});
    }

    void aSecondAddOfTheSameDownloadGetsItsOwnTitleAndFolder()
    {
        DownloadFixture f;
        const QString download = makeShape(f, "root");
        QVERIFY(f.add(download).added);
        const DownloadAddition second = f.add(download);
        QVERIFY2(second.added, qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(second.title, QStringLiteral("Root campaign (2)"));
        // filesOf strips the folder of the title it is asked for. Had the second record pointed
        // into the first one's folder, full paths would come back here and the lists would differ.
        QCOMPARE(f.filesOf("Root campaign (2)"), stockSlots);
        // Each holds its whole scenario set.
        QCOMPARE(f.filesIn("Campaigns/Root campaign/SCENARIO"), rootScenario);
        QCOMPARE(f.filesIn("Campaigns/Root campaign (2)/SCENARIO"), rootScenario);
        CampaignManifest note;
        QVERIFY(readManifest(
            f.folder.fileSystemPath("Campaigns/Root campaign (2)/" + ownNames::campaignNote()),
            note));
        QCOMPARE(note.folder, QStringLiteral("Root campaign (2)"));
        // All twelve files again: the second add copies the whole download and leaves out nothing
        // the first already brought.
        QCOMPARE(note.files.size(), rootFiles.size());
    }

    // The campaign's folder is named by its title, so a title differing only by case is taken.
    void aTitleTakenInAnyCaseGetsANumber_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("pendingTitle");
        QTest::addColumn<QString>("otherFile");
        QTest::addColumn<QString>("title");
        // The fixture's list file already has a record called Old. The new title keeps the
        // capitals of its download and gets the number.
        QTest::newRow("a record's, in capitals") << "OLD.zip"
                                                 << ""
                                                 << ""
                                                 << "OLD (2)";
        QTest::newRow("the pending record's") << "Waiting.zip"
                                              << "waiting"
                                              << ""
                                              << "Waiting (2)";
        // No record has this title, but a folder does, and adding into it would mix two campaigns.
        QTest::newRow("a folder's") << "Spare.zip"
                                    << ""
                                    << "Campaigns/SPARE/Readme.txt"
                                    << "Spare (2)";
        // The control row: with nothing in the way, no number is added.
        QTest::newRow("free") << "New.zip"
                              << ""
                              << ""
                              << "New";
    }

    void aTitleTakenInAnyCaseGetsANumber()
    {
        QFETCH(QString, download);
        QFETCH(QString, pendingTitle);
        QFETCH(QString, otherFile);
        QFETCH(QString, title);
        DownloadFixture f;
        // The pending record's title sits in the slot just past the counted ones. The other rows
        // put an empty text there, which leaves no pending title to clash with.
        f.holding.Slots.set(f.holding.SlotCount, pendingTitle);
        if (!otherFile.isEmpty())
            f.folder.writeFile(otherFile, "other");
        const QString path = f.downloadPath(download);
        QVERIFY(writeArchive(path, "zip", filesOf({"One.scn"})));
        const DownloadAddition added = f.add(path);
        QVERIFY2(added.added, qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(added.title, title);
    }

    // The title comes from the download's name, as far as the list file can hold it.
    void aTitleIsMadeWhereTheNameHoldsNothingToTellItBy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // No letter of this name can go into the list file, so nothing is left and a general word
        // takes its place.
        QTest::newRow("Cyrillic") << QStringLiteral("Блицкриг.zip") << "Campaign";
        // The digits survive, and the space before them is dropped.
        QTest::newRow("Cyrillic and digits") << QStringLiteral("Блицкриг 1941.zip") << "1941";
        QTest::newRow("Latin with accents")
            << QStringLiteral("Opération Barbarossa.zip") << QStringLiteral("Opération Barbarossa");
    }

    void aTitleIsMadeWhereTheNameHoldsNothingToTellItBy()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
#ifdef Q_OS_WIN
        // Whether the name fits depends on the code page of the machine, so a row is skipped where
        // the download could not even be written.
        if (!CodePage::canHold(name))
            QSKIP("The test's archive writer names its files in the ANSI code page.");
#endif
        DownloadFixture f;
        const QString download = f.downloadPath(name);
        QVERIFY(writeArchive(download, "zip", filesOf({"Equip97.eqp", "One.scn"})));
        const DownloadAddition addition = f.add(download);
        QVERIFY2(addition.added, qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(addition.title, title);
        QVERIFY(f.folder.listFileLines().contains(title));
    }

    // A folder of notes that share their names with the game's texts is no equipment set.
    void onlyAFolderWithEquip97IsASet()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Notes.zip");
        // Docs has two names that an equipment set also uses, but no Equip97.eqp. Taken for a set,
        // it would be offered as a variant of the files at the root.
        QVERIFY(writeArchive(
            download, "zip",
            filesOf({"Equip97.eqp", "Names.txt", "Docs/Misc.txt", "Docs/Names.txt", "One.scn"})));
        QVERIFY(f.add(download).added);
        // The list is filled when a choice is asked for, so an empty one shows that the question
        // did not come up.
        QCOMPARE(f.choice.offered, QStringList()); // no second version to pick
        QCOMPARE(f.filesOf("Notes"), (QStringList{"Equip97.eqp", "Names.txt"}));
        QVERIFY(f.folder.exists("Campaigns/Notes/Docs/Misc.txt"));
    }

    // The campaigns' folder is found in whatever case it is spelt, on Linux too.
    void anExistingCampaignsFolderOfOtherCaseIsUsed()
    {
#ifdef Q_OS_WIN
        QSKIP("The file system ignores case itself.");
#endif
        DownloadFixture f;
        // Written before the add, so the folder exists in lower case when the add looks for its
        // place.
        f.folder.writeFile("campaigns/Older/Readme.txt", "an earlier campaign's");
        QVERIFY(f.add(makeShape(f, "root")).added);
        QVERIFY(f.folder.exists("campaigns/Root campaign/Equip97.eqp"));
        const QStringList top =
            QDir(f.folder.fileSystemPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Exactly one match: a second folder spelt Campaigns would split the player's campaigns
        // between two places.
        QCOMPARE(top.filter("campaigns", Qt::CaseInsensitive), QStringList{"campaigns"});
        // The new record is the last one and begins with its title, so its first file slot is one
        // further on. It is read directly because filesOf expects the folder to be spelt Campaigns
        // and would not strip this path.
        QVERIFY(f.holding.Slots(f.holding.SlotCount - slotsPerRecord + 1)
                    .endsWith("\\campaigns\\Root campaign\\Equip97.eqp"));
    }

    void thePendingRecordStaysPending()
    {
        DownloadFixture f;
        f.folder.writeListFile(listFileItems({{"Old", {}}}, "Half done"));
        // The fixture has already read its own list file, so the new one must be read in before
        // the add can know of the pending title.
        ReadListFile(f.holding);
        QVERIFY(f.add(makeShape(f, "root")).added);
        const QStringList lines = f.folder.listFileLines();
        QCOMPARE(lines.constLast(), QStringLiteral("Half done"));
        // A record takes ten lines, which makes 1 + 20 + 1 = 22. A pending title taken for a
        // record would change the count.
        QCOMPARE(lines.size(), 1 + 10 * 2 + 1); // the count, two records, the pending title
        // SlotCount is read after the add, so this is the slot behind the new record: the pending
        // title has to move there, or the new record would overwrite it.
        QCOMPARE(f.holding.Slots(f.holding.SlotCount), QStringLiteral("Half done"));
    }
};

TAVRIN_REGISTER_TEST(DownloadShapesTest)

#include "DownloadShapesTest.moc"
