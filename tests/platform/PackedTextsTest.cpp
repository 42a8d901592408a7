// The packed store of texts: texts of one byte a character and of two side by side, odd
// lengths and empty texts between them, long texts among short ones, each read back as stored,
// also after a damaged file's records are moved down over the ones left out.
#include "support/TestMain.h"

#include "platform/text/PackedTexts.h"

#include <QTest>

using namespace tavrin;

namespace {

PackedTexts packed(const QStringList& texts)
{
    PackedTexts packed;
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            packed.appendEmpty();
            continue;
        }
        // As the reader fills it: decoded into the room, then committed.
        char16_t* room = packed.room(text.size());
        std::copy(text.utf16(), text.utf16() + text.size(), room);
        packed.commit(text.size());
    }
    return packed;
}

QStringList unpacked(const PackedTexts& texts)
{
    QStringList result;
    for (qsizetype i = 0; i < texts.size(); ++i)
        result.append(texts.at(i).toString());
    return result;
}

// The runs of texts to keep: first index and count.
using Runs = QList<QPair<qsizetype, qsizetype>>;

} // namespace

class PackedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void textsReadBackAsStored_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Runs>("kept");
        QTest::addColumn<QStringList>("afterKeeping");
        const QStringList mixed{
            "Kursk", "C:\\A\\Equip97.eqp", "", "€ 1943", "K\u00f6nig", "abc", "",
            "",      "\u03a9mega, 44",     "z"};
        QTest::newRow("mixed, odd lengths")
            << mixed << Runs{{1, 2}, {3, 1}, {8, 2}}
            << QStringList{"C:\\A\\Equip97.eqp", "", "€ 1943", "\u03a9mega, 44", "z"};
        QTest::newRow("two bytes a character after one of odd length")
            << QStringList{"a", "\u20ac", "bc", "\u20ac\u20ac"} << Runs{{0, 1}, {3, 1}}
            << QStringList{"a", "\u20ac\u20ac"};
        QTest::newRow("adjacent runs")
            << QStringList{"one", "\u00e9", "three", "", "\u0100"} << Runs{{0, 2}, {2, 1}, {4, 1}}
            << QStringList{"one", "\u00e9", "three", "\u0100"};
        // Sixteen texts share where their ends are counted from, as long as they span no more
        // than 64 KiB.
        QStringList far;
        for (int i = 0; i < 40; ++i)
            far.append(QString::number(i));
        far[3] = QString(40000, QLatin1Char('x'));
        far[5] = QString(15000, QChar(0x20ac));
        far[20] = QString(70000, QLatin1Char('y'));
        QTest::newRow("texts past 64 KiB") << far << Runs{{2, 3}, {6, 16}, {30, 2}}
                                           << far.mid(2, 3) + far.mid(6, 16) + far.mid(30, 2);
    }

    void textsReadBackAsStored()
    {
        QFETCH(QStringList, texts);
        QFETCH(Runs, kept);
        QFETCH(QStringList, afterKeeping);
        PackedTexts store = packed(texts);
        QCOMPARE(unpacked(store), texts);
        std::vector<PackedTexts::Run> runs;
        for (const auto& [first, count] : kept)
            runs.push_back({first, count});
        store.keepRuns(runs);
        QCOMPARE(unpacked(store), afterKeeping);
        store.append(QStringLiteral("\u20ac added"));
        store.append(QLatin1StringView("plain"));
        store.squeeze();
        QCOMPARE(unpacked(store), (afterKeeping + QStringList{"\u20ac added", "plain"}));
        store.truncate(afterKeeping.size() - 1);
        QCOMPARE(unpacked(store), afterKeeping.mid(0, afterKeeping.size() - 1));
        store.truncate(1);
        QCOMPARE(unpacked(store), afterKeeping.mid(0, 1));
        store.append(QStringLiteral("again"));
        QCOMPARE(unpacked(store), (afterKeeping.mid(0, 1) + QStringList{"again"}));
    }
};

TAVRIN_REGISTER_TEST(PackedTextsTest)
#include "PackedTextsTest.moc"
