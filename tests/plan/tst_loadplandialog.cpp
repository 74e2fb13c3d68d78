/*
 * Drives LoadPlanDialog through its buttons the way a user would. Each test starts from a fresh,
 * shown dialog and a new temporary folder made in init. The file pickers, message boxes and
 * distance prompt that a click opens are answered by a ModalAnswerer, which is queued before that
 * click. Point measuring is driven by PointClicker, whose timer clicks into the view while the
 * measure click is still being handled. The PDF tests write a two-page PDF and steer the converter
 * through the TMPDIR and PATH variables, restoring them straight after the click. The last chosen
 * folder lives under file/image in Global's settings.
 */
#include "foundation/global.h"
#include "foundation/inputdoubledialog.h"
#include "foundation/messagedialog.h"
#include "plan/autoitems.h"
#include "plan/dialogs/loadplandialog.h"
#include "plan/dialogs/pdfpageconverter.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/graphicsview.h"
#include "plan/selectablepixmapitem.h"
#include "plantestdata.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Two A4 pages: the first black in its top-left quarter only, the second black all over.
void writeTwoPagePdf(const QString &path)
{
    // With zero margins the painter's viewport is the whole page, so the first fill covers exactly
    // the top-left quarter; pdfFirstPageBecomesTheBasePlan uses this to tell page one from the
    // all-black page two.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    painter.fillRect(QRect(page.topLeft(), page.size() / 2), Qt::black);
    // newPage keeps the same painter active, so the next fill, with the same A4 viewport, lands on
    // page two.
    writer.newPage();
    painter.fillRect(page, Qt::black);
}

// Clicks the two points into the dialog's view once its measurement has started, as a user
// does while the dialog waits for them.
class PointClicker : public QObject
{
public:
    // Polls every 10 ms with a QObject timer, which fires only while an event loop runs, such as
    // the one running while the measure click is handled. So the clicker must exist before that
    // click. With move false, no mouse move is sent before the second press.
    PointClicker(GraphicsView *view, const QPoint &first, const QPoint &second, bool move = true)
        : m_view(view)
        , m_first(first)
        , m_second(second)
        , m_move(move)
    {
        startTimer(10);
    }
    int clicks() const { return m_clicks; }

protected:
    void timerEvent(QTimerEvent *) override
    {
        // The count keeps each point to one press: a press is sent only in the matching wait state
        // and only if that point has not been pressed yet.
        if (m_view->measureState() == GraphicsView::WaitingForFirstPoint && m_clicks == 0) {
            send(QEvent::MouseButtonPress, m_first);
        } else if (m_view->measureState() == GraphicsView::WaitingForSecondPoint && m_clicks == 1) {
            // Coincident points are tested with the move turned off, so the second press arrives
            // with no motion in between.
            if (m_move)
                send(QEvent::MouseMove, m_second);
            send(QEvent::MouseButtonPress, m_second);
        }
    }

private:
    void send(QEvent::Type type, const QPoint &pos)
    {
        // A press carries the left button both as the button and in the buttons mask; a move
        // carries no button, like plain hovering.
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, pos, m_view->viewport()->mapToGlobal(pos), press ? Qt::LeftButton : Qt::NoButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Sent synchronously to the viewport widget, which is where a QGraphicsView receives mouse
        // input, so the view has handled the press before the count goes up.
        QApplication::sendEvent(m_view->viewport(), &event);
        if (press)
            ++m_clicks;
    }

    GraphicsView *m_view;
    QPoint m_first;
    QPoint m_second;
    bool m_move;
    // Counts presses only; calibrate requires exactly 2 once the measurement ends.
    int m_clicks = 0;
};

// Answer for the distance prompt: it sets the prompt's QDoubleSpinBox to the metres and accepts.
// The static_cast depends on the action being registered under the InputDoubleDialog class name,
// as calibrate does.
ModalAnswerer::Action enterDistance(double metres)
{
    return [metres](QWidget *w) {
        auto *input = static_cast<InputDoubleDialog *>(w);
        input->findChild<QDoubleSpinBox *>()->setValue(metres);
        input->accept();
    };
}

} // namespace

// Each slot runs between init and cleanup, so it starts from a new, empty, visible dialog; the
// environment and Global last for the whole run.
class TestLoadPlanDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusalsBeforeAPlan();
    void calibratedPictureBecomesThePlan();
    void unreadablePictureIsRefused();
    void secondCalibrationAsksFirst();
    void zeroMetresIsNotCalibrated();
    void coincidentPointsAreNotCalibrated();
    void turningTheBasePlan();
    void turnedPictureReachesThePlan();
    void closingWhileMeasuringEndsTheWait();
    void pdfFirstPageBecomesTheBasePlan();
    void missingConverterIsSaid();
    void converterFailures_data();
    void converterFailures();
    void fileDialogStartFolder_data();
    void fileDialogStartFolder();

private:
    // Buttons are found by object name, so these names must match the ones the dialog gives its
    // buttons.
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(name); }
    GraphicsView *view() const { return m_dialog->findChild<GraphicsView *>(QStringLiteral("graphicsView")); }
    QGraphicsPixmapItem *basePlan() const;
    void loadPicture(const QImage &image);
    // Measures first to second (view positions) and enters the metres.
    void calibrate(const QPoint &first, const QPoint &second, double metres, int extraMessages = 0);

    // Created once in initTestCase and kept until the run ends.
    QScopedPointer<TestEnvironment> m_environment;
    // Replaced in every init, so each test writes its pictures and PDFs into a fresh folder.
    QScopedPointer<QTemporaryDir> m_dir;
    // Destroyed in cleanup; calibratedPictureBecomesThePlan destroys it earlier to show that the
    // plan survives it.
    QScopedPointer<LoadPlanDialog> m_dialog;
};

void TestLoadPlanDialog::initTestCase()
{
    m_environment.reset(new TestEnvironment);
    // firstStartNotice is alive while Global is created for the first time, so whatever that first
    // creation reports goes into the capture.
    ReporterCapture firstStartNotice;
    Global::instance();
}

void TestLoadPlanDialog::init()
{
    // Replacing the previous directory deletes it, and QTemporaryDir removes its contents by
    // default.
    m_dir.reset(new QTemporaryDir);
    m_dialog.reset(new LoadPlanDialog);
    m_dialog->show();
    // The view must be laid out and exposed before view coordinates mean anything to mapToScene
    // and to the PointClicker positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
}

void TestLoadPlanDialog::cleanup()
{
    // Destroying the dialog keeps one test's scene and measurement out of the next test.
    m_dialog.reset();
}

QGraphicsPixmapItem *TestLoadPlanDialog::basePlan() const
{
    // The base picture is the first top-level pixmap item with z value 0 in items() order; null
    // when none has been loaded.
    for (QGraphicsItem *item : view()->scene()->items()) {
        if (item->parentItem() == nullptr && item->type() == QGraphicsPixmapItem::Type && item->zValue() == 0)
            return static_cast<QGraphicsPixmapItem *>(item);
    }
    return nullptr;
}

void TestLoadPlanDialog::loadPicture(const QImage &image)
{
    // The picture goes through a real PNG file, so the dialog's own reading and folder remembering
    // run.
    const QString path = m_dir->filePath(QStringLiteral("plan.png"));
    QVERIFY(image.save(path));
    ModalAnswerer answer;
    // Queued before the click, because the click does not return until the file dialog it opens
    // has been answered.
    answer.expect("QFileDialog", chooseFile(path));
    QTest::mouseClick(button("addImage"), Qt::LeftButton);
    QVERIFY(answer.done());
}

void TestLoadPlanDialog::calibrate(const QPoint &first, const QPoint &second, double metres, int extraMessages)
{
    // Answers are queued in the order the dialog asks: extraMessages Yes answers to the overwrite
    // question, then Ok to the point instruction, then the distance. Checking that the last text
    // is the instruction proves no message came after the distance.
    ModalAnswerer answer;
    for (int i = 0; i < extraMessages; ++i)
        answer.message(MessageDialog::Yes);
    answer.message(MessageDialog::Ok);
    answer.expect("InputDoubleDialog", enterDistance(metres));
    PointClicker clicker(view(), first, second);
    QTest::mouseClick(button("measure"), Qt::LeftButton);
    // unexpected() lists any modal the answerer had no answer for and is printed when done()
    // fails.
    QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(' '))));
    QCOMPARE(clicker.clicks(), 2);
    QCOMPARE(answer.texts().last(), QStringLiteral("Bitte wählen Sie 2 Punkte zum Einmessen aus!"));
}

void TestLoadPlanDialog::refusalsBeforeAPlan()
{
    // Each call answers exactly one message with button 0 and returns every text seen, so the
    // comparison also proves only one message appeared.
    const auto messages = [this](const char *buttonName) {
        ModalAnswerer answer;
        answer.message(0);
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
        return answer.texts();
    };
    // Without a picture, both accept and measure refuse with a message and the dialog stays open.
    QCOMPARE(messages("accept"), QStringList{QStringLiteral("Der Grundplan ist leer!")});
    QCOMPARE(messages("measure"), QStringList{QStringLiteral("Der Grundplan ist leer. Bitte zuerst ein Bild einfügen!")});
    QVERIFY(m_dialog->isVisible());

    loadPicture(markedImage(200, 100));
    // With a picture but no scale, accept still refuses and builds no plan.
    QCOMPARE(messages("accept"), QStringList{QStringLiteral("Bitte den Plan erst einmessen!")});
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_dialog->plan());

    // Cancel rejects and builds no plan.
    QTest::mouseClick(button("cancel"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_dialog->plan());
}

void TestLoadPlanDialog::calibratedPictureBecomesThePlan()
{
    const QImage picture = markedImage(640, 480);
    loadPicture(picture);
    // Loading remembers the chosen file's folder under file/image.
    QCOMPARE(Global::instance()->settings()->value(QStringLiteral("file/image")).toString(), m_dir->path());
    QGraphicsPixmapItem *base = basePlan();
    QVERIFY(base);
    QCOMPARE(base->pixmap().size(), QSize(640, 480));
    // Centred in the view, one scene unit per pixel.
    const QPointF centre = view()->mapToScene(QPoint(view()->width() / 2, view()->height() / 2));
    // A tolerance of 2 scene units allows for rounding of the view's centre pixel.
    QVERIFY((base->sceneBoundingRect().center() - centre).manhattanLength() <= 2);

    // 250 view pixels at the view's scale of 0.5 are 500 scene units.
    calibrate(QPoint(100, 100), QPoint(350, 100), 10.0);
    // 10 m over 500 scene units gives 10 / 500 = 0.02 metres per unit.
    QCOMPARE(m_dialog->ratio(), 0.02);
    // Calibration leaves four measure items; the fourth is the label showing the distance with two
    // decimals.
    QCOMPARE(view()->measureItems().size(), 4);
    QCOMPARE(static_cast<QGraphicsSimpleTextItem *>(view()->measureItems().at(3))->text(), QStringLiteral("10.00m"));

    QTest::mouseClick(button("accept"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    const QSharedPointer<FloorPlan> plan = m_dialog->plan();
    QVERIFY(plan);
    QCOMPARE(plan->ratio(), 0.02);
    QVERIFY(plan->scene());
    // The plan reports owning its scene, which is what lets it keep its element once the dialog is
    // destroyed below.
    QVERIFY(plan->ownsScene());
    QCOMPARE(plan->elements().size(), 1);
    auto *element = qobject_cast<SelectablePixmapItem *>(plan->elements().at(0));
    QVERIFY(element);
    QCOMPARE(element->scene(), plan->scene());
    // Compared in RGB32 so that a different storage format of the element's image does not fail
    // the check.
    QCOMPARE(element->image().convertToFormat(QImage::Format_RGB32), picture);
    // The picture in the plan has its pixel size, so the scale holds on the plan.
    const QRectF shown = element->content()->sceneBoundingRect();
    QCOMPARE(shown.size(), QSizeF(640, 480));

    // The plan outlives the dialog.
    m_dialog.reset();
    QCOMPARE(plan->elements().size(), 1);
}

void TestLoadPlanDialog::unreadablePictureIsRefused()
{
    loadPicture(markedImage(300, 200));
    const QString broken = m_dir->filePath(QStringLiteral("broken.png"));
    // A .png name with text contents makes reading fail; the message must name the file, and the
    // earlier 300 x 200 picture stays.
    TestFiles::writeFile(broken, "not a picture");
    ModalAnswerer answer;
    answer.expect("QFileDialog", chooseFile(broken));
    answer.message(MessageDialog::Ok);
    QTest::mouseClick(button("addImage"), Qt::LeftButton);
    QVERIFY(answer.done());
    QVERIFY(answer.texts().at(0).contains(QStringLiteral("broken.png")));
    QCOMPARE(basePlan()->pixmap().size(), QSize(300, 200));
}

void TestLoadPlanDialog::secondCalibrationAsksFirst()
{
    loadPicture(markedImage(400, 400));
    calibrate(QPoint(100, 100), QPoint(350, 100), 10.0);
    {
        ModalAnswerer answer;
        // Answering No to the overwrite question leaves the ratio and all four measure items as
        // they were.
        answer.message(MessageDialog::No);
        QTest::mouseClick(button("measure"), Qt::LeftButton);
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Sie haben schon einen Maßstab festgelegt.\nSoll dieser überschrieben werden?")});
    }
    QCOMPARE(m_dialog->ratio(), 0.02);
    QCOMPARE(view()->measureItems().size(), 4);

    // Yes measures anew: 100 view pixels are 200 scene units.
    calibrate(QPoint(100, 100), QPoint(100, 200), 5.0, 1);
    QCOMPARE(m_dialog->ratio(), 0.025);
}

void TestLoadPlanDialog::zeroMetresIsNotCalibrated()
{
    loadPicture(markedImage(400, 400));
    // The distance prompt accepts 0, but the ratio stays 0, which counts as uncalibrated, so
    // accept refuses as before.
    calibrate(QPoint(100, 100), QPoint(350, 100), 0.0);
    QCOMPARE(m_dialog->ratio(), 0.0);
    ModalAnswerer answer;
    answer.message(0);
    QTest::mouseClick(button("accept"), Qt::LeftButton);
    QCOMPARE(answer.texts(), QStringList{QStringLiteral("Bitte den Plan erst einmessen!")});
    QVERIFY(!m_dialog->plan());
}

void TestLoadPlanDialog::coincidentPointsAreNotCalibrated()
{
    loadPicture(markedImage(400, 400));
    ModalAnswerer answer;
    // Ok for the point instruction, then any button for the message reporting that the two points
    // coincide.
    answer.message(MessageDialog::Ok);
    answer.message(0);
    // The move is turned off, so both presses land on (200, 200).
    PointClicker clicker(view(), QPoint(200, 200), QPoint(200, 200), false);
    QTest::mouseClick(button("measure"), Qt::LeftButton);
    QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(' '))));
    // After the coincident-points message, no scale and no measure items are left, and accept
    // stays enabled.
    QVERIFY(answer.texts().at(1).contains(QStringLiteral("fallen zusammen")));
    QCOMPARE(m_dialog->ratio(), 0.0);
    QVERIFY(view()->measureItems().isEmpty());
    QVERIFY(button("accept")->isEnabled());
}

void TestLoadPlanDialog::turningTheBasePlan()
{
    // Turning without a picture only drops the scale.
    QTest::mouseClick(button("rotateLeft"), Qt::LeftButton);
    loadPicture(markedImage(400, 200));
    QGraphicsPixmapItem *base = basePlan();
    // One left turn from 0 gives 270, about the centre (200, 100) of the 400 x 200 picture.
    QTest::mouseClick(button("rotateLeft"), Qt::LeftButton);
    QCOMPARE(base->rotation(), 270.0);
    QCOMPARE(base->transformOriginPoint(), QPointF(200, 100));
    // A full turn is kept as 360, not as 0.
    QTest::mouseClick(button("rotateRight"), Qt::LeftButton);
    QCOMPARE(base->rotation(), 360.0);
    // From 360, a right turn comes out as 90, not 450; two left turns from 90 then give 270.
    QTest::mouseClick(button("rotateRight"), Qt::LeftButton);
    QCOMPARE(base->rotation(), 90.0);
    QTest::mouseClick(button("rotateLeft"), Qt::LeftButton);
    QTest::mouseClick(button("rotateLeft"), Qt::LeftButton);
    QCOMPARE(base->rotation(), 270.0);

    calibrate(QPoint(100, 100), QPoint(350, 100), 10.0);
    QCOMPARE(m_dialog->ratio(), 0.02);
    // Turning after calibration drops the ratio to 0 and removes the measure items.
    QTest::mouseClick(button("rotateLeft"), Qt::LeftButton);
    QCOMPARE(m_dialog->ratio(), 0.0);
    QVERIFY(view()->measureItems().isEmpty());
    // Zooming keeps a scale.
    calibrate(QPoint(100, 100), QPoint(350, 100), 10.0);
    QTest::mouseClick(button("zoomIn"), Qt::LeftButton);
    // Each zoom step multiplies the view's scale by 1.15, starting from 0.5; zoom out divides it
    // back.
    QCOMPARE(view()->transform().m11(), 0.5 * 1.15);
    QTest::mouseClick(button("zoomOut"), Qt::LeftButton);
    QCOMPARE(view()->transform().m11(), 0.5);
    QCOMPARE(m_dialog->ratio(), 0.02);
}

void TestLoadPlanDialog::turnedPictureReachesThePlan()
{
    const QImage picture = markedImage(300, 200);
    loadPicture(picture);
    // The turn comes before calibration, so the scale survives and accept builds the plan from the
    // turned picture.
    QTest::mouseClick(button("rotateRight"), Qt::LeftButton);
    calibrate(QPoint(100, 100), QPoint(350, 100), 10.0);
    QTest::mouseClick(button("accept"), Qt::LeftButton);
    QVERIFY(m_dialog->plan());
    auto *element = qobject_cast<SelectablePixmapItem *>(m_dialog->plan()->elements().value(0));
    QVERIFY(element);
    const QImage turned = element->image();
    // A quarter turn swaps the 300 x 200 size to 200 x 300.
    QCOMPARE(turned.size(), QSize(200, 300));
    // Turned clockwise: the top-left mark is now top-right.
    QCOMPARE(QColor(turned.pixel(190, 10)), QColor(Qt::red));
    QCOMPARE(QColor(turned.pixel(10, 10)), QColor(Qt::blue));
}

void TestLoadPlanDialog::closingWhileMeasuringEndsTheWait()
{
    loadPicture(markedImage(400, 400));
    ModalAnswerer answer;
    answer.message(MessageDialog::Ok);
    QTimer closer;
    // Rejects the dialog once the view waits for the first point, as a user closing it
    // mid-measurement would.
    connect(&closer, &QTimer::timeout, this, [this] {
        if (view()->measureState() == GraphicsView::WaitingForFirstPoint)
            m_dialog->reject();
    });
    closer.start(10);
    QTest::mouseClick(button("measure"), Qt::LeftButton);
    QVERIFY(answer.done());
    // Closing ends the wait: the view is no longer measuring, no ratio is set, and the measure
    // click returns.
    QCOMPARE(view()->measureState(), int(GraphicsView::NotMeasuring));
    QCOMPARE(m_dialog->ratio(), 0.0);
    QVERIFY(button("accept")->isEnabled());
}

void TestLoadPlanDialog::pdfFirstPageBecomesTheBasePlan()
{
    // A space, a non-ASCII letter and a # in the file name check that the path reaches the
    // converter intact.
    const QString pdf = m_dir->filePath(QStringLiteral("Lageplan Straße #1.pdf"));
    writeTwoPagePdf(pdf);
    // The converter's temporary files go to a folder of this test, to see they are gone.
    QTemporaryDir temp;
    // TMPDIR is restored straight after the click, before any check can return early and leave it
    // changed.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    ModalAnswerer answer;
    answer.expect("QFileDialog", chooseFile(pdf));
    QTest::mouseClick(button("addPdf"), Qt::LeftButton);
    qputenv("TMPDIR", oldTemp);
    QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(' '))));
    // The converter's folder must be empty afterwards, hidden entries included.
    QVERIFY(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    QGraphicsPixmapItem *base = basePlan();
    QVERIFY(base);
    const QImage page = base->pixmap().toImage();
    // A4 at the converter's 150 dots per inch.
    QVERIFY2(qAbs(page.width() - 1240) <= 2 && qAbs(page.height() - 1754) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    // A point one tenth in lies inside page one's black quarter, and one at three quarters lies
    // outside it, so the picture is page one.
    QCOMPARE(qGray(page.pixel(page.width() / 10, page.height() / 10)), 0);
    QCOMPARE(qGray(page.pixel(page.width() * 3 / 4, page.height() * 3 / 4)), 255);
    // A newly loaded base plan has no scale.
    QCOMPARE(m_dialog->ratio(), 0.0);
}

void TestLoadPlanDialog::missingConverterIsSaid()
{
    const QString pdf = m_dir->filePath(QStringLiteral("plan.pdf"));
    writeTwoPagePdf(pdf);
    const QByteArray oldPath = qgetenv("PATH");
    // With PATH reduced to the test folder, no converter is found; the message must name
    // pdftocairo, and no picture is added.
    qputenv("PATH", QFile::encodeName(m_dir->path()));
    ModalAnswerer answer;
    answer.expect("QFileDialog", chooseFile(pdf));
    answer.message(MessageDialog::Ok);
    QTest::mouseClick(button("addPdf"), Qt::LeftButton);
    qputenv("PATH", oldPath);
    QVERIFY(answer.done());
    QVERIFY2(answer.texts().at(0).contains(QStringLiteral("pdftocairo")), qPrintable(answer.texts().at(0)));
    QVERIFY(!basePlan());
}

void TestLoadPlanDialog::converterFailures_data()
{
    QTest::addColumn<QString>("program"); // "<plain file>": a file that is no program
    QTest::addColumn<QString>("reason");
    QTest::newRow("none found") << QString() << QStringLiteral("nicht gefunden");
    QTest::newRow("cannot start") << QStringLiteral("<plain file>") << QStringLiteral("nicht gestartet");
    // false and true are looked up on PATH: one exits with status 1, the other succeeds without
    // writing a picture.
    QTest::newRow("fails") << QStringLiteral("false") << QStringLiteral("Fehler (1)");
    QTest::newRow("writes nothing") << QStringLiteral("true") << QStringLiteral("kein Bild");
}

void TestLoadPlanDialog::converterFailures()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    const QString pdf = m_dir->filePath(QStringLiteral("plan.pdf"));
    writeTwoPagePdf(pdf);
    // The file is given the converter's name, so starting it fails rather than the search.
    if (program == QLatin1String("<plain file>")) {
        program = m_dir->filePath(QStringLiteral("pdftocairo"));
        TestFiles::writeFile(program, "#!/bin/sh\n"); // not executable
    } else if (!program.isEmpty()) {
        // Resolved to an absolute path; these rows need false and true on PATH.
        program = QStandardPaths::findExecutable(program);
        QVERIFY(!program.isEmpty());
    }
    // A picture someone left under a shared temporary name is neither shown nor removed.
    QTemporaryDir temp;
    // A test.png placed in the converter's temporary folder must still exist afterwards and must
    // be the only entry there.
    const QString stale = temp.filePath(QStringLiteral("test.png"));
    QVERIFY(markedImage(30, 30).save(stale));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QString error;
    // On failure, firstPage returns a null image and writes the reason into error.
    const QImage page = PdfPageConverter::firstPage(pdf, &error, program);
    qputenv("TMPDIR", oldTemp);
    QVERIFY(page.isNull());
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(QFile::exists(stale));
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{QStringLiteral("test.png")});
}

// The file dialog starts in the folder chosen last while it exists, else in the project's
// folder, else in the user's documents; never in the program's working folder.
void TestLoadPlanDialog::fileDialogStartFolder_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("expected");
    // Folder keys: empty means no value, project and chosen are made in the test folder, gone is
    // never made, and documents is the user's documents folder.
    QTest::newRow("first time in a project") << QString() << "project" << "project";
    QTest::newRow("first time without a project") << QString() << QString() << "documents";
    QTest::newRow("chosen before") << "chosen" << "project" << "chosen";
    QTest::newRow("chosen before, gone") << "gone" << "project" << "project";
    QTest::newRow("project gone") << QString() << "gone" << "documents";
}

void TestLoadPlanDialog::fileDialogStartFolder()
{
    QFETCH(QString, remembered);
    QFETCH(QString, project);
    QFETCH(QString, expected);
    // Only project and chosen are created, so gone always names a missing folder.
    for (const char *name : {"project", "chosen"})
        QVERIFY(QDir().mkpath(m_dir->filePath(QLatin1String(name))));
    const auto folder = [&](const QString &name) {
        if (name == QLatin1String("documents"))
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return name.isEmpty() ? QString() : m_dir->filePath(name);
    };
    QSettings *settings = Global::instance()->settings().data();
    // The remembered folder goes into the shared settings before the click; the project folder is
    // handed to the dialog.
    settings->setValue(QStringLiteral("file/image"), folder(remembered));
    m_dialog->setStartFolder(folder(project));
    // The picture and PDF buttons must both open in the same start folder.
    for (const char *kind : {"addImage", "addPdf"}) {
        QString shown;
        ModalAnswerer answer;
        answer.expect("QFileDialog", [&shown](QWidget *w) {
            // Reads the folder the file dialog opened in, then rejects it, so nothing is loaded.
            shown = static_cast<QFileDialog *>(w)->directory().absolutePath();
            static_cast<QDialog *>(w)->reject();
        });
        QTest::mouseClick(button(kind), Qt::LeftButton);
        QVERIFY(answer.done());
        // Both sides are compared as absolute paths, so they are written alike.
        QCOMPARE(shown, QDir(folder(expected)).absolutePath());
    }
    // Removing the setting keeps this row's folder out of the rows and tests that follow.
    settings->remove(QStringLiteral("file/image"));
}

QTEST_MAIN(TestLoadPlanDialog)
#include "tst_loadplandialog.moc"
