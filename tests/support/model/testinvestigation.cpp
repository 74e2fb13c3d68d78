/*
 * Implements a small concrete Investigation with a plain XML format of its own, given a two-entry
 * catalog and four codes at construction. Saving needs three calls in order: writeDocument opens
 * the document and its Test element and writes the Header, writeObservation writes one Obs per
 * index, and writeFilms closes Test and the document. Loading starts with readMainData, which
 * clears the object and fills the reading header from the first Header. readObservations then
 * collects every Obs and hands them over in one call.
 */
#include "testinvestigation.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace ModelUtils;

TestInvestigation::TestInvestigation()
{
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormEN135082);
}

void TestInvestigation::loadCatalog()
{
    // Keys are the short codes the header stores: summaryRow looks up header().material and
    // header().sewerKind here, so a header holding "B" and "KR" gets both names.
    options().material.insert(QStringLiteral("B"), QStringLiteral("Beton"));
    options().system.insert(QStringLiteral("KR"), QStringLiteral("Regenwasser"));
}

void TestInvestigation::buildCodeIndex()
{
    // By codeGroup these fall in groups 1, 1, 3 and 4; none starts with BB.
    addCodes({QStringLiteral("BAB"), QStringLiteral("BAC"), QStringLiteral("BCD"), QStringLiteral("BDA")});
}

TocEntry TestInvestigation::summaryRow()
{
    return makeSummaryRow(1, options().material.value(header().material), options().system.value(header().sewerKind));
}

bool TestInvestigation::hasStructuralDamage() const
{
    // Only a code starting with BA counts, so the BCD start node that addStartNode appends never
    // makes this true.
    for (const ObservationRecord &o : observations()) {
        if (o.code.startsWith(QLatin1String("BA")))
            return true;
    }
    return false;
}

int TestInvestigation::codeGroup(const QString &code) const
{
    // Codes are grouped by their first two letters: BAC gives 1, BDA gives 4, and any other code,
    // the empty one included, gives 0.
    if (code.startsWith(QLatin1String("BA")))
        return 1;
    if (code.startsWith(QLatin1String("BB")))
        return 2;
    if (code.startsWith(QLatin1String("BC")))
        return 3;
    if (code.startsWith(QLatin1String("BD")))
        return 4;
    return 0;
}

TextTable TestInvestigation::mainDataTable() const
{
    TextTable table;
    int line = 0;
    // Line numbers run on across tables: with headerTables {2, 1} the first table gets Zeile 1 and
    // 2 and the second Zeile 3; an empty vector begins no table at all.
    for (int count : headerTables) {
        table.beginTable();
        for (int i = 0; i < count; ++i)
            table.addLine(QStringLiteral("Zeile %1").arg(++line));
        table.endTable();
    }
    return table;
}

QString TestInvestigation::addStartNode(const QTime &videoTime)
{
    ObservationRecord start;
    start.code = QStringLiteral("BCD");
    start.videoTime = videoTime;
    start.quantity1Text = header().startNode;
    insertObservation(observations().size(), start);
    return observationDescription(start);
}

QString TestInvestigation::observationDescription(const ObservationRecord &o) const
{
    // For code BAB at distance 1.5 this gives "BAB bei 1.50", and ", Foto angelegt" follows when a
    // photo file is set.
    QString text = o.code + QStringLiteral(" bei ") + QString::number(o.distance, 'f', 2);
    if (!o.photoFile.isEmpty())
        text += QStringLiteral(", Foto angelegt");
    return text;
}

QStringList TestInvestigation::mainDataList() const
{
    return {QStringLiteral("TEST"), header().sectionName};
}

QStringList TestInvestigation::mainDataListFull() const
{
    return {QStringLiteral("TEST"), header().sectionName, header().street};
}

QVector<PrintJob> TestInvestigation::inspectionPrintJob()
{
    return makeInspectionJobs(0);
}

QVector<PrintJob> TestInvestigation::photoPrintJob()
{
    return makePhotoJobs(0);
}

void TestInvestigation::writeDocument(QXmlStreamWriter &writer)
{
    // The Test element stays open after this: writeFilms closes it, so writeObservation calls must
    // fall between the two.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Test"));
    writer.writeStartElement(QStringLiteral("Header"));
    writeTextElement(writer, QStringLiteral("Street"), header().street);
    writeTextElement(writer, QStringLiteral("Section"), header().sectionName);
    writeTextElement(writer, QStringLiteral("Start"), header().startNode);
    writeTextElement(writer, QStringLiteral("VideoRef"), header().videoReference);
    writeDoubleElement(writer, QStringLiteral("Length"), header().inspectionLength, 2);
    // readMainData reads the date with the same yyyy-MM-dd format; the two must change together.
    writeDateElement(writer, QStringLiteral("Date"), header().date, QStringLiteral("yyyy-MM-dd"));
    writer.writeEndElement();
}

void TestInvestigation::writeObservation(QXmlStreamWriter &writer, int index)
{
    const ObservationRecord &o = observations().at(index);
    writer.writeStartElement(QStringLiteral("Obs"));
    writeDoubleElement(writer, QStringLiteral("Distance"), o.distance, 2);
    writeTextElement(writer, QStringLiteral("Code"), o.code);
    // hhmmss has no milliseconds, so a video time read back keeps whole seconds only.
    writeTimeElement(writer, QStringLiteral("Time"), o.videoTime, QStringLiteral("hhmmss"));
    writeTextElement(writer, QStringLiteral("Photo"), o.photoFile);
    writeIntElement(writer, QStringLiteral("ClockFrom"), o.clockFrom);
    writer.writeEndElement();
}

void TestInvestigation::writeFilms(QXmlStreamWriter &writer)
{
    writer.writeEndElement();
    writer.writeEndDocument();
}

std::unique_ptr<Investigation> TestInvestigation::newOfItsStandard() const
{
    // A fresh default instance of the same kind, with the constructor's catalog and codes, not a
    // copy of this one's data.
    return std::make_unique<TestInvestigation>();
}

void TestInvestigation::readMainData(QXmlStreamReader &reader)
{
    clear();
    InspectionHeader &h = readingHeader();
    // Test is entered rather than skipped, so the loop reaches its children; other elements at
    // either level are skipped whole.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Test"))
            continue;
        if (reader.name() != QLatin1String("Header")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("Street")) {
                readTextElement(reader, h.street);
            } else if (name == QLatin1String("Section")) {
                readTextElement(reader, h.sectionName);
            } else if (name == QLatin1String("Start")) {
                readTextElement(reader, h.startNode);
            } else if (name == QLatin1String("VideoRef")) {
                readTextElement(reader, h.videoReference);
            } else if (name == QLatin1String("Length")) {
                bool ok = false;
                // A Length that does not parse is reported through noteReadProblem with the
                // element's name; the other fields have no such check.
                readDoubleElement(reader, h.inspectionLength, &ok);
                if (!ok)
                    noteReadProblem(QStringLiteral("Length"));
            } else if (name == QLatin1String("Date")) {
                readDateElement(reader, h.date, QStringLiteral("yyyy-MM-dd"));
            } else {
                reader.skipCurrentElement();
            }
        }
        return;
    }
}

void TestInvestigation::readObservations(QXmlStreamReader &reader)
{
    QVector<ObservationRecord> read;
    ObservationRecord o;
    while (reader.readNextStartElement()) {
        // Like readMainData, this steps into Test and skips whatever is not Obs, so it works on a
        // reader still at the document's start.
        if (reader.name() == QLatin1String("Test"))
            continue;
        if (reader.name() != QLatin1String("Obs")) {
            reader.skipCurrentElement();
            continue;
        }
        // The one record is reused, so it is cleared for each Obs; otherwise a field missing from
        // one Obs would keep the previous one's value.
        o.clear();
        while (reader.readNextStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("Distance"))
                readDoubleElement(reader, o.distance);
            else if (name == QLatin1String("Code"))
                readTextElement(reader, o.code);
            else if (name == QLatin1String("Time"))
                readTimeElement(reader, o.videoTime, QStringLiteral("hhmmss"));
            else if (name == QLatin1String("Photo"))
                readTextElement(reader, o.photoFile);
            else if (name == QLatin1String("ClockFrom"))
                readIntElement(reader, o.clockFrom);
            else
                reader.skipCurrentElement();
        }
        // Every Obs is kept in document order, even one with no known children.
        read.append(o);
    }
    takeReadObservations(read);
}
