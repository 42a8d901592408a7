/*
 * Checks which file names isWindowsDeviceName takes for a Windows device, one name a table row.
 * The rows expected to be false include near misses such as COM10, which a looser match would take
 * for a device.
 */
#include "support/TestMain.h"

#include "platform/text/PathText.h"

#include <QTest>

using namespace tavrin;

class PathTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The names Windows reserves for devices; a file of such a name cannot be made or copied.
    void windowsDeviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("device");
        for (const char* device : {"CON", "PRN", "AUX", "NUL"})
            QTest::addRow("%s", device) << QString::fromLatin1(device) << true;
        for (const char* port : {"COM", "LPT"}) {
            // Gives 20 names, COM0 and LPT0 among them, so the digit zero counts like the others.
            for (char digit = '0'; digit <= '9'; ++digit) {
                const QString name = QLatin1String(port) + QLatin1Char(digit);
                QTest::addRow("%s", qPrintable(name)) << name << true;
            }
        }
        // Superscript one, two and three count as digits there too.
        QTest::newRow("COM superscript 1") << QStringLiteral("COM\u00b9") << true;
        QTest::newRow("LPT superscript 3") << QStringLiteral("lpt\u00b3.txt") << true;
        QTest::newRow("any case") << "con" << true;
        QTest::newRow("mixed case") << "cOm7" << true;
        QTest::newRow("an extension") << "NUL.txt" << true;
        // The name is judged up to its first dot: aux.txt.bak is taken as aux, where cutting only
        // the last ending would leave aux.txt.
        QTest::newRow("two extensions") << "aux.txt.bak" << true;
        QTest::newRow("a trailing dot") << "con." << true;
        // Spaces at the end of that part do not count, so PRN with two spaces is still PRN.
        QTest::newRow("spaces before the dot") << "PRN  .dat" << true;
        QTest::newRow("the console's input") << "CONIN$" << true;
        QTest::newRow("the console's output, with an extension") << "conout$.txt" << true;

        QTest::newRow("a longer name") << "CONSOLE" << false;
        QTest::newRow("another name with a dollar") << "CONX$" << false;
        QTest::newRow("a name ending in one") << "Falcon.txt" << false;
        QTest::newRow("a port number of two digits") << "COM10" << false;
        QTest::newRow("a port without number") << "LPT" << false;
        QTest::newRow("superscript 4") << QStringLiteral("COM\u2074") << false;
        // U+0663 is the Arabic-Indic digit three: a general Unicode digit test would accept it,
        // while a port needs 0 to 9 or a superscript one to three.
        QTest::newRow("another script's digit") << QStringLiteral("COM\u0663") << false;
        QTest::newRow("the device after the dot") << "Equip97.CON" << false;
        QTest::newRow("empty") << "" << false;
    }

    void windowsDeviceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, device);
        QCOMPARE(isWindowsDeviceName(name), device);
    }
};

TAVRIN_REGISTER_TEST(PathTextTest)

#include "PathTextTest.moc"
