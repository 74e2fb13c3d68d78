#include "fuzzsupport.h"

#include "model/en135082.h"
#include "model/isybau2001.h"
#include "project/project.h"

#include <QDir>
#include <QFile>

namespace {

// An inspection as the program saves it, written once into a folder of its own; its bytes.
QByteArray savedInspection(Investigation &inspection, const QString &fileName)
{
    const QString folder = Fuzz::folder() + QStringLiteral("made/");
    QDir().mkpath(folder);
    inspection.setFolder(folder);
    inspection.setFileName(fileName);
    InspectionHeader header;
    header.clear();
    header.sectionName = QStringLiteral("H1");
    header.startNode = QStringLiteral("S1");
    inspection.setMainData(header);
    Fuzz::check(inspection.save(), "the project fuzzer's inspection is saved");
    QFile file(folder + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The first byte chooses the file: a project's "project.xml", or (one input in eight) the ".project"
// order list of an older project folder, which holds two inspections to put in order: K1 an
// ISYBAU 2001 file, K2 an EN 13508-2 file. A folder of videos alone is converted too, but probing
// a video took most of a run, so only one older folder in 128 holds one in place of K1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Fuzz::init();
    static const QByteArray atv = [] {
        Isybau2001 inspection;
        return savedInspection(inspection, QStringLiteral("K1.h"));
    }();
    static const QByteArray en = [] {
        EN135082 inspection(QStringLiteral("de"));
        return savedInspection(inspection, QStringLiteral("K2.xml"));
    }();
    QDir(Fuzz::folder() + QStringLiteral("P")).removeRecursively();
    const QString project = Fuzz::folder() + QStringLiteral("P/");
    const bool olderFolder = (data[0] & 7) == 0;
    if (!olderFolder) {
        QDir().mkpath(project);
        Fuzz::writeInput(data + 1, size - 1, QStringLiteral("P/project.xml"));
    } else {
        QDir().mkpath(project + QStringLiteral("K1"));
        QDir().mkpath(project + QStringLiteral("K2"));
        if (Fuzz::oneIn(128, data, size))
            Fuzz::writeInput(QByteArray("video"), QStringLiteral("P/K1/K1.mpg"));
        else
            Fuzz::writeInput(atv, QStringLiteral("P/K1/K1.h"));
        Fuzz::writeInput(en, QStringLiteral("P/K2/K2.xml"));
        Fuzz::writeInput(data + 1, size - 1, QStringLiteral("P/.project"));
    }
    Project read(project + QStringLiteral("project.xml"));
    read.inspectionNames();
    read.skippedInspections();
    if (olderFolder)
        Fuzz::check(read.inspectionCount() == 2, "an older folder opens the inspections it holds");
    return 0;
}
