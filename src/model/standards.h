#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class Investigation;

// The coding standards an inspection can follow, in one table: for each its kind, the class
// that holds its inspections, the suffix of its file, the languages of its catalogue, its names
// and where the lists of new inspections offer it. Every place that makes an inspection of a
// standard, tells a standard by a file's name, names a standard or offers one asks here.
namespace Standards {

// The lists a new inspection's standard is chosen from: the wizard's, and the one "Untersuchung
// starten" offers for an inspection that is only a video.
enum class Offer { Wizard, Start };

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
    // The name the wizard and a project's list of inspections show.
    const char *name = "";
    // The name "Untersuchung starten" offers, where it is another.
    const char *startName = nullptr;
    // The standard's row in the wizard's list and in the list of "Untersuchung starten"; -1
    // where that list does not offer it.
    int wizardRow = -1;
    int startRow = -1;
    // The user-interface languages in which "Untersuchung starten" offers it; none: all.
    QStringList startLanguages = {};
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
// The name a list of inspections shows for the kind; an inspection of a kind that is no standard
// is a video, named as free text is.
QString name(NormKind kind);
// The standards the list offers, in its order; uiLanguage: the user interface's language code,
// by which "Untersuchung starten" chooses.
QVector<NormKind> offered(Offer offer, const QString &uiLanguage = QString());
// The name the list shows for the kind.
QString offeredName(Offer offer, NormKind kind);
// Whether the kind's inspections are kept in a fixed-column text file (ISYBAU 2001, ATV M-143-2).
bool isFixedColumns(NormKind kind);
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
