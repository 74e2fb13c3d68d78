/*
 * Drives CreatePlanDialog as a user does, through its named child widgets, and checks what reaches
 * the FloorPlan it builds. init gives each test a fresh, shown dialog and a temporary folder. The
 * add helper clicks an add button, answers any file or symbol dialog through a ModalAnswerer
 * registered beforehand, and returns the single new element. The tests cover which field groups
 * each kind shows, how the metre and millimetre fields map to scene units at 0.01 m per unit,
 * rotation, removal, zoom and selection, and what becomes of the plan and its scene when the
 * dialog is rejected or accepted.
 */
#include "foundation/inputlistdialog.h"
#include "plan/autoitems.h"
#include "plan/dialogs/createplandialog.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/graphicsview.h"
#include "plan/selectableboxitem.h"
#include "plan/selectablelineitem.h"
#include "plan/selectablepixmapitem.h"
#include "plan/selectabletextitem.h"
#include "plantestdata.h"
#include "sceneevents.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestCreatePlanDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newElementShowsItsGroups_data();
    void newElementShowsItsGroups();
    void sizeFieldsInMetresReachTheElement_data();
    void sizeFieldsInMetresReachTheElement();
    void thicknessAndFrameReachTheElement();
    void wallsAreDrawnAsThickAsTheFieldSays_data();
    void wallsAreDrawnAsThickAsTheFieldSays();
    void handleResizeShowsTheSize();
    void symbolsAreOfferedInOrder();
    void cancelledChoicesAddNothing();
    void unreadablePictureGivesAnEmptyOne();
    void onlyPicturesTurn();
    void removeAndZoom();
    void newElementIsTheOneSelected();
    void rejectionFreesThePlan_data();
    void rejectionFreesThePlan();
    void acceptHandsOverThePlan();

private:
    // Finds a child of the dialog by object name, so the names used here must match the dialog's
    // form.
    template<class T>
    T *child(const char *name) const { return formChild<T>(*m_dialog, name); }
    // Sends a real mouse click through QTest instead of calling the button's click(), so the
    // button reacts as it does for a user.
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Reaches the scene through the view; once the dialog is accepted the view holds no scene, so
    // acceptHandsOverThePlan asks the view directly.
    GraphicsScene *scene() const { return child<GraphicsView>("graphicsView")->graphicsScene(); }
    // Null when nothing is selected, as removeAndZoom checks after a removal.
    SelectableItem *selected() const { return scene()->selectedElement(); }
    // Selects the element as a click on it does.
    static void select(SelectableItem *element)
    {
        // The flag alone does not reach the dialog; the signal emitted after it does, in the order
        // a click on the element would produce.
        element->setSelected(true);
        emit element->selected();
    }
    // Lists the frame, thickness, length and width groups, in that order.
    QList<bool> groupsShown() const;
    // Adds an element of the kind: "line", "rect", "text", "image" (a 300 x 200 picture) or
    // "symbol" (the shower); returns it.
    SelectableItem *add(const QString &kind);
    // Writes a markedImage of the given size as PNG; the size in the name keeps pictures of
    // different sizes apart.
    QString pictureFile(int width, int height);
    // Types the number into the spin box as a user does, in the box's locale.
    void type(QDoubleSpinBox *box, const QString &number);

    // The environment lives for the whole run; the folder and dialog are replaced for each test in
    // init.
    QScopedPointer<TestEnvironment> m_environment;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<CreatePlanDialog> m_dialog;
};

void TestCreatePlanDialog::initTestCase()
{
    // Made once, before any dialog exists, and kept until the run ends.
    m_environment.reset(new TestEnvironment);
}

void TestCreatePlanDialog::init()
{
    m_dir.reset(new QTemporaryDir);
    m_dialog.reset(new CreatePlanDialog);
    // Shown and exposed, the dialog has its real geometry, which newElementIsTheOneSelected needs
    // to find the view's centre.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
}

void TestCreatePlanDialog::cleanup()
{
    // Destroying the dialog here means the next test's init starts with an empty plan; the folder
    // stays until the next init replaces it.
    m_dialog.reset();
}

QList<bool> TestCreatePlanDialog::groupsShown() const
{
    QList<bool> shown;
    // isHidden is used rather than isVisible, so the answer stays the same while the whole dialog
    // is hidden before exec.
    for (const char *name : {"frameWidget", "thicknessWidget", "lengthWidget", "widthWidget"})
        shown << !child<QWidget>(name)->isHidden();
    return shown;
}

QString TestCreatePlanDialog::pictureFile(int width, int height)
{
    const QString path = m_dir->filePath(QStringLiteral("picture %1x%2.png").arg(width).arg(height));
    if (!markedImage(width, height).save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

SelectableItem *TestCreatePlanDialog::add(const QString &kind)
{
    // Answers must be registered before the click, because the file and symbol dialogs open
    // modally inside it and block until answered.
    ModalAnswerer answer;
    if (kind == QLatin1String("image"))
        answer.expect("QFileDialog", chooseFile(pictureFile(300, 200)));
    if (kind == QLatin1String("symbol")) {
        answer.expect("InputListDialog", [](QWidget *w) {
            auto *list = formChild<QListWidget>(*w, "listWidget");
            // The symbol is picked by its German list text; if it is missing, value(0) gives null
            // and no item is current.
            list->setCurrentItem(list->findItems(QStringLiteral("Dusche"), Qt::MatchExactly).value(0));
            static_cast<QDialog *>(w)->accept();
        });
    }
    // The count before the click tells whether exactly one element was added.
    const int before = m_dialog->plan()->elements().size();
    // Any kind not named here falls through to addObject, the symbol button.
    const QString button = kind == QLatin1String("line") ? QStringLiteral("addLine")
                           : kind == QLatin1String("rect") ? QStringLiteral("addRect")
                           : kind == QLatin1String("text") ? QStringLiteral("addText")
                           : kind == QLatin1String("image") ? QStringLiteral("addImage")
                                                            : QStringLiteral("addObject");
    QTest::mouseClick(child<QPushButton>(qPrintable(button)), Qt::LeftButton);
    // Unused or unexpected answers only give a warning; the caller sees a null element and fails
    // there.
    if (!answer.done())
        qWarning() << "unanswered:" << answer.pending() << answer.unexpected();
    const QList<SelectableItem *> elements = m_dialog->plan()->elements();
    // Null for a cancelled dialog or for any number of new elements other than one.
    return elements.size() == before + 1 ? elements.constLast() : nullptr;
}

void TestCreatePlanDialog::type(QDoubleSpinBox *box, const QString &number)
{
    box->setFocus();
    // Focus and full selection make the typed keys replace the old content instead of adding to
    // it.
    box->selectAll();
    QString text = number;
    // A "." is swapped for the box's own decimal point, so "2.5" is typed as "2,5" in a German
    // locale.
    text.replace(QLatin1Char('.'), box->locale().decimalPoint());
    QTest::keyClicks(box, text);
}

void TestCreatePlanDialog::newElementShowsItsGroups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<bool>>("shown"); // frame, thickness, length, width
    QTest::addColumn<int>("thickness"); // millimetres, a tenth of a scene unit
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("frame");
    // A line's size is its length by 0: the width field shows its minimum.
    QTest::newRow("line") << "line" << QList<bool>{false, true, true, false} << 200 << 2.0 << 0.1 << false;
    // A rectangle shows every group but the frame, and its frame box starts checked.
    QTest::newRow("rectangle") << "rect" << QList<bool>{false, true, true, true} << 300 << 10.0 << 10.0 << true;
    // Text, pictures and symbols show the frame group instead of thickness; their hidden thickness
    // field still reads 10 mm, one scene unit.
    QTest::newRow("text") << "text" << QList<bool>{true, false, true, true} << 10 << 0.93 << 0.93 << false;
    // The size fields read 7 units less than the outer size: the 300 x 200 picture gives 2.93 x
    // 1.93 m, the 256-pixel symbol 2.49 m and a 100-unit text 0.93 m.
    QTest::newRow("picture") << "image" << QList<bool>{true, false, true, true} << 10 << 2.93 << 1.93 << false;
    QTest::newRow("symbol") << "symbol" << QList<bool>{true, false, true, true} << 10 << 2.49 << 2.49 << false;
}

void TestCreatePlanDialog::newElementShowsItsGroups()
{
    QFETCH(QString, kind);
    QFETCH(QList<bool>, shown);
    QFETCH(int, thickness);
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(bool, frame);
    // Before anything is added, all four groups are hidden.
    QCOMPARE(groupsShown(), (QList<bool>{false, false, false, false}));
    SelectableItem *element = add(kind);
    QVERIFY(element);
    QCOMPARE(selected(), element);
    QCOMPARE(groupsShown(), shown);
    QCOMPARE(child<QSpinBox>("lineThickness")->value(), thickness);
    // The field counts millimetres and the element tenths of them: 200 in the field gives a
    // thickness of 20.
    QCOMPARE(element->thickness(), thickness / 10.0);
    QCOMPARE(child<QDoubleSpinBox>("width")->value(), length);
    QCOMPARE(child<QDoubleSpinBox>("height")->value(), width);
    QCOMPARE(child<QCheckBox>("frame")->isChecked(), frame);
}

void TestCreatePlanDialog::sizeFieldsInMetresReachTheElement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("rectangle") << "rect";
    QTest::newRow("text") << "text";
    QTest::newRow("picture") << "image";
}

void TestCreatePlanDialog::sizeFieldsInMetresReachTheElement()
{
    QFETCH(QString, kind);
    SelectableItem *element = add(kind);
    QVERIFY(element);
    // The field named "width" holds the length and the one named "height" the width, as the local
    // names say.
    auto *length = child<QDoubleSpinBox>("width");
    auto *width = child<QDoubleSpinBox>("height");
    type(length, QStringLiteral("2.5"));
    QCOMPARE(length->value(), 2.5);
    if (auto *line = qobject_cast<SelectableLineItem *>(element)) {
        // 2.5 m at 0.01 m per unit gives 250 units, laid along x from the line's start.
        QCOMPARE(line->end(), QPointF(250, 0));
        return;
    }
    auto *box = qobject_cast<SelectableBoxItem *>(element);
    QVERIFY(box);
    QCOMPARE(box->size().width(), 250.0);
    type(width, QStringLiteral("3.75"));
    QCOMPARE(width->value(), 3.75);
    QCOMPARE(box->size(), QSizeF(250, 375));
    // Each side of the outer size is 7 units larger than the inner one: 250 + 7 = 257 and 375 + 7
    // = 382.
    QCOMPARE(box->outerSize(), QSizeF(257, 382));
}

void TestCreatePlanDialog::thicknessAndFrameReachTheElement()
{
    SelectableItem *line = add(QStringLiteral("line"));
    child<QSpinBox>("lineThickness")->setValue(45);
    // 45 mm in the field gives 4.5 scene units.
    QCOMPARE(line->thickness(), 4.5);

    auto *text = qobject_cast<SelectableTextItem *>(add(QStringLiteral("text")));
    QVERIFY(text);
    // showBox is the inverse of the frame box: unchecked gives 1, checked gives 0, and drawBox
    // follows it.
    QCOMPARE(text->showBox(), 1);
    child<QCheckBox>("frame")->setChecked(true);
    QCOMPARE(text->showBox(), 0);
    QCOMPARE(text->drawBox(), 0);
    child<QCheckBox>("frame")->setChecked(false);
    QCOMPARE(text->showBox(), 1);
    QCOMPARE(text->drawBox(), 1);
    // The line kept its thickness while the text was shown.
    QCOMPARE(line->thickness(), 4.5);
}

// The field counts millimetres; the plan draws a hundredth of a metre per scene unit.
void TestCreatePlanDialog::wallsAreDrawnAsThickAsTheFieldSays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("millimetres");
    QTest::newRow("wall 300 mm") << "rect" << 300;
    QTest::newRow("wall 30 mm") << "rect" << 30;
    QTest::newRow("wall 25 mm") << "rect" << 25;
    QTest::newRow("line 200 mm") << "line" << 200;
    QTest::newRow("line 5 mm") << "line" << 5;
}

void TestCreatePlanDialog::wallsAreDrawnAsThickAsTheFieldSays()
{
    QFETCH(QString, kind);
    QFETCH(int, millimetres);
    SelectableItem *element = add(kind);
    QVERIFY(element);
    // A side of 1 m gives 100 units, long enough to measure across the middle, and a square for
    // the rectangle.
    type(child<QDoubleSpinBox>("width"), QStringLiteral("1"));
    if (kind == QLatin1String("rect"))
        type(child<QDoubleSpinBox>("height"), QStringLiteral("1"));
    child<QSpinBox>("lineThickness")->setValue(millimetres);
    // Reading the value back shows that the spin box did not clamp the millimetres.
    QCOMPARE(child<QSpinBox>("lineThickness")->value(), millimetres);

    // Measured at 4 pixels per scene unit: within a pixel.
    const double pixelsPerUnit = 4;
    const double metresPerUnit = m_dialog->plan()->ratio();
    // All the conversions below rely on the new plan's ratio of 0.01 m per unit.
    QCOMPARE(metresPerUnit, 0.01);
    const double drawn = drawnStrokeWidth(element, pixelsPerUnit) * metresPerUnit;
    const double expected = millimetres / 1000.0;
    // The tolerance is 0.01 / 4 = 0.0025 m, one pixel; a 300 mm wall is 30 units and must draw 120
    // pixels, give or take one.
    QVERIFY2(qAbs(drawn - expected) <= metresPerUnit / pixelsPerUnit,
             qPrintable(QStringLiteral("drawn %1 m for %2 mm").arg(drawn).arg(millimetres)));

    // Selected again, the field shows what it was given and the element keeps its thickness.
    const double thickness = element->thickness();
    // Selecting another element and then this one again refills the fields twice; the element's
    // thickness must come through both refills unchanged.
    select(add(QStringLiteral("text")));
    select(element);
    QCOMPARE(child<QSpinBox>("lineThickness")->value(), millimetres);
    QCOMPARE(element->thickness(), thickness);
}

void TestCreatePlanDialog::handleResizeShowsTheSize()
{
    auto *box = qobject_cast<SelectableBoxItem *>(add(QStringLiteral("rect")));
    QVERIFY(box);
    // A resize the dialog did not start (a handle drag) reaches the fields too.
    box->setWidth(420);
    // 420 units at 0.01 m per unit read 4.2 m.
    QCOMPARE(child<QDoubleSpinBox>("width")->value(), 4.2);
    box->setHeight(5);
    // 5 units would be 0.05 m, but the field stops at its minimum of 0.1, while the box keeps the
    // 5 units it was given.
    QCOMPARE(child<QDoubleSpinBox>("height")->value(), 0.1);
    QCOMPARE(box->size(), QSizeF(420, 5));
}

void TestCreatePlanDialog::symbolsAreOfferedInOrder()
{
    QStringList offered;
    QString title;
    ModalAnswerer answer;
    // The answer records the title and the offered names, then picks "WC" and accepts.
    answer.expect("InputListDialog", [&](QWidget *w) {
        title = w->windowTitle();
        auto *list = formChild<QListWidget>(*w, "listWidget");
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        // If "WC" is missing, indexOf gives -1 and no row becomes current.
        list->setCurrentRow(offered.indexOf(QStringLiteral("WC")));
        static_cast<QDialog *>(w)->accept();
    });
    click("addObject");
    QVERIFY(answer.done());
    QCOMPARE(title, QStringLiteral("neues Objekt einfügen"));
    // "WC" comes before "Waschbecken" because a plain character comparison puts upper-case letters
    // first.
    QCOMPARE(offered, (QStringList{QStringLiteral("Badewanne"), QStringLiteral("Dusche"), QStringLiteral("Urinal"),
                                   QStringLiteral("WC"), QStringLiteral("Waschbecken")}));
    auto *symbol = qobject_cast<SelectablePixmapItem *>(selected());
    QVERIFY(symbol);
    // 256 pixels: 2.56 m square.
    QCOMPARE(symbol->outerSize(), QSizeF(256, 256));
    // The WC entry shows the toilette picture from the resources.
    QCOMPARE(symbol->image(), QImage(QStringLiteral(":/images/toilette.png")));

    // Every symbol picture is 256 x 256, which the 2.56 m size above relies on.
    for (const char *name : {"toilette", "basin", "shower", "bath", "urinal"}) {
        const QImage image(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)));
        QCOMPARE(image.size(), QSize(256, 256));
    }
}

void TestCreatePlanDialog::cancelledChoicesAddNothing()
{
    ModalAnswerer answer;
    // Both dialogs are cancelled; neither click may leave an element or a shown group behind.
    answer.reject("QFileDialog");
    answer.reject("InputListDialog");
    click("addImage");
    click("addObject");
    QVERIFY(answer.done());
    QVERIFY(m_dialog->plan()->elements().isEmpty());
    QCOMPARE(groupsShown(), (QList<bool>{false, false, false, false}));
}

void TestCreatePlanDialog::unreadablePictureGivesAnEmptyOne()
{
    const QString broken = m_dir->filePath(QStringLiteral("broken.png"));
    // Bytes that are no image still give a pixmap element, with a null image rather than none at
    // all.
    TestFiles::writeFile(broken, "not a picture");
    ModalAnswerer answer;
    answer.expect("QFileDialog", chooseFile(broken));
    click("addImage");
    QVERIFY(answer.done());
    auto *picture = qobject_cast<SelectablePixmapItem *>(selected());
    QVERIFY(picture);
    QVERIFY(picture->image().isNull());
}

void TestCreatePlanDialog::onlyPicturesTurn()
{
    auto *line = qobject_cast<SelectableLineItem *>(add(QStringLiteral("line")));
    auto *rect = qobject_cast<SelectableBoxItem *>(add(QStringLiteral("rect")));
    auto *text = qobject_cast<SelectableTextItem *>(add(QStringLiteral("text")));
    auto *picture = qobject_cast<SelectablePixmapItem *>(add(QStringLiteral("image")));
    QVERIFY(line && rect && text && picture);
    // The HTML is kept so that a turn that touched the text's content would show.
    const QString html = text->html();
    for (SelectableItem *element : QList<SelectableItem *>{line, rect, text, picture}) {
        select(element);
        click("rotateRight");
    }
    QCOMPARE(line->end(), QPointF(200, 0));
    // Only the picture turns: the line, the 1000 x 1000 rectangle (1007 outside) and the text keep
    // their sizes.
    QCOMPARE(rect->outerSize(), QSizeF(1007, 1007));
    QCOMPARE(text->outerSize(), QSizeF(100, 100));
    QCOMPARE(text->html(), html);
    QCOMPARE(picture->outerSize(), QSizeF(200, 300));
    QCOMPARE(picture->image().size(), QSize(200, 300));
    // The picture is still selected, so rotateLeft turns it back; comparing pixels in RGB32 shows
    // the red mark at the top left again, which a turn in the wrong direction would not give.
    click("rotateLeft");
    QCOMPARE(picture->image().convertToFormat(QImage::Format_RGB32), markedImage(300, 200));
}

void TestCreatePlanDialog::removeAndZoom()
{
    SelectableItem *line = add(QStringLiteral("line"));
    SelectableItem *rect = add(QStringLiteral("rect"));
    // The QPointer becomes null once the removed element is deleted.
    const QPointer<SelectableItem> removed(rect);
    click("remove");
    QVERIFY(!removed);
    QCOMPARE(m_dialog->plan()->elements(), QList<SelectableItem *>{line});
    QVERIFY(!selected());
    QCOMPARE(groupsShown(), (QList<bool>{false, false, false, false}));
    // Nothing selected: the editing commands leave everything alone.
    click("remove");
    click("rotateLeft");
    QCOMPARE(m_dialog->plan()->elements().size(), 1);

    GraphicsView *view = child<GraphicsView>("graphicsView");
    // m11 is the horizontal scale: one zoomIn multiplies it by 1.15 and one zoomOut brings it
    // back.
    const double scale = view->transform().m11();
    click("zoomIn");
    QCOMPARE(view->transform().m11(), scale * 1.15);
    click("zoomOut");
    QCOMPARE(view->transform().m11(), scale);
}

// A new element sits in the middle of the view and is the only one marked, as after a click.
void TestCreatePlanDialog::newElementIsTheOneSelected()
{
    // The first rectangle brings up its groups, which may change the view's size.
    SelectableItem *first = add(QStringLiteral("rect"));
    // Handling the pending events lets the view settle at its new size before its centre is
    // measured.
    QCoreApplication::processEvents();
    GraphicsView *view = child<GraphicsView>("graphicsView");
    const QPointF centre = view->mapToScene(QPoint(view->width() / 2, view->height() / 2));
    SelectableItem *rect = add(QStringLiteral("rect"));
    // The new rectangle's centre lies within one unit (Manhattan distance) of the view's centre.
    QVERIFY((rect->sceneBoundingRect().center() - centre).manhattanLength() < 1);
    QVERIFY(rect->selectedFlag());
    QVERIFY(!first->selectedFlag());
    SelectableItem *text = add(QStringLiteral("text"));
    QVERIFY(text->selectedFlag());
    QVERIFY(!rect->selectedFlag());
    // A click on the rectangle's frame selects it again and shows its groups.
    const QPointF edge = rect->mapToScene(QPointF(rect->boundingRect().left() + 3.5, rect->boundingRect().center().y()));
    SceneEvents::press(scene(), edge);
    SceneEvents::release(scene(), edge);
    QCOMPARE(selected(), rect);
    QVERIFY(!text->selectedFlag());
    // A rectangle's groups are thickness, length and width, without frame.
    QCOMPARE(groupsShown(), (QList<bool>{false, true, true, true}));
}

void TestCreatePlanDialog::rejectionFreesThePlan_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Abbrechen") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window's close button") << "close";
}

void TestCreatePlanDialog::rejectionFreesThePlan()
{
    QFETCH(QString, how);
    m_dialog->hide();
    // A QPointer to the plan itself, not a shared pointer, so that holding it here keeps nothing
    // alive.
    const QPointer<FloorPlan> plan(m_dialog->plan().data());
    const QPointer<SelectableItem> line(add(QStringLiteral("line")));
    QVERIFY(line);
    // With a 0 ms delay the lambda runs once exec's event loop is running; with the dialog as
    // context it is dropped if the dialog goes first.
    QTimer::singleShot(0, m_dialog.data(), [this, how] {
        if (how == QLatin1String("cancel"))
            click("cancel");
        else if (how == QLatin1String("escape"))
            QTest::keyClick(m_dialog.data(), Qt::Key_Escape);
        else
            m_dialog->close();
    });
    // Cancel, Escape and the close button each end exec with Rejected.
    QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
    QVERIFY(!m_dialog->plan());
    QVERIFY(!plan);
    QVERIFY(!line);
    // The view keeps its scene, now empty of plan elements.
    QVERIFY(scene());
    // The view's scene is the one the helper reaches through graphicsScene.
    QCOMPARE(child<GraphicsView>("graphicsView")->scene(), scene());
}

void TestCreatePlanDialog::acceptHandsOverThePlan()
{
    m_dialog->hide();
    add(QStringLiteral("line"));
    add(QStringLiteral("rect"));
    add(QStringLiteral("text"));
    add(QStringLiteral("symbol"));
    // The click waits for exec's loop, as in the rejection test.
    QTimer::singleShot(0, m_dialog.data(), [this] { click("accept"); });
    QCOMPARE(m_dialog->exec(), int(QDialog::Accepted));

    const QSharedPointer<FloorPlan> plan = m_dialog->plan();
    QVERIFY(plan);
    // The accepted plan keeps 0.01 m per unit.
    QCOMPARE(plan->ratio(), 0.01);
    const QList<SelectableItem *> elements = plan->elements();
    QCOMPARE(elements.size(), 4);
    for (SelectableItem *element : elements) {
        // Acceptance clears every selection, and the scene marks no element.
        QVERIFY(!element->selectedFlag());
        QCOMPARE(element->scene(), plan->scene());
    }
    QVERIFY(!plan->scene()->selectedElement());
    // The scene left the view and went with the plan.
    QPointer<GraphicsScene> planScene(plan->scene());
    // The view lets go of the scene; the plan becomes its parent and owner.
    QVERIFY(!child<GraphicsView>("graphicsView")->scene());
    QCOMPARE(planScene->parent(), plan.data());
    QVERIFY(plan->ownsScene());
    QCOMPARE(groupsShown(), (QList<bool>{false, false, false, false}));

    // The dialog goes, but the plan held here keeps the scene and all four elements alive.
    m_dialog.reset();
    QVERIFY(planScene);
    QCOMPARE(plan->elements().size(), 4);
    QCOMPARE(planScene->items().contains(elements.at(0)), true);
}

// QTEST_MAIN builds the application that the dialog needs and runs each private slot.
QTEST_MAIN(TestCreatePlanDialog)
#include "tst_createplandialog.moc"
