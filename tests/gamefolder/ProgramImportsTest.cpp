/*
 * Builds small Windows programs byte by byte and checks which libraries importedLibraries reads
 * from them, then runs a start with a real program whose library is absent. programImporting makes
 * the sound image; the data rows cut or alter copies of it, and each damaged one must give an
 * empty list. The start test runs only on Windows, where the missing library must end in one
 * message.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "holding/Texts.h"
#include "platform/system/ProgramImports.h"
#include "registry/ReadListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Writes the low byte first, as the format has it. The type of value sets the width to four bytes,
// and nothing grows the array, so at + 4 must not pass its end.
void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A 64-bit Windows program of one section, at file offset 0x200 and address 0x1000, that holds
// its import table: one descriptor per library, then an empty one, then the names.
QByteArray programImporting(const QStringList& libraries)
{
    QByteArray bytes(0x200 + 0x400, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    put32(bytes, 0x3c, 0x40);
    // The length is given because the signature holds zero bytes, at which a plain literal would
    // end.
    bytes.replace(0x40, 4, QByteArray("PE\0\0", 4));
    // With the signature at 0x40, coff is 0x44, optional 0x58 and section 0x148, so the headers
    // end below the section's data at 0x200.
    const qsizetype coff = 0x44, optional = coff + 20;
    put16(bytes, coff, 0x8664);
    put16(bytes, coff + 2, 1);     // one section
    put16(bytes, coff + 16, 0xf0); // the optional header's size
    put16(bytes, optional, 0x20b);
    put32(bytes, optional + 112 + 8, 0x1000); // the import table's address
    const qsizetype section = optional + 0xf0;
    bytes.replace(section, 6, ".idata");
    put32(bytes, section + 8, 0x400);
    put32(bytes, section + 12, 0x1000);
    put32(bytes, section + 16, 0x400);
    put32(bytes, section + 20, 0x200);
    // Address 0x1100 is file offset 0x300. That leaves 0x100 bytes for descriptors of 20 bytes, so
    // eleven libraries and the empty one fit; more would run into the names.
    quint32 name = 0x1100;
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        put32(bytes, 0x200 + i * 20 + 12, name);
        const QByteArray text = libraries.at(i).toLatin1();
        bytes.replace(0x200 + (name - 0x1000), text.size(), text);
        // The extra byte is the zero that ends a name: DPLAYX.dll, ten characters at 0x1100, puts
        // the next name at 0x110b.
        name += quint32(text.size()) + 1;
    }
    return bytes;
}

} // namespace

class ProgramImportsTest : public QObject
{
    Q_OBJECT

private slots:
    void importedLibrariesAreReadWithEveryOffsetChecked_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QStringList>("libraries");
        const QStringList game{"DPLAYX.dll", "KERNEL32.dll", "DDRAW.dll"};
        const QByteArray program = programImporting(game);
        QTest::newRow("a program") << program << game;
        QTest::newRow("none imported") << programImporting({}) << QStringList{};
        // Cut at 0x310, the file still holds the first name whole but only five letters of
        // KERNEL32.dll; the expected list is empty, not the part that could be read.
        QTest::newRow("cut short in its names") << program.left(0x200 + 0x110) << QStringList{};
        QTest::newRow("cut short in its headers") << program.left(0x100) << QStringList{};
        QByteArray outside = program;
        put32(outside, 0x200 + 12, 0x9000); // a name's address in no section
        QTest::newRow("a name outside its sections") << outside << QStringList{};
        QByteArray noPe = program;
        noPe[0x40] = 'X';
        QTest::newRow("no program of Windows") << noPe << QStringList{};
        QTest::newRow("a text") << QByteArray("MZ but nothing else") << QStringList{};
    }

    void importedLibrariesAreReadWithEveryOffsetChecked()
    {
        QFETCH(QByteArray, program);
        QFETCH(QStringList, libraries);
        QCOMPARE(importedLibraries(program), libraries);
    }

    // A game program that Windows cannot load for a library it lacks is not started: the
    // message names what is missing (DirectPlay by name, where it is that).
    void aGameThatCannotBeLoadedIsToldNotStarted()
    {
#ifndef Q_OS_WIN
        QSKIP("Windows loads the game's program itself; elsewhere Wine brings its libraries.");
#else
        GameFolderRun f({.inGameFolder = true});
        const QString program = f.folder.fileSystemPath("PG2UK102G.exe");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/needs_absent_library.exe",
                            program));
        f.folder.writeListFile(listFileItems({{"Bulge", {}}}));
        ReadListFile(f.holding);
        QCOMPARE(librariesNotFound(program), QStringList{"tavrin_absent_library.dll"});

        RunStartSequenceFor(f.holding, "Bulge");
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::gameLibrariesMissing(QDir::toNativeSeparators(program),
                                                         {"tavrin_absent_library.dll"})});
        QCOMPARE(f.programEnd.ends, 1);
        QVERIFY(Texts::gameLibrariesMissing("PANZER2.EXE", {"DPLAYX.DLL"}).contains("DirectPlay"));
#endif
    }
};

TAVRIN_REGISTER_TEST(ProgramImportsTest)

#include "ProgramImportsTest.moc"
