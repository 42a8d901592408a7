#include "PeopleCollation.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace tavrin {

namespace {

// The bytes of a key, from the lowest: control characters; ASCII spaces, punctuation and
// symbols; any other space, punctuation or symbol (its code follows); a number (its count of
// digits, then the digits); letters and all else in the order of their code, ASCII letters as
// their small letter and the rest as in UTF-8, which keeps the order of the code.
constexpr char controlWeight = 0x01;
constexpr char firstPunctuationWeight = 0x02;
constexpr char otherPunctuationMark = 0x2f;
constexpr char numberMark = 0x30;

// ASCII spaces, punctuation and symbols in the order dictionaries list them.
constexpr std::string_view asciiPunctuation = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
static_assert(firstPunctuationWeight + asciiPunctuation.size() <= otherPunctuationMark);

constexpr std::array<char, 128> asciiWeights = [] {
    std::array<char, 128> weights{};
    weights.fill(controlWeight);
    for (std::size_t i = 0; i < asciiPunctuation.size(); ++i)
        weights[static_cast<unsigned char>(asciiPunctuation[i])] =
            static_cast<char>(firstPunctuationWeight + i);
    for (char c = 'a'; c <= 'z'; ++c)
        weights[static_cast<unsigned char>(c)] = c;
    for (char c = 'A'; c <= 'Z'; ++c)
        weights[static_cast<unsigned char>(c)] = static_cast<char>(c - 'A' + 'a');
    return weights;
}();

// The longest run of digits a number's count covers; a longer run goes on as a further number.
constexpr qsizetype longestNumber = 0xffff;

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Appends the number that starts at `from`, by value: leading zeros left out, the count of
// digits first. Returns where the text goes on.
qsizetype appendNumber(QByteArray& key, QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && end - from < longestNumber && isAsciiDigit(text[end].unicode()))
        ++end;
    qsizetype first = from;
    while (first < end && text[first] == u'0')
        ++first;
    const qsizetype digits = end - first;
    key.append(numberMark);
    key.append(static_cast<char>(digits >> 8));
    key.append(static_cast<char>(digits & 0xff));
    for (qsizetype i = first; i < end; ++i)
        key.append(static_cast<char>(text[i].unicode()));
    return end;
}

// Letters that no decomposition takes apart, as people spell them in plain letters.
const char* plainSpelling(char16_t c)
{
    switch (c) {
    case u'\u00df':
        return "ss"; // sharp s
    case u'\u00e6':
        return "ae";
    case u'\u0153':
        return "oe";
    case u'\u00f8':
        return "o";
    case u'\u00f0':
        return "d"; // eth
    case u'\u0111':
        return "d"; // d with stroke
    case u'\u0142':
        return "l"; // l with stroke
    case u'\u00fe':
        return "th"; // thorn
    case u'\u0127':
        return "h"; // h with stroke
    case u'\u0131':
        return "i"; // dotless i
    default:
        return nullptr;
    }
}

bool isPunctuationOrSpace(QChar::Category category)
{
    switch (category) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

// A character outside ASCII, after decomposition and case folding.
void appendOther(QByteArray& key, char16_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing)
        return; // accents are set aside
    if (const char* spelled = plainSpelling(c)) {
        key.append(spelled);
        return;
    }
    if (isPunctuationOrSpace(category)) {
        key.append(otherPunctuationMark);
        key.append(static_cast<char>(c >> 8));
        key.append(static_cast<char>(c & 0xff));
        return;
    }
    if (c < 0x800) {
        key.append(static_cast<char>(0xc0 | (c >> 6)));
    } else {
        key.append(static_cast<char>(0xe0 | (c >> 12)));
        key.append(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    }
    key.append(static_cast<char>(0x80 | (c & 0x3f)));
}

// Accented and other Latin letters up to U+024F in plain small letters, as decomposition, case
// folding and plainSpelling give them, worked out once: most titles outside ASCII need nothing
// more, and no text made anew.
constexpr char16_t firstLatinLetter = 0xc0;
constexpr char16_t endOfLatinLetters = 0x250;
using LatinSpelling = std::array<char, 4>; // up to three letters, then a zero

const std::array<LatinSpelling, endOfLatinLetters - firstLatinLetter>& latinSpellings()
{
    static const auto table = [] {
        std::array<LatinSpelling, endOfLatinLetters - firstLatinLetter> spellings{};
        for (char16_t c = firstLatinLetter; c < endOfLatinLetters; ++c) {
            const QString plain =
                QString(QChar(c)).normalized(QString::NormalizationForm_KD).toCaseFolded();
            QByteArray letters;
            bool spelledPlainly = true;
            for (const QChar p : plain) {
                if (p.unicode() >= u'a' && p.unicode() <= u'z')
                    letters.append(static_cast<char>(p.unicode()));
                else if (const char* spelled = plainSpelling(p.unicode()))
                    letters.append(spelled);
                else if (p.category() != QChar::Mark_NonSpacing)
                    spelledPlainly = false; // a symbol, or a letter of no plain spelling
            }
            LatinSpelling& spelling = spellings[c - firstLatinLetter];
            if (spelledPlainly && letters.size() < qsizetype(spelling.size()))
                std::copy(letters.cbegin(), letters.cend(), spelling.begin());
        }
        return spellings;
    }();
    return table;
}

// Empty for a character that is not such a letter.
const char* latinSpelling(char16_t c)
{
    if (c < firstLatinLetter || c >= endOfLatinLetters)
        return "";
    return latinSpellings()[c - firstLatinLetter].data();
}

void appendKey(QByteArray& key, QStringView text)
{
    QString prepared;
    const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 || *latinSpelling(c.unicode()) != 0;
    });
    if (!latin) {
        // Compatibility forms to their plain letters, accents split off their letter, case folded.
        prepared = text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
        text = prepared;
    }
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (isAsciiDigit(c)) {
            i = appendNumber(key, text, i);
            continue;
        }
        ++i;
        if (c < 0x80)
            key.append(asciiWeights[c]);
        else if (latin)
            key.append(latinSpelling(c));
        else
            appendOther(key, c);
    }
}

std::string_view viewOf(const QByteArray& bytes, qsizetype from, qsizetype to)
{
    return {bytes.constData() + from, static_cast<std::size_t>(to - from)};
}

} // namespace

QByteArray PeopleCollation::sortKey(QStringView text)
{
    QByteArray key;
    key.reserve(text.size() + 8);
    appendKey(key, text);
    return key;
}

int PeopleCollation::compare(QStringView first, QStringView second)
{
    const QByteArray a = sortKey(first);
    const QByteArray b = sortKey(second);
    return viewOf(a, 0, a.size()).compare(viewOf(b, 0, b.size()));
}

std::vector<qsizetype> PeopleCollation::order(const QStringList& texts)
{
    qsizetype characters = 0;
    for (const QString& text : texts)
        characters += text.size();
    QByteArray keys; // every text's key, one after the other
    keys.reserve(characters + 4 * texts.size());
    std::vector<qsizetype> ends; // where each key ends in keys
    ends.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        appendKey(keys, text);
        ends.push_back(keys.size());
    }
    const auto keyOf = [&](qsizetype i) {
        const auto at = static_cast<std::size_t>(i);
        return viewOf(keys, at == 0 ? 0 : ends[at - 1], ends[at]);
    };
    std::vector<qsizetype> order(ends.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byPeople = keyOf(a).compare(keyOf(b));
        return byPeople != 0 ? byPeople < 0 : texts[a] < texts[b];
    });
    return order;
}

} // namespace tavrin
