// Files other programs wrote, edited and saved: what the program did not understand stays, nothing
// is added, what cannot come back as it is is not written, and what a file holds is read as
// what it is.

#include "foundation/filehelper.h"
#include "support/model/foreignfiles.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ForeignFiles;
using namespace TestFiles;

namespace {

// The file with the inspection's street changed, saved through the model, as it is then.
QByteArray savedWithStreet(Investigation &inv, const QString &path, const QByteArray &content, const QString &street)
{
    writeFile(path, content);
    if (!inv.load(path))
        return QByteArray("not loaded");
    InspectionHeader h = inv.mainData();
    h.street = street;
    inv.setMainData(h);
    if (!inv.save())
        return QByteArray("not saved");
    return readAll(path);
}

// Whether every piece stands in the text, in the order given.
bool holdsInOrder(const QByteArray &text, const QList<QByteArray> &pieces)
{
    int from = 0;
    for (const QByteArray &piece : pieces) {
        const int at = text.indexOf(piece, from);
        if (at < 0)
            return false;
        from = at + piece.size();
    }
    return true;
}

} // namespace

class TestForeignFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        capture = std::make_unique<ReporterCapture>();
    }
    void cleanup()
    {
        capture.reset();
        dir.reset();
    }

    // Manhole inspections, manhole groups and the master data of further objects stand in the
    // file as they were after the pipe inspection was changed and saved.
    void furtherObjectsStay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("kept");
        QTest::newRow("EN manhole inspections") << int(NormEN135082) << QByteArray(kPipeAndManholes)
                                                << QList<QByteArray>{"<ZB_C>\n    <CAA>S10</CAA>", "<CBF>2024-03-05</CBF>",
                                                                     "<ZB_C>\n    <CAA>S11</CAA>"};
        QTest::newRow("DWA manhole group") << int(NormDWAM1492) << QByteArray(kDwaWithManhole)
                                           << QList<QByteArray>{"<KG>\n    <KG001>S11</KG001>",
                                                                "<KI><KI001>Stadt</KI001><KZ><KZ001>0.50</KZ001><KZ002>DAB</KZ002></KZ></KI>"};
        QTest::newRow("ISYBAU 2006 master data") << int(NormIsybau2006) << QByteArray(kIsybauWithMasterData)
                                                 << QList<QByteArray>{"<Stammdatenkollektiv>", "<Objektbezeichnung>S10</Objektbezeichnung>",
                                                                      "<Schachttiefe>2.45</Schachttiefe>"};
    }
    void furtherObjectsStay()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, kept);
        auto inv = makeInspection(kind);
        const QByteArray saved = savedWithStreet(*inv, dir->filePath(QStringLiteral("H1.xml")), content, QStringLiteral("Neue Straße"));
        QVERIFY2(holdsInOrder(saved, kept), saved.constData());
        QVERIFY(saved.contains(QString::fromUtf8("Neue Straße").toUtf8()));
        QCOMPARE(capture->errors(), QStringList());
    }

    // Elements and attributes the reader does not map, in every group, stay with their values:
    // coordinates, year of construction, the extra fields, the video file in each observation,
    // the schema location.
    void unknownFieldsStay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("kept");
        QTest::newRow("EN") << int(NormEN135082) << QByteArray(kPipeAndManholes)
                            << QList<QByteArray>{"xsi:schemaLocation=\"http://www.ribx.nl ribx.xsd\"",
                                                 "<AAE><gml:Point srsDimension=\"2\"><gml:pos>155000.12 463000.45</gml:pos></gml:Point></AAE>",
                                                 "<ACG>1975</ACG>", "<AXA>1</AXA>", "<AXH>opmerking</AXH>",
                                                 "<N>video1.mpg|00:03:12</N>", "<O>extra</O>", "<N>video1.mpg|00:05:40</N>"};
        QTest::newRow("DWA") << int(NormDWAM1492) << QByteArray(kDwaWithManhole)
                             << QList<QByteArray>{"<HG herkunft=\"Netz\">", "<HG204>101.250</HG204>", "<HI113>Bauleitung Nord</HI113>",
                                                  "<HZ010>Langtext</HZ010>"};
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << QByteArray(kIsybauWithMasterData)
                                     << QList<QByteArray>{"<Baujahr>1975</Baujahr>", "<Wetter>1</Wetter>",
                                                          "<Klassifizierung><Dichtheit><SKDvAuto>2</SKDvAuto></Dichtheit></Klassifizierung>"};
        QTest::newRow("DanDas") << int(NormDanDas) << QByteArray(kDanDasWithUnknown)
                                << QList<QByteArray>{"<DATA version=\"2\">", "<A5>Leverandør</A5>", "<DZB kilde=\"GIS\">",
                                                     "<AAX>ukendt</AAX>", "<DZC nr=\"1\">", "<Z>ekstra</Z>", "<DZD><BA1>B1202</BA1></DZD>"};
    }
    void unknownFieldsStay()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, kept);
        auto inv = makeInspection(kind);
        const QByteArray saved = savedWithStreet(*inv, dir->filePath(QStringLiteral("H1.xml")), content, QStringLiteral("Ny vej"));
        QVERIFY2(holdsInOrder(saved, kept), saved.constData());
        QVERIFY(saved.contains("Ny vej"));
    }

    // A saved file gains nothing that it did not have and the user did not enter: no time of
    // opening, no constant values, no copied node, no language group; a value it has stays as it
    // is written, zero quantities included.
    void nothingIsInvented()
    {
        EN135082 inv(QStringLiteral("de"));
        const QByteArray saved = savedWithStreet(inv, dir->filePath(QStringLiteral("H1.xml")), kPipeAndManholes, QStringLiteral("Ring"));
        for (const char *element : {"<ABG>", "<ABE>", "<ACJ>", "<AAB>", "<A6>"})
            QVERIFY2(!saved.contains(element), element);
        QCOMPARE(saved.count("<ZA>"), 1);
        QVERIFY(saved.contains("<ABA>GWSW 1.3</ABA>"));
        QVERIFY(saved.contains("<D>0</D>"));
        QVERIFY(saved.contains("<I>12.30</I>"));
        // The file without those values reads without them.
        EN135082 back(QStringLiteral("de"));
        QVERIFY(back.load(dir->filePath(QStringLiteral("H1.xml"))));
        QVERIFY(!back.mainData().time.isValid());
        QCOMPARE(back.mainData().startNode, QStringLiteral("S10"));
    }

    // A Dutch file: the language has no catalogue, which is said; the observations are described
    // by what they hold, and the report prints the codes with their remarks.
    void languageWithoutCatalogueIsSaidAndPrinted()
    {
        QByteArray content = kPipeAndManholes;
        content.replace("<A2>de</A2>", "<A2>nl</A2>");
        content.replace("<C>A</C>", "<C>A</C><F>scheur in de buis</F>");
        const QString path = dir->filePath(QStringLiteral("H1.xml"));
        writeFile(path, content);
        EN135082 inv(EN135082::fileLanguage(path));
        QCOMPARE(inv.language(), QStringLiteral("nl"));
        QVERIFY(inv.load(path));
        QCOMPARE(capture->notices().size(), 1);
        QVERIFY2(capture->notices().first().contains(QStringLiteral("\"nl\"")), qPrintable(capture->notices().first()));
        QVERIFY(inv.observationDescription(inv.observations().first()).contains(QStringLiteral("scheur in de buis")));
        const QVector<PrintJob> jobs = inv.inspectionJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().rows.size(), 2);
        QCOMPARE(jobs.first().rows.first().label, QStringLiteral("BABBA"));
        QVERIFY2(jobs.first().rows.first().text.contains(QStringLiteral("scheur in de buis")), qPrintable(jobs.first().rows.first().text));
    }

    // A file of cleaning records holds no inspection, and is said to hold none.
    void cleaningRecordsAreNoInspection()
    {
        QByteArray records;
        for (int i = 0; i < 6; ++i)
            records += "<ZB_G><GAA>H" + QByteArray::number(i) + "</GAA><ZC><A>GBA</A><I>1.00</I></ZC></ZB_G>"
                       + "<ZB_J><JAA>S" + QByteArray::number(i) + "</JAA><ZC><A>GCA</A></ZC></ZB_J>";
        const QString path = dir->filePath(QStringLiteral("H1.xml"));
        writeFile(path, "<?xml version=\"1.0\"?><DATA><ZA><A2>nl</A2></ZA>" + records + "</DATA>");
        EN135082 inv(QStringLiteral("de"));
        QVERIFY(!inv.load(path));
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Failed);
        QVERIFY(inv.observations().isEmpty());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("keine Inspektion")), qPrintable(capture->errors().first()));
    }

    // What a save cannot write so that it comes back as it is, it does not write: it says why,
    // and the file stays as it was. The model's operations allow all of these.
    void writesNothingThatWouldNotComeBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("problem");
        QTest::newRow("EN length beyond what its side file reads") << int(NormEN135082) << "H1.xml" << "150000";
        QTest::newRow("DanDas length beyond what its side file reads") << int(NormDanDas) << "H1.xml" << "150000";
        QTest::newRow("ISYBAU 2001 photo of another name") << int(NormIsybau2001) << "H1.lh" << "foto.jpg";
        QTest::newRow("ATV photo of another name") << int(NormATV) << "H1.h" << "foto.jpg";
        QTest::newRow("ISYBAU 2001 photo observation without photo") << int(NormIsybau2001) << "H1.lh" << "FOTO";
        QTest::newRow("ISYBAU 2006 clock beyond the dial") << int(NormIsybau2006) << "H1.xml" << "PositionBis";
    }
    void writesNothingThatWouldNotComeBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, problem);
        auto inv = makeInspection(kind);
        inv->setFolder(dir->path());
        inv->setFileName(fileName);
        InspectionHeader h;
        h.sectionName = QStringLiteral("H1");
        h.date = QDate(2024, 5, 6);
        inv->setMainData(h);
        ObservationRecord o = observation(2.0, QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("B"));
        if (kind == NormATV || kind == NormIsybau2001)
            o.code = QStringLiteral("BAAO");
        o.videoTime = QTime(0, 1, 2);
        inv->setObservations({o});
        QVERIFY(inv->save());
        const QString path = dir->filePath(fileName);
        const QByteArray before = readAll(path);
        const QByteArray side = readAll(FileHelper::replaceSuffix(path, QStringLiteral("dat")));

        if (problem == QLatin1String("150000")) {
            h.inspectionLength = 150000;
            inv->setMainData(h);
        } else if (problem == QLatin1String("foto.jpg")) {
            o.photoFile = QStringLiteral("foto.jpg");
            inv->replaceObservation(0, o);
        } else if (problem == QLatin1String("FOTO")) {
            ObservationRecord photo = observation(5.0, QStringLiteral("FOTO"));
            photo.videoTime = QTime(0, 2, 0);
            inv->addObservation(photo);
        } else {
            o.clockFrom = 3;
            o.clockTo = 100;
            inv->replaceObservation(0, o);
        }
        capture->clear();
        QVERIFY(!inv->save());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(problem), qPrintable(capture->errors().first()));
        QCOMPARE(readAll(path), before);
        QCOMPARE(readAll(FileHelper::replaceSuffix(path, QStringLiteral("dat"))), side);
        QVERIFY(inv->isChanged());
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ReporterCapture> capture;
};

QTEST_MAIN(TestForeignFiles)
#include "tst_foreignfiles.moc"
