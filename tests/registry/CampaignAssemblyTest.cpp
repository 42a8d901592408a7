/*
 * Drives AssembleCampaign and RegisterCampaign on a registry kept in numbered slots, then looks at
 * the slots, the list file, the names list and the messages. Assembling copies the title and the
 * selected files from the setup page into a pending record behind the registered ones; registering
 * writes the list file and makes that record a registered one. A record takes ten slots, a title
 * and nine files, and SlotCount is the slot of the pending title. A refused or failed step has to
 * leave the slots and the list file as they were.
 */
#include "RegistryTestHelpers.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/CampaignAssembly.h"
#include "registry/ReadListFile.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A registry holding "Existing", and a campaign folder "Camp" on the equipment files page.
struct AssemblyFixture : RegistryFixture
{
    // The one record Existing fills slots 2 to 11, so a test starts with SlotCount 12 and
    // SlotLimit 22: the pending title is in slot 12, its files in 13 to 21. The list file is
    // written before ReadListFile reads it, and the Camp files before pointAt hands the folder to
    // the page.
    explicit AssemblyFixture(const QStringList& campFiles = {"Equip97.eqp", "Equip97.txt",
                                                             "Names.txt"})
    {
        folder.writeListFile(listFileItems({{"Existing", {"C:\\Old\\Equip97.eqp"}}}));
        ReadListFile(holding);
        holding.LineBreak = QStringLiteral("\r\n");
        for (const QString& name : campFiles)
            folder.writeFile("Camp/" + name, name.toLatin1());
        pointAt("Camp");
        setupTitle.value = QStringLiteral("New campaign");
    }

    // The work folder and the page's file list have to name the same folder, so both are set here;
    // a test that changes folder calls this before it selects.
    void pointAt(const QString& relative)
    {
        holding.WorkFolder = folder.pathText(relative);
        setupFiles.setPath(holding.error, holding.WorkFolder);
    }

    void select(const QStringList& names)
    {
        for (const QString& name : names)
            setupFiles.select(name);
    }

    QString campPath(const QString& name, const QString& sub = "Camp") const
    {
        return folder.pathText(sub) + "\\" + name;
    }

    // Reads slots 13 to 21 when SlotCount is 12 and SlotLimit 22. Only empty slots at the end are
    // dropped, so a gap between two files stays as an empty entry and fails a comparison. The
    // check for an empty list keeps last() from being called on one.
    QStringList pendingFiles() const
    {
        QStringList files;
        for (SlotIndex i = holding.SlotCount + 1; i < holding.SlotLimit; ++i)
            files.append(holding.Slots(i));
        while (!files.isEmpty() && files.last().isEmpty())
            files.removeLast();
        return files;
    }

    // The summary ends each path with a line break, so splitting leaves an empty piece at the end,
    // which is removed.
    QStringList summaryLines() const
    {
        QStringList lines = setupSummary.value.split("\r\n");
        lines.removeAll(QString());
        return lines;
    }
};

} // namespace

class CampaignAssemblyTest : public QObject
{
    Q_OBJECT

private slots:
    void assemblyStoresTheTitleAndTheSelectedFiles()
    {
        AssemblyFixture f;
        // Nothing is selected yet: the title alone is enough for a pending record, with no files
        // and an empty summary.
        AssembleCampaign(f.holding);
        QCOMPARE(f.holding.Slots(12), QStringLiteral("New campaign"));
        QVERIFY(f.pendingFiles().isEmpty());
        QVERIFY(f.setupSummary.value.isEmpty());

        f.select({"Equip97.eqp", "Names.txt"});
        f.setupTitle.value = QStringLiteral("Renamed");
        AssembleCampaign(f.holding);
        QCOMPARE(f.holding.Slots(12), QStringLiteral("Renamed"));
        const QStringList expected{f.campPath("Equip97.eqp"), f.campPath("Names.txt")};
        QCOMPARE(f.pendingFiles(), expected);
        QCOMPARE(f.setupSummary.value, expected.join("\r\n") + "\r\n");
        // Assembling touches neither the names list nor the list file, nor the selection.
        QCOMPARE(f.namesList.items, (QStringList{"", "Existing"}));
        QCOMPARE(f.folder.listFileLines().size(), 12);
        QCOMPARE(f.setupFiles.selected.size(), 2);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // Left out of the file list, and refused should one be picked all the same (it came after
    // the list was made): nothing of the selection is assembled.
    void tavrinsOwnFilesAreNotAssembled()
    {
        AssemblyFixture f;
        f.setupFiles.names.append(QStringLiteral("Tavrin-added.txt"));
        f.select({"Equip97.eqp", "Tavrin-added.txt"});
        AssembleCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::ownFileRefused("Tavrin-added.txt")});
        // Equip97.eqp was selected as well, yet neither it nor the title is stored: one refused
        // file stops the whole assembly.
        QCOMPARE(f.holding.Slots(12), QString());
        QVERIFY(f.pendingFiles().isEmpty());
        QVERIFY(f.setupSummary.value.isEmpty());
    }

    void theSameSelectionTwiceStoresEachFileOnce()
    {
        AssemblyFixture f;
        f.select({"Equip97.eqp", "Equip97.txt", "Names.txt"});
        AssembleCampaign(f.holding);
        const QString summary = f.setupSummary.value;
        AssembleCampaign(f.holding);
        QCOMPARE(f.pendingFiles().size(), 3);
        QCOMPARE(f.setupSummary.value, summary);
    }

    // Names.txt is the end of MyNames.txt, and two of the names are in the title. Looking for a
    // name as a piece of the stored text would take them for present and drop them, so whole file
    // names have to be compared.
    void namesInsideTheTitleOrOtherNamesStillCount()
    {
        AssemblyFixture f({"Names.txt", "MyNames.txt", "Equip97.eqp"});
        f.setupTitle.value = QStringLiteral("Equip97.eqp and Names.txt");
        f.select({"MyNames.txt", "Names.txt", "Equip97.eqp"});
        AssembleCampaign(f.holding);
        QCOMPARE(f.pendingFiles().size(), 3);
        QCOMPARE(f.summaryLines().size(), 3);
    }

    void aTenthFileIsLeftOutAndSaid()
    {
        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten.append(QStringLiteral("File%1.txt").arg(i));
        AssemblyFixture f(ten);
        f.select(ten);
        AssembleCampaign(f.holding);
        // A record has nine file slots, so the assembly is not refused but stores nine of the ten
        // files and reports that the campaign is full.
        QCOMPARE(f.pendingFiles().size(), 9);
        QCOMPARE(f.summaryLines(), f.pendingFiles());
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignFull()});

        // Again: all nine are found in place (the ninth slot too) and nothing is listed twice.
        f.messages.messages.clear();
        f.setupFiles.selected.clear();
        f.select(ten.mid(0, 9));
        AssembleCampaign(f.holding);
        QCOMPARE(f.summaryLines().size(), 9);
        QVERIFY(f.messages.messages.isEmpty());
    }

    void filesFromTwoFoldersInTwoAssemblies()
    {
        AssemblyFixture f;
        f.folder.writeFile("Other/Panzer2.dat", "p");
        f.folder.writeFile("Other/Names.txt", "n");
        f.select({"Equip97.eqp", "Names.txt"});
        AssembleCampaign(f.holding);
        f.pointAt("Other");
        f.select({"Panzer2.dat", "Names.txt"});
        // Assembling adds to the pending record, so the two files from Camp stay. Files are
        // matched by name without folder: Names.txt from Other is not added, and the path under
        // Camp is kept.
        AssembleCampaign(f.holding);
        // The same name from another folder counts as present.
        QCOMPARE(f.pendingFiles(), (QStringList{f.campPath("Equip97.eqp"), f.campPath("Names.txt"),
                                                f.campPath("Panzer2.dat", "Other")}));
    }

    void refusedTitlesChangeNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << Texts::titleMissing();
        QTest::newRow("registered already") << "Existing" << Texts::titleTaken("Existing");
        QTest::newRow("double quote") << "The \"Ace\"" << Texts::textNotStorable("The \"Ace\"");
        QTest::newRow("outside the code page") << "Ω" << Texts::textNotStorable("Ω");
        // The list file has one slot a line, so a break inside a title would shift the slots after
        // it.
        QTest::newRow("line break") << "Two\r\nlines" << Texts::textNotStorable("Two\r\nlines");
        QTest::newRow("longer than any path") << QString(32768, 'x') << Texts::textTooLong();
    }

    void refusedTitlesChangeNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, message);
        AssemblyFixture f;
        f.select({"Names.txt"});
        f.setupTitle.value = title;
        AssembleCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{message});
        QCOMPARE(f.holding.Slots(12), QString());
        QVERIFY(f.pendingFiles().isEmpty());
        QVERIFY(f.setupSummary.value.isEmpty());
    }

    void aPathTheListFileCannotHoldChangesNothing()
    {
        AssemblyFixture f({QString::fromUtf8("Карта.txt"), "Names.txt"});
        f.select({QString::fromUtf8("Карта.txt"), "Names.txt"});
        AssembleCampaign(f.holding);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::textNotStorable(f.campPath(QString::fromUtf8("Карта.txt")))});
        QCOMPARE(f.holding.Slots(12), QString());
        QVERIFY(f.pendingFiles().isEmpty());
    }

    void registrationCommitsThePendingRecord()
    {
        AssemblyFixture f;
        f.select({"Equip97.eqp", "Names.txt"});
        AssembleCampaign(f.holding);
        RegisterCampaign(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        // Registering moves both bounds up by ten: slots 12 to 21 now belong to a registered
        // record and slot 22 is the next pending title.
        QCOMPARE(f.holding.SlotCount, 22);
        QCOMPARE(f.holding.SlotLimit, 32);
        const QStringList lines = f.folder.listFileLines();
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QStringLiteral("22"));
        // Slot n is at lines[n - 1]: the title from slot 12 is lines[11], and the last line is
        // slot 22, the next pending title, still empty.
        QCOMPARE(lines[11], QStringLiteral("New campaign"));
        QCOMPARE(lines[12], f.campPath("Equip97.eqp"));
        QCOMPARE(lines[21], QString());
        QCOMPARE(f.namesList.items, (QStringList{"", "Existing", "New campaign"}));
        QVERIFY(f.setupTitle.value.isEmpty());
        QVERIFY(f.setupSummary.value.isEmpty());
        QCOMPARE(f.setupFiles.selected.size(), 2);

        // The kept selection goes into the next campaign with its new title.
        f.setupTitle.value = QStringLiteral("Next");
        AssembleCampaign(f.holding);
        QCOMPARE(f.pendingFiles().size(), 2);
        QCOMPARE(f.holding.Slots(22), QStringLiteral("Next"));
    }

    void registerWithoutAssemblingIsRefused()
    {
        AssemblyFixture f;
        const QByteArray before = f.folder.listFileBytes();
        RegisterCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::assembleFirst()});
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.setupTitle.value, QStringLiteral("New campaign"));

        // A title changed after assembling is not the one that would be registered.
        f.messages.messages.clear();
        AssembleCampaign(f.holding);
        // Slot 12 still holds New campaign while the page says Changed since; registering is
        // refused over that difference, so the title has to be assembled again.
        f.setupTitle.value = QStringLiteral("Changed since");
        RegisterCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::assembleFirst()});
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.folder.listFileBytes(), before);
    }

    // Root may write a read-only file, so this runs as an unprivileged user.
    void unwritableListFileCommitsNothing()
    {
        AssemblyFixture f;
        f.select({"Names.txt"});
        AssembleCampaign(f.holding);
        const QString summary = f.setupSummary.value;
        const QByteArray before = f.folder.listFileBytes();
        openToEveryone(f.folder.fileSystemPath());
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), readable);
        // The conditions are joined into one bool and tested outside, because QVERIFY returns
        // without a value on failure and cannot stand in a lambda that returns bool.
        const bool asExpected = runUnprivileged([&] {
            RegisterCampaign(f.holding);
            return f.messages.messages == QStringList{Texts::listFileNotWritten(
                                              QStringLiteral("The file is not writable"))} &&
                   f.holding.SlotCount == 12 && f.holding.SlotLimit == 22 &&
                   f.holding.Slots(12) == QStringLiteral("New campaign") &&
                   f.pendingFiles() == QStringList{f.campPath("Names.txt")} &&
                   f.setupTitle.value == QStringLiteral("New campaign") &&
                   f.setupSummary.value == summary && f.folder.listFileBytes() == before;
        });
        QVERIFY(asExpected);
    }

    void aFailedWriteCommitsNothing()
    {
        AssemblyFixture f;
        f.select({"Names.txt"});
        AssembleCampaign(f.holding);
        // A file slot the list file cannot hold, written by hand into the registry.
        f.holding.Slots.set(3, QStringLiteral("C:\\Ω\\x"));
        const QByteArray before = f.folder.listFileBytes();
        // Slot 3 belongs to Existing, not to the new campaign: the list file holds both records,
        // so text in one that cannot be stored stops the registration of the other.
        RegisterCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::textCannotBeSaved("C:\\Ω\\x")});
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.holding.Slots.limit(), 22);
        QCOMPARE(f.setupTitle.value, QStringLiteral("New campaign"));
        QCOMPARE(f.folder.listFileBytes(), before);
        QCOMPARE(f.namesList.items, (QStringList{"", "Existing"}));
    }
};

TAVRIN_REGISTER_TEST(CampaignAssemblyTest)
#include "CampaignAssemblyTest.moc"
