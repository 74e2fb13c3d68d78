#pragma once

#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/freetext.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"
#include "model/standards.h"

#include <memory>

// A fresh inspection of the standard (a NormKind) with its shipped catalogue; EN 13508-2 in
// German, free text for a kind without a standard of its own. Header-only, so that tests of the
// libraries above the model can use it without linking the model's test support.
inline std::unique_ptr<Investigation> makeInspection(int normKind)
{
    switch (normKind) {
    case NormEN135082:
        return std::make_unique<EN135082>(QStringLiteral("de"));
    case NormDWAM1492:
        return std::make_unique<DWAM1492>();
    case NormIsybau2006:
        return std::make_unique<Isybau2006>();
    case NormDanDas:
        return std::make_unique<DanDas>();
    case NormATV:
    case NormIsybau2001: {
        auto inspection = std::make_unique<Isybau2001>();
        inspection->setNormKind(normKind);
        return inspection;
    }
    default:
        return std::make_unique<Freetext>();
    }
}

// Puts the observations behind the inspection's list in the order given, as a file lists them
// (in any order); the fixtures use it where the list must be exactly as written.
inline void appendObservations(Investigation &inspection, const QVector<ObservationRecord> &more)
{
    inspection.setObservations(inspection.observations() + more);
}

// The inspection of the standard written by this program with a header that names no video, then
// opened again as a project opens it, with the video of that name found beside its file. Null
// when the save or the load fails.
inline std::unique_ptr<Investigation> reopenedWithFoundVideo(int normKind, const QString &folder, const QString &video)
{
    auto written = makeInspection(normKind);
    InspectionHeader h = written->mainData();
    h.sectionName = QStringLiteral("H1");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.date = QDate(2024, 5, 6);
    h.videoReference.clear();
    written->setMainData(h);
    written->setFolder(folder + QLatin1Char('/'));
    written->setFileName(QStringLiteral("H1") + Standards::suffix(NormKind(normKind)));
    written->setVideoFile(folder + QLatin1Char('/') + video);
    if (!written->save())
        return nullptr;
    auto read = makeInspection(normKind);
    if (!read->load(written->filePath()))
        return nullptr;
    read->setVideoFile(written->videoFile());
    return read;
}
