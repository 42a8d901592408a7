#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/system/WinePrefix.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A game folder in a Wine prefix as Wine lays one out: drive_c, and the drive links "c:" to it
// and "z:" to the root, where the Windows program sees the rest of the system.
struct PrefixFixture : HoldingFixture
{
    PrefixFixture()
    {
        QDir(root.fileSystemPath()).mkpath("prefix/drive_c/Games/PG2/SSI");
        QDir(root.fileSystemPath()).mkpath("prefix/dosdevices");
        QFile::link("../drive_c", root.fileSystemPath("prefix/dosdevices/c:"));
        QFile::link("/", root.fileSystemPath("prefix/dosdevices/z:"));
        gameFolder = root.fileSystemPath("prefix/drive_c/Games/PG2");
        for (const QString& name : stockFiles)
            gameFile("SSI/" + name, GameFolderFixture::stockContent(name));
        currentDirectory.current = toPathText(gameFolder);
    }
    ~PrefixFixture() { mapDriveLetters({}); }
    PrefixFixture(const PrefixFixture&) = delete;
    PrefixFixture& operator=(const PrefixFixture&) = delete;

    QString gameFile(const QString& relative, const QByteArray& content)
    {
        return root.writeFile("prefix/drive_c/Games/PG2/" + relative, content);
    }

    void installStandIn() { root.installStandInGame("prefix/drive_c/Games/PG2/PG2UK102G.exe"); }

    QByteArray readGameFile(const QString& name) const
    {
        return root.readFile("prefix/drive_c/Games/PG2/" + name);
    }

    // The list file as the Windows program writes it under Wine: every path by drive letter.
    void writeListFile(const QList<RecordItems>& records)
    {
        QStringList items = listFileItems(records);
        QByteArray bytes;
        for (const QString& item : items)
            bytes += '"' + item.toLatin1() + "\"\r\n";
        gameFile("Tavrin.txt", bytes);
    }

    void startCampaign(const QString& title)
    {
        LoadAtStartup(holding);
        namesList.select(title);
        RunStartSequence(holding);
    }

    GameFolderFixture root;
    QString gameFolder;
};

// Puts a folder first on the search path for programs, for as long as this lives; an empty
// folder in place of the whole path leaves no program to be found.
class ProgramPath
{
public:
    ProgramPath(const QString& folder, bool alone) : m_former(qgetenv("PATH"))
    {
        qputenv("PATH", (alone ? folder : folder + ':' + m_former).toLocal8Bit());
    }
    ~ProgramPath() { qputenv("PATH", m_former.toLocal8Bit()); }
    ProgramPath(const ProgramPath&) = delete;
    ProgramPath& operator=(const ProgramPath&) = delete;

private:
    QString m_former;
};

// A stand-in for wine that records how it was asked to run a program.
QString writeWineStandIn(GameFolderFixture& folder)
{
    const QString wine = folder.writeFile("bin/wine", "#!/bin/sh\n"
                                                      "{ echo \"prefix $WINEPREFIX\"\n"
                                                      "  echo \"folder $(pwd -P)\"\n"
                                                      "  echo \"program $1\"\n"
                                                      "  echo \"arguments $#\"\n"
                                                      "  echo end; } > wine-ran.txt\n");
    QFile::setPermissions(folder.fileSystemPath("bin/wine"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(folder.fileSystemPath("bin")).absoluteFilePath();
}

QString waitForRecord(const QString& file)
{
    for (int i = 0; i < 250; ++i) {
        QFile record(file);
        if (record.open(QIODevice::ReadOnly)) {
            const QByteArray text = record.readAll();
            if (text.endsWith("end\n"))
                return QString::fromUtf8(text);
        }
        QTest::qWait(20);
    }
    return {};
}

} // namespace

// The program outside Windows, on a game folder that the Windows program uses under Wine.
class WinePrefixGameFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows reads its own drive letters");
#endif
    }

    // Paths on the prefix's own drive and on the drive of the whole system both install.
    void driveLettersAreReadThroughThePrefixsLinks()
    {
        PrefixFixture f;
        f.installStandIn();
        const QString outside = f.root.writeFile("elsewhere/Misc.txt", "campaign Misc.txt");
        f.gameFile("Zestorer/Equip97.eqp", "campaign Equip97.eqp");
        f.writeListFile(
            {{"Zestorer",
              {"C:\\Games\\PG2\\Zestorer\\Equip97.eqp",
               "Z:" +
                   QFileInfo(toFileSystemPath(outside)).absoluteFilePath().replace('/', '\\')}}});
        WorkingFolder inGameFolder(f.gameFolder);

        f.startCampaign("Zestorer");
        QVERIFY2(f.messages.messages.isEmpty(), qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(f.readGameFile("Equip97.eqp"), QByteArray("campaign Equip97.eqp"));
        QCOMPARE(f.readGameFile("Misc.txt"), QByteArray("campaign Misc.txt"));
        QVERIFY(!waitForRecord(f.gameFolder + "/standin-game-ran.txt").isEmpty());
    }

    // What this program stores is what the Windows program reads: the prefix's own drive before
    // the root drive that holds it too, and back to the same files.
    void pathsAreStoredByDriveLetter()
    {
        PrefixFixture f;
        const QString outside = toFileSystemPath(f.root.writeFile("elsewhere/Misc.txt", "x"));
        mapDriveLetters(driveLinksFor(f.gameFolder));
        const QString outsideText =
            "Z:" + QFileInfo(outside).canonicalFilePath().replace('/', '\\');
        const QList<std::pair<QString, QString>> cases{
            {f.gameFolder, "C:\\Games\\PG2"},
            {f.gameFolder + "/Zestorer", "C:\\Games\\PG2\\Zestorer"}, // not there yet
            {f.root.fileSystemPath("prefix/drive_c"), "C:"},
            {outside, outsideText}};
        for (const auto& [path, text] : cases) {
            QCOMPARE(toPathText(path), text);
            // Read back through the drive links: the same file, or, for a name not there yet,
            // the same name in the same folder.
            const QFileInfo given(path);
            const QFileInfo readBack(toFileSystemPath(text));
            if (given.exists())
                QCOMPARE(readBack.canonicalFilePath(), given.canonicalFilePath());
            else
                QCOMPARE(readBack.dir().canonicalPath() + '/' + readBack.fileName(),
                         given.dir().canonicalPath() + '/' + given.fileName());
        }
        mapDriveLetters({});
        QCOMPARE(toPathText(f.gameFolder), f.gameFolder);
    }

    void windowsGameIsStartedWithWineInThePrefix()
    {
        PrefixFixture f;
        f.gameFile("PG2UK220.EXE", "MZ\x90 a Windows program");
        f.writeListFile({{"Zestorer", {}}});
        ProgramPath path(writeWineStandIn(f.root), false);
        WorkingFolder inGameFolder(f.gameFolder);

        f.startCampaign("Zestorer");
        QCOMPARE(f.messages.messages, QStringList());
        const QString record = waitForRecord(f.gameFolder + "/wine-ran.txt");
        const QString prefix = QDir(f.root.fileSystemPath("prefix")).canonicalPath();
        QVERIFY2(record.contains("prefix " + prefix + "\n"), qPrintable(record));
        QVERIFY2(record.contains("folder " + QDir(f.gameFolder).canonicalPath() + "\n"),
                 qPrintable(record));
        QVERIFY2(record.contains("program " + QDir(f.gameFolder).absoluteFilePath("PG2UK220.EXE") +
                                 "\n"),
                 qPrintable(record));
        QVERIFY2(record.contains("arguments 1\n"), qPrintable(record));
        QCOMPARE(f.programEnd.ends, 1);
    }

    // A program that is there and cannot be run is not reported as missing.
    void gameThatCannotBeRunSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wineOnPath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Windows program, no wine") << QByteArray("MZ\x90 program") << false
                                                  << "wine, which runs Windows programs, was not "
                                                     "found on the path";
        QTest::newRow("not marked as a program") << QByteArray("\x7f"
                                                               "ELF")
                                                 << true << "";
    }

    void gameThatCannotBeRunSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wineOnPath);
        QFETCH(QString, reason);
        PrefixFixture f;
        f.gameFile("PG2UK102G.exe", content);
        const QString program = joinPath(f.currentDirectory.current, "PG2UK102G.exe");
        f.writeListFile({{"Zestorer", {}}});
        const QString bin = writeWineStandIn(f.root);
        QDir().mkpath(f.root.fileSystemPath("elsewhere"));
        ProgramPath path(wineOnPath ? bin : f.root.fileSystemPath("elsewhere"), !wineOnPath);
        WorkingFolder inGameFolder(f.gameFolder);

        f.startCampaign("Zestorer");
        QCOMPARE(f.messages.messages.size(), 1);
        const QString prefix = Texts::gameNotStarted(program, QString());
        QVERIFY2(f.messages.messages[0].startsWith(prefix), qPrintable(f.messages.messages[0]));
        const QString given = f.messages.messages[0].mid(prefix.size());
        QVERIFY2(reason.isEmpty() ? !given.isEmpty() : given.contains(reason), qPrintable(given));
        QCOMPARE(f.programEnd.ends, 1);
    }
};

TAVRIN_REGISTER_TEST(WinePrefixGameFolderTest)
#include "WinePrefixGameFolderTest.moc"
