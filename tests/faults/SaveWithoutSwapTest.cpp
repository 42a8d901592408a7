// Where the file system cannot swap two names in one step (exFAT, most FUSE file systems), a
// save moves the list file aside and then the new one in. Another program's edit that lands just
// before the first move is kept and named, never overwritten unseen. Tried in a folder where the
// program's own seam refuses the swap, and on loop-mounted exFAT and FAT (where the kernel's FAT
// cannot swap: before Linux 6.0); SaveOnFatTest tries it on FAT through FUSE.
#include "MountedImage.h"
#include "SaveRaces.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavrin::test;

class SaveWithoutSwapTest : public QObject
{
    Q_OBJECT

private slots:
    // An edit in the widest window there is, each round: the other program's version is kept
    // under the backup's name the message gives, and the list file holds this program's save;
    // without an edit, the save leaves nothing behind and says nothing.
    void noEditIsLostWhenTheSwapIsRefused_data()
    {
        QTest::addColumn<QString>("disk"); // a file system to loop-mount; none for the seam
        QTest::addColumn<bool>("edited");
        QTest::newRow("seam, not edited") << QString() << false;
        QTest::newRow("seam, edited") << QString() << true;
        for (const QString& kind : {QStringLiteral("exfat"), QStringLiteral("vfat")}) {
            QTest::addRow("%s, not edited", qPrintable(kind)) << kind << false;
            QTest::addRow("%s, edited", qPrintable(kind)) << kind << true;
        }
    }

    void noEditIsLostWhenTheSwapIsRefused()
    {
        QFETCH(QString, disk);
        QFETCH(bool, edited);
        QTemporaryDir plain;
        QString base = plain.path();
        std::unique_ptr<MountedImage> mounted;
        if (!disk.isEmpty()) {
            mounted = std::make_unique<MountedImage>(disk, MountedImage::Mounter::Loop);
            if (!mounted->unavailable().isEmpty())
                QSKIP(qPrintable(mounted->unavailable()));
            base = mounted->path();
            // The kernel's FAT swaps in one step since Linux 6.0.
            if (swapsInOneStep(base))
                QSKIP("this kernel swaps two names in one step on that file system");
        }
        SaveRaceTally tally;
        raceSaves(base, {.rounds = 100, .edited = edited, .refuseSwap = disk.isEmpty()}, tally);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tally.lostEdits, 0);
        QCOMPARE(tally.twoMoveSaves, 100);
    }
};

TAVRIN_REGISTER_TEST(SaveWithoutSwapTest)
#include "SaveWithoutSwapTest.moc"
