/*
 * Declares the inspection kind without a coding standard as an Investigation that overrides the
 * base's virtual interface, mostly with empty results, so that generic code can treat it like any
 * other inspection.
 */
#pragma once

#include "model/investigation.h"

// An inspection without a coding standard: free-text observations, kept in memory only. Its
// one report is a photo report of every picture in its folder.
class Freetext : public Investigation
{
    Q_OBJECT

public:
    Freetext();

    void buildOverlayPages(int headerSeconds, int observationSeconds) override;
    // Overridden so that no file is read; the base load's reading and checking steps are never
    // taken.
    bool load(const QString &path) override;
    QVector<PrintJob> inspectionJobs() override;
    // The only job-producing override whose result is not empty.
    QVector<PrintJob> photoJobs() override;
    QVector<PrintJob> printJobs() override;
    QStringList photoFiles() const override;
    QVector<ObservationRow> observationRows(RowTexts texts = RowTexts::Described) const override;
    QList<PipeMarker> pipeMarkers() const override;
    TocEntry summaryRow() override;
    bool hasStructuralDamage() const override;
    int codeGroup(const QString &code) const override;
    ModelUtils::TextTable mainDataTable() const override;
    QString addStartNode(const QTime &videoTime) override;
    int systemText() const override;
    QString observationDescription(const ObservationRecord &observation) const override;
    void buildCodeIndex() override;
    QStringList mainDataList() const override;
    QStringList mainDataListFull() const override;
    QVector<PrintJob> inspectionPrintJob() override;
    QVector<PrintJob> photoPrintJob() override;
    // Fills images and texts side by side; the caller's lists are appended to and not cleared.
    void photoList(const QStringList &paths, QVector<QImage> &images, QStringList &texts) const override;
    double inspectedLength() const override;
    int lastPhotoNumber() const override;

protected:
    void loadCatalog() override;
};
