#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"
#include "support/WorkingFolder.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "registry/ReadListFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QStringList stockNames{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                             "Misc.txt",    "Panzer2.dat", "Names.txt"};

// Files copied from the game's CD keep their read-only attribute (on Windows; elsewhere the
// permission bits stand for it).
void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Only Windows clears the attribute; elsewhere a read-only file is the owner's choice and is
// not replaced, except by root, who writes it anyway.
bool replacesReadOnlyFiles()
{
#ifdef Q_OS_WIN
    return true;
#else
    return runsAsRoot();
#endif
}

bool isReadOnly(const QString& path)
{
    return !(QFile::permissions(path) & QFile::WriteOwner);
}

struct ReadOnlyFixture : HoldingFixture
{
    ReadOnlyFixture()
    {
        currentDirectory.current = folder.folderText();
        folder.makeStockSet();
        for (const QString& name : stockNames) {
            folder.writeFile(name, "left by a campaign");
            makeReadOnly(folder.fileSystemPath(name));
            makeReadOnly(folder.fileSystemPath("SSI/" + name));
        }
        folder.installStandInGame();
    }
    ~ReadOnlyFixture()
    {
        if (programEnd.ends > 0)
            folder.standInRecord();
        // Read-only files would keep the temporary folder from being removed.
        QDirIterator files(folder.fileSystemPath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::setPermissions(files.next(), QFile::ReadOwner | QFile::WriteOwner);
    }
    ReadOnlyFixture(const ReadOnlyFixture&) = delete;
    ReadOnlyFixture& operator=(const ReadOnlyFixture&) = delete;

    GameFolderFixture folder;
    WorkingFolder inGameFolder{folder.fileSystemPath()};
};

} // namespace

class ReadOnlyGameFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void stockSetIsRestoredOverReadOnlyFilesAndSsiIsOnlyRead()
    {
        if (!replacesReadOnlyFiles())
            QSKIP("read-only game files are replaced on Windows, or by root");
        ReadOnlyFixture f;
        QVERIFY(isReadOnly(f.folder.fileSystemPath("Misc.txt")));

        LoadAtStartup(f.holding);
        // Only the list file's own message: there is none yet.
        QCOMPARE(f.messages.messages.size(), 1);
        for (const QString& name : stockNames) {
            QCOMPARE(f.folder.readFile(name), GameFolderFixture::stockContent(name));
            QCOMPARE(f.folder.readFile("SSI/" + name), GameFolderFixture::stockContent(name));
            QVERIFY2(isReadOnly(f.folder.fileSystemPath("SSI/" + name)), qPrintable(name));
        }
    }

    void campaignIsInstalledOverReadOnlyGameFiles()
    {
        if (!replacesReadOnlyFiles())
            QSKIP("read-only game files are replaced on Windows, or by root");
        ReadOnlyFixture f;
        const QString equipment = f.folder.writeFile("Adler/Equip97.eqp", "Adler equipment");
        makeReadOnly(f.folder.fileSystemPath("Adler/Equip97.eqp"));
        f.folder.writeListFile(listFileItems({{"Adler", {equipment}}}));
        f.holding.GameFolder = f.folder.folderText();
        ReadListFile(f.holding);
        f.namesList.select("Adler");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("Adler equipment"));
        QCOMPARE(f.folder.readFile("Adler/Equip97.eqp"), QByteArray("Adler equipment"));
        QVERIFY(!f.folder.standInRecord().isEmpty());
    }
};

TAVRIN_REGISTER_TEST(ReadOnlyGameFilesTest)
#include "ReadOnlyGameFilesTest.moc"
