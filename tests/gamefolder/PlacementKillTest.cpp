// Start's placement, and the next start's taking out, stopped at every step as a kill would
// stop them: a real process stops right after the step, and the next start must leave the
// game's SCENARIO and MAP exactly as they were, with nothing of the player's changed.
#include "PlacementFixture.h"
#include "support/TestMain.h"

#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/PlacedSet.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

QString helperPath()
{
#ifdef Q_OS_WIN
    // Built beside the test executables; a path from the build system would be a Unix one
    // when the tests run under Wine.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/placement_helper.exe");
#else
    return QStringLiteral(TAVRIN_PLACEMENT_HELPER);
#endif
}

constexpr int ranToTheEnd = 0;
constexpr int stopped = 3;

const QStringList blitzSet{"SCENARIO/Blitz.cam", "SCENARIO/BLITZ01.SCN", "SCENARIO/b01info.txt",
                           "MAP/Blitz.shp", "MAP/Blitz2.shp"};

// The game's own files and the player's: one of the same name as a file of the set, one whose
// name differs only by case (on Windows the same name), one that an earlier start left in the
// kept folder; and no MAP folder, so that placing makes one.
struct KillFixture : PlacementFixture
{
    KillFixture()
    {
        writeGameFiles({"SCENARIO/Poland.cam", "SCENARIO/Poland.scn"});
        folder.writeFile("SCENARIO/Blitz.cam", "the player's Blitz.cam");
        folder.writeFile("SCENARIO/blitz01.scn", "the player's blitz01.scn");
        folder.writeFile("Tavrin-kept/SCENARIO/Blitz.cam", "kept at an earlier start");
        registerRecords({{"Blitz", {addCampaign("Blitz", "Blitz", blitzSet)}}});
    }

    // The helper's exit code, or -1 when it did not end by itself.
    int runHelper(const QString& mode, int stopAfter) const
    {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        helper.start(helperPath(),
                     {folder.folderText(), mode, QString::number(stopAfter), "Blitz"});
        if (!helper.waitForFinished(30000) || helper.exitStatus() != QProcess::NormalExit)
            return -1;
        return helper.exitCode();
    }
};

QString differences(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList paths;
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        if (after.value(entry.key(), "<gone>") != entry.value())
            paths.append(entry.key());
    }
    for (auto entry = after.cbegin(); entry != after.cend(); ++entry) {
        if (!before.contains(entry.key()))
            paths.append(entry.key() + " (new)");
    }
    return paths.join(", ");
}

} // namespace

class PlacementKillTest : public QObject
{
    Q_OBJECT

private slots:
    void placementStoppedAtAnyStepIsTakenBackAtTheNextStart()
    {
        for (int stop = 1;; ++stop) {
            KillFixture f;
            const QMap<QString, QByteArray> before = f.tree();
            const int exit = f.runHelper("place", stop);
            if (exit == ranToTheEnd) {
                QVERIFY2(stop > 10, qPrintable(QString::number(stop)));
                for (const QString& file : blitzSet)
                    QCOMPARE(f.folder.readFile(file), PlacementFixture::bytesOf("Blitz", file));
                return;
            }
            QCOMPARE(exit, stopped);

            LoadAtStartup(f.holding);
            QVERIFY2(f.messages.messages.isEmpty(),
                     qPrintable(QString::number(stop) + ": " + f.messages.messages.join(' ')));
            const QString changed = differences(before, f.tree());
            QVERIFY2(changed.isEmpty(), qPrintable(QString::number(stop) + ": " + changed));
        }
    }

    void takingOutStoppedAtAnyStepIsFinishedAtTheNextStart()
    {
        for (int stop = 1;; ++stop) {
            KillFixture f;
            const QMap<QString, QByteArray> before = f.tree();
            QCOMPARE(f.runHelper("place", 0), ranToTheEnd);
            QVERIFY(f.tree() != before);
            const int exit = f.runHelper("takeout", stop);
            if (exit == ranToTheEnd) {
                QVERIFY2(stop > 5, qPrintable(QString::number(stop)));
                QCOMPARE(differences(before, f.tree()), QString());
                return;
            }
            QCOMPARE(exit, stopped);

            QVERIFY(TakeOutPlacedSet(f.holding));
            QVERIFY2(f.messages.messages.isEmpty(),
                     qPrintable(QString::number(stop) + ": " + f.messages.messages.join(' ')));
            const QString changed = differences(before, f.tree());
            QVERIFY2(changed.isEmpty(), qPrintable(QString::number(stop) + ": " + changed));
        }
    }
};

TAVRIN_REGISTER_TEST(PlacementKillTest)
#include "PlacementKillTest.moc"
