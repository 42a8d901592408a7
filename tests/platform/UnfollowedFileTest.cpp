/*
 * Checks on real files in temporary folders that contentHashOfUnlinkedFile gives a hash for a
 * plain file and an empty optional for a folder, a missing file, a link or a pipe, and that
 * passesThroughLink finds a link among the parts of a path below a root. The link and pipe cases
 * are built only off Windows.
 */
#include "support/TestMain.h"

#include "platform/files/ContentHash.h"
#include "platform/files/UnfollowedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace tavrin;

// What a removal reads before it deletes: only a plain file, never what a link leads to.
class UnfollowedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAPlainFileIsRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Equip97.eqp");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("set") == 3);
        // Closing writes out what QFile still buffers; before that the hash could be taken over an
        // empty file.
        out.close();
        ContentHash hash;
        hash.add("set");
        QCOMPARE(contentHashOfUnlinkedFile(file), std::optional<quint64>(hash.value()));
        QCOMPARE(contentHashOfUnlinkedFile(dir.path()), std::nullopt);
        QCOMPARE(contentHashOfUnlinkedFile(dir.filePath("missing")), std::nullopt);
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(file, dir.filePath("link.eqp")));
        QVERIFY(isLinkEntry(dir.filePath("link.eqp")));
        // The target is the file hashed above, so a value here would mean the link was followed.
        QCOMPARE(contentHashOfUnlinkedFile(dir.filePath("link.eqp")), std::nullopt);
        // A pipe is seen to be one, not waited on.
        const QString pipe = dir.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(contentHashOfUnlinkedFile(pipe), std::nullopt);
#endif
    }

#ifndef Q_OS_WIN
    void aLinkOnTheWayIsFound()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QVERIFY(QDir(dir.path()).mkpath("Blitz/SCENARIO"));
        QVERIFY(QFile::link(outside.path(), dir.filePath("Blitz/MAP")));
        QVERIFY(!passesThroughLink(dir.path(), {"Blitz", "SCENARIO", "One.scn"}));
        QVERIFY(passesThroughLink(dir.path(), {"Blitz", "MAP", "Pic.shp"}));
        // The last part counts too, not just the folders leading to it.
        QVERIFY(passesThroughLink(dir.path(), {"Blitz", "MAP"}));
    }
#endif
};

TAVRIN_REGISTER_TEST(UnfollowedFileTest)

#include "UnfollowedFileTest.moc"
