/*
 * Reads the import table out of a Windows program's bytes and, on Windows, tries whether each
 * named library can be found. The headers lead to the section table, which is needed to turn the
 * table's memory addresses into file offsets. Numbers and names are fetched through a
 * bounds-checked view, and one that cannot be read makes the whole list empty rather than partial.
 * librariesNotFound therefore reports nothing missing for a file it cannot parse.
 */
#include "platform/system/ProgramImports.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tavrin {

namespace {

// Bounds the walk over a table that lacks its closing entry; libraries past this count are left
// out.
constexpr int mostLibraries = 256;

class Bytes
{
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<quint32> word32(qint64 offset) const
    {
        // The offset is 64 bits wide, so adding to one read from the file as 32 bits cannot wrap
        // round.
        if (offset < 0 || offset + 4 > m_bytes.size())
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_bytes.data() + offset);
    }
    std::optional<quint16> word16(qint64 offset) const
    {
        if (offset < 0 || offset + 2 > m_bytes.size())
            return std::nullopt;
        return qFromLittleEndian<quint16>(m_bytes.data() + offset);
    }
    // A NUL-ended name of printable ASCII, at most 255 bytes.
    QString name(qint64 offset) const
    {
        QString text;
        // A negative offset, which stands for an address in no section, skips the loop and gives
        // an empty name, as does a name without its NUL in reach.
        for (qint64 i = offset; i >= 0 && i < m_bytes.size() && i < offset + 256; ++i) {
            const char c = m_bytes[i];
            if (c == '\0')
                return text;
            if (c < 0x20 || c > 0x7e)
                return {};
            text.append(QLatin1Char(c));
        }
        return {};
    }

private:
    QByteArrayView m_bytes;
};

struct Section
{
    quint32 address;
    quint32 size;
    quint32 fileOffset;
};

} // namespace

QStringList importedLibraries(QByteArrayView program)
{
    const Bytes bytes(program);
    if (program.size() < 64 || program[0] != 'M' || program[1] != 'Z')
        return {};
    const std::optional<quint32> header = bytes.word32(0x3c);
    // An empty optional compares unequal to the signature, so a header offset beyond the bytes is
    // turned away here too.
    if (!header || bytes.word32(*header) != quint32(0x00004550)) // "PE\0\0"
        return {};
    const qint64 coff = qint64(*header) + 4;
    const std::optional<quint16> sectionCount = bytes.word16(coff + 2);
    const std::optional<quint16> optionalSize = bytes.word16(coff + 16);
    const qint64 optional = coff + 20;
    const std::optional<quint16> magic = bytes.word16(optional);
    // 0x10b marks a 32-bit image and 0x20b a 64-bit one, whose wider fields push the data
    // directories further back.
    if (!sectionCount || !optionalSize || !magic || (*magic != 0x10b && *magic != 0x20b))
        return {};
    // The import table's entry among the data directories: the second of them.
    const qint64 directories = optional + (*magic == 0x20b ? 112 : 96);
    // A directory entry takes 8 bytes, so the second begins at 8. Address 0 means that the program
    // has no import table.
    const std::optional<quint32> importAddress = bytes.word32(directories + 8);
    if (!importAddress || *importAddress == 0)
        return {};
    QList<Section> sections;
    // The section table follows the optional header, whose size is taken from the file because it
    // varies.
    const qint64 table = optional + *optionalSize;
    for (int i = 0; i < *sectionCount && i < 96; ++i) {
        const qint64 at = table + qint64(i) * 40;
        const auto size = bytes.word32(at + 8), address = bytes.word32(at + 12),
                   offset = bytes.word32(at + 20);
        if (!size || !address || !offset)
            return {};
        sections.append({*address, *size, *offset});
    }
    // For a section at address 0x2000 with size 0x500 and file offset 0x600, address 0x2010 gives
    // 0x610. The subtraction comes after the comparison, so it cannot wrap, whereas address plus
    // size could overflow 32 bits.
    auto fileOffsetOf = [&](quint32 address) -> qint64 {
        for (const Section& section : std::as_const(sections)) {
            if (address >= section.address && address - section.address < section.size)
                return qint64(section.fileOffset) + (address - section.address);
        }
        return -1;
    };
    QStringList libraries;
    const qint64 descriptors = fileOffsetOf(*importAddress);
    for (int i = 0; descriptors >= 0 && i < mostLibraries; ++i) {
        // A descriptor takes 20 bytes and holds its library name's address at 12; a zero there
        // ends the table.
        const std::optional<quint32> nameAddress = bytes.word32(descriptors + qint64(i) * 20 + 12);
        if (!nameAddress)
            return {};
        if (*nameAddress == 0)
            break;
        const QString name = bytes.name(fileOffsetOf(*nameAddress));
        if (name.isEmpty())
            return {};
        libraries.append(name);
    }
    return libraries;
}

QStringList librariesNotFound(const QString& programPath)
{
#ifdef Q_OS_WIN
    // A program's import table lies in its first few megabytes; more is not read.
    constexpr qint64 readLimit = 64 * 1024 * 1024;
    QFile file(programPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList imported = importedLibraries(file.read(readLimit));
    const QString folder = QFileInfo(programPath).absolutePath();
    QStringList missing;
    for (const QString& library : imported) {
        // The loader maps these names to other libraries, so no file need bear them.
        if (library.startsWith(QLatin1String("api-ms-"), Qt::CaseInsensitive) ||
            library.startsWith(QLatin1String("ext-ms-"), Qt::CaseInsensitive))
            continue;
        if (QFileInfo::exists(folder + QLatin1Char('/') + library))
            continue;
        // As data, so that nothing of it runs, where Windows looks for a library. That takes in
        // this program's own folder too: a library found only there is taken for found, so
        // that no game is kept from starting by a guess.
        const HMODULE found = LoadLibraryExW(reinterpret_cast<const wchar_t*>(library.utf16()),
                                             nullptr, LOAD_LIBRARY_AS_DATAFILE);
        // Loading as data also yields a handle that must be given back.
        if (found)
            FreeLibrary(found);
        else
            missing.append(library);
    }
    return missing;
#else
    Q_UNUSED(programPath);
    return {};
#endif
}

} // namespace tavrin
