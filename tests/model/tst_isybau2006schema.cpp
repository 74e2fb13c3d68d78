// ISYBAU 2006 files as the program writes them, checked by xmllint against the format's public
// schema (tests/model/reference/isybau-xml-2013-schema): programs that validate exchange files
// must accept them. A header the schema cannot hold is still written, and the save says so.

#include "model/isybau2006.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testsource.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Builds inspection headers and observation lists, hands them to an Isybau2006 object together
// with a folder and file name, saves, and runs xmllint against the schema on the written file. The
// object's own schemaProblems() check and the notices a ReporterCapture collects during save are
// then compared with xmllint's verdict, so each case shows that the in-program check and the
// schema agree. The setters must run before schemaProblems() and save(), since both read what the
// setters leave. initTestCase must find xmllint first, because every validating test uses the path
// it stores.
const QString kSchema = TestSource::folder() + QStringLiteral("/reference/isybau-xml-2013-schema/1302-metadaten.xsd");

// Only distance, code and the two character fields are set; every other field keeps
// ObservationRecord's defaults, so callers add quantities, clock range or photo afterwards.
ObservationRecord observation(double distance, const QString &code, const QString &c1 = QString(), const QString &c2 = QString())
{
    ObservationRecord o;
    o.distance = distance;
    o.code = code;
    o.character1 = c1;
    o.character2 = c2;
    return o;
}

// Every header field the file stores, with codes of the format's lists.
InspectionHeader fullHeader()
{
    // Each code comes from a schema list, so together with typicalObservations this header yields
    // no schema problem, which the first row of writtenFilesValidate asserts. The section name
    // holds angle brackets, an ampersand and a non-ASCII letter, so the written file also has to
    // be escaped and encoded correctly to validate.
    InspectionHeader h;
    h.sectionName = QStringLiteral("H12 <Nord> & Süd");
    h.installationType = QStringLiteral("1");
    h.street = QStringLiteral("Hauptstraße");
    h.town = QStringLiteral("Musterhausen");
    h.orderNumber = QStringLiteral("4711");
    h.date = QDate(2025, 5, 6);
    h.inspectionMethod = QStringLiteral("0");
    h.inspector = QStringLiteral("K. Meier");
    h.time = QTime(9, 30, 15);
    h.cleaning = QStringLiteral("1");
    h.flowControl = QStringLiteral("2");
    h.videoReference = QStringLiteral("0042");
    h.videoMedium = QStringLiteral("6");
    h.pipeType = QStringLiteral("0");
    h.direction = QStringLiteral("U");
    h.startPosition = QStringLiteral("2");
    // The fractional length, height and width must still come out in a form the schema accepts,
    // since this header is expected to validate as it stands.
    h.inspectionLength = 40.126;
    h.inspectionKind = QStringLiteral("2");
    h.startNode = QStringLiteral("S1");
    h.startNodeType = QStringLiteral("0");
    h.endNode = QStringLiteral("S2");
    h.endNodeType = QStringLiteral("2");
    h.profileSource = QStringLiteral("1");
    h.height = 600.9;
    h.width = 400.2;
    h.profile = QStringLiteral("1");
    h.materialSource = QStringLiteral("2");
    h.material = QStringLiteral("STZ");
    h.protection = QStringLiteral("ZMR");
    h.pipeUnitLength = 2.5;
    h.lining = QStringLiteral("6");
    h.sewerKind = QStringLiteral("KS");
    h.client = QStringLiteral("Stadtwerke");
    h.filmEndFrame = 12345;
    return h;
}

// Typical observations: the start node, a crack with class, joint, continuous defect, clock
// range and photo, a lining defect, a failed repair, an abandoned inspection with its reason.
QVector<ObservationRecord> typicalObservations()
{
    // Order matters: other tests address entries by index, with 1 the crack BAB, 2 the lining
    // defect BAK and 3 the repair BAL, so reordering or inserting here changes what they alter.
    QVector<ObservationRecord> list;
    list << observation(0, QStringLiteral("BCD"), QStringLiteral("XP"));
    ObservationRecord o = observation(3.456, QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
    // Half a second in the video time and three decimals in quantity1 have to pass through the
    // writer's formatting and still validate.
    o.videoTime = QTime(0, 1, 2, 500);
    o.quantity1 = 1.234;
    o.joint = 1;
    o.continuousDefect = QStringLiteral("A");
    // Stored numbers count from 0 and are written one higher: unholdableObservationIsReported
    // stores 99 and expects "StreckenschadenLfdNr = 100", so this 2 appears in the file as 3.
    o.continuousDefectNumber = 2;
    o.clockFrom = 3;
    o.clockTo = 9;
    o.photoFile = QStringLiteral("img_1_1.jpg");
    // Quotes, angle brackets and an ampersand in the remark must be escaped for the file to parse
    // at all.
    o.remark = QStringLiteral("Riss bis <Muffe> & \"weiter\"");
    o.damageClass = 3;
    list << o;
    o = observation(7.5, QStringLiteral("BAK"), QStringLiteral("D"), QStringLiteral("A"));
    o.quantity1 = 5.4;
    o.clockFrom = 2;
    o.clockTo = 4;
    o.damageClass = 2;
    list << o;
    o = observation(9.25, QStringLiteral("BAL"), QStringLiteral("G"), QStringLiteral("B"));
    o.quantity1 = 3;
    o.continuousDefect = QStringLiteral("R");
    list << o;
    o = observation(30.1, QStringLiteral("BDC"), QStringLiteral("Z"), QStringLiteral("A"));
    o.photoFile = QStringLiteral("img_1_2.jpg");
    list << o;
    return list;
}

// xmllint's verdict on a file; empty when the file validates.
QString validationErrors(const QString &xmllint, const QString &path)
{
    // Runs xmllint with --noout and --schema, so a valid file produces no output and exit code 0.
    // Tests below treat any non-empty result as a rejection, whatever caused it.
    QProcess process;
    process.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), kSchema, path});
    // waitForFinished also returns false when the process never started, so a failed start returns
    // this fixed text as well.
    if (!process.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    // xmllint writes its verdict lines to standard error; a crash or a nonzero exit returns
    // whatever it wrote there.
    return QString::fromUtf8(process.readAllStandardError());
}

// One change to a complete inspection: its header, its observations and its video file.
struct Inspection
{
    // A default-constructed Inspection is the complete case that the "complete" row of
    // everyRefusalIsNamed expects to validate; each Change alters one thing from it.
    InspectionHeader header = fullHeader();
    QVector<ObservationRecord> observations = typicalObservations();
    QString video = QStringLiteral("/videos/H12 Film.mpg");
};
using Change = std::function<void(Inspection &)>;

// An inspection as the file names it, saved in dir.
void prepare(Isybau2006 &inv, const Inspection &inspection, const QTemporaryDir &dir)
{
    // The file name is fixed so that tests find the result at dir.filePath("H12.xml"); the
    // Inspection is only read here.
    inv.setMainData(inspection.header);
    inv.setObservations(inspection.observations);
    inv.setVideoFile(inspection.video);
    inv.setFolder(dir.path());
    inv.setFileName(QStringLiteral("H12.xml"));
}

} // namespace

// QTest::addColumn and QFETCH carry their values in QVariant, which needs these declarations;
// Change is a std::function and travels that way too.
Q_DECLARE_METATYPE(InspectionHeader)
Q_DECLARE_METATYPE(QVector<ObservationRecord>)
Q_DECLARE_METATYPE(Change)

class TestIsybau2006Schema : public QObject
{
    Q_OBJECT

private:
    // Path of the xmllint executable, set once in initTestCase and passed to validationErrors by
    // every test that checks a file.
    QString xmllint;

private slots:
    void initTestCase()
    {
        // findExecutable searches the PATH and returns an empty string when nothing is found.
        xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // A failure in initTestCase stops QtTest from running any test function, so a missing
        // xmllint ends the run here with one clear message.
        QVERIFY2(!xmllint.isEmpty(), "xmllint is missing: install libxml2-utils (scripts/install-deps.sh)");
        // kSchema is built from TestSource::folder(); checking it here gives one failure instead
        // of an xmllint error in every row.
        QVERIFY(QFile::exists(kSchema));
    }

    void writtenFilesValidate_data()
    {
        QTest::addColumn<InspectionHeader>("header");
        QTest::addColumn<QVector<ObservationRecord>>("observations");
        QTest::addColumn<QString>("video");
        QTest::newRow("full header, typical observations, film") << fullHeader() << typicalObservations()
                                                                  << QStringLiteral("/videos/H12 Film.mpg");
        InspectionHeader h = fullHeader();
        // Clearing protection and street, setting lining to "0" and leaving the date invalid must
        // still give no problem and no notice, so none of these fields is required.
        h.lining = QStringLiteral("0");
        h.protection.clear();
        h.street.clear();
        h.date = QDate();
        // One BCD observation is kept because an empty list is itself a problem ("no observations"
        // in everyRefusalIsNamed).
        QTest::newRow("fewer fields, no film") << h << QVector<ObservationRecord>{observation(0, QStringLiteral("BCD"), QStringLiteral("XP"))}
                                               << QString();
        // What the observation dialog offers at its ends: continuous defects "Nr. 1" and
        // "Nr. 99", the largest quantities, a lining quantity that rounds to four digits.
        QVector<ObservationRecord> ends = typicalObservations();
        // Number 0 is the dialog's "Nr. 1"; quantity 9999.99 still validates, while 9999.996 in a
        // later row rounds to 10000.00 and is refused, so quantities are written with two
        // decimals.
        ends[1].continuousDefectNumber = 0;
        ends[1].quantity1 = 9999.99;
        ends[1].quantity2 = 9999.99;
        // ends[2] is the lining defect BAK: 9999.0 fits its four digits, while 9999.5 is reported
        // as "QZustandSanierung = 10000", so this quantity is rounded to a whole number.
        ends[2].quantity1 = 9999.0;
        // A second continuous defect of kind B carries the highest accepted number, 98, which is
        // written as 99.
        ObservationRecord end = observation(12.5, QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
        end.continuousDefect = QStringLiteral("B");
        end.continuousDefectNumber = 98;
        ends.insert(3, end);
        QTest::newRow("ends of the observation fields") << fullHeader() << ends << QString();
    }

    void writtenFilesValidate()
    {
        QFETCH(InspectionHeader, header);
        QFETCH(QVector<ObservationRecord>, observations);
        QFETCH(QString, video);
        QTemporaryDir dir;
        // The capture is created before the save so that every notice and error reported during it
        // lands in it.
        ReporterCapture capture;
        Isybau2006 inv;
        inv.setMainData(header);
        inv.setObservations(observations);
        inv.setVideoFile(video);
        inv.setFolder(dir.path());
        inv.setFileName(QStringLiteral("H12.xml"));
        // The check runs on the data in memory, before any file exists; for these rows it must
        // find nothing.
        QVERIFY(inv.schemaProblems().isEmpty());
        QVERIFY(inv.save());
        // The joined notices serve as the failure message, so a failing row shows what was
        // reported.
        QVERIFY2(capture.notices().isEmpty(), qPrintable(capture.notices().join(QLatin1Char('\n'))));
        const QString errors = validationErrors(xmllint, dir.filePath(QStringLiteral("H12.xml")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    // Observation values the schema cannot hold are written as they are; the save succeeds,
    // names them, and the schema indeed rejects the file.
    void unholdableObservationIsReported_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("problem");
        // Index 1 is the crack BAB; the field names are matched by the if-chain below.
        QTest::newRow("quantity 10000") << 1 << "quantity1" << 10000.0 << "Quantifizierung1Numerisch = 10000.00";
        QTest::newRow("quantity rounding to 10000") << 1 << "quantity2" << 9999.996 << "Quantifizierung2Numerisch = 10000.00";
        // 99 is converted to the int 99 and written as 100, one past what the schema holds.
        QTest::newRow("continuous defect Nr. 100") << 1 << "number" << 99.0 << "StreckenschadenLfdNr = 100";
        QTest::newRow("station 1000") << 1 << "distance" << 1000.0 << "Station = 1000.00";
        // Index 2 is the lining defect BAK, whose quantity1 is written under QZustandSanierung;
        // 9999.5 rounds up to five digits.
        QTest::newRow("lining quantity of five digits") << 2 << "quantity1" << 9999.5 << "QZustandSanierung = 10000";
    }
    void unholdableObservationIsReported()
    {
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, problem);
        QVector<ObservationRecord> observations = typicalObservations();
        ObservationRecord &o = observations[index];
        // Any field name not matched here falls through to distance, which is how the "distance"
        // row is applied.
        if (field == QLatin1String("quantity1"))
            o.quantity1 = value;
        else if (field == QLatin1String("quantity2"))
            o.quantity2 = value;
        else if (field == QLatin1String("number"))
            o.continuousDefectNumber = int(value);
        else
            o.distance = value;

        QTemporaryDir dir;
        ReporterCapture capture;
        Isybau2006 inv;
        inv.setMainData(fullHeader());
        inv.setObservations(observations);
        inv.setFolder(dir.path());
        inv.setFileName(QStringLiteral("H12.xml"));
        // Exactly one problem: fullHeader and the rest of typicalObservations contribute nothing,
        // so the changed value is the only cause.
        QCOMPARE(inv.schemaProblems().size(), 1);
        QVERIFY2(inv.schemaProblems().first().contains(problem), qPrintable(inv.schemaProblems().first()));
        QVERIFY(inv.save());
        // Values the schema cannot hold end up as notices, never as errors, and the save still
        // returns true.
        QCOMPARE(capture.errors(), QStringList());
        QCOMPARE(capture.notices().size(), 1);
        QVERIFY2(capture.notices().first().contains(problem), qPrintable(capture.notices().first()));
        // The check's verdict is confirmed by xmllint rejecting the written file.
        QVERIFY(!validationErrors(xmllint, dir.filePath(QStringLiteral("H12.xml"))).isEmpty());
    }

    // The header editors ask for the fields the inspection says are required: exactly those
    // whose empty value the check refuses.
    void requiredFieldsAreThoseTheCheckRefusesEmpty()
    {
        using H = InspectionHeader;
        // Every QString field of the header as a member pointer. Several of them (company,
        // weather, liningMaterial, reason, videoReferenceKind, sewerKindText, materialText) are
        // already empty in fullHeader, so clearing them changes nothing and they must not be
        // required.
        const QVector<QString H::*> texts{
            &H::client,       &H::company,          &H::inspector,     &H::town,             &H::street,
            &H::sectionName,  &H::orderNumber,      &H::startNode,     &H::endNode,          &H::startNodeType,
            &H::endNodeType,  &H::profile,          &H::profileSource, &H::material,         &H::materialSource,
            &H::liningMaterial, &H::lining,         &H::protection,    &H::inspectionMethod, &H::weather,
            &H::sewerKind,    &H::pipeType,         &H::installationType, &H::inspectionKind, &H::videoReference,
            &H::videoMedium,  &H::videoReferenceKind, &H::startPosition, &H::reason,         &H::cleaning,
            &H::flowControl,  &H::direction,        &H::sewerKindText, &H::materialText};
        Isybau2006 inv;
        // Nine, matching the nine header rows of everyRefusalIsNamed: section name, installation
        // type, order number, pipe type, direction and both nodes with their types.
        const QVector<QString H::*> required = inv.requiredHeaderFields();
        QCOMPARE(required.size(), 9);
        // Observations are set once, so the "no observation" problem never interferes; only the
        // header changes per iteration.
        inv.setObservations(typicalObservations());
        for (int i = 0; i < texts.size(); ++i) {
            InspectionHeader header = fullHeader();
            header.*texts[i] = QString();
            inv.setMainData(header);
            const QStringList problems = inv.schemaProblems();
            // Exclusive-or: clearing a field must give a problem exactly when the field is listed
            // as required. For example, clearing sectionName must give a problem and sectionName
            // must be listed, while clearing street must give none and street must not be listed.
            QVERIFY2(problems.isEmpty() != required.contains(texts[i]),
                     qPrintable(QStringLiteral("field %1: %2").arg(i).arg(problems.join(QLatin1Char(' ')))));
        }
    }

    // Each required element the writer leaves out when its value is empty, and each value of a
    // closed list of the schema: the check names it, and the schema indeed refuses the file. A
    // complete inspection passes both.
    void everyRefusalIsNamed_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("problem"); // empty: none

        using H = InspectionHeader;
        // Each helper returns a Change that sets one QString field, capturing the member pointer
        // and value by copy; inside this function the name observation refers to the second
        // lambda, not to the namespace function.
        const auto header = [](QString H::*field, const QString &value) {
            return Change([field, value](Inspection &i) { i.header.*field = value; });
        };
        const auto observation = [](int index, QString ObservationRecord::*field, const QString &value) {
            return Change([index, field, value](Inspection &i) { i.observations[index].*field = value; });
        };
        QTest::newRow("complete") << Change([](Inspection &) {}) << QString();
        // Without a video, an empty storage reference is still valid.
        QTest::newRow("complete without video, empty reference")
            << Change([](Inspection &i) {
                   i.video.clear();
                   i.header.videoReference.clear();
               })
            << QString();
        QTest::newRow("section name") << header(&H::sectionName, QString()) << "Die Haltungsbezeichnung fehlt.";
        QTest::newRow("installation type") << header(&H::installationType, QString()) << "Der Anlagentyp fehlt.";
        // An empty order number is reported as a malformed value with its quoted text rather than
        // as missing, so only the opening of the message is matched.
        QTest::newRow("order number") << header(&H::orderNumber, QString()) << "Die Auftragskennung \"\"";
        QTest::newRow("pipe type") << header(&H::pipeType, QString()) << "Der Rohrleitungstyp fehlt.";
        QTest::newRow("direction") << header(&H::direction, QString()) << "Die Inspektionsrichtung fehlt.";
        QTest::newRow("start node") << header(&H::startNode, QString()) << "Der Anfangsknoten fehlt.";
        QTest::newRow("start node type") << header(&H::startNodeType, QString()) << "Der Typ des Anfangsknotens fehlt.";
        QTest::newRow("end node") << header(&H::endNode, QString()) << "Der Endknoten fehlt.";
        QTest::newRow("end node type") << header(&H::endNodeType, QString()) << "Der Typ des Endknotens fehlt.";
        // A video the inspection has found is its own storage reference.
        QTest::newRow("video without reference") << header(&H::videoReference, QString()) << QString();
        // With a video present, a reference of one blank is treated like an empty one and gives no
        // problem.
        QTest::newRow("video with a blank reference") << header(&H::videoReference, QStringLiteral(" ")) << QString();
        QTest::newRow("no observations") << Change([](Inspection &i) { i.observations.clear(); })
                                         << "Die Inspektion enthält keine Beobachtung.";
        // Index 2 is the BAK at 7.50 m; the message counts observations from 1, so it names
        // observation 3 and shows the distance with two decimals.
        QTest::newRow("observation without code") << observation(2, &ObservationRecord::code, QString())
                                                  << "Beobachtung 3 ( bei 7.50 m): Der Code fehlt.";
        QTest::newRow("cleaning not a flag") << header(&H::cleaning, QStringLiteral("ja")) << "Die Reinigung \"ja\"";
        QTest::newRow("inspection method") << header(&H::inspectionMethod, QStringLiteral("4"))
                                           << "Das Inspektionsverfahren \"4\"";
        QTest::newRow("inspection kind") << header(&H::inspectionKind, QStringLiteral("M")) << "Die Inspektionsart \"M\"";
        // A second character the schema's list refuses for BAK; the message names the field with
        // the code in front, as the next row does for BAL.
        QTest::newRow("lining state") << observation(2, &ObservationRecord::character2, QStringLiteral("S"))
                                      << "BAKZustandSanierung = S";
        QTest::newRow("repair state") << observation(3, &ObservationRecord::character2, QStringLiteral("R"))
                                      << "BALZustandSanierung = R";
    }

    void everyRefusalIsNamed()
    {
        QFETCH(Change, change);
        QFETCH(QString, problem);
        Inspection inspection;
        // Each row applies its one change to the complete default inspection.
        change(inspection);

        QTemporaryDir dir;
        ReporterCapture capture;
        Isybau2006 inv;
        prepare(inv, inspection, dir);
        // Read before the save, so the problems reflect exactly the prepared data.
        const QStringList problems = inv.schemaProblems();
        QVERIFY(inv.save());
        QCOMPARE(capture.errors(), QStringList());
        const QString errors = validationErrors(xmllint, dir.filePath(QStringLiteral("H12.xml")));
        // An empty expected problem marks a complete inspection: no problem, no notice, and
        // xmllint must accept the file.
        if (problem.isEmpty()) {
            QCOMPARE(problems, QStringList());
            QCOMPARE(capture.notices(), QStringList());
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
            return;
        }
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
        QCOMPARE(capture.notices().size(), 1);
        // Only rejection is checked; xmllint's wording is not compared with the check's message.
        QVERIFY(!errors.isEmpty());
    }

    // Every photo saves the inspection at once: while the header stays incomplete its notice
    // comes once, not after each photo (nor after the first, which mends the empty list); a
    // changed header or a new problem is said again.
    void incompleteHeaderIsNamedOnce()
    {
        QTemporaryDir dir;
        ReporterCapture capture;
        Inspection inspection;
        inspection.header.endNode.clear();
        inspection.header.startNode.clear();
        // Three problems to start with: both nodes and the empty list. One notice lists them all,
        // as the later checks for Anfangsknoten and Endknoten show.
        inspection.observations.clear();
        Isybau2006 inv;
        prepare(inv, inspection, dir);
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 1);
        QVERIFY(capture.notices().first().contains(QStringLiteral("keine Beobachtung")));
        for (int photo = 1; photo <= 3; ++photo) {
            ObservationRecord o = observation(10.0 + photo, QStringLiteral("BDA"));
            o.photoFile = QStringLiteral("img_9_%1.jpg").arg(photo);
            // The first appended photo observation removes the empty-list problem, yet the count
            // below stays at one: mending a problem without changing the header brings no new
            // notice.
            appendObservations(inv, {o});
            QVERIFY(inv.save());
        }
        QCOMPARE(capture.notices().size(), 1);

        // The header changes but stays incomplete: said again, once.
        inv.setMainDataText(&InspectionHeader::street, QStringLiteral("Nebenstraße"));
        QVERIFY(inv.save());
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 2);

        // One problem mended: the rest is news.
        inv.setMainDataText(&InspectionHeader::startNode, QStringLiteral("S1"));
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 3);
        QVERIFY(!capture.notices().last().contains(QStringLiteral("Anfangsknoten")));
        QVERIFY(capture.notices().last().contains(QStringLiteral("Endknoten")));

        // Complete: nothing to say. Incomplete again in the same way: said again.
        inv.setMainDataText(&InspectionHeader::endNode, QStringLiteral("S2"));
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 3);
        // Complete in between, so the same missing end node counts as news again: notice four.
        inv.setMainDataText(&InspectionHeader::endNode, QString());
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 4);

        // A new problem of an observation is named at once.
        ObservationRecord changed = inv.observations().at(1);
        changed.quantity1 = 10000.0;
        inv.replaceObservation(1, changed);
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 5);
        QVERIFY(capture.notices().last().contains(QStringLiteral("Quantifizierung1Numerisch")));

        // Reopened, the file's problems are said again.
        QVERIFY(inv.load(dir.filePath(QStringLiteral("H12.xml"))));
        QVERIFY(inv.save());
        QCOMPARE(capture.notices().size(), 6);
    }

    // Values the schema cannot hold are written as typed; the save succeeds and names them.
    void unholdableHeaderIsReported_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("order number with letters") << "orderNumber" << "A-17" << "Die Auftragskennung \"A-17\"";
        QTest::newRow("order number of seven digits") << "orderNumber" << "1234567" << "Die Auftragskennung \"1234567\"";
        QTest::newRow("order number empty") << "orderNumber" << "" << "Die Auftragskennung \"\"";
        QTest::newRow("end node empty") << "endNode" << "" << "Der Endknoten fehlt.";
        QTest::newRow("section name too long") << "sectionName" << QString(31, QLatin1Char('x')) << "Die Haltungsbezeichnung ist länger als 30";
        QTest::newRow("old material code") << "material" << "X" << "Das Material \"X\" ist kein Code";
        QTest::newRow("street too long") << "street" << QString(41, QLatin1Char('s')) << "Der Straßenname ist länger als 40";
        QTest::newRow("inspection length 1000 m") << "inspectionLength" << "1000.00" << "Inspektionslaenge = 1000.00";
    }

    void unholdableHeaderIsReported()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        InspectionHeader h = fullHeader();
        // Any field name not matched here sets the material, which is how the "material" row is
        // applied.
        if (field == QLatin1String("orderNumber"))
            h.orderNumber = value;
        else if (field == QLatin1String("endNode"))
            h.endNode = value;
        else if (field == QLatin1String("sectionName"))
            h.sectionName = value;
        else if (field == QLatin1String("street"))
            h.street = value;
        else if (field == QLatin1String("inspectionLength"))
            h.inspectionLength = value.toDouble();
        else
            h.material = value;

        QTemporaryDir dir;
        ReporterCapture capture;
        Isybau2006 inv;
        inv.setMainData(h);
        inv.setObservations(typicalObservations());
        inv.setFolder(dir.path());
        inv.setFileName(QStringLiteral("H12.xml"));
        QVERIFY(inv.save());
        QCOMPARE(capture.errors(), QStringList());
        // Exactly one notice: the changed field is the only problem in an otherwise complete
        // inspection.
        QCOMPARE(capture.notices().size(), 1);
        QVERIFY2(capture.notices().first().contains(problem), qPrintable(capture.notices().first()));

        // The value is in the file as typed (an empty one is left out), and the schema indeed rejects the file.
        QFile file(dir.filePath(QStringLiteral("H12.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(file.readAll());
        // The raw text between tags is searched; this works because none of these values needs
        // escaping. An empty value has no element to find.
        if (!value.isEmpty())
            QVERIFY(content.contains(QLatin1Char('>') + value + QLatin1Char('<')));
        // fileName() returns the full path given to the QFile constructor.
        QVERIFY(!validationErrors(xmllint, file.fileName()).isEmpty());
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestIsybau2006Schema)
#include "tst_isybau2006schema.moc"
