// test-needs: x11
#include "app/startup.h"
#include "foundation/global.h"
#include "foundation/config.h"
#include "foundation/messagedialog.h"
#include "foundation/meterratioobserver.h"
#include "foundation/toolbox.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/graphicsview.h"
#include "plan/plantestdata.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/dimensionnote.h"
#include "view3d/duct.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/pipeline.h"
#include "view3d/point.h"
#include "view3d/referencepoint.h"
#include "view3d/viewer3d.h"
#include "app/mainwindow.h"
#include "model/investigation.h"
#include "project/project.h"
#include "project/project3d.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/dialoganswers.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/videotestmain.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <queue>

namespace {

using namespace DialogAnswers;

// This is the question expected before a manhole or point is deleted. It is compared in both
// deletion tests.
const QString kElementQuestion =
    QStringLiteral("Das Element wirklich löschen?\nAlle angeschlossenen Elemente werden ebenfalls gelöscht!");

// Acts on the 3D dialogs, which are shown without blocking the window: the next visible
// top-level widget of the expected class gets the step's action.
class ShownAnswerer : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;
    // A 20 ms timer polls the top-level widgets. The destructor stops it, so no step runs after
    // the answerer is gone.
    ShownAnswerer() { m_timer = startTimer(20); }
    ~ShownAnswerer() override { killTimer(m_timer); }
    // Steps queue in order, and each timer tick handles at most the front one.
    void expect(const char *className, Action action) { m_steps.push({className, std::move(action)}); }
    // Presses the button of that object name on the next dialog of the class.
    void press(const char *className, const char *button)
    {
        expect(className, [button](QWidget *w) { formChild<QPushButton>(*w, button)->click(); });
    }
    // done() becomes true once every queued step has found its widget and run.
    bool done() const { return m_steps.empty(); }

protected:
    // The first visible top-level widget that inherits the front step's class gets that step. The
    // action is copied and the step popped before it runs. An action that clicks into code running
    // its own event loop then lets later ticks move on to the next step instead of repeating this
    // one.
    void timerEvent(QTimerEvent *) override
    {
        if (m_steps.empty())
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits(m_steps.front().className)) {
                const Action action = m_steps.front().action;
                m_steps.pop();
                action(w);
                return;
            }
        }
    }

private:
    // className is kept as a raw pointer, so it must outlive the step. The callers pass string
    // literals.
    struct Step
    {
        const char *className;
        Action action;
    };
    std::queue<Step> m_steps;
    int m_timer = 0;
};

// Clicks two points into the plan dialog's view once its measurement waits for them.
class PointClicker : public QObject
{
public:
    // No timer id is kept. The timer runs until the clicker is destroyed, which happens at the end
    // of the scope that made it.
    PointClicker(GraphicsView *view, const QPoint &first, const QPoint &second)
        : m_view(view), m_first(first), m_second(second)
    {
        startTimer(10);
    }

protected:
    // Each state is answered once. m_clicks keeps the first press from being sent again while the
    // view still reports WaitingForFirstPoint. After two presses no state matches, so the clicker
    // stays idle.
    void timerEvent(QTimerEvent *) override
    {
        if (m_view->measureState() == GraphicsView::WaitingForFirstPoint && m_clicks == 0) {
            send(QEvent::MouseButtonPress, m_first);
        } else if (m_view->measureState() == GraphicsView::WaitingForSecondPoint && m_clicks == 1) {
            // The second point gets a move before its press, so the view sees the pointer arrive
            // there first.
            send(QEvent::MouseMove, m_second);
            send(QEvent::MouseButtonPress, m_second);
        }
    }

private:
    void send(QEvent::Type type, const QPoint &pos)
    {
        const bool press = type == QEvent::MouseButtonPress;
        // A press carries LeftButton as both button and buttons, and a move carries NoButton. The
        // global position is mapped from the viewport.
        QMouseEvent event(type, pos, m_view->viewport()->mapToGlobal(pos), press ? Qt::LeftButton : Qt::NoButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &event);
        // Only presses count toward m_clicks.
        if (press)
            ++m_clicks;
    }

    GraphicsView *m_view;
    QPoint m_first;
    QPoint m_second;
    int m_clicks = 0;
};

// An observation record with a quantity and a video time of 0:02:ss, where ss = int(distance*2) %
// 60. Distance 1 gives 0:02:02 and distance 2 gives 0:02:04. Two records at the same distance
// therefore share one video time.
ObservationRecord at(double distance, const QString &code, double q1 = 0.0, const QString &c1 = QString(),
                     const QString &c2 = QString())
{
    ObservationRecord o = observation(distance, code, c1, c2);
    o.quantity1 = q1;
    o.videoTime = QTime(0, 2, int(distance * 2) % 60);
    return o;
}

} // namespace

class TestView3DCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        Global::instance()->config()->setLanguage(0);
        qApp->setQuitOnLastWindowClosed(false);
        // The project path, language and quit behaviour are all set before the program starts.
        started = Startup::start();
        window = started.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The 3D view makes its context when it is first shown.
        auto *tabs = formChild<QTabWidget>(*window, "tabWidget");
        // Tab 1 is shown until house() exists, then tab 0 again. QTRY_VERIFY keeps polling until
        // its default timeout.
        tabs->setCurrentIndex(1);
        QTRY_VERIFY(window->view3D()->house());
        tabs->setCurrentIndex(0);
    }

    // QTest runs cleanup after every test function and every data row. Clearing the flags of the
    // window and of each inspection means the close through the panel meets no pending change.
    void cleanup()
    {
        window->setChanged(MainWindow::ProjectChange, false);
        window->setChanged(MainWindow::Project3DChange, false);
        if (Project *project = window->currentProject()) {
            for (Investigation *inspection : project->inspections())
                inspection->setChanged(false);
            click(QStringLiteral("Projekte_Schließen"));
        }
        // Every test after this one starts with no project open.
        QVERIFY(!window->currentProject());
    }

    // Each toggle sets or clears its own bit, marks the 3D data changed and is saved.
    void viewTogglesSetTheirBit_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("bit");
        // The bits are 1, 2, 4, 16 and 32. A new project starts at 63 = 1+2+4+8+16+32. Bit 8
        // belongs to the 2D switch, tested separately.
        QTest::newRow("Label") << QStringLiteral("Ansicht_Label") << 1;
        QTest::newRow("2D-Projektion") << QStringLiteral("Ansicht_2D-Projektion") << 2;
        QTest::newRow("Perspektive") << QStringLiteral("Ansicht_Perspektive") << 4;
        QTest::newRow("Referenzpunkte") << QStringLiteral("Ansicht_Referenzpunkte") << 16;
        QTest::newRow("Bemaßungen") << QStringLiteral("Ansicht_Bemaßungen") << 32;
    }

    void viewTogglesSetTheirBit()
    {
        QFETCH(QString, key);
        QFETCH(int, bit);
        const QString name = openNew();
        // Every row starts from a fresh project with all six bits set.
        QCOMPARE(window->currentProject3D()->showFlags(), 63);
        click3D(key);
        QVERIFY(!box3D()->isChecked(key));
        QCOMPARE(window->currentProject3D()->showFlags(), 63 & ~bit);
        QCOMPARE(window->view3D()->showFlags(), 63 & ~bit);
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
        click(QStringLiteral("Projekte_Speichern"));
        // The saved attribute is the flags without the bit, e.g. "62" for "Ansicht_Label" and "31"
        // for "Ansicht_Bemaßungen".
        QCOMPARE(properties(name).attribute(QStringLiteral("ShowFlags")), QString::number(63 & ~bit));
        // Checked again, the bit comes back rather than being toggled away twice.
        click3D(key);
        QCOMPARE(window->currentProject3D()->showFlags(), 63);
    }

    void viewOptionsRebuildLabelsOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void viewOptionsRebuildLabelsOnlyWhenAccepted()
    {
        QFETCH(bool, accept);
        openNew();
        // A course with one "BAB" observation, comment code "A", gives exactly one label.
        ConnectedInspection *course = addCourse(addDuct(Vector3D(0, 0, 0)), {at(2, "BAB", 0, "A")});
        window->adjustProjectUi();
        QCOMPARE(course->labels().size(), 1);
        const QString before = course->labels().first()->text();
        QVERIFY(!before.isEmpty());
        ModalAnswerer answer;
        answer.expect("ViewOptionsDialog", [accept](QWidget *w) {
            // Only the comment on the labels; this observation has none.
            formChild<QRadioButton>(*w, "rbLabelTextCommentOnly")->setChecked(true);
            formChild<QPushButton>(*w, accept ? "btnAccept" : "btnReject")->click();
        });
        click3D(QStringLiteral("Ansicht_Optionen"));
        QVERIFY(answer.done());
        QCOMPARE(course->labels().size(), 1);
        // The label text differs from its former value only when the dialog was accepted.
        QCOMPARE(course->labels().first()->text() != before, accept);
        QCOMPARE(Global::instance()->config()->labelText(), accept ? 1 : 0);
        // Resetting labelText keeps later tests on the default label text.
        Global::instance()->config()->setLabelText(0);
        // The options dialog leaves the 3D data unchanged and the panels unlocked in both
        // outcomes.
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(formChild<QTabWidget>(*window, "tabWidget")->isTabEnabled(0));
        QVERIFY(!window->view3D()->isSelectionLocked());
    }

    void northAngleTurnsThePlan()
    {
        const QString name = openNew();
        // Without a plan the field changes nothing.
        box3D()->setValue(QStringLiteral("Ausrichtung"), 45.0);
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));

        // The plan is built with an owned scene and needs no file.
        QSharedPointer<FloorPlan> plan(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned));
        window->currentProject3D()->setPlan(plan);
        box3D()->setValue(QStringLiteral("Ausrichtung"), 90.0);
        // The field takes degrees and the plan stores radians: 90° becomes π/2.
        QCOMPARE(plan->northAngle(), M_PI / 2);
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
        click(QStringLiteral("Projekte_Speichern"));
        const QDomElement saved = TestFiles::xmlRoot(folder(name) + QStringLiteral("/plan.tkp"));
        // π/2 is written with 16 significant digits, "1.570796326794897".
        QCOMPARE(saved.attribute(QStringLiteral("northAngle")), QStringLiteral("1.570796326794897"));
    }

    // Filling the field from a plan must not write its rounded value back into the plan.
    void openingKeepsTheNorthAngleExactly()
    {
        const QString name = openNew();
        QSharedPointer<FloorPlan> plan(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned));
        // 0.6 rad is 34.3775°, shown in the field as 34.38. If that rounded value went back, the
        // plan would hold 34.38° = 0.60004 rad, and the exact compare with 0.6 below would fail.
        plan->setNorthAngle(0.6);
        window->currentProject3D()->setPlan(plan);
        click(QStringLiteral("Projekte_Speichern"));
        click(QStringLiteral("Projekte_Schließen"));

        open(name);
        QVERIFY(window->currentProject3D()->plan());
        QCOMPARE(window->currentProject3D()->plan()->northAngle(), 0.6);
        QVERIFY(qAbs(box3D()->value(QStringLiteral("Ausrichtung")) - 34.38) < 0.001);
        // Only filling the field, without a user edit, must not mark the 3D data changed.
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        click(QStringLiteral("Projekte_Speichern"));
        const QDomElement saved = TestFiles::xmlRoot(folder(name) + QStringLiteral("/plan.tkp"));
        QCOMPARE(saved.attribute(QStringLiteral("northAngle")).toDouble(), 0.6);
    }

    void twoDSwitchesTheViewAndIsRemembered()
    {
        const QString name = openNew();
        // The 2D button names the view it switches to: "2D" in the 3D view, "3D" in the top view.
        QPushButton *twoD = box3D()->button(QStringLiteral("Ansicht_2D"));
        QPushButton *perspective = box3D()->button(QStringLiteral("Ansicht_Perspektive"));
        QCOMPARE(twoD->text(), QStringLiteral("2D"));
        QVERIFY(perspective->isEnabled());

        click3D(QStringLiteral("Ansicht_2D"));
        QCOMPARE(twoD->text(), QStringLiteral("3D"));
        QVERIFY(!perspective->isEnabled());
        QVERIFY(!window->view3D()->is3DView());
        // Bit 8 is cleared in the top view and set again in the 3D view.
        QCOMPARE(window->currentProject3D()->showFlags() & 8, 0);
        QVERIFY(window->isChanged(MainWindow::Project3DChange));

        click3D(QStringLiteral("Ansicht_2D"));
        QCOMPARE(twoD->text(), QStringLiteral("2D"));
        QVERIFY(perspective->isEnabled());
        QCOMPARE(window->currentProject3D()->showFlags() & 8, 8);

        // Saved in the top view, the project opens in it with the elements to match.
        click3D(QStringLiteral("Ansicht_2D"));
        click(QStringLiteral("Projekte_Speichern"));
        click(QStringLiteral("Projekte_Schließen"));
        open(name);
        QVERIFY(!window->view3D()->is3DView());
        QCOMPARE(twoD->text(), QStringLiteral("3D"));
        QVERIFY(!perspective->isEnabled());
        // One more click turns the reopened project back to the 3D view.
        click3D(QStringLiteral("Ansicht_2D"));
        QVERIFY(window->view3D()->is3DView());
    }

    void selectionShowsOneSection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("section");
        // Each kind names the one tool section whose buttons must show for that selection.
        QTest::newRow("none") << "none" << "Anlegen";
        QTest::newRow("manhole") << "duct" << "Schacht/Punkt";
        QTest::newRow("point") << "point" << "Schacht/Punkt";
        QTest::newRow("reference point") << "reference" << "Referenz";
        QTest::newRow("dimension note") << "note" << "Bemaßung";
        QTest::newRow("course with inspection") << "course" << "Untersuchung";
        QTest::newRow("course without inspection") << "placeholder" << "Abzweig";
    }

    void selectionShowsOneSection()
    {
        QFETCH(QString, kind);
        QFETCH(QString, section);
        openNew();
        Object3D *selected = nullptr;
        if (kind == QLatin1String("duct")) {
            selected = addDuct(Vector3D(0, 0, 0));
        } else if (kind == QLatin1String("point")) {
            selected = addPoint(Vector3D(0, 0, 0));
        } else if (kind == QLatin1String("reference")) {
            selected = new ReferencePoint;
            window->currentProject3D()->addObject(selected);
        } else if (kind == QLatin1String("note")) {
            selected = new DimensionNote;
            window->currentProject3D()->addObject(selected);
        } else if (kind == QLatin1String("course")) {
            // The course is made with an inspection, and its first object is selected.
            selected = addCourse(addPoint(Vector3D(0, 0, 0)), {})->objects().first();
        } else if (kind == QLatin1String("placeholder")) {
            // A course without an investigation, built at 0.05, selects the placeholder section
            // "Abzweig".
            auto *course = new ConnectedInspection(nullptr, new ManipulatedSystem3D, addPoint(Vector3D(0, 0, 0)));
            course->build(0.05);
            window->currentProject3D()->addInspection(course);
            selected = course->objects().first();
        }
        window->adjustProjectUi();
        // The signal is emitted directly instead of through a click, so no picking on screen is
        // involved.
        emit window->view3D()->selectionChanged(selected);

        const QStringList sections = {QStringLiteral("Anlegen"), QStringLiteral("Referenz"),
                                      QStringLiteral("Bemaßung"), QStringLiteral("Schacht/Punkt"),
                                      QStringLiteral("Untersuchung"), QStringLiteral("Abzweig")};
        // firstItems[i] is a button of sections[i]. For each section, exactly the row's own is
        // visible to the panel. isVisibleTo judges against box3D, not the screen.
        const QStringList firstItems = {QStringLiteral("Anlegen_Schacht"), QStringLiteral("Referenz_Schacht"),
                                        QStringLiteral("Bemaßung_Bearbeiten"), QStringLiteral("Schacht/Punkt_Bearbeiten"),
                                        QStringLiteral("Untersuchung_Bearbeiten"), QStringLiteral("Abzweig_Untersuchung")};
        for (int i = 0; i < sections.size(); ++i)
            QVERIFY2(box3D()->button(firstItems.at(i))->isVisibleTo(box3D()) == (sections.at(i) == section),
                     qPrintable(sections.at(i)));
        // The plan and 2D buttons show whatever is selected.
        QVERIFY(box3D()->button(QStringLiteral("Grundplan_Einfügen"))->isVisibleTo(box3D()));
        QVERIFY(box3D()->button(QStringLiteral("Ansicht_2D"))->isVisibleTo(box3D()));
        emit window->view3D()->selectionChanged(nullptr);
    }

    void createObjects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("atReference");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("depth");
        // diameter and depth are the values the object has after the dialog is accepted unchanged:
        // 1.0/2.0 for a manhole, 0.3/1.0 for a point.
        QTest::newRow("manhole at the origin") << "Anlegen_Schacht" << false << true << 1.0 << 2.0;
        QTest::newRow("manhole at the reference") << "Referenz_Schacht" << true << true << 1.0 << 2.0;
        QTest::newRow("manhole rejected") << "Anlegen_Schacht" << false << false << 1.0 << 2.0;
        QTest::newRow("point at the origin") << "Anlegen_Punkt" << false << true << 0.3 << 1.0;
        QTest::newRow("point at the reference") << "Referenz_Punkt" << true << true << 0.3 << 1.0;
        QTest::newRow("point rejected at the reference") << "Referenz_Punkt" << true << false << 0.3 << 1.0;
    }

    void createObjects()
    {
        QFETCH(QString, key);
        QFETCH(bool, atReference);
        QFETCH(bool, accept);
        QFETCH(double, diameter);
        QFETCH(double, depth);
        openNew();
        Viewer3D *view = window->view3D();
        Vector3D expected(0, 0, 0);
        if (atReference) {
            auto *reference = new ReferencePoint;
            // The reference point is clicked on the ground at x 0.088, beside its centre, where
            // its label would take the click.
            reference->setPosition(Vector3D(0.1, 0.0, 0.05));
            window->currentProject3D()->addObject(reference);
            window->adjustProjectUi();
            select(reference, onGround(0.088, 0.05));
            QCOMPARE(view->selectedReferencePoint(), reference);
            expected = reference->position();
        }
        // This snapshot lets the dialog step find the one object that is new while the dialog is
        // open.
        const QList<Object3D *> before = view->objects();

        ShownAnswerer answer;
        // Keys ending in "Schacht" make a Duct in a DuctDialog. The others make a Point in a
        // PointDialog.
        const bool isDuct = key.endsWith(QLatin1String("Schacht"));
        const char *dialogClass = isDuct ? "DuctDialog" : "PointDialog";
        Object3D *shown = nullptr;
        answer.expect(dialogClass, [&](QWidget *w) {
            // While the dialog is open the object is in the view, the panels are locked and the
            // window will not close.
            for (Object3D *o : window->view3D()->objects())
                shown = before.contains(o) ? shown : o;
            QVERIFY(!formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
            QVERIFY(!formChild<QTabWidget>(*window, "tabWidget")->isTabEnabled(0));
            QVERIFY(window->view3D()->isSelectionLocked());
            // close() must return false while the dialog is open.
            QVERIFY(!window->close());
            formChild<QPushButton>(*w, accept ? "accept" : "reject")->click();
        });
        click3D(key);
        QVERIFY(answer.done());
        QVERIFY(window->isVisible());
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(formChild<QTabWidget>(*window, "tabWidget")->isTabEnabled(0));
        QVERIFY(!view->isSelectionLocked());
        QVERIFY(shown);

        const QList<Object3D *> objects = window->currentProject3D()->objects();
        // The object was in the view during the dialog. Afterwards it stays only when the dialog
        // was accepted.
        QCOMPARE(view->objects().contains(shown), accept);
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), accept);
        if (!accept) {
            QCOMPARE(view->objects(), before);
            QCOMPARE(objects.size(), before.size());
            // The close refused during the dialog works once it is over.
            QVERIFY(window->close());
            QVERIFY(!window->currentProject());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            return;
        }
        QCOMPARE(objects.last(), shown);
        // A point hangs at its depth below the place it was made at.
        if (!isDuct)
            expected.y = -Object3D::toUnits(depth);
        QCOMPARE(shown->system()->position(), expected);
        if (isDuct) {
            auto *duct = qobject_cast<Duct *>(shown);
            QVERIFY(duct);
            QCOMPARE(duct->diameter(), diameter);
            QCOMPARE(duct->depth(), depth);
        } else {
            auto *point = qobject_cast<Point *>(shown);
            QVERIFY(point);
            QCOMPARE(point->diameter(), diameter);
            QCOMPARE(point->depth(), depth);
        }
        // A later change of the object marks the 3D data.
        window->setChanged(MainWindow::Project3DChange, false);
        emit shown->changed();
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
    }

    // Only "Ja" deletes; "Nein" and Escape keep everything.
    void deletions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer"); // 0: Escape
        // Six kinds times three answers make eighteen rows.
        for (const char *kind : {"manhole", "point", "reference", "note", "plan", "course"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Ja").arg(kind))) << kind << int(MessageDialog::Yes);
            QTest::newRow(qPrintable(QStringLiteral("%1, Nein").arg(kind))) << kind << int(MessageDialog::No);
            QTest::newRow(qPrintable(QStringLiteral("%1, Escape").arg(kind))) << kind << 0;
        }
    }

    void deletions()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        const QString name = openNew();
        Project3D *p3 = window->currentProject3D();
        // The scene holds a manhole, a point, a course with one observation from the point and an
        // empty course from the manhole. A reference or a note adds a third object.
        Duct *manhole = addDuct(Vector3D(-0.15, 0, 0));
        Point *point = addPoint(Vector3D(0.15, 0, 0.1));
        ConnectedInspection *course = addCourse(point, {at(1, "BAB", 0, "A")});
        ConnectedInspection *fromManhole = addCourse(manhole, {});
        Object3D *target = nullptr;
        QString key, question = kElementQuestion;
        if (kind == QLatin1String("manhole")) {
            target = manhole;
            key = QStringLiteral("Schacht/Punkt_Löschen");
        } else if (kind == QLatin1String("point")) {
            target = point;
            key = QStringLiteral("Schacht/Punkt_Löschen");
        } else if (kind == QLatin1String("reference")) {
            auto *reference = new ReferencePoint;
            reference->setPosition(Vector3D(0.1, 0.0, -0.1));
            p3->addObject(reference);
            target = reference;
            key = QStringLiteral("Referenz_Löschen");
        } else if (kind == QLatin1String("note")) {
            target = makeNote();
            key = QStringLiteral("Bemaßung_Löschen");
        } else if (kind == QLatin1String("plan")) {
            p3->setPlan(QSharedPointer<FloorPlan>(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned)));
            key = QStringLiteral("Grundplan_Löschen");
            question = QStringLiteral("Den Grundplan entfernen?");
        } else {
            target = course->objects().first();
            key = QStringLiteral("Untersuchung_Löschen");
            question = QStringLiteral("Die Untersuchung inklusive aller angeschlossener Untersuchungen löschen?");
        }
        window->adjustProjectUi();
        click(QStringLiteral("Projekte_Speichern"));
        // plan.png is written after the save, so only the plan deletion's removal of it can make
        // it disappear.
        TestFiles::writeFile(folder(name) + QStringLiteral("/plan.png"), "png");
        // The plan needs no selection. A manhole is clicked 0.1 below its centre, and a course
        // just beside its last object.
        if (kind == QLatin1String("manhole"))
            select(manhole, Vector3D(-0.15, -0.1, 0));
        else if (kind == QLatin1String("point"))
            select(point, point->system()->position());
        else if (kind == QLatin1String("reference"))
            select(target, onGround(0.088, -0.1));
        else if (kind == QLatin1String("note"))
            select(target, onGround(-0.1, 0.1));
        else if (kind == QLatin1String("course"))
            select(target, course->objects().last()->system()->position() + Vector3D(0, 0.01, -0.008));

        ModalAnswerer answerer;
        // A non-zero answer is a button pressed on the message. 0 sends Escape to the
        // MessageDialog instead.
        if (answer)
            answerer.message(answer);
        else
            answerer.expect("MessageDialog", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        click3D(key);
        QVERIFY(answerer.done());
        // value(0, question) yields the question itself when no text was recorded. Otherwise the
        // first recorded text must equal it.
        QCOMPARE(answerer.texts().value(0, question), question);

        const bool deleted = answer == MessageDialog::Yes;
        // For the plan, the 3D change flag is not checked.
        if (kind != QLatin1String("plan"))
            QCOMPARE(window->isChanged(MainWindow::Project3DChange), deleted);
        click(QStringLiteral("Projekte_Speichern"));
        const QDomElement saved = TestFiles::xmlRoot(folder(name) + QStringLiteral("/project3d.xml"));
        if (kind == QLatin1String("manhole") || kind == QLatin1String("point")) {
            // kept is the other one of manhole and point. It must survive either way.
            Object3D *kept = kind == QLatin1String("manhole") ? static_cast<Object3D *>(point) : manhole;
            QCOMPARE(p3->objects().contains(target), !deleted);
            QVERIFY(p3->objects().contains(kept));
            QCOMPARE(window->view3D()->objects().contains(target), !deleted);
            // The courses hanging from the deleted object go with it, the others stay.
            const int courses = saved.elementsByTagName(QStringLiteral("Inspection")).size();
            // Deleting the manhole drops fromManhole, and deleting the point drops course. The
            // remaining course is the one checked next.
            QCOMPARE(courses, deleted ? 1 : 2);
            QCOMPARE(p3->inspections().size(), deleted ? 1 : 2);
            QCOMPARE(p3->inspections().contains(kind == QLatin1String("manhole") ? course : fromManhole), true);
        } else if (kind == QLatin1String("reference") || kind == QLatin1String("note")) {
            // Manhole, point and the reference or note make three objects, and a deletion leaves
            // two.
            QCOMPARE(p3->objects().size(), deleted ? 2 : 3);
            QCOMPARE(window->view3D()->objects().size(), deleted ? 2 : 3);
            QCOMPARE(saved.elementsByTagName(QStringLiteral("Object")).size(), deleted ? 2 : 3);
            QCOMPARE(p3->inspections().size(), 2);
        } else if (kind == QLatin1String("plan")) {
            // The PLAN element is absent, and plan.png is gone, only after "Ja".
            QCOMPARE(saved.elementsByTagName(QStringLiteral("PLAN")).isEmpty(), deleted);
            QCOMPARE(QFileInfo::exists(folder(name) + QStringLiteral("/plan.png")), !deleted);
            QCOMPARE(window->view3D()->hasFloorPlan(), !deleted);
            QCOMPARE(p3->plan().isNull(), deleted);
        } else {
            // The course stays as the placeholder, without its inspection and its labels.
            QVERIFY(p3->inspections().contains(course));
            // After "Ja" the course has no investigation and no labels, yet the view still lists
            // it.
            QCOMPARE(course->investigation() == nullptr, deleted);
            QCOMPARE(course->labels().isEmpty(), deleted);
            QCOMPARE(window->view3D()->inspections().contains(course), true);
        }
    }

    // Manholes made after the site plan lie behind its ground among the 3D objects; the plan
    // going between the click and "Löschen" must not turn the selection to another manhole.
    void deletionAfterThePlanWentTakesTheClickedManhole()
    {
        const QString name = openNew();
        Project3D *p3 = window->currentProject3D();
        Viewer3D *view = window->view3D();
        QSharedPointer<FloorPlan> plan(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned));
        p3->setPlan(plan);
        window->adjustProjectUi();
        QVERIFY(view->hasFloorPlan());
        // The manhole is made through the DuctDialog and taken as the project's last object.
        // value() yields nullptr on an empty list and qobject_cast passes it on, so nothing is
        // moved then. The inner lambda lets QVERIFY return from it inside a lambda that returns
        // Duct*.
        const auto createManhole = [&](const Vector3D &at) -> Duct * {
            ShownAnswerer answer;
            answer.press("DuctDialog", "accept");
            click3D(QStringLiteral("Anlegen_Schacht"));
            [&] { QVERIFY(answer.done()); }();
            auto *duct = qobject_cast<Duct *>(p3->objects().value(p3->objects().size() - 1));
            if (duct)
                duct->system()->setPosition(at);
            return duct;
        };
        Duct *clicked = createManhole(Vector3D(-0.15, 0, 0));
        Duct *other = createManhole(Vector3D(0.15, 0, 0));
        QVERIFY(clicked && other && clicked != other);
        ConnectedInspection *course = addCourse(other, {});
        // The course is added to the view as well, so hasInspection can be checked after the
        // deletion.
        view->addInspection(course);
        click(QStringLiteral("Projekte_Speichern"));

        // The manhole is selected before the plan goes. The selection must survive the plan's
        // removal.
        select(clicked, Vector3D(-0.15, -0.1, 0));
        {
            ModalAnswerer planAnswer;
            planAnswer.message(MessageDialog::Yes);
            click3D(QStringLiteral("Grundplan_Löschen"));
            QVERIFY(planAnswer.done());
        }
        QVERIFY(!view->hasFloorPlan());
        QCOMPARE(view->selectedObject(), clicked);

        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        click3D(QStringLiteral("Schacht/Punkt_Löschen"));
        // The failure text adds the unexpected dialogs, the texts, both object counts and whether
        // the selection is still the clicked manhole.
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(',')) + answer.texts().join(QLatin1Char(',')) + QString::number(p3->objects().size()) + QStringLiteral(" ") + QString::number(view->objects().size()) + QString::number(view->selectedObject() == clicked)));
        QCOMPARE(answer.texts(), QStringList{kElementQuestion});
        // Only the other manhole remains, with the course that hangs from it.
        QCOMPARE(p3->objects(), QList<Object3D *>{other});
        QVERIFY(view->objects().contains(other));
        QCOMPARE(p3->inspections(), QList<ConnectedInspection *>{course});
        QVERIFY(view->hasInspection(course));
        click(QStringLiteral("Projekte_Speichern"));
        const QDomElement saved = TestFiles::xmlRoot(folder(name) + QStringLiteral("/project3d.xml"));
        // The saved file holds one Object and one Inspection.
        QCOMPARE(saved.elementsByTagName(QStringLiteral("Object")).size(), 1);
        QCOMPARE(saved.elementsByTagName(QStringLiteral("Inspection")).size(), 1);
    }

    // Placed by clicks on the ground; the view element is switched on first when it was off.
    void placements_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("choice"); // the button of the reference question
        // "Nein" takes one ground click, "Ja" three clicks and two distances, and "Abbrechen"
        // nothing. A dimension note asks no question and takes two clicks.
        QTest::newRow("reference point, free hand") << "reference" << int(MessageDialog::No);
        QTest::newRow("reference point, cancelled") << "reference" << int(MessageDialog::Cancel);
        QTest::newRow("reference point, measured in") << "reference" << int(MessageDialog::Yes);
        QTest::newRow("dimension note") << "note" << 0;
    }

    void placements()
    {
        QFETCH(QString, kind);
        QFETCH(int, choice);
        const bool reference = kind == QLatin1String("reference");
        const QString toggle = reference ? QStringLiteral("Ansicht_Referenzpunkte") : QStringLiteral("Ansicht_Bemaßungen");
        const int bit = reference ? 16 : 32;
        openNew();
        // The element is switched off first and the change flag cleared. Placing must turn the
        // element back on.
        click3D(toggle);
        QVERIFY(!box3D()->isChecked(toggle));
        window->setChanged(MainWindow::Project3DChange, false);
        Viewer3D *view = window->view3D();
        // One render comes before the click pixels are taken from the camera.
        view->renderNow();
        // Three ground points, of which a note uses the first two and a measured reference all
        // three.
        const QList<QPoint> clicks = {pixelOf(onGround(-0.2, 0.1)), pixelOf(onGround(0.2, 0.1)),
                                      pixelOf(onGround(0.0, 0.15))};

        ModalAnswerer answer;
        QStringList texts;
        // Expects a notice, records its text and ends it with Ok. After 50 ms it sends count
        // press/release pairs on the view. The timer lambda holds view and clicks by reference,
        // and they live until the test returns.
        const auto placeAfterOk = [&](int count) {
            answer.expect("MessageDialog", [&, count](QWidget *w) {
                texts << static_cast<MessageDialog *>(w)->text();
                static_cast<MessageDialog *>(w)->done(MessageDialog::Ok);
                // The clicks come once the view waits for them.
                QTimer::singleShot(50, this, [&, count] {
                    for (int i = 0; i < count; ++i) {
                        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, clicks.at(i));
                        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, clicks.at(i));
                    }
                });
            });
        };
        // Answers one InputDoubleDialog by setting its first QDoubleSpinBox to metres and
        // accepting.
        const auto distance = [&](double metres) {
            answer.expect("InputDoubleDialog", [metres](QWidget *w) {
                w->findChild<QDoubleSpinBox *>()->setValue(metres);
                static_cast<QDialog *>(w)->accept();
            });
        };
        if (reference) {
            // The reference question is answered first. Its notice and any distances follow in the
            // order they were queued.
            answer.message(choice);
            if (choice == MessageDialog::No)
                placeAfterOk(1);
            if (choice == MessageDialog::Yes) {
                placeAfterOk(3);
                distance(2.0);
                distance(2.0);
            }
        } else {
            placeAfterOk(2);
        }
        click3D(reference ? QStringLiteral("Anlegen_Referenzpunkt") : QStringLiteral("Anlegen_Bemaßung"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // The toggle is checked again, and its bit is set in both the project and the view.
        QVERIFY(box3D()->isChecked(toggle));
        QCOMPARE(window->currentProject3D()->showFlags() & bit, bit);
        QCOMPARE(view->showFlags() & bit, bit);
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(!view->isSelectionLocked());
        const QList<Object3D *> objects = window->currentProject3D()->objects();
        // A cancel leaves no object and no reference point.
        if (choice == MessageDialog::Cancel) {
            QVERIFY(objects.isEmpty());
            QVERIFY(view->referencePoints().isEmpty());
            return;
        }
        QCOMPARE(objects.size(), 1);
        if (reference) {
            // "Ja" asks for two measuring points and "Nein" for one placing point.
            QCOMPARE(texts, QStringList{choice == MessageDialog::Yes ? QStringLiteral("Bitte 2 Punkte zum Einmessen auswählen!")
                                                                     : QStringLiteral("Bitte Einmesspunkt setzen!")});
            QCOMPARE(view->referencePoints(), QList<ReferencePoint *>{qobject_cast<ReferencePoint *>(objects.first())});
            QVERIFY(view->referencePoints().first()->isPositionSet());
        } else {
            QCOMPARE(texts, QStringList{QStringLiteral("Bitte 2 Punkte zum Bemaßen auswählen!")});
            QCOMPARE(view->dimensionNotes(), QList<DimensionNote *>{qobject_cast<DimensionNote *>(objects.first())});
        }
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
    }

    // A cancelled edit leaves the object as it was before the dialog.
    void cancelledEditsRestore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("manhole") << "manhole";
        QTest::newRow("point") << "point";
        QTest::newRow("dimension note") << "note";
    }

    void cancelledEditsRestore()
    {
        QFETCH(QString, kind);
        openNew();
        Object3D *object = nullptr;
        Vector3D at;
        if (kind == QLatin1String("manhole")) {
            // A manhole is clicked 0.1 below its centre and a point at its own position.
            object = addDuct(Vector3D(-0.15, 0, 0));
            at = Vector3D(-0.15, -0.1, 0);
        } else if (kind == QLatin1String("point")) {
            object = addPoint(Vector3D(0.15, 0, 0.1));
            object->setLabelText(QStringLiteral("P-Label"));
            at = object->system()->position();
        } else {
            object = makeNote();
            object->setName(QStringLiteral("Strecke A"), true);
        }
        window->adjustProjectUi();
        // onGround reads the view's maxDepth, so the note's point is taken after adjustProjectUi.
        if (kind == QLatin1String("note"))
            at = onGround(-0.1, 0.1);
        select(object, at);
        // Name and label text are recorded before the dialog, to be compared after its cancel.
        const QString name = object->name();
        const QString label = object->labelText();

        ShownAnswerer answer;
        if (kind == QLatin1String("note")) {
            answer.expect("DimensionNoteDialog", [](QWidget *w) {
                // "99 m" is typed and then rejected.
                formChild<QLineEdit>(*w, "edtDisplayedSize")->setText(QStringLiteral("99 m"));
                formChild<QPushButton>(*w, "reject")->click();
            });
            click3D(QStringLiteral("Bemaßung_Bearbeiten"));
            QVERIFY(answer.done());
            QCOMPARE(object->name(), name);
            QCOMPARE(object->labelText(), label);
        } else {
            const bool duct = kind == QLatin1String("manhole");
            answer.expect(duct ? "DuctDialog" : "PointDialog", [](QWidget *w) {
                // All three fields are changed before reject.
                formChild<QDoubleSpinBox>(*w, "diameter")->setValue(1.7);
                formChild<QDoubleSpinBox>(*w, "depth")->setValue(4.5);
                formChild<QPlainTextEdit>(*w, "plainTextEdit")->setPlainText(QStringLiteral("anders"));
                formChild<QPushButton>(*w, "reject")->click();
            });
            click3D(QStringLiteral("Schacht/Punkt_Bearbeiten"));
            QVERIFY(answer.done());
            if (duct) {
                // The values from addDuct, 1.0/2.0, and from addPoint, 0.6/1.0, must be back.
                QCOMPARE(qobject_cast<Duct *>(object)->diameter(), 1.0);
                QCOMPARE(qobject_cast<Duct *>(object)->depth(), 2.0);
            } else {
                QCOMPARE(qobject_cast<Point *>(object)->diameter(), 0.6);
                QCOMPARE(qobject_cast<Point *>(object)->depth(), 1.0);
                QCOMPARE(object->labelText(), QStringLiteral("P-Label"));
            }
            // The expected maximum depth is 2.0 with the manhole and 1.3 with the point. Either
            // way, the rejected depth 4.5 did not reach the view.
            QCOMPARE(window->view3D()->maxDepth(), 2.0 * (duct ? 1 : 0) + (duct ? 0 : 1.3));
        }
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
    }

    // A new pipe name is written into the inspection, which the next save writes to its file.
    void pipeRenamedInTheCourseDialogIsSaved()
    {
        openNew();
        Point *point = addPoint(Vector3D(0.15, 0, 0.1));
        ConnectedInspection *course = addCourse(point, {});
        window->adjustProjectUi();
        click(QStringLiteral("Projekte_Speichern"));
        // The course is clicked just beside its last object, as in the deletion test.
        select(course->objects().first(), course->objects().last()->system()->position() + Vector3D(0, 0.01, -0.008));

        ShownAnswerer answer;
        answer.expect("InvestDialog", [](QWidget *w) {
            formChild<QLineEdit>(*w, "lePipelineName")->setText(QStringLiteral("Haltung Nord"));
            formChild<QPushButton>(*w, "accept")->click();
        });
        click3D(QStringLiteral("Untersuchung_Bearbeiten"));
        QVERIFY(answer.done());
        // The rename marks only the inspection. The save that follows writes it to its file.
        QVERIFY(course->investigation()->isChanged());
        click(QStringLiteral("Projekte_Speichern"));
        const QString file = course->investigation()->folder() + QLatin1Char('/') + course->investigation()->fileName();
        QVERIFY2(TestFiles::readAll(file).contains("Haltung Nord"), qPrintable(file));
    }

    // An existing inspection with a bend is hung from a manhole; its bend is placed in the part
    // dialog.
    // Two laterals of one code, metre and video time (recorded with the video standing still)
    // are asked for one after the other.
    void existingInspectionAtAManhole_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("laterals");
        QTest::newRow("placed") << true << false;
        QTest::newRow("placement cancelled") << false << false;
        QTest::newRow("two laterals at one time, placed") << true << true;
    }

    void existingInspectionAtAManhole()
    {
        QFETCH(bool, accept);
        QFETCH(bool, laterals);
        openNew();
        Duct *manhole = addDuct(Vector3D(-0.15, 0, 0));
        // By default there is one BCC observation with quantity 30 and codes "Y" and "A". The
        // laterals case has two BCA records at metre 1, so both share the video time 0:02:02.
        QVector<ObservationRecord> observations{at(1, "BCC", 30, "Y", "A")};
        if (laterals) {
            observations = {at(1, "BCA"), at(1, "BCA")};
            observations[0].clockFrom = 3;
            observations[1].clockFrom = 9;
        }
        Investigation *inspection = addInspection(observations);
        window->adjustProjectUi();
        window->setChanged(MainWindow::Project3DChange, false);
        select(manhole, Vector3D(-0.15, -0.1, 0));
        const QList<ConnectedInspection *> shownBefore = window->view3D()->inspections();

        // The InsertInvestDialog's "file" button opens an InputListDialog. A nested answerer picks
        // the inspection there by its file name.
        ModalAnswerer modal;
        modal.expect("InsertInvestDialog", [inspection](QWidget *w) {
            ModalAnswerer list;
            list.expect("InputListDialog", [inspection](QWidget *l) {
                auto *names = formChild<QListWidget>(*l, "listWidget");
                const QList<QListWidgetItem *> found = names->findItems(inspection->fileName(), Qt::MatchExactly);
                QVERIFY(!found.isEmpty());
                names->setCurrentItem(found.first());
                formChild<QPushButton>(*l, "accept")->click();
            });
            formChild<QPushButton>(*w, "file")->click();
            QVERIFY(list.done());
        });
        ShownAnswerer part;
        int flagsWhilePlacing = -1;
        QStringList asked;
        // One InsertPartDialog is answered per lateral, or one for the bend.
        for (int i = 0; i < (laterals ? 2 : 1); ++i) {
            part.expect("InsertPartDialog", [&](QWidget *w) {
                // The view's flags are recorded while a part is placed. They must be 0 then and
                // equal the project's flags afterwards.
                flagsWhilePlacing = window->view3D()->showFlags();
                asked << formChild<QLabel>(*w, "text")->text();
                formChild<QPushButton>(*w, accept ? "accept" : "reject")->click();
            });
        }
        click3D(QStringLiteral("Schacht/Punkt_Untersuchung"));
        QVERIFY2(modal.done(), qPrintable(modal.unexpected().join(QLatin1Char(','))));
        QVERIFY(part.done());
        QCOMPARE(flagsWhilePlacing, 0);
        QCOMPARE(window->view3D()->showFlags(), window->currentProject3D()->showFlags());
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(!window->view3D()->isSelectionLocked());

        const QList<ConnectedInspection *> courses = window->currentProject3D()->inspections();
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), accept);
        if (!accept) {
            // After the cancel there is no course, and the view lists the same inspections as
            // before.
            QVERIFY(courses.isEmpty());
            QCOMPARE(window->view3D()->inspections(), shownBefore);
            return;
        }
        QCOMPARE(courses.size(), 1);
        ConnectedInspection *course = courses.first();
        QCOMPARE(course->investigation(), inspection);
        QCOMPARE(course->parent(), static_cast<Object3D *>(manhole));
        QCOMPARE(course->entries().size(), laterals ? 2 : 1);
        QVERIFY(window->view3D()->inspections().contains(course));
        if (laterals) {
            QCOMPARE(asked.size(), 2);
            // Clock positions 3 and 9 come out as entry positions 0.0 and 180.0.
            QCOMPARE(course->entries().at(0).position, 0.0);
            QCOMPARE(course->entries().at(1).position, 180.0);
            QCOMPARE(course->allBranches().size(), 2);
        }
    }

    // The wizard starts a new inspection at a manhole, or on a course that lost its inspection.
    void newInspectionThroughTheWizard_data()
    {
        QTest::addColumn<bool>("onCourse");
        QTest::addColumn<bool>("accept");
        QTest::newRow("at a manhole") << false << true;
        QTest::newRow("at a manhole, cancelled") << false << false;
        QTest::newRow("on a course without inspection") << true << true;
        QTest::newRow("on a course without inspection, cancelled") << true << false;
    }

    void newInspectionThroughTheWizard()
    {
        QFETCH(bool, onCourse);
        QFETCH(bool, accept);
        openNew();
        Point *point = addPoint(Vector3D(0.15, 0, 0.1));
        ConnectedInspection *placeholder = nullptr;
        if (onCourse) {
            placeholder = addCourse(point, {});
            // The placeholder is a course that keeps its place but lost its inspection.
            placeholder->detachInvestigation();
        }
        window->adjustProjectUi();
        window->setChanged(MainWindow::Project3DChange, false);
        const QList<ConnectedInspection *> coursesBefore = window->currentProject3D()->inspections();
        const QList<ConnectedInspection *> shownBefore = window->view3D()->inspections();
        const int inspectionsBefore = window->currentProject()->inspectionCount();
        auto *list = formChild<QTableWidget>(*window, "investList");
        const int rowsBefore = list->rowCount();

        ModalAnswerer modal;
        if (onCourse) {
            // The placeholder is clicked at local (0, 0, -0.04) on its first object, and its
            // "Abzweig" section must show. Its question is answered "Ja" to reach the wizard.
            select(placeholder->objects().first(),
                   placeholder->objects().first()->system()->worldFromLocal(Vector3D(0, 0, -0.04)));
            QVERIFY(box3D()->button(QStringLiteral("Abzweig_Untersuchung"))->isVisibleTo(box3D()));
            modal.message(MessageDialog::Yes);
        } else {
            select(point, point->system()->position());
            // At a point, the InsertInvestDialog's "assistent" button starts the wizard.
            modal.expect("InsertInvestDialog", [](QWidget *w) { formChild<QPushButton>(*w, "assistent")->click(); });
        }
        ShownAnswerer wizard;
        // "accept" is pressed twice: first after norm row 0 and the name "Neu1", then after the
        // "meter" field is set to 12.
        wizard.expect("StartNewInvestDialog", [accept](QWidget *w) {
            if (!accept) {
                formChild<QPushButton>(*w, "reject")->click();
                return;
            }
            formChild<QListWidget>(*w, "normList")->setCurrentRow(0);
            formChild<QLineEdit>(*w, "name")->setText(QStringLiteral("Neu1"));
            formChild<QPushButton>(*w, "accept")->click();
            w->findChild<QDoubleSpinBox *>(QStringLiteral("meter"))->setValue(12.0);
            formChild<QPushButton>(*w, "accept")->click();
        });
        click3D(onCourse ? QStringLiteral("Abzweig_Untersuchung") : QStringLiteral("Schacht/Punkt_Untersuchung"));
        QVERIFY2(modal.done(), qPrintable(modal.unexpected().join(QLatin1Char(','))));
        QVERIFY(wizard.done());
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(!window->view3D()->isSelectionLocked());
        QCOMPARE(window->view3D()->showFlags(), window->currentProject3D()->showFlags());
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), accept);

        const QList<ConnectedInspection *> courses = window->currentProject3D()->inspections();
        if (!accept) {
            QCOMPARE(courses, coursesBefore);
            QCOMPARE(window->view3D()->inspections(), shownBefore);
            QCOMPARE(window->currentProject()->inspectionCount(), inspectionsBefore);
            QCOMPARE(list->rowCount(), rowsBefore);
            if (placeholder)
                QVERIFY(!placeholder->investigation());
            return;
        }
        // An accepted wizard adds one inspection to the project and one row to "investList".
        QCOMPARE(window->currentProject()->inspectionCount(), inspectionsBefore + 1);
        QCOMPARE(list->rowCount(), rowsBefore + 1);
        // On a placeholder, the new inspection goes into that course, so the count stays 1 and the
        // view lists the course only once.
        ConnectedInspection *course = onCourse ? placeholder : courses.last();
        QCOMPARE(courses.size(), onCourse ? 1 : coursesBefore.size() + 1);
        QVERIFY(course->investigation());
        QVERIFY(course->investigation()->fileName().startsWith(QStringLiteral("Neu1")));
        QVERIFY(window->view3D()->inspections().contains(course));
        QCOMPARE(window->view3D()->inspections().count(course), 1);
    }

    // A generated picture through the loading dialog becomes the plan; the scale change
    // reopens the project from its own folder, wherever the projects root points by then.
    void sitePlanThroughTheLoadingDialog()
    {
        const QString name = openNew();
        addDuct(Vector3D(0, 0, 0));
        window->adjustProjectUi();
        click(QStringLiteral("Projekte_Speichern"));
        // The projects root is moved away before the plan is inserted. The project must still
        // reopen from root, and nothing may appear under elsewhere.
        const QString elsewhere = env->root() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        Global::instance()->config()->setProjectPath(elsewhere);
        QTemporaryDir pictures;
        const QString picture = pictures.filePath(QStringLiteral("plan.png"));
        QVERIFY(markedImage(640, 480).save(picture));

        insertMeasuredPlan(picture);
        // Root is restored before the reopened project is checked.
        Global::instance()->config()->setProjectPath(root);

        // Reopened from its own folder, with the plan on the ground and the scale of the plan.
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), name);
        QCOMPARE(window->currentProject()->root(), root);
        QVERIFY(!QFileInfo::exists(elsewhere + QLatin1Char('/') + name));
        QVERIFY(window->currentProject3D()->plan());
        QVERIFY(window->view3D()->hasFloorPlan());
        QCOMPARE(window->view3D()->objects().size(), 1);
        // The global scale follows the new plan's ratio.
        QCOMPARE(Global::instance()->meterRatio()->ratio(), window->currentProject3D()->plan()->ratio());
        QVERIFY(!TestFiles::xmlRoot(folder(name) + QStringLiteral("/project3d.xml")).elementsByTagName(QStringLiteral("PLAN")).isEmpty());
        QVERIFY(QFileInfo::exists(folder(name) + QStringLiteral("/plan.tkp")));
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));

        // A second plan asks first; "Abbrechen" keeps the one there.
        ModalAnswerer again;
        // "Abbrechen" on the overwrite question keeps the existing plan.
        again.message(MessageDialog::Cancel);
        click3D(QStringLiteral("Grundplan_Einfügen"));
        QVERIFY2(again.done(), qPrintable(again.unexpected().join(QLatin1Char(',')) + again.texts().join(QLatin1Char(','))));
        QCOMPARE(again.texts(), QStringList{QStringLiteral("Der vorhandene Grundplan wird überschrieben!")});
        QVERIFY(window->view3D()->hasFloorPlan());
    }

    // A new plan whose file cannot be written stays in the project and on the view, marked as a
    // change: the scale it brings is not followed by reading the project again from the disk,
    // which would drop it after its error message.
    void aPlanThatCannotBeWrittenStays()
    {
        const QString name = openNew();
        addDuct(Vector3D(0, 0, 0));
        window->adjustProjectUi();
        click(QStringLiteral("Projekte_Speichern"));
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        // A folder where the plan's file belongs: it cannot be put in place.
        const QString planFile = folder(name) + QStringLiteral("/plan.tkp");
        // A folder at plan.tkp's path keeps the plan file from being written.
        QVERIFY(QDir().mkpath(planFile));
        QTemporaryDir pictures;
        const QString picture = pictures.filePath(QStringLiteral("plan.png"));
        QVERIFY(markedImage(640, 480).save(picture));
        Project *project = window->currentProject();
        // The capture is cleared, so errors() holds only what the insert reports.
        capture->clear();

        insertMeasuredPlan(picture);

        QVERIFY(!capture->errors().isEmpty());
        QVERIFY(capture->errors().first().contains(QStringLiteral("plan.tkp")));
        // The same Project object stays open: the project is not read again.
        QCOMPARE(window->currentProject(), project);
        QVERIFY(window->currentProject3D()->plan());
        QVERIFY(window->view3D()->hasFloorPlan());
        QCOMPARE(window->view3D()->objects().size(), 1);
        QVERIFY(window->isChanged(MainWindow::Project3DChange));

        // Once the file can be written, saving keeps the plan.
        QVERIFY(QDir().rmdir(planFile));
        click(QStringLiteral("Projekte_Speichern"));
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        QVERIFY(QFileInfo(planFile).isFile());
        QVERIFY(!TestFiles::xmlRoot(folder(name) + QStringLiteral("/project3d.xml")).elementsByTagName(QStringLiteral("PLAN")).isEmpty());
    }

    void screenshotOfTheTabShowsTheManhole()
    {
        openNew();
        addDuct(Vector3D(0, 0, 0));
        window->adjustProjectUi();
        Viewer3D *view = window->view3D();
        // One render and a 100 ms wait come before the screen area of the view's container is
        // grabbed.
        view->renderNow();
        QTest::qWait(100);
        const QPoint corner = view->containerWidget()->mapToGlobal(QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, corner.x(), corner.y(), view->width(), view->height())
                                .toImage();
        QVERIFY(!shot.isNull());
        // Every third pixel in each direction is compared with the top-left one, stopping at the
        // first that differs. A picture of one colour fails.
        const QRgb first = shot.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < shot.height() && !varied; y += 3)
            for (int x = 0; x < shot.width() && !varied; x += 3)
                varied = shot.pixel(x, y) != first;
        QVERIFY(varied);
    }

    void cleanupTestCase()
    {
        // The window is closed before started is released, and env goes last.
        window->close();
        started = Startup::Started();
        capture.reset();
        env.reset();
    }

private:
    // "toolBox" is the main panel and "tool3DBox" the 3D panel.
    ToolBox *toolBox() const { return formChild<ToolBox>(*window, "toolBox"); }
    ToolBox *box3D() const { return formChild<ToolBox>(*window, "tool3DBox"); }

    void click(const QString &key)
    {
        QPushButton *button = toolBox()->button(key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }

    // A disabled QPushButton ignores click(), so this helper requires the button to be enabled.
    // Otherwise the command would silently not run.
    void click3D(const QString &key)
    {
        QPushButton *button = box3D()->button(key);
        QVERIFY2(button, qPrintable(key));
        QVERIFY2(button->isEnabled(), qPrintable(key));
        button->click();
    }

    // A project folder under root, e.g. root/P3.
    QString folder(const QString &name) const { return root + QLatin1Char('/') + name; }

    // "Grundplan_Einfügen", "Laden": the picture, measured at ten metres over 250 pixels, becomes
    // the plan.
    void insertMeasuredPlan(const QString &picture)
    {
        // The first question is answered Ok. In the LoadPlanDialog a file dialog picks the
        // picture, and "measure" shows a notice and then a distance of 10. The clicker presses
        // (100,100) and (350,100), 250 pixels apart, so 10 m span 250 px = 0.04 m per pixel. It
        // exists before "measure" is pressed and ends with the lambda.
        ModalAnswerer modal;
        modal.message(MessageDialog::Ok); // "Laden"
        modal.expect("LoadPlanDialog", [picture](QWidget *w) {
            {
                ModalAnswerer file;
                file.expect("QFileDialog", chooseFile(picture));
                formChild<QPushButton>(*w, "addImage")->click();
                QVERIFY(file.done());
            }
            ModalAnswerer measure;
            measure.message(MessageDialog::Ok);
            measure.expect("InputDoubleDialog", [](QWidget *input) {
                input->findChild<QDoubleSpinBox *>()->setValue(10.0);
                static_cast<QDialog *>(input)->accept();
            });
            auto *view = w->findChild<GraphicsView *>(QStringLiteral("graphicsView"));
            PointClicker clicker(view, QPoint(100, 100), QPoint(350, 100));
            formChild<QPushButton>(*w, "measure")->click();
            QVERIFY(measure.done());
            formChild<QPushButton>(*w, "accept")->click();
        });
        click3D(QStringLiteral("Grundplan_Einfügen"));
        QVERIFY2(modal.done(), qPrintable(modal.unexpected().join(QLatin1Char(','))));
        // Only the outer question is recorded here. The nested answerers keep their own texts.
        QCOMPARE(modal.texts(), QStringList{QStringLiteral("Plan aus Datei laden oder selber erstellen?")});
    }

    QDomElement properties(const QString &name) const
    {
        // The "Properties" element under the root of the saved project3d.xml.
        return TestFiles::xmlRoot(folder(name) + QStringLiteral("/project3d.xml")).firstChildElement(QStringLiteral("Properties"));
    }

    void open(const QString &name)
    {
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", openProjectNamed(name));
        click(QStringLiteral("Projekte_Öffnen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(window->currentProject());
    }

    // A new project of its own for every test, opened through the panel, on the 3D tab, at ten
    // metres to the scene unit, so that a manhole is large enough on screen to click.
    QString openNew()
    {
        // A plan read before may have set another scale; with no project open nothing follows.
        Global::instance()->meterRatio()->observe(QSharedPointer<QObject>());
        // A fixed ratio is set before every new project, so each test starts at the same scale.
        Global::instance()->meterRatio()->setRatio(0.001);
        // The counter gives P1, P2, … across all tests and rows, so every project has a fresh
        // folder.
        const QString name = QStringLiteral("P%1").arg(++round);
        // The created Project is dropped at once. The test opens the project again through the
        // panel's dialog.
        std::unique_ptr<Project> made(Project::create(name, root));
        // The lambda lets QVERIFY return inside a function that returns a QString.
        [&] { QVERIFY(made); }();
        made.reset();
        open(name);
        // The 3D tab is shown, and a 50 ms wait lets it update before the test goes on.
        formChild<QTabWidget>(*window, "tabWidget")->setCurrentIndex(1);
        QTest::qWait(50);
        return name;
    }

    Duct *addDuct(const Vector3D &position)
    {
        // A diameter of 1.0 and depth of 2.0 are the values cancelledEditsRestore expects to find
        // back.
        auto *duct = new Duct(1.0, 2.0);
        duct->system()->setPosition(position);
        duct->buildGeometry();
        window->currentProject3D()->addObject(duct);
        return duct;
    }

    Point *addPoint(const Vector3D &position)
    {
        // A diameter of 0.6 and depth of 1.0 are likewise expected back after a cancelled edit.
        auto *point = new Point(0.6, 1.0);
        point->system()->setPosition(position);
        point->buildGeometry();
        window->currentProject3D()->addObject(point);
        return point;
    }

    // An inspection of the project with these observations, in a folder of its own.
    Investigation *addInspection(const QVector<ObservationRecord> &observations)
    {
        // The inspection is released from its unique_ptr and passed to the project's
        // addInspection.
        Investigation *inspection = makeInspection(NormEN135082).release();
        // Folders and files are named K1, K2, … by a counter shared by all tests.
        const QString name = QStringLiteral("K%1").arg(++inspections);
        inspection->setFolder(window->currentProject()->folder() + QLatin1Char('/') + name);
        inspection->setFileName(name + QStringLiteral(".xml"));
        InspectionHeader header = inspection->mainData();
        header.width = 300;
        header.inspectionLength = 3.0;
        inspection->setMainData(header);
        inspection->setObservations(observations);
        QDir().mkpath(inspection->folder());
        window->currentProject()->addInspection(inspection);
        return inspection;
    }

    // A course of an inspection of the project with these observations, hanging from parent.
    ConnectedInspection *addCourse(Object3D *parent, const QVector<ObservationRecord> &observations)
    {
        Investigation *inspection = addInspection(observations);
        auto *course = new ConnectedInspection(inspection, new ManipulatedSystem3D, parent);
        // Built at 0.0, unlike the placeholder test's 0.05.
        course->build(0.0);
        window->currentProject3D()->addInspection(course);
        return course;
    }

    // A dimension note across (-0.2, 0.1) to (0.2, 0.1) on the ground, in the 3D project.
    DimensionNote *makeNote()
    {
        auto *note = new DimensionNote;
        note->setRef1(Vector3D(-0.2, 0, 0.1));
        note->setRef2(Vector3D(0.2, 0, 0.1));
        // centerPosition runs after both ends are set.
        note->centerPosition();
        window->currentProject3D()->addObject(note);
        return note;
    }

    QPoint pixelOf(const Vector3D &world) const
    {
        // The camera projects the scene point, and both pixel coordinates are rounded to the
        // nearest integer.
        const Vector3D p = window->view3D()->camera()->projectedCoordinatesOf(world);
        return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
    }

    // Where reference points and dimension notes show: on the ground below the network. Their
    // label sits at their centre and takes a click there, so tests click beside it.
    Vector3D onGround(double x, double z) const
    {
        // The height is the ground level -toUnits(maxDepth), raised by 0.0002 scene units.
        return Vector3D(x, 0.0002 - Object3D::toUnits(window->view3D()->maxDepth()), z);
    }

    // Selects by a click on the object where it shows at that scene point, as a user does. A
    // dimension note is a line one pixel wide, so the pixels next to the point are tried too.
    void select(Object3D *object, const Vector3D &at)
    {
        Viewer3D *view = window->view3D();
        const QPoint pixel = pixelOf(at);
        // Up to three clicks are tried: at the pixel, one above and one below. Each is preceded by
        // a render, and the first that selects the object ends the loop.
        for (const QPoint &offset : {QPoint(0, 0), QPoint(0, -1), QPoint(0, 1)}) {
            view->renderNow();
            QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, pixel + offset);
            QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, pixel + offset);
            if (view->selectedObject() == object)
                break;
        }
        // A failure reports the pixel that was clicked.
        QVERIFY2(view->selectedObject() == object, qPrintable(QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y())));
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    Startup::Started started;
    MainWindow *window = nullptr;
    QString root;
    // round numbers the projects and inspections numbers the inspection folders. Neither is reset
    // between tests.
    int round = 0;
    int inspections = 0;
};

ZZ_VIDEO_X11_TEST_MAIN(TestView3DCommands)
#include "tst_view3dcommands.moc"
