/*
 * Checks the order in which titles are listed for people against fixed tables, and checks several
 * routes to that order against each other. A list is sorted in one go, sorted with a memo left by
 * an earlier fill, built by inserting text after text with the pairwise comparison, and sorted as
 * indices through PeopleCollation. The routes must agree even on titles that people take for
 * equal, or a list would change its order with the way it was filled.
 */
#include "support/TestMain.h"

#include "platform/text/PeopleCollation.h"
#include "platform/text/PeopleOrder.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using namespace tavrin;

namespace {

// The order of a sorted list when its texts are put in one at a time, each after the last text
// that does not come after it.
QStringList insertedOneByOne(const QStringList& texts)
{
    QStringList sorted;
    for (const QString& text : texts) {
        // upper_bound needs a list already sorted by the same comparison, which holds because it
        // starts empty and each insert keeps it so. With adler, Bulge and zed in place, Crete gets
        // the position of zed and goes in before it.
        const auto place = std::upper_bound(
            sorted.begin(), sorted.end(), text,
            [](const QString& a, const QString& b) { return comesBeforeForPeople(a, b); });
        sorted.insert(place, text);
    }
    return sorted;
}

// The texts sorted as a list too long to hold its keys is.
QStringList sortedHoldingNoKeys(const QStringList& texts)
{
    const ListedTexts listed = ListedTexts::of(texts);
    std::vector<qsizetype> order(static_cast<std::size_t>(texts.size()));
    std::iota(order.begin(), order.end(), qsizetype{0});
    // Only the indices move, the texts stay where they are: for Zulu, Adler the order starts as 0,
    // 1 and ends as 1, 0.
    PeopleCollation::sort(listed, order, 0);
    QStringList sorted;
    for (const qsizetype index : order)
        sorted.append(texts[index]);
    return sorted;
}

} // namespace

class NamesListOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void titlesAreInTheOrderPeopleExpect_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("case ignored") << QStringList{"zed", "Bulge", "adler", "Crete"}
                                      << QStringList{"adler", "Bulge", "Crete", "zed"};
        // Compared character by character, Kursk 10 and Kursk 100 would come before Kursk 9, as 1
        // is below 9; a run of digits counts as one number here.
        QTest::newRow("numbers by value")
            << QStringList{"Kursk 10", "Kursk 9", "Kursk 100", "Kursk 1"}
            << QStringList{"Kursk 1", "Kursk 9", "Kursk 10", "Kursk 100"};
        QTest::newRow("empty entry first")
            << QStringList{"Adler", "", "1940", ""} << QStringList{"", "", "1940", "Adler"};
        QTest::newRow("accents beside their letter")
            << QStringList{"Zestorer", "\u00C9lan", "Eagle", "Fury"}
            << QStringList{"Eagle", "\u00C9lan", "Fury", "Zestorer"};
        // Equal to people, different in code: one fixed order, whichever came first.
        QTest::newRow("equal to people")
            << QStringList{"adler", "Adler", "ADLER"} << QStringList{"ADLER", "Adler", "adler"};
        QTest::newRow("multi-line title kept whole") << QStringList{"Two\r\nlines", "Tiger", "One"}
                                                     << QStringList{"One", "Tiger", "Two\r\nlines"};
        QTest::newRow("comma and year") << QStringList{"Bulge, 1944", "Bulge", "Bulge 2, 1945"}
                                        << QStringList{"Bulge", "Bulge 2, 1945", "Bulge, 1944"};
        QTest::newRow("punctuation, then numbers, then letters")
            << QStringList{"Zulu", "9th Army", "Adler", "(Kursk)", "_Test"}
            << QStringList{"_Test", "(Kursk)", "9th Army", "Adler", "Zulu"};
        QTest::newRow("leading zeros") << QStringList{"Kursk 10", "Kursk 010", "Kursk 9"}
                                       << QStringList{"Kursk 9", "Kursk 010", "Kursk 10"};
        // The ligature sorts as ae and so follows Adler, d being before e. The stroked O sorts as
        // o, and the sharp s as ss, which makes Strasse the start of the last title and puts it
        // before that one.
        QTest::newRow("letters spelled plainly")
            << QStringList{"Stra\u00DFe 2", "Strasse", "\u00C6gean", "Adler", "\u00D8stfront"}
            << QStringList{"Adler", "\u00C6gean", "\u00D8stfront", "Strasse", "Stra\u00DFe 2"};
        QTest::newRow("accents beyond the Latin letters")
            << QStringList{"Aq", "\u1EA4p", "Ap", "A\u0301o"}
            << QStringList{"A\u0301o", "Ap", "\u1EA4p", "Aq"};
        QTest::newRow("other scripts after Latin")
            << QStringList{"\u0421\u0442\u0430\u043B\u0438\u043D\u0433\u0440\u0430\u0434", "Berlin",
                           "\u041C\u043E\u0441\u043A\u0432\u0430"}
            << QStringList{"Berlin", "\u041C\u043E\u0441\u043A\u0432\u0430",
                           "\u0421\u0442\u0430\u043B\u0438\u043D\u0433\u0440\u0430\u0434"};
    }

    void titlesAreInTheOrderPeopleExpect()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        QCOMPARE(sortedForPeople(texts), expected);
        // Reversing the input shows any tie left open: a merely stable sort would give adler,
        // Adler and ADLER back in the order they came, and one of the two runs would fail.
        QStringList reversed = texts;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(sortedForPeople(reversed), expected);
        // A refill in one go and entries added one at a time end in the same order.
        QCOMPARE(insertedOneByOne(texts), expected);
        QCOMPARE(insertedOneByOne(reversed), expected);
        QCOMPARE(sortedHoldingNoKeys(texts), expected);
        QCOMPARE(sortedHoldingNoKeys(reversed), expected);
    }

    void refillAfterAFillEndsInTheSameOrder_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("texts");
        // Titles in the order of their records, the pending title last.
        const QStringList before{"Zed", "b10", "adler", "B2", "Bulge", ""};
        QTest::newRow("same titles") << before << before;
        QTest::newRow("one registered")
            << before << QStringList{"Zed", "b10", "adler", "B2", "Bulge", "Crete", ""};
        QTest::newRow("one renamed")
            << before << QStringList{"Zed", "b10", "Anzio", "B2", "Bulge", ""};
        QTest::newRow("renamed to a title already listed")
            << before << QStringList{"Zed", "b10", "Bulge", "B2", "Bulge", ""};
        QTest::newRow("pending title listed")
            << before << QStringList{"Zed", "b10", "adler", "B2", "Bulge", "0 first"};
        QTest::newRow("fewer titles") << before << QStringList{"Zed", "b10"};
        QTest::newRow("all different")
            << before << QStringList{"Kursk 10", "Kursk 9", "", "k", "Zz", "a", "b"};
        // The number of equal texts changes between the fills, A from two to three and the empty
        // text from two to one, so knowing a text from before must not fix how often it is listed.
        QTest::newRow("repeats") << QStringList{"A", "", "A", "b", ""}
                                 << QStringList{"A", "a", "A", "", "b", "A"};
        QTest::newRow("first fill") << QStringList{} << before;
    }

    void refillAfterAFillEndsInTheSameOrder()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, texts);
        // One memo goes through all three calls, so the second and third start from what the call
        // before left in it; the calls without a memo give the order to match.
        PeopleOrderMemo memo;
        QCOMPARE(sortedForPeople(first, memo), sortedForPeople(first));
        QCOMPARE(sortedForPeople(texts, memo), sortedForPeople(texts));
        QCOMPARE(sortedForPeople(first, memo), sortedForPeople(first)); // and back again
    }

    void manyTitlesSortedInOneGoMatchThePairwiseOrder()
    {
        QStringList texts;
        // The parts repeat every 3, 211 and 7 steps, which share no factor, so these 500 titles
        // all differ while many share a word or a number. For i = 2 the number is 15838 % 211 = 13
        // and the year 1941.
        for (int i = 0; i < 500; ++i)
            texts.append(QStringLiteral("%1 Campaign %2, %3")
                             .arg(i % 3 == 0   ? "bulge"
                                  : i % 3 == 1 ? "Bulge"
                                               : "\u00C9lan")
                             .arg((i * 7919) % 211)
                             .arg(1939 + i % 7));
        // Long starts in common, past several of the bytes a sort holds of each key at a time.
        for (int i = 0; i < 60; ++i)
            texts.append(QStringLiteral("Operation Market Garden, Arnhem bridge %1 (%2)")
                             .arg(i % 7 == 0 ? QString() : QString::number(i % 13))
                             .arg(i % 2 == 0 ? "v" : "V"));
        const QStringList sorted = sortedForPeople(texts);
        QCOMPARE(sortedHoldingNoKeys(texts), sorted);
        QCOMPARE(sorted.size(), texts.size());
        // Asks that no title comes before its predecessor, not that the predecessor comes strictly
        // first, since the list holds identical titles: i = 0 and i = 14 of the second loop both
        // give an empty number and (v).
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY2(!comesBeforeForPeople(sorted[i], sorted[i - 1]),
                     qPrintable(sorted[i - 1] + " | " + sorted[i]));
        QStringList changed = texts;
        changed[100] = QStringLiteral("Anzio 3, 1943");
        changed.append(QStringLiteral("bulge Campaign 5, 1941"));
        PeopleOrderMemo memo;
        sortedForPeople(texts, memo);
        QCOMPARE(sortedForPeople(changed, memo), sortedForPeople(changed));
        // The size alone would not show one title lost and another doubled, so both lists are put
        // in plain string order and compared. This has to come last, as it reorders texts.
        QStringList sameTexts = sorted;
        std::sort(sameTexts.begin(), sameTexts.end());
        std::sort(texts.begin(), texts.end());
        QCOMPARE(sameTexts, texts);
    }
};

TAVRIN_REGISTER_TEST(NamesListOrderTest)
#include "NamesListOrderTest.moc"
