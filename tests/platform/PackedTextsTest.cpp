// The packed store of texts: texts of one byte a character and of two side by side, odd
// lengths and empty texts between them, each read back as stored, also after a damaged file's
// records are moved down over the ones left out.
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
        store.truncate(1);
        QCOMPARE(unpacked(store), afterKeeping.mid(0, 1));
    }
};

TAVRIN_REGISTER_TEST(PackedTextsTest)
#include "PackedTextsTest.moc"
