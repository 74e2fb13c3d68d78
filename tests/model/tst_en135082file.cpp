#include "model/en135082.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace TestFiles;

namespace {

// An inspection with every field the file stores, and values that test the writing rules.
void fill(EN135082 &inv)
{
    InspectionHeader h;
    h.sectionName = QStringLiteral("H12 <Nord> & Süd");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.street = QStringLiteral("Hauptstraße");
    h.town = QStringLiteral("Musterhausen");
    h.direction = QStringLiteral("B");
    h.client = QStringLiteral("Stadtwerke");
    h.startPosition = QStringLiteral("A");
    h.date = QDate(2025, 5, 6);
    h.time = QTime(9, 30);
    h.inspector = QStringLiteral("K. Meier");
    h.orderNumber = QStringLiteral("A-17");
    h.videoReference = QStringLiteral("0042");
    h.reason = QStringLiteral("C");
    h.profile = QStringLiteral("C");
    h.height = 1050.9;
    h.width = 700.2;
    h.material = QStringLiteral("D");
    h.lining = QStringLiteral("D");
    h.sewerKind = QStringLiteral("A");
    h.cleaning = QStringLiteral("B");
    h.flowControl = QStringLiteral("C");
    inv.setMainData(h);

    QVector<ObservationRecord> list;
    ObservationRecord o = observation(0, QStringLiteral("BCD"), QStringLiteral("A"));
    o.quantity1Text = QStringLiteral("S1");
    o.videoTime = QTime(0, 0, 5);
    list << o;
    o = observation(3.456, QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
    o.quantity1 = 1.234;
    o.quantity2 = -0.5;
    o.clockFrom = 3;
    o.clockTo = 9;
    // A control character and an unpaired surrogate cannot be written; a real pair can.
    o.remark = QStringLiteral("Riss\x01 bis <Muffe> & \"weiter\" ") + QChar(0xD800) + QString::fromUtf8("\xF0\x9F\x99\x82");
    o.photoFile = QStringLiteral("img_1_1.jpg");
    o.videoTime = QTime(0, 1, 2, 500);
    o.joint = 1;
    o.continuousDefect = QStringLiteral("A");
    o.continuousDefectNumber = 0;
    o.damageClass = 3;
    list << o;
    o = observation(7.5, QStringLiteral("BBA"), QStringLiteral("A"));
    o.clockTo = 3; // without a first position
    o.joint = 2;
    o.continuousDefect = QStringLiteral("B");
    o.continuousDefectNumber = 12;
    o.videoTime = QTime(1, 2, 3);
    list << o;
    o = observation(-1.25, QStringLiteral("BDB"));
    o.remark = QStringLiteral("  vor dem Schacht  ");
    o.videoTime = QTime(); // no video time
    list << o;
    o = observation(40.02, QStringLiteral("BCE"), QStringLiteral("A"));
    o.quantity2Text = QStringLiteral("S2");
    o.videoTime = QTime(0, 12, 0);
    list << o;
    inv.setObservations(list);
}

const char *kHeaderFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<DATA><ZA><A2>de</A2><A6>2010</A6></ZA><ZB>"
    "<AAA>H1</AAA><AAD>S1</AAD><ACA>A</ACA><ACB>300</ACB><ACC>0</ACC>"
    "<ZC><A>BAB</A><I>1.00</I><N>000010</N></ZC>"
    "</ZB></DATA>";

} // namespace

class TestEN135082File : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<ReporterCapture> capture;
    QString path;

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        capture.reset(new ReporterCapture);
        path = dir->path() + QStringLiteral("/H12.xml");
    }
    void cleanup()
    {
        capture.reset();
        dir.reset();
    }

    void writesTheFormat()
    {
        EN135082 inv(QStringLiteral("en"));
        fill(inv);
        inv.setFolder(dir->path());
        inv.setFileName(QStringLiteral("H12.xml"));
        QVERIFY(inv.save());
        QVERIFY(capture->errors().isEmpty());

        QString declaration;
        const Elements written = parse(path, &declaration);
        QCOMPARE(declaration, QStringLiteral("1.0 UTF-8 standalone"));
        const Elements expected{
            {"DATA/ZA/A2", "en"}, {"DATA/ZA/A6", "2010"},
            {"DATA/ZB/AAA", "H12 <Nord> & Süd"}, {"DATA/ZB/AAB", "S1"}, {"DATA/ZB/AAD", "S1"}, {"DATA/ZB/AAF", "S2"},
            {"DATA/ZB/AAI", "Hauptstraße"}, {"DATA/ZB/AAJ", "Musterhausen"}, {"DATA/ZB/AAK", "B"}, {"DATA/ZB/AAM", "Stadtwerke"},
            {"DATA/ZB/ABA", "EN13508-2:2003 A1"}, {"DATA/ZB/ABC", "A"}, {"DATA/ZB/ABE", "B"}, {"DATA/ZB/ABF", "2025-05-06"},
            {"DATA/ZB/ABG", "09:30"}, {"DATA/ZB/ABH", "K. Meier"}, {"DATA/ZB/ABJ", "A-17"}, {"DATA/ZB/ABK", "0042"},
            {"DATA/ZB/ABP", "C"}, {"DATA/ZB/ACA", "C"}, {"DATA/ZB/ACB", "1050"}, {"DATA/ZB/ACC", "700"}, {"DATA/ZB/ACD", "D"},
            {"DATA/ZB/ACE", "D"}, {"DATA/ZB/ACJ", "A"}, {"DATA/ZB/ACK", "A"}, {"DATA/ZB/ACM", "B"}, {"DATA/ZB/ADC", "C"},
            // the start node carries its name as quantification
            {"DATA/ZB/ZC/A", "BCD"}, {"DATA/ZB/ZC/B", "A"}, {"DATA/ZB/ZC/D", "S1"}, {"DATA/ZB/ZC/I", "0.00"}, {"DATA/ZB/ZC/N", "000005"},
            // control characters are left out, a negative quantification keeps its sign
            {"DATA/ZB/ZC/A", "BAB"}, {"DATA/ZB/ZC/B", "B"}, {"DATA/ZB/ZC/C", "A"}, {"DATA/ZB/ZC/D", "1.23"}, {"DATA/ZB/ZC/E", "-0.50"},
            {"DATA/ZB/ZC/F", QStringLiteral("Riss bis <Muffe> & \"weiter\" ") + QString::fromUtf8("\xF0\x9F\x99\x82")}, {"DATA/ZB/ZC/G", "3"}, {"DATA/ZB/ZC/H", "9"}, {"DATA/ZB/ZC/I", "3.46"},
            {"DATA/ZB/ZC/J", "A0"}, {"DATA/ZB/ZC/K", "A"}, {"DATA/ZB/ZC/M", "img_1_1.jpg"}, {"DATA/ZB/ZC/N", "000102"},
            // no G and H without a first position, no K for a joint flag other than 1
            {"DATA/ZB/ZC/A", "BBA"}, {"DATA/ZB/ZC/B", "A"}, {"DATA/ZB/ZC/I", "7.50"}, {"DATA/ZB/ZC/J", "B12"}, {"DATA/ZB/ZC/N", "010203"},
            // no N without a valid time; a remark is written as it is
            {"DATA/ZB/ZC/A", "BDB"}, {"DATA/ZB/ZC/F", "  vor dem Schacht  "}, {"DATA/ZB/ZC/I", "-1.25"},
            {"DATA/ZB/ZC/A", "BCE"}, {"DATA/ZB/ZC/B", "A"}, {"DATA/ZB/ZC/E", "S2"}, {"DATA/ZB/ZC/I", "40.02"}, {"DATA/ZB/ZC/N", "001200"}};
        QCOMPARE(written, expected);

        // Saving again gives the same file.
        const QByteArray first = readAll(path);
        QVERIFY(inv.save());
        QCOMPARE(readAll(path), first);
        // The side file holds the client and the observations' times to the millisecond (the file
        // holds whole seconds).
        QCOMPARE(readAll(dir->path() + QStringLiteral("/H12.dat")),
                 QByteArray("Stadtwerke\r\nvideoTimes=5000,62500,3723000,,720000\r\n"));
    }

    // The file has no field for the inspection length: the side file keeps it after the client,
    // and only when there is one, so that side files without it stay as they were.
    void sideFileKeepsTheLength()
    {
        EN135082 inv(QStringLiteral("de"));
        fill(inv);
        InspectionHeader h = inv.mainData();
        h.inspectionLength = 20.0;
        inv.setMainData(h);
        inv.setFolder(dir->path());
        inv.setFileName(QStringLiteral("H12.xml"));
        QVERIFY(inv.save());
        const QString side = dir->path() + QStringLiteral("/H12.dat");
        QCOMPARE(readAll(side), QByteArray("Stadtwerke\r\ninspectionLength=20.00\r\nvideoTimes=5000,62500,3723000,,720000\r\n"));
        EN135082 back(QStringLiteral("de"));
        QVERIFY(back.load(path));
        QCOMPARE(back.mainData().inspectionLength, 20.0);
        QCOMPARE(back.mainData().client, QStringLiteral("Stadtwerke"));

        // Line feeds alone, as a side file edited elsewhere may have them.
        writeFile(side, "Kunde\ninspectionLength=12.5\n");
        QVERIFY(back.load(path));
        QCOMPARE(back.mainData().inspectionLength, 12.5);
        QCOMPARE(back.mainData().client, QStringLiteral("Kunde"));

        // A length that is none is reported; the rest is read.
        writeFile(side, "Kunde\r\ninspectionLength=zwölf\r\n");
        QVERIFY(!back.load(path));
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("zwölf")), qPrintable(capture->errors().first()));
        QCOMPARE(back.mainData().inspectionLength, 0.0);
        QCOMPARE(back.mainData().client, QStringLiteral("Kunde"));
    }

    void emptyFieldsAreLeftOut()
    {
        EN135082 inv;
        InspectionHeader h;
        h.sectionName = QStringLiteral("H1");
        h.street = QStringLiteral("   ");
        h.height = 299.9;
        inv.setMainData(h);
        appendObservations(inv, {observation(2, QString())});
        inv.setFolder(dir->path());
        inv.setFileName(QStringLiteral("H12.xml"));
        QVERIFY(inv.save());
        const Elements expected{{"DATA/ZA/A2", "de"}, {"DATA/ZA/A6", "2010"}, {"DATA/ZB/AAA", "H1"}, {"DATA/ZB/ABA", "EN13508-2:2003 A1"},
                                {"DATA/ZB/ABE", "B"}, {"DATA/ZB/ACB", "299"}, {"DATA/ZB/ACC", "0"}, {"DATA/ZB/ACJ", "A"},
                                {"DATA/ZB/ZC/I", "2.00"}, {"DATA/ZB/ZC/N", "000000"}};
        QCOMPARE(parse(path), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
    }
    void roundTrip()
    {
        QFETCH(QString, language);
        EN135082 out(language);
        fill(out);
        out.setFolder(dir->path());
        out.setFileName(QStringLiteral("H12.xml"));
        QVERIFY(out.save());

        QCOMPARE(EN135082::fileLanguage(path), language);
        EN135082 in(EN135082::fileLanguage(path));
        QVERIFY(in.load(path));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(!in.loadFailed());
        QCOMPARE(in.folder(), dir->path() + QLatin1Char('/'));
        QCOMPARE(in.fileName(), QStringLiteral("H12.xml"));

        const InspectionHeader a = out.mainData();
        const InspectionHeader b = in.mainData();
        QCOMPARE(b.sectionName, a.sectionName);
        QCOMPARE(b.startNode, a.startNode);
        QCOMPARE(b.endNode, a.endNode);
        QCOMPARE(b.street, a.street);
        QCOMPARE(b.town, a.town);
        QCOMPARE(b.direction, a.direction);
        QCOMPARE(b.client, a.client);
        QCOMPARE(b.startPosition, a.startPosition);
        QCOMPARE(b.date, a.date);
        QCOMPARE(b.time, a.time);
        QCOMPARE(b.inspector, a.inspector);
        QCOMPARE(b.orderNumber, a.orderNumber);
        QCOMPARE(b.videoReference, a.videoReference);
        QCOMPARE(b.reason, a.reason);
        QCOMPARE(b.profile, a.profile);
        QCOMPARE(b.height, 1050.0); // whole millimetres
        QCOMPARE(b.width, 700.0);
        QCOMPARE(b.material, a.material);
        QCOMPARE(b.lining, a.lining);
        QCOMPARE(b.sewerKind, a.sewerKind);
        QCOMPARE(b.cleaning, a.cleaning);
        QCOMPARE(b.flowControl, a.flowControl);

        const QVector<ObservationRecord> before = out.observations();
        const QVector<ObservationRecord> after = in.observations();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            const ObservationRecord &x = before.at(i);
            const ObservationRecord &y = after.at(i);
            QCOMPARE(y.code, x.code);
            QCOMPARE(y.character1, x.character1);
            QCOMPARE(y.character2, x.character2);
            QCOMPARE(y.distance, QString::number(x.distance, 'f', 2).toDouble());
            QCOMPARE(y.quantity1, QString::number(x.quantity1, 'f', 2).toDouble());
            QCOMPARE(y.quantity2, QString::number(x.quantity2, 'f', 2).toDouble());
            QCOMPARE(y.quantity1Text, x.quantity1Text);
            QCOMPARE(y.quantity2Text, x.quantity2Text);
            QCOMPARE(y.remark, QString(x.remark).remove(QChar(1)).remove(QChar(0xD800)).trimmed());
            QCOMPARE(y.clockFrom, x.clockFrom);
            QCOMPARE(y.clockTo, x.clockFrom > 0 ? x.clockTo : 0);
            QCOMPARE(y.joint, x.joint == 1 ? 1 : 0);
            QCOMPARE(y.continuousDefect, x.continuousDefect);
            QCOMPARE(y.continuousDefectNumber, x.continuousDefectNumber);
            QCOMPARE(y.photoFile, x.photoFile);
            // The file keeps whole seconds, the side file the milliseconds.
            QCOMPARE(y.videoTime, x.videoTime.isValid() ? x.videoTime : QTime(0, 0));
            QCOMPARE(y.damageClass, 0); // not stored in this format
        }

        // A load-save cycle without edits leaves the file as it was.
        const QByteArray written = readAll(path);
        QVERIFY(in.save());
        QCOMPARE(readAll(path), written);
    }

    void circularProfileTakesWidthFromHeight()
    {
        writeFile(path, kHeaderFile);
        EN135082 inv;
        QVERIFY(inv.load(path));
        QCOMPARE(inv.mainData().profile, QStringLiteral("A"));
        QCOMPARE(inv.mainData().height, 300.0);
        QCOMPARE(inv.mainData().width, 300.0);
        // Read nowhere in the file: none, so that a save adds none.
        QVERIFY(inv.mainData().date.isNull());
        QVERIFY(!inv.mainData().time.isValid());
        QCOMPARE(inv.observations().size(), 1);
        QCOMPARE(inv.observations().first().videoTime, QTime(0, 0, 10));
    }

    // Elements this reader does not know, elements missing, markup inside a text, a file
    // without white space, and the record's elements in another order: all is read that can
    // be, without complaint.
    void toleratesUnknownAndMissingElements()
    {
        writeFile(path,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                  "<DATA><Vendor><X>1</X></Vendor><ZA><A2>de</A2><A9><Q/></A9></ZA><ZB>"
                  "<AAA>H<b>7</b></AAA><AAB>K1</AAB><XYZ><ZC><A>BAA</A></ZC></XYZ><AAF>K2</AAF><ACB></ACB>"
                  "<ZC><D>S9</D><Extra><Deep>1</Deep></Extra><A>BCD</A><B>A</B><I>0</I></ZC>"
                  "<ZC/>"
                  "<ZC><A>BAB</A><I>2.5</I><G></G><Z>?</Z><J>R</J></ZC>"
                  "</ZB></DATA>");
        EN135082 inv;
        QVERIFY(inv.load(path));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(!inv.loadFailed());
        QCOMPARE(inv.mainData().sectionName, QStringLiteral("H7"));
        // A file with only the first of the two start-node elements keeps its node.
        QCOMPARE(inv.mainData().startNode, QStringLiteral("K1"));
        QCOMPARE(inv.mainData().endNode, QStringLiteral("K2"));
        QCOMPARE(inv.mainData().height, 0.0);
        QCOMPARE(inv.observations().size(), 3);
        // The node name before the code is still taken as the node name.
        QCOMPARE(inv.observations().at(0).code, QStringLiteral("BCD"));
        QCOMPARE(inv.observations().at(0).quantity1Text, QStringLiteral("S9"));
        QCOMPARE(inv.observations().at(0).quantity1, 0.0);
        QCOMPARE(inv.observations().at(1).code, QString());
        QCOMPARE(inv.observations().at(1).videoTime, QTime(0, 0));
        QCOMPARE(inv.observations().at(2).distance, 2.5);
        QCOMPARE(inv.observations().at(2).continuousDefect, QStringLiteral("R"));
        QCOMPARE(inv.observations().at(2).continuousDefectNumber, 0);

    }

    void brokenFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nothingLoaded");
        const QByteArray head = "<DATA><ZB><AAA>H1</AAA>";
        const QByteArray tail = "</ZB></DATA>";
        // Missing, empty, truncated files and files of other kinds, numbers beyond their range and
        // names leading out of the folder: see the format contract suite.
        QTest::newRow("no header group") << QByteArray("<DATA><ZA><A2>de</A2></ZA></DATA>") << "keine Inspektion" << true;
        QTest::newRow("manhole records only") << QByteArray("<DATA><ZB_C><CAA>M1</CAA></ZB_C><ZB_C><CAA>M2</CAA></ZB_C></DATA>")
                                              << "keine Inspektion" << true;
        QTest::newRow("two inspections") << head + "<ZC><A>BAB</A></ZC>" + tail.left(5) + "<ZB><ZC><A>BBA</A></ZC>" + tail
                                         << "1 weitere Inspektion" << false;
        QTest::newRow("height") << head + "<ACB>zwölf</ACB>" + tail << "zwölf" << false;
        QTest::newRow("date") << head + "<ABF>06.05.2025</ABF>" + tail << "06.05.2025" << false;
        QTest::newRow("time") << head + "<ABG>halb zehn</ABG>" + tail << "halb zehn" << false;
        QTest::newRow("distance") << head + "<ZC><A>BAB</A><I>1,5</I></ZC>" + tail << "1,5" << false;
        // Under any code but the node codes a quantification is a number, wherever the code stands.
        QTest::newRow("quantification") << head + "<ZC><D>S9</D><A>BAB</A></ZC>" + tail << "\"S9\"" << false;
        QTest::newRow("clock") << head + "<ZC><A>BAB</A><G>drei</G></ZC>" + tail << "drei" << false;
        QTest::newRow("video time") << head + "<ZC><A>BAB</A><N>12.00.00</N></ZC>" + tail << "12.00.00" << false;
        QTest::newRow("marker number") << head + "<ZC><A>BAB</A><J>Ax</J></ZC>" + tail << "Ax" << false;
    }
    void brokenFilesAreReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, nothingLoaded);
        const bool exists = !content.isNull();
        if (exists)
            writeFile(path, content);

        EN135082 inv;
        QVERIFY(!inv.load(path));
        QVERIFY(inv.loadFailed());
        QCOMPARE(inv.loadResult(), nothingLoaded ? Investigation::LoadResult::Failed : Investigation::LoadResult::Partial);
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("H12.xml")));
        QVERIFY2(capture->errors().first().contains(message), qPrintable(capture->errors().first()));

        // Never saved over.
        capture->clear();
        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        QCOMPARE(QFile::exists(path), exists);
        if (exists)
            QCOMPARE(readAll(path), content);
    }

    // Observations of a few characters each before megabytes of something else: what the load
    // sets aside for the observations it has yet to read stays within twice the file's size.
    void roomForTheRestIsBounded()
    {
        QByteArray content = "<DATA><ZB><AAA>H1</AAA>";
        for (int i = 0; i < 300; ++i)
            content += "<ZC><A>BAB</A></ZC>";
        content += "<!--" + QByteArray(4 << 20, 'x') + "--></ZB></DATA>";
        writeFile(path, content);
        EN135082 inv;
        QVERIFY(inv.load(path));
        QCOMPARE(inv.observations().size(), 300);
        QVERIFY2(qint64(inv.observations().capacity()) * qint64(sizeof(ObservationRecord)) <= 2 * qint64(content.size()),
                 qPrintable(QString::number(inv.observations().capacity())));
    }

    // Files from the field name their groups with a suffix: "ZB_A" a pipe inspection, "ZB_C" a
    // manhole record. The inspection is the first group with observations.
    void groupsWithSuffix_data()
    {
        QTest::addColumn<QByteArray>("groups");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("codes");
        const QByteArray pipe = "<ZB_A><AAA>H7</AAA><ACB>300</ACB><AAD>S7</AAD>"
                                "<ZC><A>BCD</A><B>A</B><I>0.00</I><N>H7.mpg|00:00:05</N></ZC>"
                                "<ZC><A>BAB</A><B>B</B><I>3.50</I><N>H7.mpg|00:01:02</N></ZC></ZB_A>";
        const QByteArray manhole = "<ZB_C><CAA>S7</CAA><CAB>Schacht</CAB></ZB_C>";
        QTest::newRow("pipe") << pipe << "H7" << QStringList{"BCD", "BAB"};
        QTest::newRow("manhole records around the pipe") << manhole + pipe + manhole << "H7" << QStringList{"BCD", "BAB"};
        QTest::newRow("a pipe without observations")
            << QByteArray("<ZB_C><CAA>S7</CAA></ZB_C><ZB_A><AAA>H8</AAA></ZB_A>") << "H8" << QStringList();
    }
    void groupsWithSuffix()
    {
        QFETCH(QByteArray, groups);
        QFETCH(QString, section);
        QFETCH(QStringList, codes);
        writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA><ZA><A2>de</A2></ZA>" + groups + "</DATA>");
        QCOMPARE(EN135082::fileLanguage(path), QStringLiteral("de"));
        EN135082 inv;
        QVERIFY(inv.load(path));
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Loaded);
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join('\n')));
        QCOMPARE(inv.mainData().sectionName, section);
        QStringList read;
        for (const ObservationRecord &o : inv.observations())
            read << o.code;
        QCOMPARE(read, codes);
        if (!codes.isEmpty()) {
            QCOMPARE(inv.mainData().height, 300.0);
            QCOMPARE(inv.mainData().startNode, QStringLiteral("S7"));
            QCOMPARE(inv.observations().at(1).videoTime, QTime(0, 1, 2));
            QCOMPARE(inv.observations().at(1).distance, 3.5);
        }
    }

    // Several inspections in one file: the first loads with its own observations, and the report
    // says first of all how many were not loaded, however many values could not be read.
    void furtherInspectionsAreReportedFirst()
    {
        QByteArray badValues;
        for (int i = 0; i < 21; ++i)
            badValues += "<ZC><A>BAB</A><I>x" + QByteArray::number(i) + "</I></ZC>";
        QByteArray content = "<DATA><ZB><AAA>H1</AAA>" + badValues + "</ZB><ZB_C><CAA>M1</CAA></ZB_C>";
        for (int i = 2; i <= 5; ++i)
            content += "<ZB><AAA>H" + QByteArray::number(i) + "</AAA><ZC><A>BBA</A></ZC></ZB>";
        content += "</DATA>";
        writeFile(path, content);

        EN135082 inv;
        QVERIFY(!inv.load(path));
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Partial);
        QCOMPARE(inv.mainData().sectionName, QStringLiteral("H1"));
        QCOMPARE(inv.observations().size(), 21);
        QCOMPARE(inv.observations().last().code, QStringLiteral("BAB"));
        QCOMPARE(capture->errors().size(), 1);
        const QStringList lines = capture->errors().first().split(QLatin1Char('\n'));
        QVERIFY2(lines.value(1).contains(QStringLiteral("4 weitere Inspektion")), qPrintable(capture->errors().first()));
        QCOMPARE(lines.last(), QStringLiteral("(12 weitere)"));

        // Never saved over: the file stays as it was, byte for byte.
        capture->clear();
        QVERIFY(!inv.save());
        QCOMPARE(readAll(path), content);
    }

    void fileLanguage()
    {
        QCOMPARE(EN135082::fileLanguage(path), QStringLiteral("de")); // no file
        writeFile(path, "<DATA><ZA><A2> en </A2></ZA><ZB/></DATA>");
        QCOMPARE(EN135082::fileLanguage(path), QStringLiteral("en"));
        writeFile(path, "<DATA><ZA><A6>2010</A6></ZA><ZB><AAA>H</AAA></ZB></DATA>");
        QCOMPARE(EN135082::fileLanguage(path), QStringLiteral("de"));
        writeFile(path, "kaputt");
        QCOMPARE(EN135082::fileLanguage(path), QStringLiteral("de"));
    }
};

QTEST_MAIN(TestEN135082File)
#include "tst_en135082file.moc"
