#pragma once

#include "model/headerfields.h"
#include "model/observationfields.h"
#include "model/records.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class KeptXml;

// Writes what changed since a load into the XML file the load read (see KeptXml): the values of
// the header and of each observation whose text differs from what was read, the observations
// added, removed and moved. Everything else in the file stays as it was. The formats describe
// where their values stand; the rules are the same for all of them:
// - a value that did not change is not touched, however the file writes it;
// - a changed value replaces the text of every element that holds it (the element keeps its
//   attributes); a value emptied removes them; an element that holds the field only where its
//   own one is missing (a FirstText row) changes only where it held the value read;
// - a value the file did not hold is added in the element its format writes it in, at the place
//   its format puts that element among the ones the file has; not where another element of the
//   file holds the same value (that one gets it);
// - what an element held besides its text (comments, elements) and a changed value replaces is
//   named in lost.
namespace KeptWriting {

// One element of the header, with the elements inside it that hold header values.
struct HeaderPart
{
    const char *element;     // its name inside the element above it
    HeaderFields::Table table;
    std::vector<HeaderPart> parts;
    // The elements that follow the rows and the parts inside it, in order (the observations'
    // element, ...): new elements go before them.
    QStringList following;
    // Every element the format allows inside it, in the order it wants them, where it says so
    // (an XML schema); empty: the rows, the parts and the following ones.
    QStringList order = {};
};

// Writes the header values that changed into element, which holds the part (and its parts in
// its children, which are added where they are missing and now hold a value).
void header(KeptXml &document, int element, const HeaderPart &part, const InspectionHeader &read,
            const InspectionHeader &now, QStringList &lost);

// Puts the value into the element, or removes the element where the value is null; what else it
// held is named in lost.
void setOrRemove(KeptXml &document, int element, const QString &value, QStringList &lost);

// Where the observations stand and how they are written.
struct ObservationPlace
{
    int container = -1;  // the element that holds them; -1: the file has none yet
    int parent = -1;     // where a missing container is added
    QString containerName;
    QStringList order;   // the names of the parent's children, in the order the format writes them
    ObservationFields::Table table;
    // Every element the format allows in an observation, in its order, where it says so; empty:
    // the table's.
    QStringList recordOrder;
    ObservationFields::Context readContext; // as the file was read
    ObservationFields::Context context;     // as it is written now
    // The markup of observation index of the list now, as the format writes a new one.
    std::function<QString(int index)> newElement;
};

// Writes the observations now into the file: read are those the load read, places where their
// elements' start tags end, sources for each observation now the read one it is (-1: new).
// False when an element of a read observation is not found (the file cannot be kept).
bool observations(KeptXml &document, const ObservationPlace &place, const QVector<ObservationRecord> &read,
                  const QVector<qint64> &places, const QVector<ObservationRecord> &now, const QVector<int> &sources,
                  QStringList &lost);

// The values as the file holds them, for the check of a save (see Investigation::heldHeaderValues):
// the texts the rows write, as a reader takes them back (trimmed), each named by its element;
// an observation's one to a line, "element=value", named by its number (index + 1).
using HeldValues = QVector<QPair<QString, QString>>;
void appendHeld(HeldValues &held, HeaderFields::Table table, const InspectionHeader &header);
QPair<QString, QString> held(ObservationFields::Table table, const ObservationRecord &observation, int index,
                             const ObservationFields::Context &context);

// Which observations keep their place in a file: those of the longest run whose sources rise
// (for each observation now, the read one it is, -1 for a new one). The others are moved.
QVector<bool> staying(const QVector<int> &sources);

// The child of parent after which an element named name goes, by the order given: behind the
// last child the order puts before it, and behind the elements the order does not know that
// follow that one and sort before name (the formats name their fields by codes in order); before
// the first child the order puts after it where none comes before. -1 to put it first.
int placeAfter(const KeptXml &document, int parent, const QString &name, const QStringList &order);

} // namespace KeptWriting
