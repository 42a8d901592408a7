// A list file that another program has open. Windows refuses to replace a file while any
// program holds it without sharing its deletion (a virus scanner or an indexer looking at the
// new file, another program reading it): the save waits a moment for it to be let go.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

class ListFileInUseTest : public QObject
{
    Q_OBJECT

private slots:
    void saveWaitsForAReaderToLetGo_data()
    {
        QTest::addColumn<int>("heldMilliseconds");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a moment") << 400 << true;
        QTest::newRow("longer than the save waits") << 6000 << false;
    }

    void saveWaitsForAReaderToLetGo()
    {
#ifndef Q_OS_WIN
        QSKIP("Linux replaces a file that another program has open");
#else
        QFETCH(int, heldMilliseconds);
        QFETCH(bool, saved);
        GameFolderRun f({.stockSet = true});
        f.folder.writeListFile(listFileItems({{"Zestorer", {}}}));
        ReadListFile(f.holding);
        const QByteArray before = f.folder.readFile("Tavrin.txt");

        // As QFile and most programs open a file to read it: sharing reads and writes only.
        const std::wstring path = f.folder.fileSystemPath("Tavrin.txt").toStdWString();
        const HANDLE reader =
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(reader != INVALID_HANDLE_VALUE);
        std::thread letGo([reader, heldMilliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(heldMilliseconds));
            CloseHandle(reader);
        });
        QElapsedTimer clock;
        clock.start();
        f.holding.Slots.set(2, QStringLiteral("Fall Gelb"));
        SaveAndReload(f.holding);
        const qint64 took = clock.elapsed();
        letGo.join();

        if (saved) {
            QCOMPARE(f.messages.messages, QStringList{});
            QVERIFY(f.folder.listFileLines().contains("Fall Gelb"));
            QVERIFY2(took >= heldMilliseconds / 2, qPrintable(QString::number(took)));
        } else {
            QCOMPARE(f.messages.messages.size(), 1);
            QVERIFY2(f.messages.messages[0].startsWith(
                         Texts::listFileNotWritten(QString()).section('(', 0, 0)),
                     qPrintable(f.messages.messages[0]));
            QCOMPARE(f.folder.readFile("Tavrin.txt"), before);
            QCOMPARE(f.namesList.items, (QStringList{"", "Zestorer"}));
            QVERIFY2(took < heldMilliseconds, qPrintable(QString::number(took)));
        }
        QCOMPARE(f.gameFolderEntries().filter(QStringLiteral(".new")), QStringList{});
#endif
    }
};

TAVRIN_REGISTER_TEST(ListFileInUseTest)

#include "ListFileInUseTest.moc"
