// Any bytes at all as Tavrin.txt: the start-up read, the names list, a save and a second read
// must neither crash nor lose what the file holds, and must tell the user whenever the file is
// left as it was. The item reader and writer must give back every text they wrote. A store the
// program could hold, made from the bytes, must be written and read back as the same store,
// never flagged damaged: a shifted reading of the program's own file is a finding.
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "holding/ListFileName.h"
#include "platform/files/ErrorState.h"
#include "platform/files/SequentialFile.h"
#include "platform/text/CodePage.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tavrin;
using namespace tavrin::test;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "list file fuzzer: %s\n", what);
    std::abort();
}

void require(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

GameFolderFixture& gameFolder()
{
    static GameFolderFixture folder;
    require(folder.isValid(), "no temporary game folder");
    return folder;
}

void emptyFolder(const GameFolderFixture& folder)
{
    QDir dir(folder.fileSystemPath());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}

QStringList storedItems(const Holding& holding)
{
    QStringList items;
    for (SlotIndex i = 2; i <= holding.SlotCount; ++i)
        items.append(holding.Slots(i));
    return items;
}

bool holdsItemsTheProgramNeverWrites(const Holding& holding)
{
    for (SlotIndex i = 2; i <= holding.SlotCount; ++i) {
        const QString& text = holding.Slots(i);
        if (text.size() > longestListFileItem)
            return true;
        if ((i - 2) % 10 != 0 && !text.isEmpty() && !text.contains(QLatin1Char('\\')))
            return true;
    }
    return false;
}

// The store is sound after any read or save, and never larger than the file could fill.
void requireSoundStore(const HoldingFixture& f, size_t fileSize)
{
    const Holding& h = f.holding;
    require(h.SlotCount >= 2 && (h.SlotCount - 2) % 10 == 0, "count not 2 + 10k");
    require(h.SlotLimit == h.SlotCount + 10, "limit not count + 10");
    require(h.Slots.limit() == h.SlotLimit, "store not sized to its limit");
    // A byte-order mark of UTF-16 may make the text half as long again as the file.
    require(h.SlotLimit <= static_cast<SlotIndex>(2 * fileSize) + 32, "store larger than file");
    require(f.namesList.items.size() == (h.SlotCount - 2) / 10 + 1,
            "names list not one per record");
    if (h.error.isSet())
        fail(qPrintable(QStringLiteral("error state left set: ") + h.error.description()));
}

void checkStartupReadAndSave(const QByteArray& input)
{
    GameFolderFixture& folder = gameFolder();
    emptyFolder(folder);
    folder.writeListFileBytes(input);

    HoldingFixture first;
    first.holding.GameFolder = folder.folderText();
    ReadListFile(first.holding);
    requireSoundStore(first, input.size());
    const QStringList stored = storedItems(first.holding);
    const QStringList listed = first.namesList.items;
    const bool damaged = first.holding.listFile.damaged;
    require(!damaged || first.messages.messages.size() >= 1, "damaged file read silently");

    first.messages.messages.clear();
    SaveAndReload(first.holding);
    requireSoundStore(first, input.size());
    require(storedItems(first.holding) == stored, "a save changed the store");
    require(first.namesList.items == listed, "a save changed the names list");

    const QByteArray after = folder.listFileBytes();
    if (!first.messages.messages.isEmpty()) {
        require(after == input, "the list file changed although the save was reported failed");
        return;
    }
    if (damaged)
        require(folder.readFile(QStringLiteral("Tavrin.txt.bak")) == input,
                "damaged file not kept before it was overwritten");

    HoldingFixture second;
    second.holding.GameFolder = folder.folderText();
    ReadListFile(second.holding);
    requireSoundStore(second, input.size());
    // A hand-made slot that the program never writes (a file slot without a backslash, an item
    // longer than any path) is saved as it was read, and reported again at the next start.
    if (holdsItemsTheProgramNeverWrites(first.holding)) {
        require(second.holding.listFile.damaged, "a kept hand-made slot went unreported");
        require(second.messages.messages.size() == 1, "a saved file was reported twice");
    } else {
        require(second.messages.messages.isEmpty(), "a saved file did not read back cleanly");
        require(!second.holding.listFile.damaged, "a saved file reads as damaged");
    }
    require(second.holding.SlotCount == first.holding.SlotCount, "saved count differs");
    require(storedItems(second.holding) == stored, "saved items differ");
    require(second.namesList.items == listed, "saved titles differ");
}

// Reads every item of the input, writes them all back and reads them again.
void checkItemRoundTrip(const QByteArray& input)
{
    GameFolderFixture& folder = gameFolder();
    emptyFolder(folder);
    folder.writeFile(QStringLiteral("items.txt"), input);
    const QString path = folder.pathText(QStringLiteral("items.txt"));

    ErrorState error;
    SequentialFile file(error);
    QStringList items;
    file.openForReading(path);
    require(!error.isSet() && file.isOpen(), "an existing file did not open");
    while (!file.atEnd()) {
        QString item;
        file.readItem(item);
        require(!error.isSet(), "reading an item before the end failed");
        items.append(item);
    }
    QString untouched = QStringLiteral("untouched");
    file.readItem(untouched);
    require(error.isSet() && untouched == QStringLiteral("untouched"),
            "reading at the end did not fail or changed its target");
    file.close();
    error.clear();

    file.openForWriting(path);
    for (const QString& item : items)
        file.writeItem(item);
    const bool refused = file.writeRefused();
    const QString refusedText = file.refusedText();
    file.close();
    require(!error.isSet(), "writing the items failed");
    if (refused) {
        require(items.contains(refusedText) && !SequentialFile::canHold(refusedText),
                "a text the file can hold was refused");
        require(folder.readFile(QStringLiteral("items.txt")) == input,
                "a refused write changed the file");
        return;
    }

    QStringList reread;
    file.openForReading(path);
    while (!file.atEnd()) {
        QString item;
        file.readItem(item);
        reread.append(item);
    }
    file.close();
    require(!error.isSet(), "rereading the written items failed");
    require(reread == items, "written items did not read back");
}

// The text as a title box could give it: no double quote, only characters of the code page.
QString storableText(const QByteArray& bytes)
{
    QString text;
    for (const QChar c : QString::fromLatin1(bytes)) {
        if (c != QLatin1Char('"') && CodePage::canHold(QStringView(&c, 1)))
            text.append(c);
    }
    return text;
}

// One stray line put into the program's own file, between two items: a blank line, a comment, or
// text after an item's closing quote. It must cost that line alone: every campaign reads back.
void checkStrayLineCostsOnlyItself(const QByteArray& input, GameFolderFixture& folder,
                                   const QStringList& written)
{
    const QByteArray file = folder.listFileBytes();
    // Where each item's line ends, from the items as they were written.
    std::vector<qsizetype> lineEnds{0};
    const QStringList items = QStringList{QString::number(written.size() + 1)} + written;
    for (const QString& item : items) {
        QByteArray encoded;
        require(CodePage::appendEncoded(item, encoded), "a written item has no bytes");
        lineEnds.push_back(lineEnds.back() + encoded.size() + 4);
    }
    require(lineEnds.back() == file.size(), "the written file is not one item per line");

    const size_t choice = qHash(input);
    const qsizetype line = static_cast<qsizetype>(choice % lineEnds.size());
    QByteArray stray;
    switch ((choice / lineEnds.size()) % 3) {
    case 0:
        stray = "\r\n";
        break;
    case 1: // never a quote at its start, nor a number
        stray = "; " +
                storableText(input.left(40)).toLatin1().replace('\r', ' ').replace('\n', ' ') +
                "\r\n";
        break;
    default:
        stray = " (v2, fixed)";
        break;
    }
    QByteArray changed = file;
    if (stray.endsWith('\n'))
        changed.insert(lineEnds[static_cast<size_t>(line)], stray);
    else if (line > 0)
        changed.insert(lineEnds[static_cast<size_t>(line)] - 2, stray);
    else
        return;
    folder.writeListFileBytes(changed);

    HoldingFixture reader;
    reader.holding.GameFolder = folder.folderText();
    ReadListFile(reader.holding);
    require(reader.holding.SlotCount == written.size() + 1, "a stray line changed the count");
    require(storedItems(reader.holding) == written, "a stray line cost more than itself");
    require(reader.messages.messages.size() <= 1, "a stray line was reported twice");
}

void checkWrittenStoreReadsBack(const QByteArray& input)
{
    GameFolderFixture& folder = gameFolder();
    emptyFolder(folder);
    // Parts of the input, split at 0x01, fill the slots: titles as typed, file slots as a
    // folder and a file name joined with a backslash, as assembly and review store them.
    const QList<QByteArray> parts = input.split('\x01');
    const SlotIndex records = qMin<SlotIndex>(parts.size() / 10, 40);

    HoldingFixture writer;
    Holding& h = writer.holding;
    h.GameFolder = folder.folderText();
    h.SlotCount = 2 + 10 * records;
    h.SlotLimit = h.SlotCount + 10;
    h.Slots.makeAnew(h.SlotLimit);
    for (SlotIndex i = 2; i <= h.SlotCount; ++i) {
        const QString text = storableText(parts.value(i - 2));
        const bool fileSlot = (i - 2) % 10 != 0;
        h.Slots.set(i, fileSlot && !text.isEmpty() ? QStringLiteral("C:\\") + text : text);
    }
    const QStringList written = storedItems(h);
    SaveAndReload(h);
    require(writer.messages.messages.isEmpty(), "a store the program holds was not saved");
    require(storedItems(h) == written, "the reread after a save changed the store");

    HoldingFixture reader;
    reader.holding.GameFolder = folder.folderText();
    ReadListFile(reader.holding);
    require(reader.messages.messages.isEmpty(), "the program's own file was reported");
    require(!reader.holding.listFile.damaged, "the program's own file reads as damaged");
    require(reader.holding.SlotCount == h.SlotCount, "the program's own file changed its count");
    require(storedItems(reader.holding) == written, "the program's own file read back shifted");
    checkStrayLineCostsOnlyItself(input, folder, written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkStartupReadAndSave(input);
    checkItemRoundTrip(input);
    checkWrittenStoreReadsBack(input);
    return 0;
}
