/*
 * Turns an inspection into what the reports print: observation rows, print jobs for the inspection
 * pages and the photo pages, and one table-of-contents entry. Rows and photo captions both follow
 * distanceOrder(), not the order the observations are stored in. Photo pages start from the jpg
 * files found in the folder, and each observation gets a file only when the file name matches
 * exactly. printJobs() puts the inspection jobs first and the photo jobs after them.
 */
#include "model/investigation.h"

#include "model/modellog.h"

#include "foundation/readguard.h"

#include <QFileInfo>
#include <QImage>
#include <QtDebug>

#include <algorithm>

// What an inspection gives the reports: its observation rows, its print jobs and its row of the
// table of contents. These only read the header, the observations and the standard's virtual
// texts.

QVector<ObservationRow> Investigation::observationRows(RowTexts texts) const
{
    QVector<ObservationRow> rows;
    rows.reserve(m_observations.size());
    // Rows come in distance order, and row.index keeps the record's position in m_observations so
    // a row can lead back to its record.
    for (const int i : distanceOrder()) {
        const ObservationRecord &o = m_observations.at(i);
        ObservationRow row;
        row.index = i;
        row.distance = o.distance;
        row.videoTime = o.videoTime;
        // Code and characters are joined with no separator: code "BAB" with characters "B" and "A"
        // gives "BABBA".
        row.label = o.code + o.character1 + o.character2;
        // Only RowTexts::Described builds the text; otherwise row.text stays empty.
        if (texts == RowTexts::Described)
            row.text = observationText(i, false);
        row.side = sideFlag(o.clockFrom, o.clockTo);
        row.category = codeGroup(o.code);
        row.damageClass = o.damageClass;
        rows.append(std::move(row));
    }
    return rows;
}

QList<PipeMarker> Investigation::pipeMarkers() const
{
    // No markers here, so job.points stays empty.
    return {};
}

// --- print jobs

QVector<PrintJob> Investigation::inspectionJobs()
{
    return inspectionPrintJob();
}

QVector<PrintJob> Investigation::photoJobs()
{
    return photoPrintJob();
}

QVector<PrintJob> Investigation::printJobs()
{
    return inspectionPrintJob() + photoPrintJob();
}

QVector<PrintJob> Investigation::makeInspectionJobs(int reverseDirection)
{
    PrintJob job;
    job.type = QStringLiteral("inspectionPages");
    job.shortHeader = mainDataList();
    job.normHeader = mainDataListFull();
    job.section = reverseDirection;
    job.flowColorKind = systemText();
    job.startNode = m_header.startNode;
    job.endNode = m_header.endNode;
    job.sectionName = m_header.sectionName;
    job.length = inspectedLength();
    job.rows = observationRows();
    job.points = pipeMarkers();
    return {job};
}

QVector<PrintJob> Investigation::makePhotoJobs(int reverseDirection)
{
    PrintJob job;
    job.type = QStringLiteral("fotoPages");
    job.shortHeader = mainDataList();
    job.normHeader = mainDataListFull();
    job.section = reverseDirection;
    job.startNode = m_header.startNode;
    job.endNode = m_header.endNode;
    job.sectionName = m_header.sectionName;
    job.length = inspectedLength();
    // folderPhotos() lists files unsorted; photoList() puts them in observation order.
    const QStringList paths = folderPhotos();
    photoList(paths, job.photos, job.photoTexts);
    qCDebug(lcModel) << "photo job" << paths << job.photoTexts << job.photos.size();
    return {job};
}

TocEntry Investigation::makeSummaryRow(int kind, const QString &materialText, const QString &sewerText)
{
    TocEntry entry;
    entry.sectionName = m_header.sectionName;
    entry.street = m_header.street;
    entry.date = m_header.date.toString(QStringLiteral("dd.MM.yyyy"));
    entry.startNode = m_header.startNode;
    entry.endNode = m_header.endNode;
    entry.material = materialText;
    // No decimals: a height of 299.6 prints as "300mm".
    entry.height = QStringLiteral("%1mm").arg(m_header.height, 0, 'f', 0);
    entry.width = QStringLiteral("%1mm").arg(m_header.width, 0, 'f', 0);
    entry.videoReference = m_header.videoReference;
    const double length = inspectedLength();
    // Two decimals: a length of 12.5 prints as "12.50".
    entry.lengthText = QStringLiteral("%1").arg(length, 0, 'f', 2);
    entry.length = length;
    entry.sewerText = sewerText;
    // Red marks an inspection with structural damage; every other inspection is black.
    entry.color = hasStructuralDamage() ? QColor(200, 0, 0, 255) : QColor(0, 0, 0, 255);
    entry.kind = kind;
    return entry;
}

void Investigation::photoList(const QStringList &paths, QVector<QImage> &images, QStringList &texts) const
{
    // Each matched path is removed, so a file serves only one observation; a second observation
    // naming the same photo gets no image and no texts.
    QStringList remaining = paths;
    for (const int i : distanceOrder()) {
        const ObservationRecord &o = m_observations.at(i);
        if (o.photoFile.isEmpty())
            continue;
        const auto found = std::find_if(remaining.begin(), remaining.end(), [&](const QString &path) {
            return QFileInfo(path).fileName() == o.photoFile;
        });
        if (found == remaining.end())
            continue;
        images.append(ReadGuard::readImage(*found));
        remaining.erase(found);
        QString description = observationText(i, false);
        description.remove(descriptionPhotoNote());
        // Three texts are added per image, in this order: time, distance, description. The texts
        // list therefore stays three times as long as images.
        texts << o.videoTime.toString(QStringLiteral("hh:mm:ss"))
              << QStringLiteral("%1m").arg(o.distance, 0, 'f', 2) << description;
    }
}
