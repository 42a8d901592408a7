// Where the file system cannot swap two names in one step (exFAT, older FAT, most FUSE file
// systems), a save moves the list file aside and then the new one in. Another program's edit
// that lands just before the first move is kept and named, never overwritten unseen. Tried in a
// folder where the program's own seam refuses the swap, and on loop-mounted exFAT and FAT.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/FileExchange.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

#ifndef Q_OS_WIN
bool run(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A file system of that kind in an image, loop-mounted (as root, with loop devices and a kernel
// that has it). Why it could not be is in unavailable(). FAT itself swaps in one step since
// Linux 6.0; exFAT does not.
class LoopMount
{
public:
    explicit LoopMount(const QString& kind)
    {
        m_mountPoint = m_dir.filePath(QStringLiteral("mounted"));
        const QString image = m_dir.filePath(QStringLiteral("disk.img"));
        QDir().mkpath(m_mountPoint);
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(64 << 20)) {
            m_unavailable = QStringLiteral("no room for a disk image");
            return;
        }
        file.close();
        const QString make = QStringLiteral("mkfs.") + kind;
        if (!run(make, {image})) {
            m_unavailable = make + QStringLiteral(" is missing or failed");
            return;
        }
        m_mounted = run(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), image, m_mountPoint});
        if (!m_mounted)
            m_unavailable = QStringLiteral("no loop mount of ") + kind +
                            QStringLiteral(" here (it needs root, loop devices and a kernel "
                                           "with that file system)");
    }

    ~LoopMount()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mountPoint});
    }

    LoopMount(const LoopMount&) = delete;
    LoopMount& operator=(const LoopMount&) = delete;

    const QString& unavailable() const { return m_unavailable; }
    const QString& path() const { return m_mountPoint; }

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_unavailable;
    bool m_mounted = false;
};

#endif

QByteArray listFileOf(const QString& title)
{
    QByteArray bytes = "\"12\"\r\n\"" + title.toLatin1() + "\"\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += "\"\"\r\n";
    return bytes;
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the other program saves: a new file renamed over the old one, or the old one rewritten.
void editOutside(const QString& path, const QByteArray& bytes, bool inPlace)
{
    if (inPlace) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

struct Hooks
{
    explicit Hooks(ExchangeTestHooks hooks) { setExchangeTestHooks(std::move(hooks)); }
    ~Hooks() { setExchangeTestHooks({}); }
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;
};

} // namespace

class SaveWithoutSwapTest : public QObject
{
    Q_OBJECT

private slots:
    // An edit in the widest window there is, just before the list file is moved aside: each
    // round the other program's version is kept under the backup's name the message gives,
    // and the list file holds this program's save; without an edit, the save leaves nothing
    // behind and says nothing.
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
#ifdef Q_OS_WIN
        if (!disk.isEmpty())
            QSKIP("other file systems are mounted only in the Linux round");
#else
        std::unique_ptr<LoopMount> mounted;
        if (!disk.isEmpty()) {
            mounted = std::make_unique<LoopMount>(disk);
            if (!mounted->unavailable().isEmpty())
                QSKIP(qPrintable(mounted->unavailable()));
            base = mounted->path();
        }
#endif
        QString folder;
        QString listFile;
        QByteArray theirs;
        bool inPlace = false;
        ExchangeTestHooks hooks;
        hooks.refuseOneStepSwap = disk.isEmpty();
        if (edited)
            hooks.beforeMoveAside = [&] { editOutside(listFile, theirs, inPlace); };
        const Hooks set(hooks);

        constexpr int rounds = 100;
        int lost = 0;
        for (int round = 0; round < rounds; ++round) {
            // A folder of its own each round, so that what a round leaves is all it made.
            folder = base + QStringLiteral("/round %1").arg(round);
            listFile = folder + QStringLiteral("/Tavrin.txt");
            QVERIFY(QDir().mkpath(folder));
            editOutside(listFile, listFileOf(QStringLiteral("Old")), true);
            theirs = listFileOf(QStringLiteral("Theirs %1").arg(round));
            inPlace = round % 2 == 1;

            HoldingFixture f;
            f.holding.GameFolder = folder;
            ReadListFile(f.holding);
            QCOMPARE(f.messages.messages, QStringList());
            f.holding.Slots.set(2, QStringLiteral("Mine"));
            SaveAndReload(f.holding);

            QCOMPARE(readWhole(listFile), listFileOf(QStringLiteral("Mine")));
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            if (!edited) {
                QCOMPARE(f.messages.messages, QStringList());
                QCOMPARE(left, QStringList{QStringLiteral("Tavrin.txt")});
                continue;
            }
            const QStringList expected{QStringLiteral("Tavrin.txt"),
                                       QStringLiteral("Tavrin.txt.bak")};
            QCOMPARE(left, expected);
            QCOMPARE(f.messages.messages,
                     QStringList{Texts::listFileChangedOutside(QStringLiteral("Tavrin.txt.bak"))});
            if (readWhole(folder + QStringLiteral("/Tavrin.txt.bak")) != theirs)
                ++lost;
        }
        QCOMPARE(lost, 0);
    }
};

TAVRIN_REGISTER_TEST(SaveWithoutSwapTest)
#include "SaveWithoutSwapTest.moc"
