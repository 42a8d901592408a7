#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/archive/ArchiveReader.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A stored zip whose entries carry the UTF-8 flag or not, each as it says.
QByteArray zipOfMixedNames(const QList<QPair<QByteArray, bool>>& names)
{
    QList<QPair<QByteArray, QByteArray>> entries;
    for (const auto& name : names)
        entries.append({name.first, "bytes of an entry"});
    QByteArray zip = storedZip(entries, true);
    // Each entry's flags sit at offset 6 of its local header and 8 of its central one.
    qsizetype local = 0;
    qsizetype central = zip.indexOf("PK\x01\x02");
    for (const auto& name : names) {
        local = zip.indexOf("PK\x03\x04", local);
        if (!name.second) {
            zip[local + 7] = 0;
            zip[central + 9] = 0;
        }
        local += 4;
        central = zip.indexOf("PK\x01\x02", central + 4);
    }
    return zip;
}

QStringList namesRead(const QString& path)
{
    ArchiveReader reader(path);
    if (!reader.open())
        return {QStringLiteral("<not opened>")};
    QStringList names;
    ArchiveEntry entry;
    for (;;) {
        switch (reader.next(entry)) {
        case ArchiveReader::Step::Entry:
            names.append(entry.name);
            continue;
        case ArchiveReader::Step::End:
            return names;
        case ArchiveReader::Step::Failed:
            names.append(QStringLiteral("<failed: ") + reader.errorText() + QLatin1Char('>'));
            return names;
        }
    }
}

} // namespace

// A zip's entry names read the same on every build: with the UTF-8 flag as UTF-8; without it as
// UTF-8 where the bytes are UTF-8, else in the DOS code page; composed either way.
class NameDecodingTest : public QObject
{
    Q_OBJECT

private slots:
    void namesReadAlikeOnEveryBuild_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("name");

        QTest::newRow("a DOS letter") << QByteArray("Pz\x81.scn") << false << "Pzü.scn";
        QTest::newRow("DOS letters of 850 only")
            << QByteArray("\xB5ngel \xD4t\xD3.txt") << false << "Ángel ÈtË.txt";
        QTest::newRow("UTF-8 without the flag")
            << QByteArray("Pz\xC3\xBC.scn") << false << "Pzü.scn";
        QTest::newRow("UTF-8 with the flag") << QByteArray("Pz\xC3\xBC.scn") << true << "Pzü.scn";
        QTest::newRow("UTF-8 beyond Latin-1 with the flag")
            << QByteArray("\xD0\x9A\xD1\x83\xD1\x80\xD1\x81\xD0\xBA.scn") << true << "Курск.scn";
        QTest::newRow("decomposed UTF-8 without the flag")
            << QByteArray("Pze\xCC\x81.scn") << false << "Pzé.scn";
        QTest::newRow("decomposed UTF-8 with the flag")
            << QByteArray("Pze\xCC\x81.scn") << true << "Pzé.scn";
        QTest::newRow("UTF-8 cut short is read as DOS") << QByteArray("Pz\xC3") << false << "Pz├";
    }

    void namesReadAlikeOnEveryBuild()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, flagged);
        QFETCH(QString, name);
        DownloadFixture f;
        const QString path = f.writeDownload("Names.zip", storedZip({{stored, "bytes"}}, flagged));
        QCOMPARE(namesRead(path), QStringList{name});
    }

    // Names with the flag and without it in one zip, each read its own way.
    void eachEntryOfAMixedZipIsReadByItsOwnFlag()
    {
        DownloadFixture f;
        const QString path = f.writeDownload("Mixed.zip", zipOfMixedNames({
                                                              {"Pz\xC3\xBC.scn", true},
                                                              {"Pz\x81.map", false},
                                                              {"One.txt", false},
                                                              {"\xD0\x9A.txt", true},
                                                              {"Pz\xC3\xBC.txt", false},
                                                              {"Pz\xFC.cam", false},
                                                          }));
        QCOMPARE(namesRead(path),
                 (QStringList{"Pzü.scn", "Pzü.map", "One.txt", "К.txt", "Pzü.txt", "Pz³.cam"}));
    }

    // A flagged name that is no UTF-8 has no name the library can give: the download is
    // refused as one Tavrin cannot read, not for an entry without a name.
    void aNameOfNoEncodingRefusesTheDownload()
    {
        DownloadFixture f;
        const QString path = f.writeDownload(
            "Odd.zip", storedZip({{"One.scn", "scenario"}, {"Pz\xFF.scn", "scenario"}}, true));
        QVERIFY(!f.add(path).added);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::downloadDamaged(
                     "Odd.zip", QStringLiteral("the name of an entry cannot be read as text"))});
    }

    // A refused name is shown with the bytes of the characters a message cannot show.
    void aControlCharacterIsShownAsItsByte()
    {
        DownloadFixture f;
        const QString path =
            f.writeDownload("Ctrl.zip", storedZip({{"Pz\x01.scn", "scenario"}}, false));
        QVERIFY(!f.add(path).added);
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY2(f.messages.messages.constFirst().endsWith(QStringLiteral(": Pz\\x01.scn")),
                 qPrintable(f.messages.messages.constFirst()));
    }
};

TAVRIN_REGISTER_TEST(NameDecodingTest)

#include "NameDecodingTest.moc"
