/*
 * Checks that game files marked read-only are still replaced, once when the stock set is restored
 * at startup and once when a campaign is installed. ReadOnlyFixture leaves the game folder with an
 * earlier campaign's files, read-only like the stock set in SSI; each test then runs one of the
 * two paths and compares contents. The files copied from must keep their contents. Both tests are
 * skipped where read-only files are not replaced.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Permissions.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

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

// Files copied from the game's CD keep their read-only attribute (on Windows; elsewhere the
// permission bits stand for it).
void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, readable);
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

struct ReadOnlyFixture : GameFolderRun
{
    // The copies in Earlier and the files in the game folder get the same text, so the folder
    // holds that campaign's files when the run begins. Only the game folder's files and their SSI
    // originals turn read-only, not the copies in Earlier.
    ReadOnlyFixture() : GameFolderRun({.settled = false, .stockSet = true, .inGameFolder = true})
    {
        for (const QString& name : stockFiles) {
            earlierFiles.append(folder.writeFile("Earlier/" + name, "left by a campaign"));
            folder.writeFile(name, "left by a campaign");
            makeReadOnly(folder.fileSystemPath(name));
            makeReadOnly(folder.fileSystemPath("SSI/" + name));
        }
        folder.writeListFile(listFileItems({{"Earlier", earlierFiles}}));
        folder.installStandInGame();
    }
    // A destructor's body runs before the base class is destroyed, so the folder is still there to
    // walk.
    ~ReadOnlyFixture()
    {
        // Read-only files would keep the temporary folder from being removed.
        QDirIterator files(folder.fileSystemPath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::setPermissions(files.next(), QFile::ReadOwner | QFile::WriteOwner);
    }
    ReadOnlyFixture(const ReadOnlyFixture&) = delete;
    ReadOnlyFixture& operator=(const ReadOnlyFixture&) = delete;

    QStringList earlierFiles; // the campaign whose files the game folder holds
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
        QCOMPARE(f.messages.messages, QStringList{});
        for (const QString& name : stockFiles) {
            QCOMPARE(f.folder.readFile(name), GameFolderFixture::stockContent(name));
            QCOMPARE(f.folder.readFile("SSI/" + name), GameFolderFixture::stockContent(name));
            // Only the file being replaced may lose its attribute; the source in SSI must keep it.
            QVERIFY2(isReadOnly(f.folder.fileSystemPath("SSI/" + name)), qPrintable(name));
        }
    }

    void campaignIsInstalledOverReadOnlyGameFiles()
    {
        if (!replacesReadOnlyFiles())
            QSKIP("read-only game files are replaced on Windows, or by root");
        ReadOnlyFixture f;
        const QString equipment = f.folder.writeFile("Adler/Equip97.eqp", "Adler equipment");
        // The campaign's own file is read-only too, so the install must copy from such a source as
        // well as over such a target.
        makeReadOnly(f.folder.fileSystemPath("Adler/Equip97.eqp"));
        f.folder.writeListFile(
            listFileItems({{"Earlier", f.earlierFiles}, {"Adler", {equipment}}}));
        // LoadAtStartup is not run here, so the test sets the game folder itself before the list
        // file is read.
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
