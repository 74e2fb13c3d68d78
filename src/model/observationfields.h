#pragma once

#include "model/records.h"

#include <QString>

#include <cstddef>

class ExchangeValueReader;
class QStringRef;
class QXmlStreamReader;
class QXmlStreamWriter;

// The observation fields of an XML exchange format as one table: the element, the field of the
// record it holds, and how its value is written and read. The reader and the writer of a format
// walk the same rows (as they do the header's, see HeaderFields), and a save into a file another
// program wrote compares each row's text for the observation as read and as it is now, so that it
// writes only the values that changed. The rows stand in file order.
namespace ObservationFields {

// What writing a row may take beyond the observation.
struct Context
{
    const InspectionHeader *header = nullptr;
    int photoNumber = 0;          // the photos' running number in the file, counted by the writer
    bool defectsFromZero = false; // the file numbers its continuous defects from 0
};

enum class Kind {
    Text,      // written when not blank
    Number,    // a double with the row's decimals
    Integer,   // an int
    Clock,     // an hour of the dial, 0 to 12
    Photo,     // a file name in the inspection's folder
    VideoTime, // "hhmmss", written when valid; read in the forms other programs write too
    Custom     // the row's own functions
};

enum Flag : unsigned {
    NonZero = 1,     // a number written only when its absolute value exceeds 1e-12, an int above 0
    Alternative = 2, // another row holds the same value: this one is read, and changed where a file
                     // has it, but never added to a file
    Derived = 4,     // follows from other values: written with a new observation, never read, and
                     // left as it is in a file that has it
};

struct Field
{
    // The element; a path ("Klassifizierung/Betriebssicherheit/SKBvManu") for one nested in
    // further elements of the observation.
    const char *element;
    Kind kind;
    unsigned flags = 0;
    QString ObservationRecord::*text = nullptr;
    double ObservationRecord::*number = nullptr;
    int ObservationRecord::*integer = nullptr;
    int decimals = 0;
    // Custom rows: the text written (null: not written) and the reading of the element the
    // reader stands on.
    QString (*write)(const ObservationRecord &, const Context &) = nullptr;
    void (*read)(ExchangeValueReader &, ObservationRecord &) = nullptr;
    // When set, the row is written only where it holds.
    bool (*written)(const ObservationRecord &) = nullptr;
    // When set, a changed value is put into the text a file has in the way that text writes it
    // (another form of time, a part of the text that holds something else).
    QString (*merge)(const QString &inFile, const QString &value) = nullptr;
    // The field of a Custom row ("videoTime", "quantity1"), to tell the rows that hold the same
    // value; the other kinds name it by their member.
    const char *holds = nullptr;
};

// Row builders, so that a table reads as a list of elements and fields.
constexpr Field text(const char *element, QString ObservationRecord::*field, unsigned flags = 0)
{
    return {element, Kind::Text, flags, field};
}
constexpr Field number(const char *element, double ObservationRecord::*field, int decimals, unsigned flags = 0)
{
    return {element, Kind::Number, flags, nullptr, field, nullptr, decimals};
}
constexpr Field integer(const char *element, int ObservationRecord::*field, unsigned flags = 0)
{
    return {element, Kind::Integer, flags, nullptr, nullptr, field};
}
constexpr Field clock(const char *element, int ObservationRecord::*field, unsigned flags = 0)
{
    return {element, Kind::Clock, flags, nullptr, nullptr, field};
}
constexpr Field photo(const char *element) { return {element, Kind::Photo, 0, &ObservationRecord::photoFile}; }
constexpr Field videoTime(const char *element, unsigned flags = 0) { return {element, Kind::VideoTime, flags}; }
constexpr Field custom(const char *element, const char *holds, QString (*write)(const ObservationRecord &, const Context &),
                       void (*read)(ExchangeValueReader &, ObservationRecord &), unsigned flags = 0)
{
    return {element, Kind::Custom, flags, nullptr, nullptr, nullptr, 0, write, read, nullptr, nullptr, holds};
}
constexpr Field onlyWhen(Field field, bool (*written)(const ObservationRecord &))
{
    field.written = written;
    return field;
}
constexpr Field merging(Field field, QString (*merge)(const QString &, const QString &))
{
    field.merge = merge;
    return field;
}

// A table: the rows from begin to end.
struct Table
{
    const Field *begin = nullptr;
    const Field *end = nullptr;

    constexpr Table() = default;
    template<std::size_t N>
    constexpr Table(const Field (&rows)[N])
        : begin(rows)
        , end(rows + N)
    {
    }
    int size() const { return int(end - begin); }
};

// The text the row writes for the observation; null when the row writes nothing for it.
QString text(const Field &field, const ObservationRecord &observation, const Context &context);
// Writes the observation as the element named, its rows in order.
void write(QXmlStreamWriter &writer, const QString &element, const ObservationRecord &observation, Table table,
           const Context &context);
// Writes the rows whose element lies below the path under ("Klassifizierung"), their paths
// taken from there; every row for an empty path.
void writeRows(QXmlStreamWriter &writer, const ObservationRecord &observation, Table table, const Context &context,
               const QString &under = QString());
// Reads the observation element the reader stands on, up to its end: each child (and nested
// child) that a row names into the record; every other element is passed over.
void read(QXmlStreamReader &reader, ExchangeValueReader &values, ObservationRecord &observation, Table table);
// Appends an observation read and where its element's start tag ended. Once the first few
// hundred are read, makes room for as many more as the rest of the file holds at their size
// (never more than the file could hold at 64 characters each): a list grown one record at a time
// copies itself over and over in a file of many thousands.
void appendRead(QVector<ObservationRecord> &read, QVector<qint64> &places, ObservationRecord &&observation, qint64 place,
                const QXmlStreamReader &reader);
// Whether the value the two rows hold is one and the same (a row and its alternative).
bool sameField(const Field &a, const Field &b);

// A video time as another program's text had it: the text before a "|" is kept, and the time
// takes the form the text had ("h:mm:ss" with colons, or digits).
QString mergeVideoTime(const QString &inFile, const QString &value);

} // namespace ObservationFields
