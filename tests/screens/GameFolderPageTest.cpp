#include "support/FakeControls.h"
#include "support/TestMain.h"

#include "gamefolder/GameFolderMemory.h"
#include "holding/Texts.h"
#include "screens/GameFolderPage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A home folder whose Wine prefix holds the given game folders, each with a game program, and
// a settings file of its own; Tavrin started in an empty folder.
struct StartedFromAMenu
{
    explicit StartedFromAMenu(const QStringList& gameFolders)
    {
        for (const QString& folder : gameFolders) {
            QDir().mkpath(home.filePath(".wine/drive_c/" + folder));
            QFile program(home.filePath(".wine/drive_c/" + folder + "/PG2UK102G.exe"));
            program.open(QIODevice::WriteOnly);
        }
    }
    GameSearchPlaces places() const
    {
        return {elsewhere.path(), elsewhere.path(), home.path(), QString()};
    }
    QString gameFolder(const QString& folder) const
    {
        return QFileInfo(home.filePath(".wine/drive_c/" + folder)).canonicalFilePath();
    }

    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QTemporaryDir settings;
    GameFolderMemory memory{settings.filePath("Tavrin.ini")};
    MessageRecorder messages;
};

// Picks the row on the page when it opens, and presses its button.
void answerThePage(int row, QDialogButtonBox::StandardButton button, bool& opened)
{
    QTimer::singleShot(0, [row, button, &opened] {
        auto* page = qobject_cast<GameFolderPage*>(QApplication::activeModalWidget());
        if (!page)
            return;
        opened = true;
        page->findChild<QListWidget*>()->setCurrentRow(row);
        page->findChild<QDialogButtonBox*>()->button(button)->click();
    });
}

} // namespace

class GameFolderPageTest : public QObject
{
    Q_OBJECT

private slots:
    void theOneFolderFoundIsTakenAndSaid()
    {
#ifdef Q_OS_WIN
        QSKIP("The Wine prefixes are those of Linux.");
#endif
        StartedFromAMenu f({"GOG Games/Panzer General 2"});
        const QString folder = f.gameFolder("GOG Games/Panzer General 2");
        QCOMPARE(chooseGameFolder(f.messages, f.memory, f.places()), folder);
        QCOMPARE(f.messages.messages, QStringList{Texts::gameFolderTaken(
                                          QDir::toNativeSeparators(folder), "Wine (~/.wine)")});
        QCOMPARE(f.memory.remembered(), folder);
    }

    // Several found: the page asks, and the pick is kept for the next start; a folder kept that
    // no longer holds the game is asked about again.
    void thePickAmongSeveralIsKept()
    {
#ifdef Q_OS_WIN
        QSKIP("The Wine prefixes are those of Linux.");
#endif
        StartedFromAMenu f({"Games/PG2", "GOG Games/PG2", "Old/PG2"});
        bool opened = false;
        answerThePage(1, QDialogButtonBox::Ok, opened);
        const QString picked = chooseGameFolder(f.messages, f.memory, f.places());
        QVERIFY(opened);
        QCOMPARE(picked, f.gameFolder("GOG Games/PG2")); // the rows come in name order
        QCOMPARE(f.messages.messages, QStringList{});

        opened = false;
        QCOMPARE(chooseGameFolder(f.messages, f.memory, f.places()), picked);
        QTest::qWait(10);
        QVERIFY(!opened);

        QFile::remove(picked + "/PG2UK102G.exe");
        answerThePage(0, QDialogButtonBox::Cancel, opened);
        QCOMPARE(chooseGameFolder(f.messages, f.memory, f.places()), QString());
        QVERIFY(opened);
    }

    // A launcher's game folder has a long path: its row is read whole, where it was found first.
    void eachRowIsShownWhole()
    {
        const QString bottle =
            "/home/player/.local/share/bottles/bottles/PG2/drive_c/GOG Games/Panzer General 2";
        GameFolderPage page({{bottle, "Bottles (PG2)", {}},
                             {"/home/player/.wine/drive_c/Games/PG2", "Wine (~/.wine)", {}}});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* rows = page.findChild<QListWidget*>();
        QCOMPARE(rows->horizontalScrollBar()->maximum(), 0);
        QVERIFY(rows->item(0)->text().startsWith("Bottles (PG2)"));
        QCOMPARE(rows->item(0)->toolTip(), QDir::toNativeSeparators(bottle));
    }

    void nothingFoundIsNothingChosen()
    {
        StartedFromAMenu f({});
        QCOMPARE(chooseGameFolder(f.messages, f.memory, f.places()), QString());
        QCOMPARE(f.messages.messages, QStringList{});
    }
};

TAVRIN_REGISTER_TEST(GameFolderPageTest)

#include "GameFolderPageTest.moc"
