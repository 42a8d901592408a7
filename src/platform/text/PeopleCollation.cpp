#include "platform/text/PeopleCollation.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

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

// The code of the character at the index, of a text of one or two bytes a character.
template <typename View> char16_t codeAt(View text, qsizetype index)
{
    return static_cast<char16_t>(text[index].unicode());
}

// Appends the number that starts at `from`, by value: leading zeros left out, the count of
// digits first. Returns where the text goes on.
template <typename View> qsizetype appendNumber(std::string& key, View text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && end - from < longestNumber && isAsciiDigit(codeAt(text, end)))
        ++end;
    qsizetype first = from;
    while (first < end && codeAt(text, first) == u'0')
        ++first;
    const qsizetype digits = end - first;
    const std::size_t at = key.size();
    key.resize(at + 3 + static_cast<std::size_t>(digits));
    char* out = key.data() + at;
    *out++ = numberMark;
    *out++ = static_cast<char>(digits >> 8);
    *out++ = static_cast<char>(digits & 0xff);
    for (qsizetype i = first; i < end; ++i)
        *out++ = static_cast<char>(codeAt(text, i));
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
void appendOther(std::string& key, char16_t c)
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
        key.push_back(otherPunctuationMark);
        key.push_back(static_cast<char>(c >> 8));
        key.push_back(static_cast<char>(c & 0xff));
        return;
    }
    if (c < 0x800) {
        key.push_back(static_cast<char>(0xc0 | (c >> 6)));
    } else {
        key.push_back(static_cast<char>(0xe0 | (c >> 12)));
        key.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    }
    key.push_back(static_cast<char>(0x80 | (c & 0x3f)));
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

// No limit to a key's length.
constexpr std::size_t wholeKey = std::string::npos;

// The key of a text whose letters all have a plain spelling (latin), or of a text already
// decomposed and case folded; made only until it holds at least `limit` bytes.
template <typename View>
void appendPreparedKey(std::string& key, View text, bool latin, std::size_t limit)
{
    for (qsizetype i = 0; i < text.size() && key.size() < limit;) {
        const char16_t c = codeAt(text, i);
        if (isAsciiDigit(c)) {
            i = appendNumber(key, text, i);
            continue;
        }
        if (c < 0x80) {
            // A run of ASCII that is no number, its weights written at once, no further than
            // the limit asks for.
            qsizetype end = i + 1;
            const auto most = static_cast<qsizetype>(std::min<std::size_t>(
                limit - key.size(), static_cast<std::size_t>(text.size() - i)));
            while (end - i < most && codeAt(text, end) < 0x80 && !isAsciiDigit(codeAt(text, end)))
                ++end;
            const std::size_t at = key.size();
            key.resize(at + static_cast<std::size_t>(end - i));
            char* out = key.data() + at;
            for (; i < end; ++i)
                *out++ = asciiWeights[codeAt(text, i)];
            continue;
        }
        ++i;
        if (latin)
            key.append(latinSpelling(c));
        else
            appendOther(key, c);
    }
}

// Whether the text is all ASCII, as nearly every title is: one byte a character is looked at
// eight at a time.
template <typename View> bool isAscii(View text)
{
    if constexpr (std::is_same_v<View, QLatin1StringView>) {
        const char* bytes = text.data();
        const auto size = static_cast<std::size_t>(text.size());
        quint64 seen = 0;
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 eight;
            std::memcpy(&eight, bytes + i, 8);
            seen |= eight;
        }
        for (; i < size; ++i)
            seen |= static_cast<unsigned char>(bytes[i]);
        return (seen & 0x8080808080808080u) == 0;
    } else {
        return std::all_of(text.begin(), text.end(), [](auto c) { return c.unicode() < 0x80; });
    }
}

template <typename View> void appendKeyOf(std::string& key, View text, std::size_t limit)
{
    bool latin = true;
    for (qsizetype i = isAscii(text) ? text.size() : 0; i < text.size() && latin; ++i) {
        const char16_t c = codeAt(text, i);
        latin = c < 0x80 || *latinSpelling(c) != 0;
    }
    if (latin) {
        appendPreparedKey(key, text, true, limit);
        return;
    }
    // Compatibility forms to their plain letters, accents split off their letter, case folded.
    const QString prepared =
        text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    appendPreparedKey(key, QStringView(prepared), false, limit);
}

void appendKey(std::string& key, QAnyStringView text, std::size_t limit = wholeKey)
{
    text.visit([&key, limit](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            const QString decoded = view.toString();
            appendKeyOf(key, QStringView(decoded), limit);
        } else {
            appendKeyOf(key, view, limit);
        }
    });
}

std::string keyOf(QAnyStringView text)
{
    std::string key;
    key.reserve(static_cast<std::size_t>(text.size()) + 8);
    appendKey(key, text);
    return key;
}

// Twelve bytes of a key from the offset, as two numbers that order as the bytes do, zeros past
// its end (a key that ends there comes first either way): the first eight, and the last four
// above 32 low bits left free.
constexpr std::size_t windowBytes = 12;

quint64 bytesOf(std::string_view key, std::size_t offset, std::size_t count)
{
    quint64 bytes = 0;
    for (std::size_t i = offset; i < offset + count; ++i)
        bytes = (bytes << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return bytes;
}

struct Window
{
    quint64 first;
    quint64 last; // the last four bytes in the high half
};

Window windowOf(std::string_view key, std::size_t offset)
{
    if (offset + windowBytes <= key.size())
        return {qFromBigEndian<quint64>(key.data() + offset),
                quint64(qFromBigEndian<quint32>(key.data() + offset + 8)) << 32};
    return {bytesOf(key, offset, 8), bytesOf(key, offset + 8, 4) << 32};
}

// Eight bytes of a key from the offset as one number that orders as the bytes do, zeros past
// its end (a key that ends there comes first either way).
quint64 eightBytesOf(std::string_view key, std::size_t offset)
{
    quint64 bytes = 0;
    if (offset + sizeof bytes <= key.size())
        return qFromBigEndian<quint64>(key.data() + offset);
    for (std::size_t i = offset; i < offset + sizeof bytes; ++i)
        bytes = (bytes << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return bytes;
}

// Every text's key, one after the other, in one block. Keys take more bytes than their texts
// where numbers are; the block grows in place where the system can (a large one always can),
// never holding its old and new copies at once as a string's growth does.
class KeyBlock
{
public:
    explicit KeyBlock(std::size_t expected) { growTo(std::max<std::size_t>(expected, 64)); }
    ~KeyBlock() { std::free(m_bytes); }
    KeyBlock(const KeyBlock&) = delete;
    KeyBlock& operator=(const KeyBlock&) = delete;

    void append(std::string_view key)
    {
        if (m_size + key.size() > m_capacity)
            growTo(std::max(m_size + key.size(), m_capacity + m_capacity / 8));
        std::memcpy(m_bytes + m_size, key.data(), key.size());
        m_size += key.size();
    }
    std::size_t size() const { return m_size; }
    std::string_view view() const { return {m_bytes, m_size}; }

private:
    void growTo(std::size_t capacity)
    {
        auto* grown = static_cast<char*>(std::realloc(m_bytes, capacity));
        if (!grown)
            throw std::bad_alloc();
        m_bytes = grown;
        m_capacity = capacity;
    }

    char* m_bytes = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Each key made once, into one block that is freed as the sort ends: the fastest way, for a
// list whose keys take little memory.
void sortWithHeldKeys(const ListedTexts& texts, std::vector<qsizetype>& indices,
                      std::size_t expectedBytes)
{
    // Entries by place in indices: eight bytes of their key at a time, as one number.
    struct Entry
    {
        quint64 bytes;
        std::size_t place;
    };
    std::vector<Entry> entries;
    {
        KeyBlock keys(expectedBytes);
        std::vector<std::size_t> ends; // where each key ends in keys, by place in indices
        ends.reserve(indices.size());
        std::string key;
        for (const qsizetype index : indices) {
            key.clear();
            appendKey(key, texts.at(index));
            keys.append(key);
            ends.push_back(keys.size());
        }
        const std::string_view allKeys = keys.view();
        const auto keyAt = [&](std::size_t place) {
            const std::size_t from = place == 0 ? 0 : ends[place - 1];
            return allKeys.substr(from, ends[place] - from);
        };
        entries.reserve(indices.size());
        for (std::size_t place = 0; place < indices.size(); ++place)
            entries.push_back({eightBytesOf(keyAt(place), 0), place});
        // Sorted by their first eight bytes, then each run that shares them by the next eight,
        // and so on: titles that begin alike ("Campaign number 1", "Campaign number 2", ...)
        // are told apart without comparing their common start again.
        struct Run
        {
            std::size_t first;
            std::size_t end;
            std::size_t offset; // of the bytes the run's entries hold
        };
        std::vector<Run> runs{{0, entries.size(), 0}};
        const auto byBytes = [](const Entry& a, const Entry& b) { return a.bytes < b.bytes; };
        while (!runs.empty()) {
            const Run run = runs.back();
            runs.pop_back();
            const auto first = entries.begin() + static_cast<std::ptrdiff_t>(run.first);
            const auto end = entries.begin() + static_cast<std::ptrdiff_t>(run.end);
            std::sort(first, end, byBytes);
            for (auto from = first; from != end;) {
                const auto to = std::upper_bound(from, end, *from, byBytes);
                if (to - from > 1) {
                    const std::size_t next = run.offset + sizeof(quint64);
                    // Keys that all end within these bytes are equal: their texts decide.
                    bool longer = false;
                    for (auto e = from; e != to; ++e) {
                        longer = longer || keyAt(e->place).size() > next;
                        e->bytes = eightBytesOf(keyAt(e->place), next);
                    }
                    const auto at = [&](auto i) { return std::size_t(i - entries.begin()); };
                    if (longer) {
                        runs.push_back({at(from), at(to), next});
                    } else {
                        std::sort(from, to, [&](const Entry& a, const Entry& b) {
                            return QAnyStringView::compare(texts.at(indices[a.place]),
                                                           texts.at(indices[b.place])) < 0;
                        });
                    }
                }
                from = to;
            }
        }
    } // the keys are freed before the order is made
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].bytes = static_cast<quint64>(indices[entries[i].place]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        indices[i] = static_cast<qsizetype>(entries[i].bytes);
}

// No key held: a list of many titles sorts in little more memory than its order.
void sortRemakingKeys(const ListedTexts& texts, std::vector<qsizetype>& indices)
{
    // Entries by place in indices: twelve bytes of their key at a time, the place in the low
    // half of the last number. No key is held: each is made again, only as far as the next
    // twelve bytes, when an entry shares its bytes so far with another, which costs less time
    // than keeping every key costs memory on a long list.
    struct Entry
    {
        quint64 first;
        quint64 lastAndPlace;
        std::size_t place() const { return static_cast<std::size_t>(quint32(lastAndPlace)); }
    };
    std::string key;
    const auto makeKey = [&](std::size_t place, std::size_t limit) -> std::string_view {
        key.clear();
        appendKey(key, texts.at(indices[place]), limit);
        return key;
    };
    const auto entryOf = [](std::string_view made, std::size_t offset, std::size_t place) {
        const Window window = windowOf(made, offset);
        return Entry{window.first, window.last | quint64(place)};
    };
    std::vector<Entry> entries;
    entries.reserve(indices.size());
    for (std::size_t place = 0; place < indices.size(); ++place) {
        texts.prefetch(place + textsFetchedAhead < indices.size()
                           ? indices[place + textsFetchedAhead]
                           : texts.size());
        entries.push_back(entryOf(makeKey(place, windowBytes), 0, place));
    }
    // Sorted by their first twelve bytes, then each run that shares them by the next twelve,
    // and so on: titles that begin alike ("Campaign number 1", "Campaign number 2", ...) are
    // told apart without comparing their common start again. Each run that shares bytes is taken as
    // soon as it is found, so that only the runs it lies in are held, as many as its key has twelve
    // bytes.
    struct Run
    {
        std::size_t first;
        std::size_t end;
        std::size_t offset;  // of the bytes the run's entries hold
        std::size_t scanned; // its entries from here on are still to be looked at, once sorted
    };
    constexpr std::size_t unsorted = std::numeric_limits<std::size_t>::max();
    std::vector<Run> runs{{0, entries.size(), 0, unsorted}};
    constexpr quint64 lastBytes = ~quint64(0) << 32;
    const auto byBytes = [](const Entry& a, const Entry& b) {
        return a.first != b.first ? a.first < b.first
                                  : (a.lastAndPlace & lastBytes) < (b.lastAndPlace & lastBytes);
    };
    const auto entryAt = [&](std::size_t i) { return entries.begin() + std::ptrdiff_t(i); };
    while (!runs.empty()) {
        Run& run = runs.back();
        if (run.scanned == unsorted) {
            // A run whose entries all hold the same bytes (a start all titles share) is left in
            // the order of the texts, so that their keys are made again one after the other.
            const auto first = entryAt(run.first);
            const bool alike = std::all_of(first, entryAt(run.end), [&](const Entry& e) {
                return !byBytes(*first, e) && !byBytes(e, *first);
            });
            if (!alike)
                std::sort(first, entryAt(run.end), byBytes);
            run.scanned = run.first;
        }
        auto from = entryAt(run.scanned);
        const auto end = entryAt(run.end);
        auto to = from;
        while (from != end && (to = std::upper_bound(from, end, *from, byBytes)) - from == 1)
            from = to;
        if (from == end) {
            runs.pop_back();
            continue;
        }
        run.scanned = std::size_t(to - entries.begin());
        const std::size_t next = run.offset + windowBytes;
        // Keys that all end within these bytes are equal: their texts decide.
        bool longer = false;
        for (auto e = from; e != to; ++e) {
            const std::string_view made = makeKey(e->place(), next + windowBytes);
            longer = longer || made.size() > next;
            *e = entryOf(made, next, e->place());
        }
        if (longer) {
            runs.push_back({std::size_t(from - entries.begin()), run.scanned, next, unsorted});
        } else {
            std::sort(from, to, [&](const Entry& a, const Entry& b) {
                return QAnyStringView::compare(texts.at(indices[a.place()]),
                                               texts.at(indices[b.place()])) < 0;
            });
        }
    }
    for (Entry& entry : entries)
        entry.first = static_cast<quint64>(indices[entry.place()]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        indices[i] = static_cast<qsizetype>(entries[i].first);
}

} // namespace

QByteArray PeopleCollation::sortKey(QAnyStringView text)
{
    return QByteArray::fromStdString(keyOf(text));
}

int PeopleCollation::compare(QAnyStringView first, QAnyStringView second)
{
    return keyOf(first).compare(keyOf(second));
}

void PeopleCollation::sort(const ListedTexts& texts, std::vector<qsizetype>& indices,
                           std::size_t mostHeldKeyBytes)
{
    std::size_t characters = 0;
    for (const qsizetype index : indices)
        characters += static_cast<std::size_t>(texts.at(index).size());
    const std::size_t expectedKeyBytes = characters + 4 * indices.size();
    if (expectedKeyBytes <= mostHeldKeyBytes)
        sortWithHeldKeys(texts, indices, expectedKeyBytes);
    else if (indices.size() <= std::numeric_limits<quint32>::max())
        sortRemakingKeys(texts, indices);
    else
        throw std::bad_alloc();
}

} // namespace tavrin
