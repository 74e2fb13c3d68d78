/*
 * Fills an EN 13508-2 inspection with a street-section header and count generated observations,
 * drawn from a fixed seed so that the same count always gives the same inspection.
 */
#pragma once

#include "model/en135082.h"

#include <QRandomGenerator>

// An EN 13508-2 inspection of count observations 0.1 m apart, of random codes, characterisations,
// clock positions and remarks (always the same for a count), under a header of a street section.
inline void generateEnInspection(EN135082 &inspection, int count)
{
    // Each bounded() call advances this generator, so adding or reordering a draw below changes
    // every later observation.
    QRandomGenerator random(20250611);
    InspectionHeader h;
    h.clear();
    h.sectionName = QStringLiteral("H4711");
    h.startNode = QStringLiteral("S100");
    h.endNode = QStringLiteral("S101");
    h.street = QStringLiteral("Lange Straße");
    h.town = QStringLiteral("Musterhausen");
    h.client = QStringLiteral("Stadtentwässerung");
    h.height = 300;
    h.width = 300;
    // The length reaches the last observation's place: count 1000 gives 100 m, the last
    // observation lying at 99.9 m.
    h.inspectionLength = count * 0.1;
    inspection.setMainData(h);

    const QStringList codes = inspection.codes();
    QVector<ObservationRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        ObservationRecord o;
        o.code = codes.at(int(random.bounded(codes.size())));
        int index = -1;
        if (inspection.findSubtype(o.code, index)) {
            const QStringList first = inspection.character1Tokens(o.code, index);
            // A code without a subtype, or without first tokens, keeps an empty character1.
            if (!first.isEmpty())
                o.character1 = first.at(int(random.bounded(first.size())));
        }
        o.distance = i * 0.1;
        // One second of video per observation: i = 90 gives 00:01:30.
        o.videoTime = QTime(0, 0).addSecs(i);
        // About one observation in three gets a clock position from 1 to 12.
        if (random.bounded(3) == 0)
            o.clockFrom = 1 + int(random.bounded(12));
        if (random.bounded(5) == 0)
            o.remark = QStringLiteral("Bemerkung Nr. %1 zur Feststellung").arg(i);
        list << o;
    }
    inspection.setObservations(list);
}
