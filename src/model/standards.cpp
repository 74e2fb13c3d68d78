#include "model/standards.h"

#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/freetext.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"

namespace Standards {

namespace {

template<class Inspection>
std::unique_ptr<Investigation> makeOne(const QString &)
{
    return std::make_unique<Inspection>();
}

std::unique_ptr<Investigation> makeEN(const QString &language)
{
    return std::make_unique<EN135082>(language);
}

} // namespace

const QVector<Standard> &all()
{
    static const QVector<Standard> standards{
        {NormATV, ".h", {QStringLiteral("de")}, &makeOne<Isybau2001>, {QStringLiteral("0")}},
        {NormIsybau2001, ".lh", {QStringLiteral("de")}, &makeOne<Isybau2001>, {QStringLiteral("0")}},
        {NormEN135082, ".xml",
         {QStringLiteral("de"), QStringLiteral("da"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"),
          QStringLiteral("fr"), QStringLiteral("hr"), QStringLiteral("nb"), QStringLiteral("pl"), QStringLiteral("ru")},
         &makeEN, {QStringLiteral("A")}},
        {NormIsybau2006, ".xml", {QStringLiteral("de")}, &makeOne<Isybau2006>, {QStringLiteral("0"), QStringLiteral("4")}},
        {NormDWAM1492, ".xml", {QStringLiteral("de")}, &makeOne<DWAM1492>, {QStringLiteral("DN")}},
        {NormDanDas, ".xml", {QStringLiteral("da")}, &makeOne<DanDas>, {QStringLiteral("A")}},
        {NormFreetext, "", {}, &makeOne<Freetext>},
    };
    return standards;
}

const Standard *find(NormKind kind)
{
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
    std::unique_ptr<Investigation> inspection = standard->make(catalogue);
    // One class holds two standards (ISYBAU 2001 and ATV M-143-2): the kind tells them apart.
    inspection->setNormKind(kind);
    return inspection;
}

bool isCircularProfile(NormKind kind, const QString &profile)
{
    const Standard *standard = find(kind);
    return standard && standard->circularProfiles.contains(profile);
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
        if (!suffix.isEmpty() && !list.contains(suffix))
            list << suffix;
    }
    return list;
}

QStringList filePatterns()
{
    QStringList patterns;
    for (const QString &suffix : suffixes())
        patterns << QLatin1Char('*') + suffix;
    return patterns;
}

} // namespace Standards
