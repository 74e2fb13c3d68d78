// The check that finds cut texts in the forms, on small forms that cut one text or give it room.
#include "support/textfit.h"

#include "foundation/anglewidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// The metatype declaration lets QTest carry a builder function as a data column. Without it,
// addColumn and QFETCH could not take a std::function.
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

namespace {

// At the fixed widths below (60, 70 and 80 pixels) this text cannot fit on one line, and the
// expected reports quote it with its umlaut.
const QString kLong = QStringLiteral("Projektverzeichnis wählen");

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    // Each row builds widgets into the form and gives the start of the first expected report. Most
    // cases come in pairs, one that cuts the text and one that gives it room, so the check must
    // tell the two apart.
    void findsCutTexts_data()
    {
        QTest::addColumn<std::function<void(QWidget *)>>("build");
        QTest::addColumn<QString>("reported"); // the start of the one report, empty for none
        const auto add = [](const char *name, std::function<void(QWidget *)> build, const char *reported) {
            // fromUtf8 keeps the umlaut of the expected report text. An empty string means the row
            // expects no report at all.
            QTest::newRow(name) << build << QString::fromUtf8(reported);
        };
        add("label with room", [](QWidget *form) { (new QLabel(kLong, form))->adjustSize(); }, "");
        // As the expected text shows, a report gives the class name, the quoted object name (empty
        // when none is set), the kind of text, the text itself, and then what it needs.
        add("label too narrow", [](QWidget *form) { (new QLabel(kLong, form))->setFixedWidth(60); },
            "QLabel \"\" text \"Projektverzeichnis wählen\": needs");
        // The expected start ends at "<b>", so the report quotes the label's source text with its
        // markup rather than the drawn letters.
        add("rich label too narrow", [](QWidget *form) {
            (new QLabel(QStringLiteral("<b>") + kLong + QStringLiteral("</b>"), form))->setFixedWidth(60);
        }, "QLabel \"\" text \"<b>");
        add("wrapped label too low", [](QWidget *form) {
            auto *label = new QLabel(kLong + QLatin1Char(' ') + kLong, form);
            label->setWordWrap(true);
            // At 80 by 20, two copies of the text wrapped to several lines run out of height
            // rather than width, so only the class name is matched.
            label->setFixedSize(80, 20);
        }, "QLabel");
        add("button with room", [](QWidget *form) { (new QPushButton(kLong, form))->adjustSize(); }, "");
        add("button too narrow", [](QWidget *form) {
            auto *button = new QPushButton(QStringLiteral("FOTO"), form);
            button->setObjectName(QStringLiteral("foto"));
            // Four capitals plus the button's margins need more than 35 pixels.
            button->setFixedWidth(35);
        }, "QPushButton \"foto\" text \"FOTO\"");
        add("check box too narrow", [](QWidget *form) { (new QCheckBox(kLong, form))->setFixedWidth(70); },
            "QCheckBox");
        add("group box title under its field", [](QWidget *form) {
            auto *box = new QGroupBox(QStringLiteral("Projektverzeichnis"), form);
            box->setObjectName(QStringLiteral("projectBox"));
            // No layout moves the line edit down, so its geometry of 0, 0 puts it over the place
            // where the title is drawn.
            box->resize(300, 80);
            (new QLineEdit(box))->setGeometry(0, 0, 300, 30);
        }, "QGroupBox \"projectBox\" title \"Projektverzeichnis\": lies under QLineEdit");
        add("group box title with room", [](QWidget *form) {
            auto *box = new QGroupBox(QStringLiteral("Projektverzeichnis"), form);
            // With a layout, the box keeps its title's room above the field, so the same title
            // goes unreported.
            auto *layout = new QHBoxLayout(box);
            layout->addWidget(new QLineEdit(box));
            box->resize(300, 80);
        }, "");
        add("header section too narrow", [](QWidget *form) {
            auto *table = new QTableWidget(1, 2, form);
            table->setHorizontalHeaderLabels({QStringLiteral("Entfernung"), QStringLiteral("Code")});
            // A column of 30 pixels cuts the "Entfernung" header. The report names the section by
            // its text.
            table->setColumnWidth(0, 30);
            table->resize(300, 100);
        }, "QHeaderView \"\" section \"Entfernung\"");
        add("header sections with room", [](QWidget *form) {
            auto *table = new QTableWidget(1, 2, form);
            table->setHorizontalHeaderLabels({QStringLiteral("Entfernung"), QStringLiteral("Code")});
            table->setColumnWidth(0, 150);
            table->resize(400, 100);
        }, "");
        add("table cell too narrow", [](QWidget *form) {
            auto *table = new QTableWidget(1, 2, form);
            table->setObjectName(QStringLiteral("table"));
            // Only cell 0,1 holds text, and the report gives the row before the column.
            table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("DIN EN-13508-2")));
            table->setColumnWidth(1, 60);
            table->resize(400, 100);
        }, "QTableWidget \"table\" cell 0,1 \"DIN EN-13508-2\"");
        add("table cells fitted", [](QWidget *form) {
            auto *table = new QTableWidget(1, 2, form);
            table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("DIN EN-13508-2")));
            // The columns are widened to their content before anything is measured.
            table->resizeColumnsToContents();
            table->resize(400, 100);
        }, "");
        add("field hint too long", [](QWidget *form) {
            auto *field = new QLineEdit(form);
            field->setObjectName(QStringLiteral("path"));
            // The placeholder, shown while the field is empty, is measured like any other text.
            field->setPlaceholderText(kLong);
            field->setFixedWidth(80);
        }, "QLineEdit \"path\" placeholder \"Projektverzeichnis wählen\"");
        add("field hint with room", [](QWidget *form) {
            auto *field = new QLineEdit(form);
            field->setPlaceholderText(kLong);
            field->setFixedWidth(300);
        }, "");
        add("dial marks inside", [](QWidget *form) { (new AngleWidget(form))->setFixedSize(120, 120); }, "");
        // Sized for the normal weight, drawn bold once selected: the last letters go.
        add("tab sized without the bold font", [](QWidget *form) {
            auto *bar = new QTabBar(form);
            // Without padding or borders, each tab is exactly as wide as its normal-weight text,
            // so the selected tab, drawn bold, loses its last letters.
            bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 0px; border: none; }"));
            bar->addTab(QStringLiteral("Untersuchungen"));
            bar->addTab(QStringLiteral("Feststellungen"));
            bar->adjustSize();
        }, "QTabBar \"\" tab \"Untersuchungen\"");
        add("tabs with room", [](QWidget *form) {
            auto *bar = new QTabBar(form);
            // When every tab is bold, adjustSize measures the bold text, so the selected tab keeps
            // its room.
            bar->setStyleSheet(QStringLiteral("QTabBar { font-weight: bold; }"));
            bar->addTab(QStringLiteral("Untersuchungen"));
            bar->addTab(QStringLiteral("Feststellungen"));
            bar->adjustSize();
        }, "");
    }
    void findsCutTexts()
    {
        QFETCH(std::function<void(QWidget *)>, build);
        QFETCH(QString, reported);
        QWidget form;
        // At 500 by 300 the form is larger than every widget built here, the widest being 400, so
        // only a widget's own size can cut its text.
        form.resize(500, 300);
        build(&form);
        form.show();
        // Measuring before exposure would see widgets without their shown geometry and style.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList found = TextFit::clippedTexts(&form);
        if (reported.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        } else {
            // Only the first report is compared with the expected start. Any later reports are
            // printed only when the check fails.
            QVERIFY2(found.size() >= 1, "nothing reported");
            QVERIFY2(found.first().startsWith(reported), qPrintable(found.join(QLatin1Char('\n'))));
        }
    }

    // A text that grows asks its layout for room; the layouts around it follow one after the
    // other, each once the event before it was delivered. A form measured before they have is
    // measured wrong, and settling brings them there without a wait of a guessed length.
    void settleLetsLayoutsFollowALongerText_data()
    {
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("set at once") << false;
        QTest::newRow("set once the event loop runs") << true;
    }
    void settleLetsLayoutsFollowALongerText()
    {
        QFETCH(bool, byTimer);
        QWidget form;
        auto *outer = new QVBoxLayout(&form);
        auto *box = new QGroupBox(QStringLiteral("Daten"), &form);
        auto *inner = new QHBoxLayout(box);
        auto *label = new QLabel(QStringLiteral("Ort"), box);
        inner->addWidget(label);
        outer->addWidget(box);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The form is settled first, so the short text "Ort" starts out with room to spare.
        QVERIFY(TextFit::settle(&form));
        const QString text = kLong + QLatin1Char(' ') + kLong;
        const auto lengthen = [label, text] { label->setText(text); };
        if (byTimer) {
            // With a zero-delay timer, the text is set only once the event loop runs, which is
            // inside settle. Settle must then deliver the timer and also let the layouts follow
            // it.
            QTimer::singleShot(0, label, lengthen);
        } else {
            lengthen();
            // Measured right after setText, the label still has the width of its short text.
            QVERIFY(!TextFit::clippedTexts(&form).isEmpty()); // the layouts have not followed yet
        }
        QVERIFY(TextFit::settle(&form));
        // This confirms that the timer fired during settle and that the text was set.
        QCOMPARE(label->text(), text);
        const QStringList found = TextFit::clippedTexts(&form);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN provides main and runs every private slot, once per data row where a slot has a _data
// companion.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
