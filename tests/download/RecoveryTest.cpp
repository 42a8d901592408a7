#include "DownloadFixture.h"

#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "download/CampaignManifest.h"
#include "download/NoteDigest.h"
#include "download/RecoverUnfinishedChanges.h"
#include "download/RemoveCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/PlacedSetNote.h"
#include "holding/Texts.h"
#include "platform/files/ContentHash.h"
#include "platform/text/OwnFileNames.h"
#include "support/GameFileBuilder.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QList<ArchiveItem> blitzItems = {
    {"Blitz/Equip97.eqp", "blitz set"},    {"Blitz/Names.txt", "blitz names"},
    {"Blitz/Blitz.cam", "blitz campaign"}, {"Blitz/One.scn", "blitz one"},
    {"Blitz/Pic.shp", "blitz picture"},    {"Readme.txt", "readme"}};

// A game folder as a start leaves it, whose next start runs the recovery as the program does.
struct StartFixture : DownloadFixture
{
    StartFixture()
    {
        currentDirectory.current = folder.folderText();
        holding.beforeListFileRead = RecoverUnfinishedChanges;
        download = downloadPath("Blitz.zip");
        writeArchive(download, "zip", blitzItems);
        start();
    }

    void start()
    {
        messages.messages.clear();
        LoadAtStartup(holding);
    }

    bool registered(const QString& title) const
    {
        return findRecord(holding.Slots, title, holding.SlotCount - slotsPerRecord) >= 0;
    }

    QMap<QString, QByteArray> tree() const
    {
        auto all = treeOf(folder.fileSystemPath());
        all.remove("Tavrin.txt");
        return all;
    }

    // Nothing of Tavrin's own half-done work is left in the game folder.
    QString leftOver() const
    {
        const QStringList left = QDir(folder.fileSystemPath())
                                     .entryList({"Tavrin-adding*", "Tavrin-removing*"},
                                                QDir::AllEntries | QDir::Hidden | QDir::System);
        return left.join(", ");
    }

    QString download;
};

QByteArray digestLine(const QByteArray& key, const QByteArray& bytes, const QByteArray& path)
{
    ContentHash hash;
    hash.add(bytes);
    return key + '=' + digestText(hash.value()) + ' ' + path + "\r\n";
}

} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    // Stopped as by a kill after each step that changes the game folder, the add is, after the
    // next start, the whole campaign with its record or nothing at all.
    void anAddStoppedAtAnyStepIsWholeOrNothing()
    {
        QMap<QString, QByteArray> whole;
        {
            StartFixture f;
            QVERIFY(f.add(f.download).added);
            whole = treeOf(f.folder.fileSystemPath("Campaigns"));
        }
        int step = 1;
        for (;; ++step) {
            StartFixture f;
            const auto before = f.tree();
            StepStop stop(step);
            const bool added =
                AddFromDownload(f.holding, f.download, f.progress, f.choice, {}, &stop).added;
            if (!stop.stopped()) {
                QVERIFY(added);
                break;
            }
            f.start();
            const QString at = QStringLiteral("stopped after step %1").arg(step);
            QVERIFY2(f.leftOver().isEmpty(), qPrintable(at + ": " + f.leftOver()));
            if (f.registered("Blitz")) {
                QVERIFY2(treeOf(f.folder.fileSystemPath("Campaigns")) == whole, qPrintable(at));
                QVERIFY2(f.messages.messages.size() <= 1, qPrintable(at));
                if (!f.messages.messages.isEmpty())
                    QCOMPARE(f.messages.messages.constFirst(), Texts::addFinished("Blitz"));
            } else {
                QVERIFY2(f.tree() == before, qPrintable(at));
                QCOMPARE(f.messages.messages, QStringList{Texts::addTakenBack("Blitz")});
            }
            // A start after that one has nothing left to do.
            const auto settled = f.tree();
            f.start();
            QCOMPARE(f.messages.messages, QStringList());
            QCOMPARE(f.tree(), settled);
        }
        QVERIFY2(step > 4, qPrintable(QString::number(step))); // journal, move, list, journal
    }

    void aRemovalStoppedAtAnyStepIsWholeOrNothing()
    {
        int step = 1;
        for (;; ++step) {
            StartFixture f;
            QVERIFY(f.add(f.download).added);
            const auto whole = treeOf(f.folder.fileSystemPath("Campaigns/Blitz"));
            StepStop stop(step);
            RemoveCampaign(f.holding, FindForRemoval(f.holding, "Blitz"), true, &stop);
            if (!stop.stopped())
                break;
            f.start();
            const QString at = QStringLiteral("stopped after step %1").arg(step);
            QVERIFY2(f.leftOver().isEmpty(), qPrintable(at + ": " + f.leftOver()));
            if (f.registered("Blitz")) {
                QVERIFY2(treeOf(f.folder.fileSystemPath("Campaigns/Blitz")) == whole,
                         qPrintable(at));
                QCOMPARE(f.messages.messages, QStringList{Texts::removalTakenBack("Blitz")});
            } else {
                QVERIFY2(!f.folder.exists("Campaigns/Blitz"), qPrintable(at));
                QVERIFY2(f.messages.messages.size() <= 1, qPrintable(at));
            }
        }
        QVERIFY2(step > 6, qPrintable(QString::number(step)));
    }

    // A step of the taking back that cannot be done is named, after it all, and the journal stays
    // for the next start, which does it. As a user who may not write the Campaigns folder.
    void aStepThatCannotBeTakenBackIsNamed()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine maps a folder's permission bits to no access right: nothing can be kept from "
              "moving.");
#endif
        StartFixture f;
        const auto before = f.tree();
        StepStop stop(3); // the journal written, Campaigns made, the campaign moved there
        AddFromDownload(f.holding, f.download, f.progress, f.choice, {}, &stop);
        QVERIFY(f.folder.exists("Campaigns/Blitz/" + ownNames::campaignNote()));
        openToEveryone(f.folder.fileSystemPath());
        const QString folder = QDir::toNativeSeparators(f.folder.fileSystemPath("Campaigns/Blitz"));
        const bool named = runUnprivileged([&] {
            f.messages.messages.clear();
            RecoverUnfinishedChanges(f.holding);
            const QString message = f.messages.messages.value(0);
            if (f.messages.messages.size() != 1 ||
                !message.startsWith(Texts::addTakenBack("Blitz") + "\n\n" +
                                    Texts::changeStepsFailed({})) ||
                !message.contains(Texts::stepNotMovedBack(folder)) ||
                !f.folder.exists(ownNames::addJournal())) {
                qWarning("%s", qPrintable(f.messages.messages.join(" | ")));
                return false;
            }
            return true;
        });
        QVERIFY2(named, "see the warning above");
        f.start();
        QCOMPARE(f.messages.messages, QStringList{Texts::addTakenBack("Blitz")});
        QCOMPARE(f.tree(), before);
    }

    // A journal cut short while it was written, and a staging folder with it: nothing had moved.
    void aJournalCutShortIsTakenForNothingDone()
    {
        StartFixture f;
        const auto before = f.tree();
        f.folder.writeFile("Tavrin-adding-abcd1234/" + ownNames::stagingMarker(), "marker");
        f.folder.writeFile("Tavrin-adding-abcd1234/files/Equip97.eqp", "staged");
        f.folder.writeFile(ownNames::addJournal(),
                           "Tavrin is adding a campaign. The next start finishes the add or "
                           "takes it back.\r\nstaging=Tavrin-adding-abcd1234\r\ncampai");
        f.start();
        QCOMPARE(f.tree(), before);
        QCOMPARE(f.messages.messages, QStringList());
    }

    // Campaigns added by the earlier version: their scenario files go into their folders, the
    // files changed since stay where they were and are named, and the notes take today's form. A
    // file one placed and another uses goes into both folders and stays, named too.
    void earlierCampaignsMoveIntoTheirFolders()
    {
        StartFixture f;
        f.folder.writeFile("SCENARIO/One.scn", "one");
        f.folder.writeFile("SCENARIO/Two.scn", "two, edited by the player");
        f.folder.writeFile("SCENARIO/Stock.scn", "the game's own");
        f.folder.writeFile("MAP/Pic.shp", "picture");
        f.folder.writeFile("Campaigns/Blitz/Equip97.eqp", "blitz set");
        const QByteArray first =
            "Tavrin added this campaign from a download and placed these files for it.\r\n";
        f.folder.writeFile("Campaigns/Blitz/" + ownNames::campaignNote(),
                           first + "title=Blitz\r\n" +
                               digestLine("placed", "one", "SCENARIO\\One.scn") +
                               digestLine("placed", "two", "SCENARIO\\Two.scn") +
                               digestLine("placed", "picture", "MAP\\Pic.shp"));
        f.folder.writeFile("Campaigns/Storm/" + ownNames::campaignNote(),
                           first + "title=Storm\r\n" +
                               digestLine("uses", "one", "SCENARIO\\one.scn"));
        f.start();

        QCOMPARE(f.messages.messages,
                 QStringList{Texts::campaignFilesLeftInGameFolders(
                                 QDir::toNativeSeparators("SCENARIO/Two.scn")) +
                             "\n\n" +
                             Texts::earlierNoteNamesOthersFiles(
                                 QDir::toNativeSeparators("SCENARIO/One.scn"))});
        QCOMPARE(f.filesIn("SCENARIO"), (QStringList{"One.scn", "Stock.scn", "Two.scn"}));
        QCOMPARE(f.filesIn("MAP"), QStringList());
        QCOMPARE(f.folder.readFile("Campaigns/Blitz/SCENARIO/One.scn"), "one");
        QCOMPARE(f.folder.readFile("Campaigns/Blitz/MAP/Pic.shp"), "picture");
        QCOMPARE(f.folder.readFile("Campaigns/Storm/SCENARIO/One.scn"), "one");
        CampaignManifest note;
        QVERIFY(readManifest(f.folder.fileSystemPath("Campaigns/Blitz/" + ownNames::campaignNote()),
                             note));
        QCOMPARE(note.folder, QStringLiteral("Blitz"));
        QCOMPARE(note.placed.size() + note.used.size(), 0);
        QStringList noted;
        for (const CampaignManifest::NotedFile& file : std::as_const(note.files))
            noted.append(file.path);
        noted.sort();
        QCOMPARE(noted, (QStringList{"Equip97.eqp", "MAP\\Pic.shp", "SCENARIO\\One.scn"}));

        const auto settled = f.tree();
        f.start();
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(f.tree(), settled);
    }

    // A note edited by hand to name files of the game's folders as placed, each with its right
    // hash, takes none that is not its campaign's alone.
    void aHandEditedNoteTakesNothingThatIsNotItsOwn()
    {
        StartFixture f;
        // The game's own campaign, which no note names, names one of them.
        f.folder.writeFile("SCENARIO/Game.cam", makeCampaignFile(campaignSteps({"Stock.scn"})));
        const QMap<QByteArray, QByteArray> scenario = {
            {"Stock.scn", "the game's own"}, // which its campaign names
            {"Kept.scn", "the player's"},    // kept in SSI\Replaced as well
            {"Equip97.eqp", "a stock file's name"},
            {"Listed.scn", "a hand campaign's"}, // a record of the list file names it
            {"Shared.scn", "another's"},         // another note names it as placed
            {"Own.scn", "the campaign's own"},
            {"Placed.scn", "placed by a start"}, // the next start takes it out itself
        };
        QByteArray lines;
        for (auto it = scenario.cbegin(); it != scenario.cend(); ++it) {
            f.folder.writeFile("SCENARIO/" + QString::fromLatin1(it.key()), it.value());
            lines += digestLine("placed", it.value(), "SCENARIO\\" + it.key());
        }
        f.folder.writeFile("SSI/Replaced/Kept.scn", "the player's");
        ContentHash placedHash;
        placedHash.add(scenario.value("Placed.scn"));
        f.folder.writeFile(ownNames::placedSetNote(),
                           placedSetNoteBytes({"Other",
                                               {},
                                               {},
                                               {{PlacedSetNote::Folder::Scenario, "Placed.scn",
                                                 placedHash.value()}}}));
        f.folder.writeListFile(
            listFileItems({{"Old", {}}, {"Mine", {f.folder.pathText("SCENARIO/Listed.scn")}}}));
        const QByteArray first =
            "Tavrin added this campaign from a download and placed these files for it.\r\n";
        f.folder.writeFile("Campaigns/Blitz/" + ownNames::campaignNote(),
                           first + "title=Blitz\r\n" + lines);
        f.folder.writeFile("Campaigns/Storm/" + ownNames::campaignNote(),
                           first + "title=Storm\r\n" +
                               digestLine("placed", "another's", "SCENARIO\\Shared.scn"));
        f.start();

        QCOMPARE(f.filesIn("SCENARIO"), (QStringList{"Equip97.eqp", "Game.cam", "Kept.scn",
                                                     "Listed.scn", "Shared.scn", "Stock.scn"}));
        for (auto it = scenario.cbegin(); it != scenario.cend(); ++it)
            QCOMPARE(f.folder.readFile("SCENARIO/" + QString::fromLatin1(it.key())),
                     it.key() == "Own.scn" || it.key() == "Placed.scn" ? QByteArray() : it.value());
        // The game's own and the player's are not copied; the others' are, as the notes ask.
        QCOMPARE(f.filesIn("Campaigns/Blitz/SCENARIO"),
                 (QStringList{"Listed.scn", "Own.scn", "Shared.scn"}));
        QCOMPARE(f.filesIn("Campaigns/Storm/SCENARIO"), QStringList{"Shared.scn"});
        QStringList others;
        for (const char* name :
             {"Equip97.eqp", "Kept.scn", "Listed.scn", "Placed.scn", "Shared.scn", "Stock.scn"})
            others.append(QDir::toNativeSeparators(QStringLiteral("SCENARIO/") + name));
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::earlierNoteNamesOthersFiles(others.join('\n'))});
    }
};

TAVRIN_REGISTER_TEST(RecoveryTest)

#include "RecoveryTest.moc"
