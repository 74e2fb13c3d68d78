/*
 * Drives AngleWidget, ListWidget and Slider with synthetic mouse and key events and checks their
 * signals, state and drawn pixels. The angle tests press or hover at offsets from the widget's
 * centre, taken as the halves of the size rounded down. They expect whole-degree angles counted
 * anticlockwise from the right, and no signal past a click radius of 45 px for these sizes. The
 * pointer is found by grabbing the widget and testing one pixel along a direction: yellow for a
 * chosen angle, orange for a hovered one. The list tests treat Ctrl+A as a check toggle. The
 * slider tests expect a left press to jump to the pressed position and emit sliderMoved once.
 */
#include "foundation/anglewidget.h"
#include "foundation/listwidget.h"
#include "foundation/slider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

namespace {

// Yellow needs green above 200 and orange needs green between 100 and 170, so a single pixel can
// never pass both tests.
bool isYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100; }
bool isOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 170 && qBlue(c) < 100;
}

// The colour a pointer at `degrees` would have, 10 px out from the dial's centre.
QRgb pointerPixel(AngleWidget &w, double degrees)
{
    // The y offset is negated because screen y grows downward; on a 200x100 widget, 90 degrees
    // samples pixel (100, 40).
    const QImage image = w.grab().toImage();
    const double t = qDegreesToRadians(degrees);
    const QPoint centre(w.width() / 2, w.height() / 2);
    return image.pixel(centre + QPoint(qRound(10 * std::cos(t)), -qRound(10 * std::sin(t))));
}

void moveTo(QWidget &w, const QPoint &at, Qt::MouseButtons buttons = Qt::NoButton)
{
    // The move is sent straight to the widget with no button of its own. `buttons` only says what
    // is held, which lets a drag be told apart from a hover.
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void angleFromClick_data();
    void angleFromClick();
    void angleOtherButtons();
    void angleMarksInside_data();
    void angleMarksInside();
    void setAngleShowsWithoutSignal();
    void hoverPointer();
    void listToggle();
    void listOtherKeys();
    void sliderJump_data();
    void sliderJump();
    void sliderOtherButtons();
    void sliderWithoutExtent();
};

void TestSmallWidgets::angleFromClick_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("angle"); // -1: outside the dial, no signal

    // Offsets are from (100, 50). The expected angles are whole degrees rounded down: (20, −19) is
    // 43.5° and gives 43, and (40, 1) is −1.4°, that is 358.6°, and gives 358.
    const QSize s(200, 100); // dial radius for clicks: 45
    QTest::newRow("up right") << s << QPoint(20, -20) << 45.0;
    QTest::newRow("up left") << s << QPoint(-20, -20) << 135.0;
    QTest::newRow("down left") << s << QPoint(-20, 20) << 225.0;
    QTest::newRow("down right") << s << QPoint(20, 20) << 315.0;
    QTest::newRow("right") << s << QPoint(20, 0) << 0.0;
    QTest::newRow("up") << s << QPoint(0, -20) << 90.0;
    QTest::newRow("left") << s << QPoint(-20, 0) << 180.0;
    QTest::newRow("down") << s << QPoint(0, 20) << 270.0;
    // A click on the centre itself has no direction, yet it is expected to give 90, not 0.
    QTest::newRow("centre") << s << QPoint(0, 0) << 90.0;
    // (31, 31) lies about 43.8 px out and is inside, while (32, 32) below lies about 45.3 px out
    // and is not.
    QTest::newRow("far down right") << s << QPoint(31, 31) << 315.0;
    QTest::newRow("far up left") << s << QPoint(-31, -31) << 135.0;
    QTest::newRow("just below 45") << s << QPoint(20, -19) << 43.0;
    QTest::newRow("just above 45") << s << QPoint(19, -20) << 46.0;
    QTest::newRow("just above 0") << s << QPoint(40, -1) << 1.0;
    QTest::newRow("just below 360") << s << QPoint(40, 1) << 358.0;
    QTest::newRow("just below 180") << s << QPoint(-40, -1) << 178.0;
    QTest::newRow("just above 180") << s << QPoint(-40, 1) << 181.0;
    // The rim is inclusive: exactly 45 px counts as inside and 46 px does not.
    QTest::newRow("on the rim right") << s << QPoint(45, 0) << 0.0;
    QTest::newRow("on the rim up") << s << QPoint(0, -45) << 90.0;
    QTest::newRow("outside right") << s << QPoint(46, 0) << -1.0;
    QTest::newRow("outside left") << s << QPoint(-46, 0) << -1.0;
    QTest::newRow("outside down") << s << QPoint(0, 46) << -1.0;
    QTest::newRow("outside diagonal") << s << QPoint(32, 32) << -1.0;
    // Odd sizes: the centre is at the halves rounded down.
    QTest::newRow("odd size up right") << QSize(201, 101) << QPoint(20, -20) << 45.0;
    QTest::newRow("odd size down left") << QSize(201, 101) << QPoint(-20, 20) << 225.0;
    // A tall widget also has a click radius of 45 px in these rows, measured here straight up.
    QTest::newRow("tall widget") << QSize(100, 300) << QPoint(0, -45) << 90.0;
    QTest::newRow("tall widget outside") << QSize(100, 300) << QPoint(0, -46) << -1.0;
}

void TestSmallWidgets::angleFromClick()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    QFETCH(double, angle);

    AngleWidget w;
    w.setFixedSize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(&w, &AngleWidget::angleChanged);

    // Uses the same rounded-down halves as the widget, so each offset is measured from the
    // widget's own centre.
    const QPoint centre(size.width() / 2, size.height() / 2);
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre + offset);
    if (angle < 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), angle);
    }
}

void TestSmallWidgets::angleMarksInside_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("square") << QSize(120, 120) << 9;
    QTest::newRow("wide") << QSize(200, 120) << 9;
    QTest::newRow("tall") << QSize(120, 200) << 9;
    QTest::newRow("odd sizes") << QSize(121, 97) << 9;
    QTest::newRow("large font") << QSize(160, 160) << 16;
}

// Every degree mark shows whole: none reaches past the widget's edge.
void TestSmallWidgets::angleMarksInside()
{
    QFETCH(QSize, size);
    QFETCH(int, pointSize);
    AngleWidget w;
    QFont font = w.font();
    font.setPointSize(pointSize);
    w.setFont(font);
    w.setFixedSize(size);
    // labels() is read without showing the widget; it must give exactly four labels in the order
    // 0, 90, 180, 270, each with its box inside the widget's rectangle.
    const QVector<AngleWidget::Label> labels = w.labels();
    QStringList texts;
    for (const AngleWidget::Label &label : labels) {
        texts << label.text;
        QVERIFY2(QRectF(w.rect()).contains(label.box),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(label.text).arg(label.box.x()).arg(label.box.y())
                                .arg(label.box.width()).arg(label.box.height())));
    }
    QCOMPARE(texts, (QStringList{"0", "90", "180", "270"}));
}

void TestSmallWidgets::angleOtherButtons()
{
    AngleWidget w;
    w.setFixedSize(200, 100);
    w.show();
    QSignalSpy spy(&w, &AngleWidget::angleChanged);
    // (120, 30) is offset (20, −20), the 45° direction, so a pointer at 45 would show if either
    // button had been taken.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(120, 30));
    QTest::mouseClick(&w, Qt::MiddleButton, {}, QPoint(120, 30));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!isYellow(pointerPixel(w, 45)));
}

void TestSmallWidgets::setAngleShowsWithoutSignal()
{
    AngleWidget w;
    w.setFixedSize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(&w, &AngleWidget::angleChanged);

    // No pointer before a direction is chosen.
    for (double a : {0.0, 30.0, 90.0, 210.0})
        QVERIFY(!isYellow(pointerPixel(w, a)));

    // setAngle draws the pointer but does not emit; the checks at 210 and 330 confirm that only
    // the one direction is painted.
    w.setAngle(30);
    QCOMPARE(spy.count(), 0);
    QVERIFY(isYellow(pointerPixel(w, 30)));
    QVERIFY(!isYellow(pointerPixel(w, 210)));
    QVERIFY(!isYellow(pointerPixel(w, 330)));

    // A click moves the pointer to the clicked direction.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(100 - 20, 50 + 20));
    QCOMPARE(spy.count(), 1);
    QVERIFY(isYellow(pointerPixel(w, 225)));
    QVERIFY(!isYellow(pointerPixel(w, 30)));
}

void TestSmallWidgets::hoverPointer()
{
    AngleWidget w;
    w.setFixedSize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Hover depends on mouse tracking, which the widget is expected to turn on itself.
    QVERIFY(w.hasMouseTracking());
    QSignalSpy spy(&w, &AngleWidget::angleChanged);

    // Offset (−20, −20) hovers at 135 degrees.
    moveTo(w, QPoint(100 - 20, 50 - 20));
    QVERIFY(isOrange(pointerPixel(w, 135)));
    // Leaving the widget from inside the dial keeps the pointer.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QVERIFY(isOrange(pointerPixel(w, 135)));
    // A move with a button held is no hover.
    moveTo(w, QPoint(100 + 20, 50), Qt::LeftButton);
    QVERIFY(isOrange(pointerPixel(w, 135)));
    QVERIFY(!isOrange(pointerPixel(w, 0)));
    // Outside the dial the pointer goes.
    moveTo(w, QPoint(100 + 46, 50));
    QVERIFY(!isOrange(pointerPixel(w, 135)));
    // Hovering moves only the orange pointer and never emits angleChanged.
    QCOMPARE(spy.count(), 0);
}

void TestSmallWidgets::listToggle()
{
    ListWidget list;
    for (const char *text : {"Haltung 1", "Haltung 2", "fest"}) {
        auto *item = new QListWidgetItem(QString::fromLatin1(text), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The list starts as "-x-".
    list.item(1)->setCheckState(Qt::Checked);
    // An item without flags is left alone.
    list.item(2)->setFlags(Qt::NoItemFlags);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const auto states = [&list] {
        QString s;
        for (int i = 0; i < list.count(); ++i)
            s += list.item(i)->checkState() == Qt::Checked ? 'x' : '-';
        return s;
    };

    // Ctrl+A unchecks all items while any is checked and checks all checkable items while none is,
    // so "-x-" becomes "---" and then "xx-"; the item without flags stays "-".
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(states(), QStringLiteral("---"));
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(states(), QStringLiteral("xx-"));
    // Only Ctrl+A with no other modifier toggles; Ctrl+Shift+A and a plain A change nothing.
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(states(), QStringLiteral("xx-"));
    QTest::keyClick(&list, Qt::Key_A);
    QCOMPARE(states(), QStringLiteral("xx-"));
    list.item(0)->setCheckState(Qt::Unchecked);
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(states(), QStringLiteral("---"));
}

void TestSmallWidgets::listOtherKeys()
{
    ListWidget list;
    list.addItems({"a", "b", "c"});
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    // Other keys still reach the list view, so navigation keeps working.
    QCOMPARE(list.currentRow(), 1);
    // Ctrl+A is the toggle here, not the view's select-all.
    list.clearSelection();
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    // With ExtendedSelection the view would select all on Ctrl+A, so an empty selection shows that
    // the widget took the key.
    QCOMPARE(list.selectedItems().size(), 0);
}

void TestSmallWidgets::sliderJump_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("at"); // x for horizontal, y for vertical
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("drag"); // 1 held for a drag, 0 not, -1 either

    // The rows fit value = minimum + ⌊pos × (maximum − minimum) / extent⌋, where pos is measured
    // from the bottom on a vertical slider: 125 × 600 / 250 = 300, 119 × 10 / 300 = 3.97 → 3, and
    // vertically (250 − 249) × 600 / 250 = 2.4 → 2.
    QTest::newRow("middle") << Qt::Horizontal << 0 << 600 << 250 << 125 << 300 << 1;
    QTest::newRow("left end") << Qt::Horizontal << 0 << 600 << 250 << 0 << 0 << -1;
    QTest::newRow("coarse range") << Qt::Horizontal << 0 << 10 << 300 << 119 << 3 << 0;
    QTest::newRow("negative range") << Qt::Horizontal << -100 << 100 << 200 << 50 << -50 << -1;
    QTest::newRow("long range")
        << Qt::Horizontal << 0 << 2000000000 << 250 << 200 << 1600000000 << -1;
    QTest::newRow("vertical from the bottom") << Qt::Vertical << 0 << 600 << 250 << 50 << 480 << -1;
    QTest::newRow("vertical bottom") << Qt::Vertical << 0 << 600 << 250 << 249 << 2 << -1;
}

void TestSmallWidgets::sliderJump()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, extent);
    QFETCH(int, at);
    QFETCH(int, value);

    Slider slider;
    slider.setOrientation(orientation);
    slider.setRange(minimum, maximum);
    // Starts at the far end from where the presses land, so every expected value differs from the
    // start and a jump is visible.
    slider.setValue(orientation == Qt::Horizontal ? maximum : minimum);
    if (orientation == Qt::Horizontal)
        slider.setFixedSize(extent, 20);
    else
        slider.setFixedSize(20, extent);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &QAbstractSlider::sliderMoved);

    const QPoint point = orientation == Qt::Horizontal ? QPoint(at, 10) : QPoint(10, at);
    QTest::mousePress(&slider, Qt::LeftButton, {}, point);
    QCOMPARE(slider.value(), value);
    // The jump emits sliderMoved exactly once, with the new value.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), value);
    QFETCH(int, drag);
    // With the handle under the pointer the slider's own handling starts a drag; a coarse
    // range leaves the handle elsewhere and the slider must not page away from the value.
    if (drag >= 0)
        QCOMPARE(slider.isSliderDown(), drag == 1);
    // The release must neither move the value again nor emit.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, point);
    QCOMPARE(slider.value(), value);
    QCOMPARE(moved.count(), 1);
}

void TestSmallWidgets::sliderOtherButtons()
{
    Slider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 600);
    slider.setFixedSize(250, 20);
    slider.show();
    QSignalSpy moved(&slider, &QAbstractSlider::sliderMoved);
    // Only the left button jumps, so a right click leaves the value at 0.
    QTest::mouseClick(&slider, Qt::RightButton, {}, QPoint(125, 10));
    QCOMPARE(slider.value(), 0);
    QCOMPARE(moved.count(), 0);
}

void TestSmallWidgets::sliderWithoutExtent()
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        Slider slider;
        slider.setOrientation(orientation);
        slider.setRange(0, 600);
        slider.setValue(100);
        // resize on a hidden slider keeps the length at 0, so there is no extent to map the press
        // onto.
        slider.resize(orientation == Qt::Horizontal ? QSize(0, 20) : QSize(20, 0));
        QSignalSpy moved(&slider, &QAbstractSlider::sliderMoved);
        // Sent directly as a left press at the origin; the slider is expected to ignore it
        // completely, with no value change, no signal and no drag.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &press);
        QCOMPARE(slider.value(), 100);
        QCOMPARE(moved.count(), 0);
        QVERIFY(!slider.isSliderDown());
    }
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
