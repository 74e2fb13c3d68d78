/*
 * Runs the format contract checks over every exchange format, one data row per format, fixture
 * size or sample, and adds a header round trip built from a local table of header fields. For that
 * round trip, offeredFields names what each standard's dialog edits, headerField looks up how to
 * set and read each name as text, and enteredValue picks a text a fresh header would not hold.
 * headerFieldsComeBack sets that text, saves it in a temporary folder, loads the file into a new
 * inspection and compares the text read back. Both runs share one ReporterCapture, so an error
 * from either side fails the row.
 */
#include "support/model/formatcontract.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace FormatContract;

namespace {

using OptionList = std::function<OptionMap(const Investigation &)>;

// A header field as the header dialogs offer it: how to set it from a text and read it back as
// one, and where a coded field takes its codes from (null for free values).
struct HeaderField
{
    const char *name;
    // The round trip compares get's output with the very text given to set, so a getter must
    // reproduce the text its setter accepted, e.g. "2.50" for a number with two decimals.
    std::function<void(InspectionHeader &, const QString &)> set;
    std::function<QString(const InspectionHeader &)> get;
    OptionList options;
    QString InspectionHeader::*member = nullptr; // a text field's member
};

// The member pointer goes into both lambdas and into the member field, so enteredValue can ask
// headerTextLength how long this field's text may be; without options the field counts as free
// text.
HeaderField textField(const char *name, QString InspectionHeader::*field, OptionList options = nullptr)
{
    return {name, [field](InspectionHeader &h, const QString &v) { h.*field = v; },
            [field](const InspectionHeader &h) { return h.*field; }, std::move(options), field};
}

HeaderField numberField(const char *name, double InspectionHeader::*field)
{
    return {name, [field](InspectionHeader &h, const QString &v) { h.*field = v.toDouble(); },
            [field](const InspectionHeader &h) { return QString::number(h.*field, 'f', 2); }, nullptr, nullptr};
}

// The fields of the two header dialogs with a value a user may enter, by name.
QVector<HeaderField> headerFields()
{
    using H = InspectionHeader;
    using I = Investigation;
    // The date, time and number entries carry no member pointer; enteredValue returns a fixed text
    // for each of them before it would ask headerTextLength.
    return {
        textField("client", &H::client),
        textField("company", &H::company),
        textField("inspector", &H::inspector),
        textField("town", &H::town),
        textField("street", &H::street),
        textField("orderNumber", &H::orderNumber),
        textField("sectionName", &H::sectionName),
        textField("startNode", &H::startNode),
        textField("endNode", &H::endNode),
        textField("videoReference", &H::videoReference),
        textField("sewerKindText", &H::sewerKindText),
        textField("materialText", &H::materialText),
        {"date", [](H &h, const QString &v) { h.date = QDate::fromString(v, Qt::ISODate); },
         [](const H &h) { return h.date.toString(Qt::ISODate); }, nullptr, nullptr},
        {"time", [](H &h, const QString &v) { h.time = QTime::fromString(v, Qt::ISODate); },
         [](const H &h) { return h.time.toString(Qt::ISODate); }, nullptr, nullptr},
        numberField("inspectionLength", &H::inspectionLength),
        numberField("pipeUnitLength", &H::pipeUnitLength),
        numberField("height", &H::height),
        // A width of its own only beside a profile that is not circular.
        {"width", [](H &h, const QString &v) { h.width = v.toDouble(); h.height = 300; },
         [](const H &h) { return QString::number(h.width, 'f', 2); }, nullptr, nullptr},
        textField("startNodeType", &H::startNodeType, &I::nodeTypeOptions),
        textField("endNodeType", &H::endNodeType, &I::nodeTypeOptions),
        textField("material", &H::material, &I::materialOptions),
        textField("materialSource", &H::materialSource, &I::materialSourceOptions),
        textField("profile", &H::profile, &I::profileOptions),
        textField("profileSource", &H::profileSource, &I::profileSourceOptions),
        textField("direction", &H::direction, &I::directionOptions),
        textField("cleaning", &H::cleaning, &I::cleaningOptions),
        textField("flowControl", &H::flowControl, &I::flowControlOptions),
        textField("sewerKind", &H::sewerKind, &I::systemOptions),
        textField("pipeType", &H::pipeType, &I::pipeTypeOptions),
        textField("protection", &H::protection, &I::protectionOptions),
        textField("lining", &H::lining, &I::liningOptions),
        textField("liningMaterial", &H::liningMaterial, &I::materialOptions),
        textField("startPosition", &H::startPosition, &I::startPositionOptions),
        textField("installationType", &H::installationType, &I::installationTypeOptions),
        textField("weather", &H::weather, &I::weatherOptions),
        textField("reason", &H::reason, &I::reasonOptions),
        textField("videoMedium", &H::videoMedium, &I::videoMediumOptions),
    };
}

// Every name offeredFields returns appears in this table; an unknown name gives an empty field
// with a null name and empty functions.
HeaderField headerField(const QString &name)
{
    // The whole table is built again on each lookup; the search is linear and the first entry with
    // the name wins.
    for (const HeaderField &f : headerFields()) {
        if (name == QLatin1String(f.name))
            return f;
    }
    return {};
}

// What the header dialog of each standard offers for editing; coded fields without options in
// a standard's catalogue offer nothing to choose and are left out.
QStringList offeredFields(int normKind)
{
    // The fields all five listed standards share; each case below appends its own fields in dialog
    // order.
    const QStringList all{QStringLiteral("client"), QStringLiteral("inspector"), QStringLiteral("town"),
                          QStringLiteral("street"), QStringLiteral("sectionName"), QStringLiteral("startNode"),
                          QStringLiteral("endNode"), QStringLiteral("videoReference"), QStringLiteral("date"),
                          QStringLiteral("height"), QStringLiteral("width"), QStringLiteral("material"),
                          QStringLiteral("profile"), QStringLiteral("sewerKind"), QStringLiteral("direction")};
    // A kind without a case gets an empty list and so adds no rows to headerFieldsComeBack.
    switch (normKind) {
    case NormIsybau2001:
    case NormATV:
        return all + QStringList{QStringLiteral("sewerKindText"), QStringLiteral("materialText")};
    case NormEN135082:
        return all + QStringList{QStringLiteral("orderNumber"), QStringLiteral("time"), QStringLiteral("inspectionLength"),
                                 QStringLiteral("cleaning"), QStringLiteral("flowControl"), QStringLiteral("lining"),
                                 QStringLiteral("startPosition"), QStringLiteral("reason")};
    case NormDWAM1492:
        return all + QStringList{QStringLiteral("company"), QStringLiteral("orderNumber"), QStringLiteral("time"),
                                 QStringLiteral("inspectionLength"), QStringLiteral("pipeUnitLength"),
                                 QStringLiteral("cleaning"), QStringLiteral("flowControl"), QStringLiteral("pipeType"),
                                 QStringLiteral("lining"), QStringLiteral("liningMaterial"), QStringLiteral("startPosition"),
                                 QStringLiteral("reason"), QStringLiteral("videoMedium")};
    case NormIsybau2006:
        return all + QStringList{QStringLiteral("orderNumber"), QStringLiteral("time"), QStringLiteral("inspectionLength"),
                                 QStringLiteral("pipeUnitLength"), QStringLiteral("startNodeType"), QStringLiteral("endNodeType"),
                                 QStringLiteral("materialSource"), QStringLiteral("profileSource"), QStringLiteral("cleaning"),
                                 QStringLiteral("flowControl"), QStringLiteral("pipeType"), QStringLiteral("protection"),
                                 QStringLiteral("lining"), QStringLiteral("startPosition"), QStringLiteral("installationType"),
                                 QStringLiteral("videoMedium")};
    case NormDanDas:
        // The reason takes the place of the section name in DanDas' form.
        return QStringList(all).replaceInStrings(QStringLiteral("sectionName"), QStringLiteral("reason"))
               + QStringList{QStringLiteral("inspectionLength"), QStringLiteral("cleaning"),
                                 QStringLiteral("protection"), QStringLiteral("lining"), QStringLiteral("weather"),
                                 QStringLiteral("videoMedium")};
    default:
        return {};
    }
}

// A value the user could enter, told apart from what a fresh header holds.
QString enteredValue(const HeaderField &field, const Investigation &inspection)
{
    const QString name = QLatin1String(field.name);
    // A coded field takes a code from the standard's own catalogue, so the value is one the dialog
    // could offer and the file can carry.
    if (field.options) {
        const OptionMap options = field.options(inspection);
        // The last code: the first is often what a fresh header or a missing value shows.
        return options.isEmpty() ? QString() : options.lastKey();
    }
    // The fixed values below use the getters' exact formats: an ISO date on a leap day, an ISO
    // time with seconds, numbers with two decimals, so get returns the text unchanged.
    if (name == QLatin1String("date"))
        return QStringLiteral("2024-02-29");
    if (name == QLatin1String("time"))
        return QStringLiteral("17:45:00");
    if (name == QLatin1String("inspectionLength"))
        return QStringLiteral("20.00");
    if (name == QLatin1String("pipeUnitLength"))
        return QStringLiteral("2.50");
    if (name == QLatin1String("height") || name == QLatin1String("width"))
        return QStringLiteral("250.00");
    if (name == QLatin1String("orderNumber"))
        return QStringLiteral("4711");
    // As long as the header editors let one type, where they stop early.
    const QString text = QStringLiteral("Gö-%1").arg(name.left(8));
    // With a limit, leftJustified pads with 'x' to exactly that length or cuts the text to it,
    // e.g. a limit of 5 turns "Gö-street" into "Gö-st"; zero or less means no limit and the text
    // stays.
    const int length = inspection.headerTextLength(field.member);
    return length > 0 ? text.leftJustified(length, QLatin1Char('x'), true) : text;
}

} // namespace

// The promises every exchange format keeps, a row per format and file.
class TestFormatContract : public QObject
{
    Q_OBJECT

private slots:
    // Turns off the debug output of the model's logging categories so loads of thousands of
    // observations do not flood the test log.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false"));
    }

    // One row per format, named after it; several other tests reuse these rows by calling this
    // function.
    void resavesUnchanged_data()
    {
        QTest::addColumn<QString>("format");
        for (const Format &f : formats())
            QTest::newRow(qPrintable(f.name)) << f.name;
    }
    void resavesUnchanged()
    {
        QFETCH(QString, format);
        checkResavesUnchanged(FormatContract::format(format));
    }

    // Same rows as resavesUnchanged, one per format.
    void fieldsKeepTheirPlace_data()
    {
        resavesUnchanged_data();
    }
    void fieldsKeepTheirPlace()
    {
        QFETCH(QString, format);
        checkFieldsKeepTheirPlace(FormatContract::format(format));
    }

    // Around the point where a load sets room aside for the rest of the file, and far beyond it.
    void manyObservationsComeBack_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("padding");
        for (const Format &f : formats()) {
            // Formats without a fixture file have nothing to multiply and get no rows.
            if (f.fixture.isEmpty())
                continue;
            // 255 to 257 straddle the point where the load sets room aside; 3000 goes far past it.
            for (const int count : {255, 256, 257, 3000})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(f.name).arg(count))) << f.name << count << false;
            // The padding flag adds a long comment to 300 observations, so the room set aside runs
            // out on text rather than on count.
            QTest::newRow(qPrintable(f.name + QStringLiteral(", 300 and a long comment"))) << f.name << 300 << true;
        }
    }
    void manyObservationsComeBack()
    {
        QFETCH(QString, format);
        QFETCH(int, count);
        QFETCH(bool, padding);
        checkManyObservationsComeBack(FormatContract::format(format), count, padding);
    }

    void brokenFilesAreReportedAndKept_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("index");
        for (const Format &f : formats()) {
            for (int i = 0; i < f.broken.size(); ++i)
                QTest::newRow(qPrintable(f.name + QStringLiteral(": ") + f.broken.at(i).name)) << f.name << i;
        }
    }
    void brokenFilesAreReportedAndKept()
    {
        QFETCH(QString, format);
        QFETCH(int, index);
        const Format f = FormatContract::format(format);
        checkRefused(f, f.broken.at(index));
    }

    void whatCanBeReadIsKept_data()
    {
        QTest::addColumn<QString>("format");
        for (const Format &f : formats()) {
            // Only formats with a partial sample get a row; a null content means none is defined.
            if (!f.partial.content.isNull())
                QTest::newRow(qPrintable(f.name)) << f.name;
        }
    }
    void whatCanBeReadIsKept()
    {
        QFETCH(QString, format);
        checkWhatCanBeReadIsKept(FormatContract::format(format));
    }

    // Each escaping name of a format is one row, run through the same refusal check as broken
    // files.
    void namesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("index");
        for (const Format &f : formats()) {
            for (int i = 0; i < f.escapingNames.size(); ++i)
                QTest::newRow(qPrintable(f.name + QStringLiteral(": ") + f.escapingNames.at(i).name)) << f.name << i;
        }
    }
    void namesStayInsideTheFolder()
    {
        QFETCH(QString, format);
        QFETCH(int, index);
        const Format f = FormatContract::format(format);
        checkRefused(f, f.escapingNames.at(index));
    }

    // Each out-of-range sample of a format is one row, also run through checkRefused.
    void numbersOutOfRangeAreReported_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("index");
        for (const Format &f : formats()) {
            for (int i = 0; i < f.outOfRange.size(); ++i)
                QTest::newRow(qPrintable(f.name + QStringLiteral(": ") + f.outOfRange.at(i).name)) << f.name << i;
        }
    }
    void numbersOutOfRangeAreReported()
    {
        QFETCH(QString, format);
        QFETCH(int, index);
        const Format f = FormatContract::format(format);
        checkRefused(f, f.outOfRange.at(index));
    }

    void textsLoseWhatTheFileCannotCarry_data()
    {
        resavesUnchanged_data();
    }
    void textsLoseWhatTheFileCannotCarry()
    {
        QFETCH(QString, format);
        checkTextsWithoutUncarriedCharacters(FormatContract::format(format));
    }

    void lineBreaksInTexts_data()
    {
        resavesUnchanged_data();
    }
    void lineBreaksInTexts()
    {
        QFETCH(QString, format);
        checkLineBreaksInTexts(FormatContract::format(format));
    }

    // Other programs write the XML formats in any encoding the XML reader knows.
    void xmlReadInOtherEncodings_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("byteOrderMark");
        for (const Format &f : formats()) {
            // Only formats whose file name ends in .xml are read in other encodings; each gets
            // four rows: UTF-16 in both byte orders with a mark, UTF-8 with and without one.
            if (!f.fileName.endsWith(QLatin1String(".xml")))
                continue;
            QTest::addRow("%s: UTF-16LE, marked", qPrintable(f.name)) << f.name << QByteArray("UTF-16LE") << true;
            QTest::addRow("%s: UTF-16BE, marked", qPrintable(f.name)) << f.name << QByteArray("UTF-16BE") << true;
            QTest::addRow("%s: UTF-8, marked", qPrintable(f.name)) << f.name << QByteArray("UTF-8") << true;
            QTest::addRow("%s: UTF-8", qPrintable(f.name)) << f.name << QByteArray("UTF-8") << false;
        }
    }
    void xmlReadInOtherEncodings()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, encoding);
        QFETCH(bool, byteOrderMark);
        checkReadInEncoding(FormatContract::format(format), encoding, byteOrderMark);
    }

    // Every value a header dialog takes is stored, in the file where it has a field, else in the
    // side file, and comes back when the inspection is opened again.
    void headerFieldsComeBack_data()
    {
        QTest::addColumn<int>("normKind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The inspection made here is only asked for option catalogues and text limits; the test
        // itself makes new ones.
        for (int kind : {NormEN135082, NormDWAM1492, NormIsybau2006, NormDanDas, NormIsybau2001, NormATV}) {
            const std::unique_ptr<Investigation> inspection = makeInspection(kind);
            for (const QString &name : offeredFields(kind)) {
                const QString value = enteredValue(headerField(name), *inspection);
                // A coded field whose catalogue is empty yields an empty value and no row.
                if (!value.isEmpty())
                    QTest::addRow("%s: %s", HeaderHelpers::standardName(NormKind(kind)), qPrintable(name)) << kind << name << value;
            }
        }
    }
    void headerFieldsComeBack()
    {
        QFETCH(int, normKind);
        QFETCH(QString, field);
        QFETCH(QString, value);
        // The field is looked up by name again, since the data rows carry only strings.
        const HeaderField f = headerField(field);
        QTemporaryDir dir;
        ReporterCapture capture;
        std::unique_ptr<Investigation> out = makeInspection(normKind);
        InspectionHeader h = out->mainData();
        // A profile of two sizes, so that the width is a value of its own.
        if (field != QLatin1String("profile")) {
            // The loop keeps overwriting, so the profile left is the last code in key order that
            // is not A, 0, 4 or a DN code.
            for (const QString &code : out->profileOptions().keys()) {
                if (code != QLatin1String("A") && code != QLatin1String("0") && code != QLatin1String("4")
                    && !code.startsWith(QLatin1String("DN")))
                    h.profile = code;
            }
        }
        // The material of a lining is asked for beside a lining only.
        if (field == QLatin1String("liningMaterial") && !out->liningOptions().isEmpty())
            h.lining = out->liningOptions().lastKey();
        // The tested value is written after the profile and lining, so those preparations never
        // replace it; for width this also sets height to 300.
        f.set(h, value);
        out->setMainData(h);
        out->setFolder(dir.path());
        // ISYBAU 2001 and ATV use their own suffixes; every other listed standard writes .xml.
        const QString name = QStringLiteral("H1") + (normKind == NormIsybau2001 ? QStringLiteral(".lh")
                                                     : normKind == NormATV      ? QStringLiteral(".h")
                                                                                : QStringLiteral(".xml"));
        out->setFileName(name);
        // Checked before saving, so a mismatch after loading points to writing or reading the
        // file, not to setMainData.
        QCOMPARE(f.get(out->mainData()), value);
        QVERIFY(out->save());

        // A new inspection, so nothing held in memory by the saving one can supply the value.
        std::unique_ptr<Investigation> in = makeInspection(normKind);
        QVERIFY(in->load(dir.filePath(name)));
        QCOMPARE(f.get(in->mainData()), value);
        QCOMPARE(capture.errors(), QStringList());
    }

    void loadStampsContent_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("content");
        for (const Format &f : formats()) {
            if (f.fixture.isEmpty())
                continue;
            // Each format with a fixture gets three kinds of row: the whole file, its first half,
            // and each broken sample that has content.
            const QByteArray whole = TestFiles::readAll(f.fixture);
            QTest::newRow(qPrintable(f.name + QStringLiteral(": whole"))) << f.name << whole;
            QTest::newRow(qPrintable(f.name + QStringLiteral(": cut short"))) << f.name << whole.left(whole.size() / 2);
            for (const Sample &broken : f.broken) {
                if (!broken.content.isEmpty())
                    QTest::newRow(qPrintable(f.name + QStringLiteral(": ") + broken.name)) << f.name << broken.content;
            }
        }
    }
    void loadStampsContent()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, content);
        checkLoadStampsContent(FormatContract::format(format), content);
    }

    void freeTextWritesNothing()
    {
        // Takes no rows: the check runs once, not per format.
        checkFreeTextWritesNothing();
    }
};

QTEST_MAIN(TestFormatContract)
#include "tst_formatcontract.moc"
