#include "ListFileReading.h"

#include "NumericText.h"
#include "holding/ListFileName.h"
#include "holding/RecordLayout.h"

#include <algorithm>

namespace tavrin {

namespace {

// The facts of the items after the count that shape the store.
struct ItemFacts
{
    qsizetype items = 0;
    qsizetype lastFilled = -1;         // the last item that is not empty, counted from 0
    bool textSkipped = false;          // some text after a closing quote was skipped
    std::vector<bool> recordHoldsText; // for each record's run of items: whether any holds text
    bool noFolder = false;
    bool tooLong = false;
    bool notOnePerLine = false; // an item that is not alone on its line, or not quoted
};

// The store that holds a given number of items after the count, for a file whose count
// cannot be trusted: every item kept, the last record completed with empty slots.
SlotIndex slotCountHolding(qsizetype items)
{
    if (items == 0)
        return firstNameSlot;
    if (items % slotsPerRecord == 1)
        return items + 1;
    return nameSlotOfRecord(recordsHolding(items));
}

struct StoreShape
{
    SlotIndex slotCount = firstNameSlot;
    bool damaged = false;
    bool surplusLeftOut = false;
};

// Sized from what the file holds, never from its count alone. Items after the last one that
// holds text are empty either way, so they need no slots.
StoreShape shapeFor(const std::optional<SlotIndex>& count, bool fileRead, const ItemFacts& facts)
{
    if (!fileRead)
        return {}; // missing or empty file: an empty registry
    const qsizetype filled = facts.lastFilled + 1;
    if (!count || facts.items < *count - 2)
        return {slotCountHolding(filled), true, false};
    StoreShape shape{*count, facts.textSkipped, false};
    // A count smaller than the whole records the file holds would leave the later ones out of
    // the next save.
    const qsizetype heldRecords = std::min(facts.items / slotsPerRecord, recordsHolding(filled));
    shape.slotCount = std::max(*count, nameSlotOfRecord(heldRecords));
    if (shape.slotCount != *count)
        shape.damaged = true;
    // Items past the pending name slot would be dropped by the next save, or taken into the next
    // registration as its files.
    if (filled > shape.slotCount - 1) {
        shape.damaged = true;
        shape.surplusLeftOut = true;
    }
    return shape;
}

constexpr qsizetype mostStrayLinesNamed = 5;
constexpr qsizetype longestCountLine = 1024;

// Takes the items as the file hands them over: each is decoded once, into the place of its
// slot, and what shapes the store is noted on the way. Items that no shape could keep are
// noted and not stored.
class StoreFiller : public SequentialFile::ItemSink
{
public:
    StoreFiller(PackedTexts* texts, std::optional<SlotIndex> count, SequentialFile::ItemRule rule)
        : m_texts(texts), m_count(count), m_lines(rule == SequentialFile::ItemRule::Lines),
          m_countFound(!m_lines)
    {
        if (m_texts)
            m_texts->appendEmpty(firstNameSlot); // slots 0 and 1
    }

    void take(const SequentialFile& file, const SequentialFile::RawItem& item) override
    {
        const qsizetype line = m_line;
        m_line += item.lineBreaks;
        // A line without a quoted item is set aside, and one far longer than any number is no
        // count: neither needs decoding.
        if (m_lines && ((m_countFound && !item.quoted) ||
                        (!m_countFound && item.bytes.size() > longestCountLine))) {
            setAside(line);
            return;
        }
        const bool notOnePerLine = !item.quoted || item.endedByComma;
        if (item.bytes.isEmpty() && (!m_lines || (m_countFound && !item.textSkipped))) {
            take(QStringView(), item.textSkipped && !m_lines, notOnePerLine);
            return;
        }
        if (const std::optional<bool> filled = filledWithoutDecoding(item)) {
            beginItem(item.textSkipped, notOnePerLine);
            if (*filled)
                noteFilled();
            return;
        }
        char16_t* text = scratchOrRoom(item.bytes.size());
        const qsizetype length = file.decodeItem(item, text);
        if (m_lines && !m_countFound) {
            m_count = soundItemCount(QStringView(text, length));
            m_countFound = m_count.has_value();
            if (!m_countFound || item.textSkipped)
                setAside(line);
            return;
        }
        if (m_lines && (!item.quoted || item.textSkipped)) {
            setAside(line);
            if (!item.quoted)
                return;
        }
        take(QStringView(text, length), item.textSkipped && !m_lines, notOnePerLine);
    }

    // The count, read before: text after its quote, or a comma after it, is damage too.
    void noteFirstItem(bool textSkipped, bool endedByComma)
    {
        m_facts.textSkipped = textSkipped;
        m_facts.notOnePerLine = endedByComma;
    }

    const ItemFacts& facts() const { return m_facts; }
    const std::optional<SlotIndex>& count() const { return m_count; }
    bool countFound() const { return m_countFound; }
    // The last item at a name position that holds text, past what was stored.
    qsizetype lastNameNotStored() const { return m_lastNameNotStored; }
    const QString& lastNameNotStoredText() const { return m_lastNameNotStoredText; }
    const std::vector<qsizetype>& strayLines() const { return m_strayLines; }
    // What the items that a sound count holds leave that the program never writes.
    struct NeverWrittenItems
    {
        bool noFolder = false;
        bool tooLong = false;
    };
    const NeverWrittenItems& neverWrittenWithinCount() const { return m_neverWrittenWithinCount; }
    qsizetype strayLineCount() const { return m_strayLineCount; }

private:
    char16_t* scratchOrRoom(qsizetype size)
    {
        if (m_texts)
            return m_texts->room(size);
        if (m_scratch.size() < size)
            m_scratch.resize(size);
        return reinterpret_cast<char16_t*>(m_scratch.data());
    }

    void setAside(qsizetype line)
    {
        if (m_strayLineCount++ < mostStrayLinesNamed)
            m_strayLines.push_back(line);
    }

    // Whether the next item is stored: while a sound count could still hold it, or a damaged
    // file could keep it.
    bool storesNext() const
    {
        const qsizetype j = m_facts.items;
        return m_texts && m_stored == j &&
               ((m_count && j < *m_count - 1) ||
                m_recordsWithTextBefore < mostRecordsOfADamagedFile);
    }

    // Counts the next item; whether it is stored.
    bool beginItem(bool textSkipped, bool notOnePerLine)
    {
        const bool store = storesNext();
        const qsizetype j = m_facts.items++;
        if (j % slotsPerRecord == 0) {
            if (j > 0 && m_facts.recordHoldsText.back())
                ++m_recordsWithTextBefore;
            m_facts.recordHoldsText.push_back(false);
        }
        m_facts.textSkipped = m_facts.textSkipped || textSkipped;
        m_facts.notOnePerLine = m_facts.notOnePerLine || notOnePerLine;
        if (store)
            ++m_stored;
        return store;
    }

    void noteFilled()
    {
        m_facts.lastFilled = m_facts.items - 1;
        m_facts.recordHoldsText.back() = true;
    }

    void take(QStringView text, bool textSkipped, bool notOnePerLine)
    {
        const bool store = beginItem(textSkipped, notOnePerLine);
        const qsizetype j = m_facts.items - 1;
        if (text.isEmpty()) {
            if (store)
                ++m_emptiesPending;
            return;
        }
        noteFilled();
        const bool tooLong = text.size() > longestListFileItem;
        // Stored paths always hold a backslash; a shifted item put a title there.
        const bool noFolder = j % slotsPerRecord != 0 && !text.contains(QLatin1Char('\\'));
        m_facts.tooLong = m_facts.tooLong || tooLong;
        m_facts.noFolder = m_facts.noFolder || noFolder;
        if (m_count && j < *m_count - 1) {
            m_neverWrittenWithinCount.tooLong = m_neverWrittenWithinCount.tooLong || tooLong;
            m_neverWrittenWithinCount.noFolder = m_neverWrittenWithinCount.noFolder || noFolder;
        }
        if (store) {
            m_texts->appendEmpty(m_emptiesPending);
            m_emptiesPending = 0;
            m_texts->commit(text.size()); // decoded in place already
        } else if (j % slotsPerRecord == 0 && m_texts) {
            m_lastNameNotStored = j;
            m_lastNameNotStoredText = text.toString();
        }
    }

    // An item that is not stored and can hold no pending name needs only to be known empty or
    // not, which plain bytes tell without decoding; nothing when they do not.
    std::optional<bool> filledWithoutDecoding(const SequentialFile::RawItem& item) const
    {
        if (m_lines || !m_texts || storesNext() || m_facts.items % slotsPerRecord == 0)
            return std::nullopt;
        if (item.quoted)
            return !item.bytes.isEmpty();
        bool filled = false;
        for (const char c : item.bytes) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return std::nullopt;
            filled = filled || !QChar::isSpace(static_cast<char16_t>(c));
        }
        return filled;
    }

    PackedTexts* m_texts;
    QString m_scratch;
    std::optional<SlotIndex> m_count;
    const bool m_lines;
    bool m_countFound;
    ItemFacts m_facts;
    NeverWrittenItems m_neverWrittenWithinCount;
    qsizetype m_stored = 0;
    qsizetype m_emptiesPending = 0;
    qsizetype m_recordsWithTextBefore = 0;
    qsizetype m_lastNameNotStored = -1;
    QString m_lastNameNotStoredText;
    qsizetype m_line = 1;
    std::vector<qsizetype> m_strayLines;
    qsizetype m_strayLineCount = 0;
};

bool holdsBackslash(QAnyStringView text)
{
    return text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            return QByteArrayView(view.data(), view.size()).contains('\\');
        else
            return view.contains(QLatin1Char('\\'));
    });
}

// What a hand edit leaves in the store that the program never writes: a file slot without a
// backslash (stored paths always hold one; a shifted item put a title there), or an item longer
// than any path.
void noteItemsNeverWritten(ListFileReading& store)
{
    const PackedTexts& texts = store.texts;
    for (SlotIndex i = firstNameSlot; i < texts.size(); ++i) {
        const QAnyStringView text = texts.at(i);
        store.tooLong = store.tooLong || text.size() > longestListFileItem;
        if (!isNameSlot(i) && !text.isEmpty() && !holdsBackslash(text))
            store.noFolder = true;
    }
}

// Shapes the filled texts as the facts say: a sound file as it stands, a damaged one with its
// records that hold text (up to the bound) and then its pending name.
void shapeStore(ListFileReading& store, const StoreFiller& filler, bool fileRead)
{
    const ItemFacts& facts = filler.facts();
    const StoreShape shape = shapeFor(filler.count(), fileRead, facts);
    store.damaged = shape.damaged;
    store.surplusLeftOut = shape.surplusLeftOut;
    store.notOnePerLine = facts.notOnePerLine;
    PackedTexts& texts = store.texts;
    if (!shape.damaged) {
        store.slotCount = shape.slotCount;
        texts.truncate(store.slotCount + 1);
        // The store holds just the items within the count.
        store.noFolder = filler.neverWrittenWithinCount().noFolder;
        store.tooLong = filler.neverWrittenWithinCount().tooLong;
        return;
    }
    const qsizetype records = recordsBefore(shape.slotCount);
    std::vector<PackedTexts::Run> runs{{0, firstNameSlot}};
    qsizetype kept = 0;
    for (qsizetype r = 0; r < records; ++r) {
        const auto record = static_cast<size_t>(r);
        if (record >= facts.recordHoldsText.size() || !facts.recordHoldsText[record])
            continue;
        if (kept == mostRecordsOfADamagedFile) {
            ++store.recordsLeftOut;
            continue;
        }
        ++kept;
        runs.push_back({nameSlotOfRecord(r), slotsPerRecord});
    }
    // The last kept record may end in empty items that were never added.
    if (runs.size() > 1)
        texts.appendEmpty(
            std::max<qsizetype>(0, runs.back().first + slotsPerRecord - texts.size()));
    // The pending name: the item after the records, where it was read.
    const qsizetype pending = records * slotsPerRecord;
    const bool pendingStored = firstNameSlot + pending < texts.size();
    if (pendingStored)
        runs.push_back({firstNameSlot + pending, 1});
    texts.keepRuns(runs);
    if (!pendingStored && filler.lastNameNotStored() == pending)
        texts.append(filler.lastNameNotStoredText());
    store.slotCount = nameSlotOfRecord(kept);
    noteItemsNeverWritten(store);
}

ListFileReading readOnce(SequentialFile& file, const std::optional<QString>& firstItem,
                         SequentialFile::ItemRule rule)
{
    ListFileReading store;
    const bool fileRead = file.isOpen() && (firstItem || rule == SequentialFile::ItemRule::Lines);
    std::optional<SlotIndex> count;
    if (firstItem)
        count = soundItemCount(*firstItem);
    // A text never has more characters than the file has bytes, and an item takes one byte at
    // least: the count is trusted only as far as the file could hold it. A written item takes
    // four bytes besides its text (its quotes and line end), so a written file's texts are
    // given their room at once; another file's grow as they are read.
    const qsizetype fileSize = file.readFingerprint().size;
    store.texts.setMostBytes(2 * (fileSize + 1));
    if (fileRead && count) {
        const qsizetype items = std::min<qsizetype>(*count + 1, fileSize / 2 + 2);
        store.texts.reserveTexts(items);
        // Its characters of one byte, about half a byte of padding each, and room to decode.
        store.texts.reserveBytes(std::max<qsizetype>(0, fileSize - 4 * items) + items + (1 << 16));
    }
    StoreFiller filler(&store.texts, count, rule);
    if (firstItem)
        filler.noteFirstItem(file.lastItemTextSkipped(), file.lastItemEndedByComma());
    if (fileRead)
        file.readRemainingItems(rule, filler);
    file.close();
    shapeStore(store, filler, fileRead && filler.countFound());
    store.strayLines = filler.strayLines();
    store.strayLineCount = filler.strayLineCount();
    return store;
}

// Whether one item per line reads the file soundly: its count fits the items, and no item is
// out of place. Only noted, nothing stored.
bool linesReadSoundly(SequentialFile& file, const QString& path)
{
    file.openForReading(path);
    if (!file.isOpen())
        return false;
    StoreFiller filler(nullptr, std::nullopt, SequentialFile::ItemRule::Lines);
    file.readRemainingItems(SequentialFile::ItemRule::Lines, filler);
    file.close();
    const ItemFacts& facts = filler.facts();
    // A stray line here and there, not a file whose text lies mostly outside its items.
    if (!filler.countFound() || filler.strayLineCount() == 0 ||
        filler.strayLineCount() > recordsHolding(facts.items))
        return false;
    return !shapeFor(filler.count(), true, facts).damaged && !facts.noFolder && !facts.tooLong;
}

} // namespace

ListFileReading readListFileItems(SequentialFile& file, const QString& path,
                                  const std::optional<QString>& firstItem)
{
    const bool opened = file.isOpen();
    ListFileReading store = readOnce(file, firstItem, SequentialFile::ItemRule::Items);
    // Items that the program never writes (unquoted, or more than one on a line) may hide a
    // stray line that the count still fits: the file's lines say.
    if (!opened || !(store.damaged || store.holdsItemsNeverWritten() || store.notOnePerLine) ||
        !linesReadSoundly(file, path))
        return store;
    store = ListFileReading();
    file.openForReading(path);
    store = readOnce(file, std::nullopt, SequentialFile::ItemRule::Lines);
    store.damaged = true; // sound now, but not as the file stands: it is kept before a save
    return store;
}

PackedTexts rereadSlots(SequentialFile& file, const SlotArray& store, SlotIndex count)
{
    class SlotsFiller : public SequentialFile::ItemSink
    {
    public:
        SlotsFiller(PackedTexts& texts, SlotIndex count) : m_texts(texts), m_count(count) {}
        void take(const SequentialFile& file, const SequentialFile::RawItem& item) override
        {
            if (m_texts.size() > m_count)
                return; // read, and not stored
            m_texts.commit(file.decodeItem(item, m_texts.room(item.bytes.size())));
        }

    private:
        PackedTexts& m_texts;
        SlotIndex m_count;
    };
    PackedTexts texts;
    texts.appendEmpty(1); // slot 0
    SlotsFiller filler(texts, count);
    if (file.isOpen())
        file.readRemainingItems(SequentialFile::ItemRule::Items, filler);
    file.close();
    for (SlotIndex i = texts.size(); i <= store.limit(); ++i)
        texts.append(store.view(i));
    return texts;
}

} // namespace tavrin
