// What saves of the list file cut short by a kill leave beside it: removed at the next start by
// the copy that holds the game folder, and by no other.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

struct StartupFixture : GameFolderRun
{
    StartupFixture() : GameFolderRun({.settled = false, .stockSet = true}) {}

    QStringList hiddenEntries() const
    {
        return QDir(folder.fileSystemPath())
            .entryList({QStringLiteral(".*")},
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
};

} // namespace

class LeftoverSaveFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void leftoversGoOnlyWhereTheFolderIsHeld_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("this copy holds the game folder") << true;
        QTest::newRow("the disk takes no lock") << false;
    }

    void leftoversGoOnlyWhereTheFolderIsHeld()
    {
        QFETCH(bool, locked);
        StartupFixture f;
        f.holding.gameFolderLocked = locked;
        f.folder.writeListFile(listFileItems({{"Kept", {}}}));
        const QByteArray listFile = f.folder.listFileBytes();
        f.folder.writeFile(".Tavrin.txt.new-1a2b", "a new list file, never put in place");
        f.folder.writeFile(".Tavrin.txt.new-5eed-old", "an old one, moved aside");
        f.folder.writeFile(".Tavrin.txt.other", "someone else's");
        QStringList kept{".Tavrin.txt.other"};
#ifndef Q_OS_WIN
        // A link under a leftover's name is not this program's: neither it nor what it leads
        // to is touched.
        QTemporaryDir elsewhere;
        const QString linked = elsewhere.filePath(QStringLiteral("precious.txt"));
        QFile precious(linked);
        QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("precious") == 8);
        precious.close();
        QVERIFY(QFile::link(linked, f.folder.fileSystemPath(".Tavrin.txt.new-link")));
        kept.append(".Tavrin.txt.new-link");
        kept.sort();
#endif
        const QStringList before = f.hiddenEntries();

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(f.hiddenEntries(), locked ? kept : before);
        QCOMPARE(f.folder.listFileBytes(), listFile);
        QCOMPARE(f.namesList.items, (QStringList{"", "Kept"}));
#ifndef Q_OS_WIN
        QVERIFY(precious.open(QIODevice::ReadOnly) && precious.readAll() == "precious");
#endif
    }

    // A swap stopped half-way leaves the old list file under a leftover's name: it is put back
    // first, and what is left after that goes.
    void aHalfDoneSwapIsPutBackBeforeTheLeftoversGo()
    {
        StartupFixture f;
        f.holding.gameFolderLocked = true;
        f.folder.writeListFile(listFileItems({{"Old", {}}}));
        const QByteArray oldBytes = f.folder.listFileBytes();
        QVERIFY(QFile::rename(f.folder.fileSystemPath("Tavrin.txt"),
                              f.folder.fileSystemPath(".Tavrin.txt.new-5eed-old")));
        f.folder.writeFile(".Tavrin.txt.new-5eed", "the new file, never put in place");

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileRestoredAfterCrash()});
        QCOMPARE(f.folder.listFileBytes(), oldBytes);
        QCOMPARE(f.hiddenEntries(), QStringList());
        QCOMPARE(f.namesList.items, (QStringList{"", "Old"}));
    }
};

TAVRIN_REGISTER_TEST(LeftoverSaveFilesTest)
#include "LeftoverSaveFilesTest.moc"
