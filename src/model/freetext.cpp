/*
 * Implements an inspection kind that stores nothing and has almost no content: most overrides
 * return empty lists, zeros or default values, and load reads no file at all. Its one real output
 * is photoJobs, which builds a single photo job named after the file without its suffix and fills
 * it through photoList from the folder's photos.
 */
#include "model/freetext.h"

#include "foundation/readguard.h"

#include <QFileInfo>
#include <QImage>

Freetext::Freetext()
{
    createCompleter();
    // With this kind, Investigation::save clears the changed flag and returns without writing a
    // file.
    setNormKind(NormFreetext);
}

void Freetext::buildOverlayPages(int, int) {}

bool Freetext::load(const QString &)
{
    // No file at path is opened and no problem is noted; the inspection is only marked unchanged.
    setChanged(false);
    return true; // nothing is stored
}

QVector<PrintJob> Freetext::inspectionJobs() { return {}; }

QVector<PrintJob> Freetext::photoJobs()
{
    PrintJob job;
    job.type = QStringLiteral("fotoPagesVideo");
    const QString name = fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The text after the last dot is cut, so "pipe.v2.xml" gives "pipe.v2"; a name without a dot
    // stays whole.
    job.sectionName = dot >= 0 ? name.left(dot) : name;
    photoList(folderPhotos(), job.photos, job.photoTexts);
    return {job};
}

QVector<PrintJob> Freetext::printJobs() { return {}; }
QStringList Freetext::photoFiles() const { return {}; }
QVector<ObservationRow> Freetext::observationRows(RowTexts) const { return {}; }
QList<PipeMarker> Freetext::pipeMarkers() const { return {}; }
TocEntry Freetext::summaryRow() { return TocEntry(); }
bool Freetext::hasStructuralDamage() const { return false; }
int Freetext::codeGroup(const QString &) const { return 0; }
ModelUtils::TextTable Freetext::mainDataTable() const { return ModelUtils::TextTable(); }
QString Freetext::addStartNode(const QTime &) { return QString(); }
int Freetext::systemText() const { return 0; }
QString Freetext::observationDescription(const ObservationRecord &) const { return QString(); }
void Freetext::buildCodeIndex() {}
QStringList Freetext::mainDataList() const { return {}; }
QStringList Freetext::mainDataListFull() const { return {}; }
QVector<PrintJob> Freetext::inspectionPrintJob() { return {}; }
QVector<PrintJob> Freetext::photoPrintJob() { return {}; }

void Freetext::photoList(const QStringList &paths, QVector<QImage> &images, QStringList &texts) const
{
    // One text per photo: its file name without folder and suffix.
    for (const QString &path : paths) {
        // Each path appends one image and one text, so both lists grow in step and index i of one
        // matches index i of the other.
        images.append(ReadGuard::readImage(path));
        const QString name = QFileInfo(path).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // Only the last suffix goes: "/photos/a.b.jpg" gives "a.b".
        texts << (dot >= 0 ? name.left(dot) : name);
    }
}

double Freetext::inspectedLength() const { return 0.0; }
int Freetext::lastPhotoNumber() const { return 0; }
void Freetext::loadCatalog() {}
