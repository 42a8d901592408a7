#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/ArchiveReader.h"

#include <QFile>
#include <QTest>

using namespace tavrin;

namespace {

QString sourceFile(const char* path)
{
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/") + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The endings have one home; the manual and the manual page name them as it holds them.
class ArchiveEndingsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesWithAnArchiveEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("archive");
        QTest::newRow("zip") << "Fall Gelb.zip" << true;
        QTest::newRow("7z in capitals") << "FALL GELB.7Z" << true;
        QTest::newRow("rar, mixed case") << "Fall Gelb.Rar" << true;
        QTest::newRow("the ending alone") << ".zip" << true;
        QTest::newRow("no dot before it") << "Fallzip" << false;
        QTest::newRow("an ending further in") << "Fall.zip.txt" << false;
        QTest::newRow("another archive kind") << "Fall Gelb.cab" << false;
        QTest::newRow("no ending") << "CAMPAIGN" << false;
    }

    void namesWithAnArchiveEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, archive);
        QCOMPARE(hasArchiveEnding(name), archive);
    }

    void endingsInWordsNameEachInOrder()
    {
        QCOMPARE(Texts::archiveEndingsInWords(), QStringLiteral(".zip, .7z or .rar"));
        QCOMPARE(Texts::addFileDialogFilter(),
                 QStringLiteral("Campaign downloads (*.zip *.7z *.rar);;All files (*)"));
    }

    void manualNamesTheEndingsOnce()
    {
        const QString manual = sourceFile("docs/using.md");
        QVERIFY(!manual.isEmpty());
        QStringList quoted;
        for (const QString& ending : archiveEndings()) {
            const QString name = QLatin1String("`.") + ending + QLatin1Char('`');
            QCOMPARE(manual.count(name), 1);
            quoted.append(name);
        }
        const QString last = quoted.takeLast();
        QVERIFY(manual.contains(QLatin1String("a ") + quoted.join(QLatin1String(", ")) +
                                QLatin1String(" or ") + last + QLatin1String(" file")));
    }

    void manualPageNamesTheEndingsAsHelpDoes()
    {
        const QString page = sourceFile("packaging/linux/tavrin.1");
        QVERIFY(!page.isEmpty());
        QVERIFY(page.contains(QLatin1String("(a ") + Texts::archiveEndingsInWords() +
                              QLatin1String(" file, or a folder)")));
    }
};

TAVRIN_REGISTER_TEST(ArchiveEndingsTest)

#include "ArchiveEndingsTest.moc"
