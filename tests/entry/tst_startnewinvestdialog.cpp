/*
 * Drives the new-inspection wizard StartNewInvestDialog through its widgets, found by object name.
 * Page 0 covers the standard, name, system and diameter; page 1 covers the meter, bends, branches
 * and width changes. Each test checks what a step leaves in the project list, in the inspection's
 * observations, and in the 3D course's entries and pieces. init builds a fresh temporary root
 * holding a folder proj, a viewer with a point, and a ConnectedInspection starting at that point;
 * wizard() builds the dialog only on first use, so a test can change the language or the folder
 * first. The describe overloads turn actual and expected data into one string each, so a failed
 * comparison prints both sides readably. Message boxes and header dialogs are answered by a
 * ModalAnswerer that is set up before the click that opens them.
 */
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "entry/startnewinvestdialog.h"
#include "view3d/connectedinspection.h"
#include "view3d/inspectionsource.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/object3d.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"
#include "model/standards.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The rows of the standard list.
enum Row { EN = 0, Isybau2006Row = 1, Isybau2001Row = 2, DWA = 3, ATV = 4 };

// One expected observation, holding only the six fields that describe compares; it lets expected
// lists be written as brace lists.
struct Observed
{
    QString code;
    QString c1;
    QString c2;
    double distance;
    double q1;
    double q2;
};

// Renders each record as code, characterisations, distance and the two quantities, joined by "; ".
// For example, BCE with A and no second characterisation at 12 m gives "BCE A/ 12m q1 0 q2 0".
// Lists match only if the order and all six fields agree; any other field of a record is ignored.
QString describe(const QVector<ObservationRecord> &observations)
{
    QStringList parts;
    for (const ObservationRecord &o : observations)
        parts << QStringLiteral("%1 %2/%3 %4m q1 %5 q2 %6")
                     .arg(o.code, o.character1, o.character2)
                     .arg(o.distance)
                     .arg(o.quantity1)
                     .arg(o.quantity2);
    return parts.join(QStringLiteral("; "));
}

// Copies the expected values into records and uses the same formatter, so the expected and actual
// strings can differ only where the data differ.
QString describe(const QList<Observed> &observations)
{
    QVector<ObservationRecord> records;
    for (const Observed &o : observations) {
        ObservationRecord r;
        r.code = o.code;
        r.character1 = o.c1;
        r.character2 = o.c2;
        r.distance = o.distance;
        r.quantity1 = o.q1;
        r.quantity2 = o.q2;
        records << r;
    }
    return describe(records);
}

// Renders each course entry as type, code, position/angle, timecode and metre. The timecode is
// formatted as hh:mm:ss, so differences below a second do not show.
QString describe(const QList<CIEntry> &entries)
{
    QStringList parts;
    for (const CIEntry &e : entries)
        parts << QStringLiteral("%1 %2 %3/%4 %5 %6m")
                     .arg(e.type)
                     .arg(e.code)
                     .arg(e.position)
                     .arg(e.angle)
                     .arg(e.timecode.toString(QStringLiteral("hh:mm:ss")))
                     .arg(e.meter);
    return parts.join(QStringLiteral("; "));
}

// The records the wizard writes, per standard.
Observed endNodeOf(int row, double distance)
{
    // EN ends with BCE and characterisation A. The two fixed-column formats end with EH and no
    // characterisation. ISYBAU 2006 and DWA fall to the default, BCE with XP.
    switch (row) {
    case EN:
        return {QStringLiteral("BCE"), QStringLiteral("A"), {}, distance, 0, 0};
    case Isybau2001Row:
    case ATV:
        return {QStringLiteral("EH"), {}, {}, distance, 0, 0};
    default:
        return {QStringLiteral("BCE"), QStringLiteral("XP"), {}, distance, 0, 0};
    }
}

Observed bendOf(int row, double distance, double angle)
{
    // In the fixed-column formats a bend is K with its angle in quantity 1; the other standards
    // use BCC with Y/Y, also with the angle in quantity 1.
    if (row == Isybau2001Row || row == ATV)
        return {QStringLiteral("K"), {}, {}, distance, angle, 0};
    return {QStringLiteral("BCC"), QStringLiteral("Y"), QStringLiteral("Y"), distance, angle, 0};
}

Observed branchOf(int row, double distance)
{
    // A branch carries no quantity: it is A--O in the fixed-column formats and BCA with A/A
    // elsewhere.
    if (row == Isybau2001Row || row == ATV)
        return {QStringLiteral("A--O"), {}, {}, distance, 0, 0};
    return {QStringLiteral("BCA"), QStringLiteral("A"), QStringLiteral("A"), distance, 0, 0};
}

Observed widthChangeOf(int row, double distance, double width)
{
    // The new width goes into quantity 1 in every standard; only EN also repeats it in quantity 2
    // and adds characterisation A.
    switch (row) {
    case EN:
        return {QStringLiteral("AEC"), QStringLiteral("A"), {}, distance, width, width};
    case Isybau2001Row:
    case ATV:
        return {QStringLiteral("QVN"), {}, {}, distance, width, 0};
    default:
        return {QStringLiteral("AEC"), {}, {}, distance, width, 0};
    }
}

// Builds a course entry with a zero timecode, because describe compares the timecode and the
// wizard's entries are expected to carry zero.
CIEntry entry(int type, const QString &code, double meter, double position, double angle)
{
    CIEntry e;
    e.type = type;
    e.code = code;
    e.meter = meter;
    e.position = position;
    e.angle = angle;
    e.timecode = QTime(0, 0, 0);
    return e;
}

// Shared data column for the tests that run once per row of the standard list; each row is named
// after its standard, and its value is the list row.
void addStandardRows()
{
    QTest::addColumn<int>("row");
    QTest::newRow("EN 13508-2") << int(EN);
    QTest::newRow("ISYBAU 2006") << int(Isybau2006Row);
    QTest::newRow("ISYBAU 2001") << int(Isybau2001Row);
    QTest::newRow("DWA-M 149-2") << int(DWA);
    QTest::newRow("ATV M-143-2") << int(ATV);
}

} // namespace

class TestStartNewInvestDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void refusedNames_data();
    void refusedNames();
    void acceptedNames_data();
    void acceptedNames();
    void standards_data();
    void standards();
    void catalogueLanguage_data();
    void catalogueLanguage();
    void sewerSystem_data();
    void sewerSystem();
    void bend_data();
    void bend();
    void widthChange_data();
    void widthChange();
    void withdraw();
    void positionWidgetMovesThePendingPart();
    void secondPartAtTheSamePlaceIsRefused_data();
    void secondPartAtTheSamePlaceIsRefused();
    void finish_data();
    void finish();
    void finishFailsWithoutFolder();
    void headerAskedBeforeTheFirstFile();
    void headerCancelledKeepsTheWizard();
    void incompleteHeaderIsAskedForFirst();
    void rangesFitTheFile_data();
    void rangesFitTheFile();
    void finishFailsWhenTheFileCannotBeWritten();
    void cancel_data();
    void cancel();
    void redrawsAfterEachChange();
    void worksWithoutViewer();
    void typedLengthBeyondTheFieldIsRefused();

private:
    // A wizard on a fresh course at a point of the viewer, in a project "proj" of the temporary
    // root whose folder exists.
    StartNewInvestDialog &wizard();
    // Page 0 with the standard's row, the name and the system row, accepted.
    void startWith(int row, const QString &name = QStringLiteral("s1"), int systemRow = 0);
    // Null before page 0 is accepted, and null again after a cancel, as refusedNames and cancel
    // check.
    Investigation *inspection() const { return m_course->investigation(); }
    // The built pieces of the course as "length/radius" in metres.
    QString built() const
    {
        QStringList parts;
        // Only connected pieces are listed, so the start point and other objects are skipped. With
        // the default diameter of 150 mm, "1/0.075 0/0.075" means a 1 m pipe followed by a
        // zero-length piece, both of radius 0.075 m.
        for (Object3D *object : m_course->objects()) {
            if (auto *piece = qobject_cast<ConnectedObject3D *>(object))
                parts << QStringLiteral("%1/%2").arg(piece->length()).arg(piece->radius());
        }
        return parts.join(QLatin1Char(' '));
    }
    // Finds a spin box of the wizard by object name, so the wizard must already exist.
    QDoubleSpinBox *spin(const char *name) { return formChild<QDoubleSpinBox>(*m_wizard, name); }
    // Clicks a wizard button with the mouse, so the button's own signal path runs as it would for
    // a user.
    void click(const char *name) { QTest::mouseClick(formChild<QPushButton>(*m_wizard, name), Qt::LeftButton); }
    QStringList projectFolderEntries() const
    {
        // Hidden entries are included, so a leftover file from an interrupted save would also
        // count as a change.
        return QDir(m_root->path() + QStringLiteral("/proj")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TestEnvironment m_env;
    // Collects the errors and notices reported during a test; init clears it so each test starts
    // with none.
    ReporterCapture m_reports;
    // A fresh root for each test; resetting it deletes everything the test wrote there.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<InspectionList> m_project;
    std::unique_ptr<Viewer3D> m_viewer;
    // Only a raw pointer, because the viewer deletes the course in cleanup.
    ConnectedInspection *m_course = nullptr;
    // Built on first use by wizard(); worksWithoutViewer sets it directly so it can pass a null
    // viewer.
    std::unique_ptr<StartNewInvestDialog> m_wizard;
};

void TestStartNewInvestDialog::init()
{
    // Index 0 is German, so the wizard texts compared in the tests are German; catalogueLanguage
    // overrides it before building the wizard.
    Global::instance()->config()->setLanguage(0);
    m_reports.clear();
    m_root = std::make_unique<QTemporaryDir>();
    // The project folder has to exist for the names to be checked against it;
    // finishFailsWithoutFolder replaces it with a file.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("proj")));
    m_project = std::make_unique<InspectionList>(QStringLiteral("proj"), m_root->path());
    m_viewer = std::make_unique<Viewer3D>();
    // The point is added to the viewer before the course that starts at it.
    auto *point = new Point(1.0, 2.0);
    m_viewer->addObject(point);
    // The course has no parent and gets its own coordinate system.
    m_course = new ConnectedInspection(nullptr, new ManipulatedSystem3D, point);
    m_viewer->addInspection(m_course);
}

void TestStartNewInvestDialog::cleanup()
{
    // The wizard goes first, as it was built with the course, the project and the viewer.
    m_wizard.reset();
    // The viewer deletes the course before the project deletes the inspection it shows.
    m_viewer.reset();
    // The course was deleted with the viewer, so the pointer is cleared to avoid leaving it
    // dangling.
    m_course = nullptr;
    m_project.reset();
    // The root goes last and takes the whole directory tree with it.
    m_root.reset();
}

StartNewInvestDialog &TestStartNewInvestDialog::wizard()
{
    // Built lazily so a test can set the language, the list row or the folder before construction;
    // later calls return the same wizard.
    if (!m_wizard)
        m_wizard = std::make_unique<StartNewInvestDialog>(m_course, m_project.get(), m_viewer.get());
    return *m_wizard;
}

void TestStartNewInvestDialog::startWith(int row, const QString &name, int systemRow)
{
    StartNewInvestDialog &w = wizard();
    formChild<QListWidget>(w, "normList")->setCurrentRow(row);
    formChild<QLineEdit>(w, "name")->setText(name);
    formChild<QComboBox>(w, "system")->setCurrentIndex(systemRow);
    // Accepting page 0 creates the inspection; if the name is refused, the checks below mark the
    // calling test as failed.
    click("accept");
    QCOMPARE(formChild<QStackedWidget>(w, "stackedWidget")->currentIndex(), 1);
    QVERIFY(inspection());
}

void TestStartNewInvestDialog::form()
{
    StartNewInvestDialog &w = wizard();
    QCOMPARE(w.windowTitle(), QStringLiteral("Assistent"));
    // The title bar offers no close button.
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    auto *list = formChild<QListWidget>(w, "normList");
    QStringList standards;
    for (int i = 0; i < list->count(); ++i)
        standards << list->item(i)->text();
    // The list order must match the Row enum, which every other test relies on.
    QCOMPARE(standards, (QStringList{"DIN EN-13508-2", "Isybau2006", "Isybau2001", "DWA M-149-2", "ATV M-143-2"}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(comboItems(formChild<QComboBox>(w, "system")),
             (QStringList{"Regenwasser", "Schmutzwasser", "Mischwasser", "N/A"}));
    // The default diameter of 150 mm is where the radius 0.075 in the built() strings of later
    // tests comes from.
    QCOMPARE(spin("diameter")->value(), 150.0);
    QCOMPARE(spin("meter")->value(), 1.0);
    QCOMPARE(formChild<QStackedWidget>(w, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(formChild<QPushButton>(w, "accept")->text(), QStringLiteral("Übernehmen"));

    startWith(EN);
    // After page 0 the accept button reads Fertigstellen, the data box stays locked and the insert
    // buttons are open until a part is chosen.
    QCOMPARE(formChild<QPushButton>(w, "accept")->text(), QStringLiteral("Fertigstellen"));
    QVERIFY(!formChild<QGroupBox>(w, "dataBox")->isEnabled());
    QVERIFY(formChild<QGroupBox>(w, "insertBox")->isEnabled());
}

void TestStartNewInvestDialog::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The generic refusal quotes the name; the empty, duplicate and too-long cases have messages
    // of their own.
    const QString refused = QStringLiteral("\"%1\" ist als Name nicht erlaubt!\nBitte anderen Namen wählen!");
    QTest::newRow("empty") << QString() << QStringLiteral("Bitte geben Sie einen Namen ein!");
    QTest::newRow("existing folder") << QStringLiteral("taken") << QStringLiteral("Dieser Name wird schon verwendet!");
    // A stick holds them as one folder: exported, the two inspections would merge.
    QTest::newRow("other letter case") << QStringLiteral("TAKEN") << QStringLiteral("Dieser Name wird schon verwendet!");
    QTest::newRow("trailing dot") << QStringLiteral("taken.") << QStringLiteral("Dieser Name wird schon verwendet!");
    // A save writes a temporary file whose name is longer by up to 12 bytes.
    QTest::newRow("250 bytes") << QString(125, QChar(0xe4))
                               << QStringLiteral("Der Name ist zu lang: 250 Bytes, höchstens 243 sind möglich.");
    // Path separators and the dot names would reach outside the folder or into it, and each is
    // refused with the generic message.
    for (const char *name : {"../x", "a/b", "a\\b", "\\", ".", ".."})
        QTest::newRow(name) << QString::fromLatin1(name) << refused.arg(QLatin1String(name));
}


// A refused name leaves the wizard on page 0 and the project, the course and the disk as they
// were.
void TestStartNewInvestDialog::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // The folder "taken" gives the duplicate rows something to collide with; it is made before the
    // snapshot, so it does not count as a change.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("proj/taken")));
    const QStringList rootBefore = QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList before = projectFolderEntries();

    StartNewInvestDialog &w = wizard();
    formChild<QLineEdit>(w, "name")->setText(name);
    ModalAnswerer answer;
    // The message box is modal, so its answer, button 0, has to be arranged before the click that
    // opens it.
    answer.message(0);
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(answer.texts(), QStringList{message});
    QCOMPARE(answer.buttonsShown(), QList<bool>{false});

    QCOMPARE(formChild<QStackedWidget>(w, "stackedWidget")->currentIndex(), 0);
    QVERIFY(m_project->inspections().isEmpty());
    QVERIFY(!m_course->investigation());
    // Neither the project folder nor the root changes, so a refused name does not create even an
    // empty folder.
    QCOMPARE(projectFolderEntries(), before);
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
}

void TestStartNewInvestDialog::acceptedNames_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("name");
    // 243 bytes is the longest name accepted, the counterpart of the refused 250-byte row.
    QTest::newRow("longest name") << QString() << QString(243, QLatin1Char('n'));
    // A name of only blanks passes, unlike the empty one.
    QTest::newRow("blanks") << QString() << QStringLiteral("   ");
}

void TestStartNewInvestDialog::acceptedNames()
{
    QFETCH(QString, existing);
    QFETCH(QString, name);
    if (!existing.isEmpty())
        QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("proj/") + existing));
    startWith(EN, name);
    QCOMPARE(m_project->inspections(), QList<Investigation *>{inspection()});
    // The EN file is named after the inspection plus .xml, inside a folder of the same name under
    // proj.
    QCOMPARE(inspection()->fileName(), name + QStringLiteral(".xml"));
    QCOMPARE(inspection()->folder(), QStringLiteral("%1/proj/%2/").arg(m_root->path(), name));
}

void TestStartNewInvestDialog::standards_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("normKind");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("EN 13508-2") << int(EN) << "EN135082" << int(NormEN135082) << ".xml";
    QTest::newRow("ISYBAU 2006") << int(Isybau2006Row) << "Isybau2006" << int(NormIsybau2006) << ".xml";
    QTest::newRow("ISYBAU 2001") << int(Isybau2001Row) << "Isybau2001" << int(NormIsybau2001) << ".lh";
    QTest::newRow("DWA-M 149-2") << int(DWA) << "DWAM1492" << int(NormDWAM1492) << ".xml";
    // ATV is built by the same class as ISYBAU 2001 and is told apart only by its norm kind and
    // the .h suffix.
    QTest::newRow("ATV M-143-2") << int(ATV) << "Isybau2001" << int(NormATV) << ".h";
}

// Page 0 makes the inspection of the chosen standard, in the project and on the course, with its
// end node at the first length, and the course shows that pipe at once.
void TestStartNewInvestDialog::standards()
{
    QFETCH(int, row);
    QFETCH(QString, className);
    QFETCH(int, normKind);
    QFETCH(QString, suffix);
    // The diameter is set before page 0 is accepted, so both the header and the course take 300.
    formChild<QDoubleSpinBox>(wizard(), "diameter")->setValue(300);
    startWith(row, QStringLiteral("s1"));

    Investigation *created = inspection();
    QCOMPARE(QString::fromLatin1(created->metaObject()->className()), className);
    QCOMPARE(created->normKind(), normKind);
    // The row shows the standard it made by the name a project's list shows it by.
    QCOMPARE(formChild<QListWidget>(wizard(), "normList")->item(row)->text(), Standards::name(normKind));
    QCOMPARE(created->fileName(), QStringLiteral("s1") + suffix);
    QCOMPARE(created->folder(), m_root->path() + QStringLiteral("/proj/s1/"));
    QCOMPARE(m_project->inspections(), QList<Investigation *>{created});
    // Both sizes: the header editors take the height for the width of a circular profile.
    QCOMPARE(created->mainData().height, 300.0);
    QCOMPARE(created->mainData().width, 300.0);
    QCOMPARE(created->mainData().date, QDate::currentDate());
    // Right after page 0, the only observation is the end node at the meter field's default of 1.
    QCOMPARE(describe(created->observations()), describe(QList<Observed>{endNodeOf(row, 1.0)}));
    // 300 mm gives radius 0.15 m: a 1 m pipe followed by a zero-length end piece.
    QCOMPARE(built(), QStringLiteral("1/0.15 0/0.15"));

    // Changing the meter field moves the end node and the pipe at once, with no button involved.
    spin("meter")->setValue(5.0);
    QCOMPARE(describe(created->observations()), describe(QList<Observed>{endNodeOf(row, 5.0)}));
    QCOMPARE(built(), QStringLiteral("5/0.15 0/0.15"));
    // Nothing is on disk before "Fertigstellen".
    QVERIFY(projectFolderEntries().isEmpty());
}

void TestStartNewInvestDialog::catalogueLanguage_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << 0 << "de";
    QTest::newRow("Danish") << 1 << "da";
    // English falls back to de, as the catalogue is expected to hold no English; Danish, Polish
    // and Russian have their own.
    QTest::newRow("English") << 2 << "de";
    QTest::newRow("Polish") << 8 << "pl";
    QTest::newRow("Russian") << 9 << "ru";
}

// The catalogue follows the user's language where there is one in it; the sewer code is the same
// in every language.
void TestStartNewInvestDialog::catalogueLanguage()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, language);
    Global::instance()->config()->setLanguage(languageIndex);
    startWith(EN);
    auto *en = qobject_cast<EN135082 *>(inspection());
    QVERIFY(en);
    QCOMPARE(en->language(), language);
    // Row 0 of the system box gives C in every language.
    QCOMPARE(en->mainData().sewerKind, QStringLiteral("C"));
}

void TestStartNewInvestDialog::sewerSystem_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("systemRow");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("inPipeType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("systemText");
    // For each standard: its list row, its row name, whether the code goes to pipeType instead of
    // sewerKind, the code for each of the four system rows, and the expected systemText.
    struct Standard
    {
        int row;
        const char *name;
        bool inPipeType;
        const char *codes[4];
        int texts[4];
    };
    const Standard standards[] = {
        {EN, "EN 13508-2", false, {"C", "B", "A", "Z"}, {1, 2, 3, 0}},
        {Isybau2006Row, "ISYBAU 2006", false, {"KR", "KS", "KM", "KM"}, {1, 2, 3, 3}},
        {Isybau2001Row, "ISYBAU 2001", false, {"0", "1", "2", "7"}, {1, 2, 3, 0}},
        {DWA, "DWA-M 149-2", true, {"R", "S", "M", "Z"}, {1, 2, 3, 0}},
        {ATV, "ATV M-143-2", false, {"0", "1", "2", "7"}, {1, 2, 3, 0}},
    };
    const char *const systems[4] = {"storm", "foul", "combined", "n/a"};
    for (const Standard &s : standards) {
        for (int system = 0; system < 4; ++system) {
            // Every case runs both plain and with translated item texts, which gives 5 × 4 × 2 =
            // 40 rows, named for example "DWA-M 149-2 foul translated".
            for (bool translated : {false, true}) {
                QTest::addRow("%s %s%s", s.name, systems[system], translated ? " translated" : "")
                    << s.row << system << translated << s.inPipeType << QString::fromLatin1(s.codes[system])
                    << s.texts[system];
            }
        }
    }
}

// The row of the system box decides, not its text; the code is one of the standard's list and
// tells the standard's system class.
void TestStartNewInvestDialog::sewerSystem()
{
    QFETCH(int, row);
    QFETCH(int, systemRow);
    QFETCH(bool, translated);
    QFETCH(bool, inPipeType);
    QFETCH(QString, code);
    QFETCH(int, systemText);
    // The item texts are renamed before the wizard reads them; the codes must still follow the
    // row.
    if (translated) {
        auto *box = formChild<QComboBox>(wizard(), "system");
        const QStringList words{"Storm water", "Foul water", "Combined water", "n. a."};
        for (int i = 0; i < words.size(); ++i)
            box->setItemText(i, words.at(i));
    }
    startWith(row, QStringLiteral("s1"), systemRow);
    const InspectionHeader header = inspection()->mainData();
    // The code lands in exactly one of the two header fields, and the other stays empty.
    QCOMPARE(inPipeType ? header.pipeType : header.sewerKind, code);
    QCOMPARE(inPipeType ? header.sewerKind : header.pipeType, QString());
    // The code must be one that the inspection itself offers.
    QVERIFY((inPipeType ? inspection()->pipeTypeOptions() : inspection()->systemOptions()).contains(code));
    QCOMPARE(inspection()->systemText(), systemText);
}

void TestStartNewInvestDialog::bend_data()
{
    addStandardRows();
}

void TestStartNewInvestDialog::bend()
{
    QFETCH(int, row);
    startWith(row);
    // A bend opened at 12 is placed there at once with the default angle of 60, and the end is
    // pushed on to 12.5.
    spin("meter")->setValue(12.0);
    click("elbow");

    // While it is placed, the bend stands in the observations and in the course; the end moves
    // on by half a metre.
    StartNewInvestDialog &w = wizard();
    QVERIFY(formChild<QGroupBox>(w, "dataBox")->isEnabled());
    // While a part is pending, the meter and insert boxes are locked, and for a bend only the
    // angle is open, not the width.
    QVERIFY(!formChild<QGroupBox>(w, "meterBox")->isEnabled());
    QVERIFY(!formChild<QGroupBox>(w, "insertBox")->isEnabled());
    QVERIFY(spin("angle")->isEnabled());
    QVERIFY(!spin("width")->isEnabled());
    const QString code = bendOf(row, 0, 0).code;
    QCOMPARE(describe(inspection()->observations()),
             describe(QList<Observed>{bendOf(row, 12.0, 60.0), endNodeOf(row, 12.5)}));
    // The course entry starts at position 0 and angle 60, the values it has before any editing.
    QCOMPARE(describe(m_course->entries()), describe(QList<CIEntry>{entry(CIEntry::Elbow, code, 12.0, 0.0, 60.0)}));

    // The edited angle and position reach both the observation and the entry once ok is clicked.
    spin("angle")->setValue(45.0);
    spin("position")->setValue(90.0);
    click("ok");
    QCOMPARE(describe(inspection()->observations()),
             describe(QList<Observed>{bendOf(row, 12.0, 45.0), endNodeOf(row, 12.5)}));
    QCOMPARE(describe(m_course->entries()), describe(QList<CIEntry>{entry(CIEntry::Elbow, code, 12.0, 90.0, 45.0)}));
    QCOMPARE(spin("meter")->value(), 12.5);
    // The meter field can no longer go below the placed bend at 12, while the end sits at 12.5.
    QCOMPARE(spin("meter")->minimum(), 12.0);
    QVERIFY(!formChild<QGroupBox>(w, "dataBox")->isEnabled());
    QVERIFY(formChild<QGroupBox>(w, "insertBox")->isEnabled());
    // The course has its bend placed: a pipe to it, the bent joint, the pipe on to the end.
    QCOMPARE(built(), QStringLiteral("12/0.075 0/0.075 0.5/0.075 0/0.075"));
    QVERIFY(m_course->build(0.0).code.isEmpty());
}

void TestStartNewInvestDialog::widthChange_data()
{
    addStandardRows();
}

void TestStartNewInvestDialog::widthChange()
{
    QFETCH(int, row);
    startWith(row);
    spin("meter")->setValue(30.0);
    click("nennwidth");
    StartNewInvestDialog &w = wizard();
    QVERIFY(formChild<QGroupBox>(w, "dataBox")->isEnabled());
    // A width change uses only the width field; the angle, the position and the dial stay off.
    QVERIFY(spin("width")->isEnabled());
    QVERIFY(!spin("angle")->isEnabled());
    QVERIFY(!spin("position")->isEnabled());
    QVERIFY(!formChild<QWidget>(w, "positionWidget")->isEnabled());
    // Nothing is added before "OK".
    QCOMPARE(describe(inspection()->observations()), describe(QList<Observed>{endNodeOf(row, 30.0)}));
    QVERIFY(m_course->entries().isEmpty());

    // A width of 200 mm makes every piece after the change radius 0.1 instead of 0.075, as the
    // built() string shows.
    spin("width")->setValue(200.0);
    click("ok");
    const Observed change = widthChangeOf(row, 30.0, 200.0);
    QCOMPARE(describe(inspection()->observations()), describe(QList<Observed>{change, endNodeOf(row, 30.5)}));
    // The entry carries the new width in its angle slot (200 here), with position 0.
    QCOMPARE(describe(m_course->entries()),
             describe(QList<CIEntry>{entry(CIEntry::Narrow, change.code, 30.0, 0.0, 200.0)}));
    QCOMPARE(built(), QStringLiteral("30/0.075 0/0.1 0.5/0.1 0/0.1"));
}

// "Zurück" takes back what the part added, and only that.
void TestStartNewInvestDialog::withdraw()
{
    startWith(EN);
    spin("meter")->setValue(12.0);
    const QString end = describe(QList<Observed>{endNodeOf(EN, 12.0)});
    StartNewInvestDialog &w = wizard();
    // All three parts are opened and withdrawn in turn on the same course; each round must leave
    // the state unchanged, so anything left over from one round would show in the next.
    for (const char *part : {"elbow", "branch", "nennwidth"}) {
        click(part);
        QVERIFY(formChild<QGroupBox>(w, "dataBox")->isEnabled());
        click("back");
        QCOMPARE(describe(inspection()->observations()), end);
        QVERIFY(m_course->entries().isEmpty());
        QVERIFY(!formChild<QGroupBox>(w, "dataBox")->isEnabled());
        QVERIFY(formChild<QGroupBox>(w, "meterBox")->isEnabled());
        QVERIFY(formChild<QGroupBox>(w, "insertBox")->isEnabled());
        QCOMPARE(built(), QStringLiteral("12/0.075 0/0.075"));
    }
    // After all three rounds, the meter field is back at 12 even though the pending bend had
    // pushed the end on.
    QCOMPARE(spin("meter")->value(), 12.0);
}

void TestStartNewInvestDialog::positionWidgetMovesThePendingPart()
{
    startWith(EN);
    spin("meter")->setValue(3.0);
    StartNewInvestDialog &w = wizard();
    // The dial needs a real size, so the wizard is shown and exposed before its geometry is read.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    click("branch");
    auto *dial = formChild<QWidget>(w, "positionWidget");
    // The click radius stays 10 px inside the smaller half of the dial: a 100×80 dial gives r = 40
    // − 10 = 30 and a click at (50, 10).
    const int r = qMin(dial->width(), dial->height()) / 2 - 10;
    QVERIFY(r > 0);
    // Straight above the centre: the top of the pipe.
    QTest::mouseClick(dial, Qt::LeftButton, Qt::NoModifier, QPoint(dial->width() / 2, dial->height() / 2 - r));
    // A click straight up reads as 90 degrees.
    QCOMPARE(spin("position")->value(), 90.0);
    // A pending branch shows at once with the default angle of 60 and, unlike a bend, leaves the
    // end node at 3.
    QCOMPARE(describe(m_course->entries()), describe(QList<CIEntry>{entry(CIEntry::Branch, "BCA", 3.0, 90.0, 60.0)}));
    QCOMPARE(describe(inspection()->observations()),
             describe(QList<Observed>{branchOf(EN, 3.0), endNodeOf(EN, 3.0)}));
}

void TestStartNewInvestDialog::secondPartAtTheSamePlaceIsRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("bend") << "elbow" << "An dieser Stelle ist schon ein Krümmer eingefügt!";
    QTest::newRow("branch") << "branch" << "An dieser Stelle ist schon ein Abzweig eingefügt!";
}

// A second part of one code at one distance would be the same observation to the course:
// moving or withdrawing it would take the first one along. It is refused; the first stays.
void TestStartNewInvestDialog::secondPartAtTheSamePlaceIsRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    startWith(EN);
    spin("meter")->setValue(12.0);
    // toLatin1 is needed because click takes the button's object name as a char pointer.
    click(button.toLatin1().constData());
    spin("angle")->setValue(45.0);
    spin("position")->setValue(90.0);
    click("ok");
    // The meter is set back to 12 because a placed part pushes the end half a metre on; the second
    // click then lands at the same distance.
    spin("meter")->setValue(12.0);
    const QString observations = describe(inspection()->observations());
    const QString entries = describe(m_course->entries());
    QCOMPARE(m_course->entries().size(), 1);

    ModalAnswerer answer;
    answer.message(0);
    click(button.toLatin1().constData());
    QVERIFY(answer.done());
    QCOMPARE(answer.texts(), QStringList{message});
    QCOMPARE(answer.buttonsShown(), QList<bool>{false});
    StartNewInvestDialog &w = wizard();
    QVERIFY(!formChild<QGroupBox>(w, "dataBox")->isEnabled());
    QVERIFY(formChild<QGroupBox>(w, "insertBox")->isEnabled());
    QCOMPARE(describe(inspection()->observations()), observations);
    QCOMPARE(describe(m_course->entries()), entries);

    // A little further on the part is welcome.
    spin("meter")->setValue(12.1);
    click(button.toLatin1().constData());
    QVERIFY(formChild<QGroupBox>(w, "dataBox")->isEnabled());
    QCOMPARE(m_course->entries().size(), 2);
}

void TestStartNewInvestDialog::finish_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("normKind");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("EN 13508-2") << int(EN) << int(NormEN135082) << ".xml";
    QTest::newRow("ISYBAU 2006") << int(Isybau2006Row) << int(NormIsybau2006) << ".xml";
    QTest::newRow("ISYBAU 2001") << int(Isybau2001Row) << int(NormIsybau2001) << ".lh";
    QTest::newRow("DWA-M 149-2") << int(DWA) << int(NormDWAM1492) << ".xml";
    QTest::newRow("ATV M-143-2") << int(ATV) << int(NormATV) << ".h";
}

// "Fertigstellen" makes the folder and writes the file, which reads back with the course the
// wizard laid out.
void TestStartNewInvestDialog::finish()
{
    QFETCH(int, row);
    QFETCH(int, normKind);
    QFETCH(QString, suffix);
    startWith(row, QStringLiteral("s1"));
    spin("meter")->setValue(12.0);
    click("elbow");
    spin("angle")->setValue(45.0);
    click("ok");
    spin("meter")->setValue(20.0);
    click("branch");
    click("ok");
    spin("meter")->setValue(30.0);
    click("nennwidth");
    spin("width")->setValue(200.0);
    click("ok");
    StartNewInvestDialog &w = wizard();
    QSignalSpy finished(&w, &QDialog::finished);
    // The format that needs more of the header asks for it; here it is taken as it stands.
    ModalAnswerer answer;
    // Only ISYBAU 2006 opens the header dialog on finishing; here it is accepted unchanged.
    if (row == Isybau2006Row)
        answer.expect("ENMainDataDialog", [](QWidget *header) { qobject_cast<QDialog *>(header)->accept(); });
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(m_reports.errors().isEmpty());

    Investigation *created = inspection();
    QVERIFY(created);
    QCOMPARE(m_project->inspections(), QList<Investigation *>{created});
    // Three placed parts give three entries; the end node adds none.
    QCOMPARE(m_course->entries().size(), 3);
    const QString path = QStringLiteral("%1/proj/s1/s1%2").arg(m_root->path(), suffix);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    auto loaded = makeInspection(normKind);
    QVERIFY(loaded->load(path));
    QCOMPARE(describe(loaded->observations()),
             describe(QList<Observed>{bendOf(row, 12.0, 45.0), branchOf(row, 20.0), widthChangeOf(row, 30.0, 200.0),
                                      endNodeOf(row, 30.5)}));
    // The width read back is the header's diameter of 150; the later width change to 200 does not
    // alter it.
    QCOMPARE(loaded->mainData().width, 150.0);
    // The name given is the pipe section's.
    QCOMPARE(loaded->mainData().sectionName, QStringLiteral("s1"));
}

void TestStartNewInvestDialog::rangesFitTheFile_data()
{
    addStandardRows();
}

// The fixed-column files hold a distance of three digits before the point and a profile size of
// four: for them the wizard offers no more, and its longest pipe is written and read back. The
// other standards keep the form's ranges, also after one of those was chosen first.
void TestStartNewInvestDialog::rangesFitTheFile()
{
    QFETCH(int, row);
    using Field = Isybau2001::NumberField;
    const bool fixed = row == Isybau2001Row || row == ATV;
    StartNewInvestDialog &w = wizard();
    // Choosing ATV before the row under test checks that a standard without fixed columns gets the
    // form's own ranges back.
    formChild<QListWidget>(w, "normList")->setCurrentRow(ATV);
    formChild<QListWidget>(w, "normList")->setCurrentRow(row);
    QCOMPARE(spin("diameter")->maximum(), fixed ? Isybau2001::numberColumn(Field::Height).maximum : 10000.0);
    // 1e9 is clamped to the maximum, so the header takes the largest size the file can hold.
    spin("diameter")->setValue(1e9);
    startWith(row, QStringLiteral("s1"));
    QCOMPARE(spin("meter")->maximum(), fixed ? Isybau2001::numberColumn(Field::Distance).maximum : 100000.0);
    QCOMPARE(spin("width")->maximum(), fixed ? 9999.0 : 10000.0);
    if (!fixed)
        return;

    // No room for a bend at the very end: said, and nothing changes.
    spin("meter")->setValue(1e9);
    // 999.99 is the largest distance: three digits before the point and two after.
    QCOMPARE(spin("meter")->value(), 999.99);
    {
        ModalAnswerer answer;
        answer.message(0);
        // A bend needs half a metre after it, which at 999.99 would run past the field, so it is
        // refused with a message.
        click("elbow");
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Für einen Krümmer fehlt am Ende der Haltung ein halber Meter.")});
    }
    QVERIFY(formChild<QGroupBox>(w, "insertBox")->isEnabled());
    // Still only the end node: the refused bend added nothing.
    QCOMPARE(inspection()->observations().size(), 1);

    click("nennwidth");
    // The width is clamped to 9999, four digits.
    spin("width")->setValue(1e9);
    click("ok");
    QSignalSpy finished(&w, &QDialog::finished);
    click("accept");
    QCOMPARE(finished.count(), 1);
    QVERIFY2(m_reports.errors().isEmpty(), qPrintable(m_reports.errors().join(QLatin1Char('\n'))));
    auto loaded = makeInspection(row == ATV ? NormATV : NormIsybau2001);
    QVERIFY(loaded->load(inspection()->filePath()));
    QVERIFY(m_reports.errors().isEmpty());
    QCOMPARE(describe(loaded->observations()),
             describe(QList<Observed>{widthChangeOf(row, 999.99, 9999.0), endNodeOf(row, 999.99)}));
    // The height read back is the clamped diameter of 9999.
    QCOMPARE(loaded->mainData().height, 9999.0);
}

// A file stands where the project folder should be: the wizard says so and stays open; the
// user can still cancel.
void TestStartNewInvestDialog::finishFailsWithoutFolder()
{
    QVERIFY(QDir(m_root->path()).rmdir(QStringLiteral("proj")));
    // A file named proj blocks creating proj/s1/.
    TestFiles::writeFile(m_root->path() + QStringLiteral("/proj"), "not a folder");
    startWith(EN, QStringLiteral("s1"));
    StartNewInvestDialog &w = wizard();
    QSignalSpy finished(&w, &QDialog::finished);
    ModalAnswerer answer;
    // The error message is answered with Ok.
    answer.message(MessageDialog::Ok);
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(answer.texts(),
             QStringList{QStringLiteral("Der Ordner \"%1/proj/s1/\" konnte nicht angelegt werden!").arg(m_root->path())});
    QCOMPARE(finished.count(), 0);
    QCOMPARE(formChild<QStackedWidget>(w, "stackedWidget")->currentIndex(), 1);
    // The blocking file is left untouched.
    QVERIFY(QFileInfo(m_root->path() + QStringLiteral("/proj")).isFile());

    // Cancelling after the failed finish still closes the wizard and takes the inspection out of
    // the project.
    click("reject");
    QCOMPARE(finished.count(), 1);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(m_project->inspections().isEmpty());
}

// The file of the format that requires header values the wizard's pages do not hold is written
// once the header dialog has asked for them: complete, with nothing left to note. The header
// dialog starts with the inspection's name as the section's.
void TestStartNewInvestDialog::headerAskedBeforeTheFirstFile()
{
    startWith(Isybau2006Row, QStringLiteral("H7"));
    StartNewInvestDialog &w = wizard();
    QSignalSpy finished(&w, &QDialog::finished);
    QString shownSection;
    ModalAnswerer answer;
    // Records the section name the header dialog offers, fills the mandatory fields with choice 1
    // and accepts the dialog.
    answer.expect("ENMainDataDialog", [&shownSection](QWidget *header) {
        shownSection = formChild<QLineEdit>(*header, "objectName")->text();
        formChild<QLineEdit>(*header, "inspectionNumber")->setText(QStringLiteral("17"));
        formChild<QLineEdit>(*header, "intake")->setText(QStringLiteral("S1"));
        formChild<QLineEdit>(*header, "escape")->setText(QStringLiteral("S2"));
        for (const char *choice : {"intakeType", "escapeType", "direction", "pipeUse", "installType"})
            formChild<QComboBox>(*header, choice)->setCurrentIndex(1);
        QTest::mouseClick(formChild<QPushButton>(*header, "accept"), Qt::LeftButton);
    });
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(shownSection, QStringLiteral("H7"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // A complete header leaves nothing to report: neither errors nor notices.
    QCOMPARE(m_reports.errors(), QStringList());
    QCOMPARE(m_reports.notices(), QStringList());
    auto loaded = makeInspection(NormIsybau2006);
    QVERIFY(loaded->load(inspection()->filePath()));
    const InspectionHeader h = loaded->mainData();
    QCOMPARE((QStringList{h.sectionName, h.orderNumber, h.startNode, h.endNode}),
             (QStringList{"H7", "17", "S1", "S2"}));
}

// Cancelling the header dialog writes nothing and leaves the wizard open on its last page.
void TestStartNewInvestDialog::headerCancelledKeepsTheWizard()
{
    startWith(Isybau2006Row, QStringLiteral("H7"));
    StartNewInvestDialog &w = wizard();
    QSignalSpy finished(&w, &QDialog::finished);
    ModalAnswerer answer;
    answer.expect("ENMainDataDialog", [](QWidget *header) { qobject_cast<QDialog *>(header)->reject(); });
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(formChild<QStackedWidget>(w, "stackedWidget")->currentIndex(), 1);
    // Nothing is written when the header dialog is rejected.
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/proj/H7/H7.xml")));
}

// The header dialog of a new inspection names what the file still lacks before it is written;
// taken as it is, the file is written without a second notice naming the same in other words.
void TestStartNewInvestDialog::incompleteHeaderIsAskedForFirst()
{
    startWith(Isybau2006Row, QStringLiteral("H7"));
    StartNewInvestDialog &w = wizard();
    QStringList asked;
    ModalAnswerer answer;
    answer.expect("ENMainDataDialog", [&asked](QWidget *header) {
        // A nested answerer catches the question the header dialog asks when accepted, and answers
        // it with No.
        ModalAnswerer question;
        question.message(MessageDialog::No);
        QTest::mouseClick(formChild<QPushButton>(*header, "accept"), Qt::LeftButton);
        QVERIFY(question.done());
        asked = question.texts();
    });
    click("accept");
    QVERIFY(answer.done());
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("Diese Pflichtangaben fehlen noch:\nGrunddaten: Auftragskennung, ")),
             qPrintable(asked.first()));
    // After that No, the wizard still finishes and writes the file.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(m_root->path() + QStringLiteral("/proj/H7/H7.xml")));
    // No notice repeats what the question already named.
    QCOMPARE(m_reports.notices(), QStringList());
    // A later change of the header is news again.
    auto *isybau = qobject_cast<Isybau2006 *>(inspection());
    QVERIFY(isybau);
    // A later header change that is saved is reported exactly once.
    isybau->setMainDataText(&InspectionHeader::street, QStringLiteral("Hafengasse"));
    QVERIFY(isybau->save());
    QCOMPARE(m_reports.notices().size(), 1);
}

// The file cannot be written (a folder has its name): the save reports it and the wizard stays.
void TestStartNewInvestDialog::finishFailsWhenTheFileCannotBeWritten()
{
    startWith(DWA, QStringLiteral("s1"));
    // A directory at the file's path makes the save fail.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("proj/s1/s1.xml")));
    StartNewInvestDialog &w = wizard();
    QSignalSpy finished(&w, &QDialog::finished);
    click("accept");
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_reports.errors().size(), 1);
    QVERIFY(QFileInfo(m_root->path() + QStringLiteral("/proj/s1/s1.xml")).isDir());
    // After the failed save, the inspection stays in the project and the wizard stays open.
    QCOMPARE(m_project->inspections(), QList<Investigation *>{inspection()});
}

void TestStartNewInvestDialog::cancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("page");
    QTest::newRow("Abbrechen on page 1") << false << 1;
    QTest::newRow("Escape on page 1") << true << 1;
    QTest::newRow("Abbrechen on page 0") << false << 0;
    QTest::newRow("Escape on page 0") << true << 0;
}

// Every way out but "Fertigstellen" leaves the project, the disk and the course as they were,
// a placement the course had before the wizard included.
void TestStartNewInvestDialog::cancel()
{
    QFETCH(bool, escape);
    QFETCH(int, page);
    // An entry the course had before the wizard; it must survive every way of cancelling.
    const CIEntry own = entry(CIEntry::Elbow, QStringLiteral("BCC"), 7.0, 45.0, 30.0);
    m_course->addEntry(own);
    StartNewInvestDialog &w = wizard();
    // QPointer becomes null when the inspection is deleted, which is how the test sees that it is
    // gone.
    QPointer<Investigation> created;
    if (page == 1) {
        startWith(EN);
        created = inspection();
        spin("meter")->setValue(12.0);
        click("elbow");
        click("ok");
        spin("meter")->setValue(20.0);
        // The branch is left pending, so the cancel also has to undo a part that was never
        // confirmed.
        click("branch");
    }
    QSignalSpy finished(&w, &QDialog::finished);
    if (escape)
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        click("reject");
    QCOMPARE(finished.count(), 1);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(m_project->inspections().isEmpty());
    QVERIFY(!m_course->investigation());
    QVERIFY(created.isNull());
    QCOMPARE(describe(m_course->entries()), describe(QList<CIEntry>{own}));
    QVERIFY(projectFolderEntries().isEmpty());
    // Back to the placeholder.
    if (page == 1)
        QCOMPARE(built(), QStringLiteral("0.5/0.075"));
}

// Counts the redraw requests a window receives.
class UpdateRequests : public QObject
{
public:
    int count = 0;

protected:
    // Counts UpdateRequest events and always returns false, so the window still handles every
    // event itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

void TestStartNewInvestDialog::redrawsAfterEachChange()
{
    UpdateRequests requests;
    m_viewer->installEventFilter(&requests);
    // Lets queued updates arrive, then reports and resets the count, so each check sees only the
    // step just before it.
    auto requested = [&requests]() {
        QCoreApplication::processEvents();
        const int count = requests.count;
        requests.count = 0;
        return count > 0;
    };
    startWith(EN);
    QVERIFY(requested());
    spin("meter")->setValue(4.0);
    QVERIFY(requested());
    click("elbow");
    QVERIFY(requested());
    spin("angle")->setValue(30.0);
    QVERIFY(requested());
    click("back");
    QVERIFY(requested());
    click("nennwidth");
    // Opening a width change shows nothing new, so no redraw is requested.
    QVERIFY(!requested());
    click("ok");
    QVERIFY(requested());
}

// Without a viewer the course is still laid out; only the redraw is left out.
void TestStartNewInvestDialog::worksWithoutViewer()
{
    // Built directly with a null viewer instead of through wizard().
    m_wizard = std::make_unique<StartNewInvestDialog>(m_course, m_project.get(), nullptr);
    startWith(ATV);
    spin("meter")->setValue(2.0);
    click("branch");
    click("ok");
    QCOMPARE(describe(inspection()->observations()),
             describe(QList<Observed>{branchOf(ATV, 2.0), endNodeOf(ATV, 2.5)}));
    // The ATV branch is A--O at 2, with angle 60 and position 0, and the end is pushed on to 2.5.
    QCOMPARE(describe(m_course->entries()), describe(QList<CIEntry>{entry(CIEntry::Branch, "A--O", 2.0, 0.0, 60.0)}));
}

// A length beyond the field is refused where it is typed, naming the range; the pipe keeps its
// length instead of taking the digits that fitted.
void TestStartNewInvestDialog::typedLengthBeyondTheFieldIsRefused()
{
    // The ISYBAU 2001 file holds distances below 1000 m.
    startWith(Isybau2001Row);
    spin("meter")->setValue(5.0);
    // typeNumber types the text into the field and returns the note shown for it.
    const QString note = typeNumber(spin("meter"), QStringLiteral("1500"));
    QVERIFY2(note.contains(QStringLiteral("1500 passt nicht in dieses Feld")), qPrintable(note));
    // The value stays at 5 rather than taking a prefix of the typed digits that would fit, such as
    // 150.
    QCOMPARE(spin("meter")->value(), 5.0);
    QCOMPARE(describe(inspection()->observations()), describe(QList<Observed>{endNodeOf(Isybau2001Row, 5.0)}));
}

// Runs the slots in declaration order, with init before each one and cleanup after it.
QTEST_MAIN(TestStartNewInvestDialog)
#include "tst_startnewinvestdialog.moc"
