#include "SaveRaces.h"

#include "support/HoldingFixture.h"

#include "holding/Texts.h"
#include "platform/files/FileExchange.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>

namespace tavrin::test {

namespace {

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
        // Written over, and cut only where the old text was longer: fusefat loses the clusters
        // of a file cut to nothing and written again.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size() &&
            file.size() > bytes.size())
            file.resize(bytes.size());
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

void raceSaves(const QString& base, const SaveRaces& races, SaveRaceTally& tally)
{
    QString listFile;
    QByteArray theirs;
    bool inPlace = false;
    ExchangeTestHooks hooks;
    hooks.refuseOneStepSwap = races.refuseSwap;
    hooks.beforeMoveAside = [&] {
        ++tally.twoMoveSaves;
        if (races.edited)
            editOutside(listFile, theirs, inPlace);
    };
    const Hooks set(hooks);

    for (int round = 0; round < races.rounds; ++round) {
        // A folder of its own each round, so that what a round leaves is all it made.
        const QString folder = base + QStringLiteral("/round %1").arg(round);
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
        if (!races.edited) {
            QCOMPARE(f.messages.messages, QStringList());
            QCOMPARE(left, QStringList{QStringLiteral("Tavrin.txt")});
            continue;
        }
        const QString backup = QStringLiteral("Tavrin.txt.bak");
        if (readWhole(QDir(folder).filePath(backup)) != theirs) {
            ++tally.lostEdits;
            continue;
        }
        QCOMPARE(left, (QStringList{QStringLiteral("Tavrin.txt"), backup}));
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileChangedOutside(backup)});
    }
}

} // namespace tavrin::test
