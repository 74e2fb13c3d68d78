#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class Investigation;

// The coding standards an inspection can follow, in one table: for each its kind, the class
// that holds its inspections, the suffix of its file and the languages of its catalogue. Every
// place that makes an inspection of a standard or tells a standard by a file's name asks here.
namespace Standards {

struct Standard
{
    NormKind kind;
    // The inspection file's suffix with its dot; empty for free text, which keeps no file.
    const char *suffix;
    // The catalogue's languages, the first the one taken when none is asked for; the catalogue
    // of a standard with one language is in it whatever the program's language.
    QStringList languages;
    // A new inspection of the standard in the catalogue language given (one of languages).
    std::unique_ptr<Investigation> (*make)(const QString &language);
    // The codes of the profiles given by one diameter: their width is their height.
    QStringList circularProfiles = {};
};

// Every standard, the ones whose suffix alone tells them first.
const QVector<Standard> &all();
// The standard of the kind; null for a kind that is none.
const Standard *find(NormKind kind);
// A new, empty inspection of the kind, with its kind set; language: of the catalogue, where the
// standard has several (EN 13508-2), else ignored. Null for a kind that is none.
std::unique_ptr<Investigation> create(NormKind kind, const QString &language = QString());
// Whether the profile code of the kind is a circular profile, whose one size is its height and
// its width alike.
bool isCircularProfile(NormKind kind, const QString &profile);
// The suffix of the kind's files (".xml", ".lh", ".h"); empty for free text.
QString suffix(NormKind kind);
// The kind a file's name tells by its suffix alone: ATV M-143-2 for ".h", ISYBAU 2001 for ".lh";
// -1 for an ".xml" file, whose content tells its standard, and for any other file.
NormKind kindOfSuffix(const QString &fileName);
// Whether the file's name has the suffix of an inspection file.
bool isInspectionFile(const QString &fileName);
// The suffixes of inspection files, each once, those that tell their standard first (the order
// in which a folder's files are looked for).
QStringList suffixes();
// The suffixes as name patterns ("*.h", ...), in the same order.
QStringList filePatterns();

} // namespace Standards
