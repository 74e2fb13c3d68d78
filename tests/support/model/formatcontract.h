#pragma once

#include "model/investigation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The promises every exchange format keeps, written once and checked for each format:
// - a file this program wrote loads, saves byte for byte as it was, and loads again with the
//   same header and observations;
// - a broken file is reported, naming the file, and is never saved over;
// - what can be read of a partly broken file is kept;
// - a name from a file never leads out of the inspection's folder;
// - a number beyond its range is reported and not taken;
// - a text with characters the file cannot carry is saved without them and loads again.
namespace FormatContract {

// A file of one format and what loading it gives.
struct Sample
{
    QString name;
    QByteArray content;  // null: there is no file at all
    QStringList messages; // parts of the one report the load gives
    Investigation::LoadResult result = Investigation::LoadResult::Partial;
    QStringList header;  // entries of HeaderHelpers::headerFields the load gives
    std::optional<QStringList> codes; // the codes of the observations read, in order
    QVector<QStringList> observations; // for the first observations, entries of recordFields
    // Why the format does not keep this promise yet; the check is then expected to fail, and
    // passes only once the format is mended and this is cleared.
    QString knownFault;
};

struct Format
{
    QString name;
    int normKind = 0;
    QString fileName; // the inspection file's name in its folder
    // A file this program wrote, and its side file; loaded and saved again, both come back
    // byte for byte.
    QString fixture;
    QString sideFixture;
    // Header fields the file does not hold, which a load sets to the time of loading.
    QStringList notStored;
    // Header texts it holds on one line only (fixed columns, the side file's line): a line break
    // in them comes back as a blank.
    QVector<QString InspectionHeader::*> oneLineTexts;
    // What a save writes anew each time (the date of writing), blanked so that files compare.
    std::function<QByteArray(QByteArray)> maskWritingDate = [](QByteArray bytes) { return bytes; };
    // Files that are refused: nothing or part of them is read, and they are not saved over.
    QVector<Sample> broken;
    // A file with some values that cannot be read, and what is read of it.
    Sample partial;
    // Files naming photos outside the folder; empty where the format holds no names.
    QVector<Sample> escapingNames;
    // Files with numbers beyond their range.
    QVector<Sample> outOfRange;
    // Further checks on an inspection whose file was refused, after its save was refused.
    std::function<void(Investigation &, const QString &folder)> afterRefusedSave;
};

// The formats with files of their own, and free text, which keeps nothing on disk.
QVector<Format> formats();
Format format(const QString &name);

// The checks, each in a fresh folder of its own; they report through QTest, so a caller
// checks QTest::currentTestFailed() after each.
void checkResavesUnchanged(const Format &format);
// Every header field saved with a value of its own loads back with that value or none, never
// with the value of another field.
void checkFieldsKeepTheirPlace(const Format &format);
void checkRefused(const Format &format, const Sample &sample);
void checkWhatCanBeReadIsKept(const Format &format);
// Header texts and a remark holding control characters (a manual line break pasted from an
// office program, an escape), U+FFFE, U+FFFF and a lone surrogate are saved, and the file loads
// again with each of those characters left out or replaced by a blank, the rest as written.
void checkTextsWithoutUncarriedCharacters(const Format &format);
// Header texts holding line breaks, as other programs' files hold them, are saved; they load
// again as written, or with blanks for the breaks where the format holds them on one line only,
// and what loads saves again and comes back the same.
void checkLineBreaksInTexts(const Format &format);
// An XML file this program wrote, with umlauts in its header and in an observation, loads as it
// was when another program has written it in another encoding the XML reader knows: the encoding
// given by name ("UTF-16LE", "UTF-16BE", "UTF-8"), with a byte-order mark or without one, and
// declared in the file.
void checkReadInEncoding(const Format &format, const QByteArray &encoding, bool byteOrderMark);
// A file of count observations (one of the fixture's repeated along the pipe) is saved, and loads
// again with every one of them as saved. With padding, a comment of some megabytes stands behind
// them: what a load sets aside for the observations it has yet to read stays within twice the
// file's size.
void checkManyObservationsComeBack(const Format &format, int count, bool padding);
// Free text keeps nothing on disk: saving writes no file and leaves a file of its name alone.
void checkFreeTextWritesNothing();
// A load of the file content gives (whole, broken or cut short) notes the file as a stamp taken
// of it then notes it: its checksum holds every byte, those after a break too, so that the file
// is not taken for changed on disk while it is not, nor for unchanged once it is.
void checkLoadStampsContent(const Format &format, const QByteArray &content);

} // namespace FormatContract
