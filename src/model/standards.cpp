/*
 * Keeps one static table of the coding standards and answers each question about a standard from
 * it. Every lookup goes through find, a linear scan by kind; create picks the catalogue language
 * and stamps the kind on the new inspection; offered filters and sorts the table's rows for one
 * list; the suffix functions read the table in its order. The table is built once, on the first
 * call to all, and lives for the rest of the program.
 */
#include "model/standards.h"

#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/freetext.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"

#include <algorithm>

namespace Standards {

namespace {

// For standards with one catalogue language: the language handed in is dropped and the class's
// default constructor is used.
template<class Inspection>
std::unique_ptr<Investigation> makeOne(const QString &)
{
    return std::make_unique<Inspection>();
}

// The only maker that passes the catalogue language on.
std::unique_ptr<Investigation> makeEN(const QString &language)
{
    return std::make_unique<EN135082>(language);
}

} // namespace

const QVector<Standard> &all()
{
    // The lists differ in their order, and in the EN standard's name, which "Untersuchung starten"
    // shows without its "DIN".
    static const QStringList german{QStringLiteral("de")};
    // Order matters: suffixes and isInspectionFile meet ".h" and ".lh" before the shared ".xml".
    // Sorted by row, the wizard lists EN, Isybau2006, Isybau2001, DWA, ATV; the start list lists
    // Isybau2006, DWA, EN, Isybau2001, ATV, DanDas. Free text keeps the default -1 rows and
    // appears in neither list.
    static const QVector<Standard> standards{
        {NormATV, ".h", german, &makeOne<Isybau2001>, {QStringLiteral("0")}, "ATV M-143-2", nullptr, 4, 4, german},
        {NormIsybau2001, ".lh", german, &makeOne<Isybau2001>, {QStringLiteral("0")}, "Isybau2001", nullptr, 2, 3, german},
        {NormEN135082, ".xml",
         {QStringLiteral("de"), QStringLiteral("da"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"),
          QStringLiteral("fr"), QStringLiteral("hr"), QStringLiteral("nb"), QStringLiteral("pl"), QStringLiteral("ru")},
         &makeEN, {QStringLiteral("A")}, "DIN EN-13508-2", "EN-13508-2", 0, 2},
        {NormIsybau2006, ".xml", german, &makeOne<Isybau2006>, {QStringLiteral("0"), QStringLiteral("4")}, "Isybau2006",
         nullptr, 1, 0, german},
        {NormDWAM1492, ".xml", german, &makeOne<DWAM1492>, {QStringLiteral("DN")}, "DWA M-149-2", nullptr, 3, 1, german},
        {NormDanDas, ".xml", {QStringLiteral("da")}, &makeOne<DanDas>, {QStringLiteral("A")}, "DanDas", nullptr, -1, 5,
         {QStringLiteral("de"), QStringLiteral("da")}},
        {NormFreetext, "", {}, &makeOne<Freetext>, {}, "Video"},
    };
    return standards;
}

const Standard *find(NormKind kind)
{
    // The pointer returned points into the function-local static vector, so it stays valid after
    // the call.
    for (const Standard &standard : all()) {
        if (standard.kind == kind)
            return &standard;
    }
    return nullptr;
}

std::unique_ptr<Investigation> create(NormKind kind, const QString &language)
{
    const Standard *standard = find(kind);
    if (!standard)
        return nullptr;
    // A file may name a language no catalogue has: the inspection then says so and shows codes.
    const QString catalogue = standard->languages.size() > 1 && !language.isEmpty() ? language : standard->languages.value(0);
    // The caller's language is used only for a standard with several catalogues and only when
    // given. Otherwise the first listed language is used: create(NormDanDas, "de") gets "da", and
    // free text, with no languages, gets an empty string.
    std::unique_ptr<Investigation> inspection = standard->make(catalogue);
    // One class holds two standards (ISYBAU 2001 and ATV M-143-2): the kind tells them apart.
    inspection->setNormKind(kind);
    return inspection;
}

bool isCircularProfile(NormKind kind, const QString &profile)
{
    const Standard *standard = find(kind);
    // False for a kind that is no standard; Isybau2006 has two circular codes, "0" and "4".
    return standard && standard->circularProfiles.contains(profile);
}

QString name(NormKind kind)
{
    const Standard *standard = find(kind);
    // Relies on the table always holding NormFreetext, whose name "Video" stands in for unknown
    // kinds.
    return QLatin1String(standard ? standard->name : find(NormFreetext)->name);
}

QVector<NormKind> offered(Offer offer, const QString &uiLanguage)
{
    QVector<const Standard *> rows;
    for (const Standard &standard : all()) {
        const int row = offer == Offer::Wizard ? standard.wizardRow : standard.startRow;
        if (row < 0)
            continue;
        // With uiLanguage "en", the start list offers only EN, the one standard with no
        // startLanguages; DanDas appears only for "de" or "da".
        if (offer == Offer::Start && !standard.startLanguages.isEmpty() && !standard.startLanguages.contains(uiLanguage))
            continue;
        rows << &standard;
    }
    // Each list's row numbers are distinct in the table, so the sort fully decides the order.
    std::sort(rows.begin(), rows.end(), [offer](const Standard *a, const Standard *b) {
        return offer == Offer::Wizard ? a->wizardRow < b->wizardRow : a->startRow < b->startRow;
    });
    QVector<NormKind> kinds;
    for (const Standard *standard : qAsConst(rows))
        kinds << standard->kind;
    return kinds;
}

QString offeredName(Offer offer, NormKind kind)
{
    const Standard *standard = find(kind);
    // Only EN has a startName: "EN-13508-2" here, "DIN EN-13508-2" everywhere else.
    if (offer == Offer::Start && standard && standard->startName)
        return QLatin1String(standard->startName);
    return name(kind);
}

bool isFixedColumns(NormKind kind)
{
    // Decided by kind here, not read from the table.
    return kind == NormATV || kind == NormIsybau2001;
}

QString suffix(NormKind kind)
{
    const Standard *standard = find(kind);
    return standard ? QLatin1String(standard->suffix) : QString();
}

NormKind kindOfSuffix(const QString &fileName)
{
    NormKind found = -1;
    int told = 0;
    for (const Standard &standard : all()) {
        // The empty suffix of free text is skipped. "a.h" matches only ATV and gives NormATV;
        // "a.xml" matches four standards, so told is 4 and the result is -1.
        if (*standard.suffix && fileName.endsWith(QLatin1String(standard.suffix))) {
            found = standard.kind;
            ++told;
        }
    }
    // A suffix that several standards share tells none of them.
    return told == 1 ? found : -1;
}

bool isInspectionFile(const QString &fileName)
{
    for (const QString &suffix : suffixes()) {
        if (fileName.endsWith(suffix))
            return true;
    }
    return false;
}

QStringList suffixes()
{
    QStringList list;
    for (const Standard &standard : all()) {
        const QString suffix = QLatin1String(standard.suffix);
        // Keeps the first occurrence of each suffix, so the result is ".h", ".lh", ".xml".
        if (!suffix.isEmpty() && !list.contains(suffix))
            list << suffix;
    }
    return list;
}

QStringList filePatterns()
{
    QStringList patterns;
    // Gives "*.h", "*.lh", "*.xml".
    for (const QString &suffix : suffixes())
        patterns << QLatin1Char('*') + suffix;
    return patterns;
}

} // namespace Standards
