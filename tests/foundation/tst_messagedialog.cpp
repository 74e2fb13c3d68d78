/*
 * Checks MessageDialog, a notice or question without a title bar hint that shows up to four
 * buttons and returns the pressed button's flag from exec(). The static asserts keep the
 * constructor from taking bare ints for the buttons or the time-out, so the tests turn raw flag
 * values into buttons only through buttonsOf. Modal answers go through execWith, which queues an
 * action to fire inside exec()'s event loop. The data rows read the flags as Ok 1, Abbrechen 2, Ja
 * 4 and Nein 8, which are also the values exec() returns for those buttons.
 */
#include "foundation/messagedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <type_traits>

using namespace std::chrono_literals;

// A call says what it shows: bare numbers for buttons or the time-out do not compile.
static_assert(!std::is_constructible<MessageDialog, QString, int, int, QWidget *>::value);
// A proper Buttons value with an int time-out must fail too, so the time-out has to be a chrono
// duration or NoTimeout.
static_assert(!std::is_constructible<MessageDialog, QString, MessageDialog::Buttons, int, QWidget *>::value);
// Bare int buttons also fail when paired with a proper duration.
static_assert(!std::is_constructible<MessageDialog, QString, int, std::chrono::milliseconds, QWidget *>::value);

namespace {

MessageDialog::Buttons buttonsOf(int flags)
{
    // QFlag wraps the int explicitly, which is how these tests pass raw flag values.
    return MessageDialog::Buttons(QFlag(flags));
}

// Runs action once the dialog's modal loop is running, then returns exec()'s result.
int execWith(MessageDialog &dialog, std::function<void()> action, int delayMs = 0)
{
    // The single shot is parented to the dialog and only runs once exec() spins its event loop, so
    // clicks and keys land on a modal dialog that is already showing.
    QTimer::singleShot(delayMs, &dialog, action);
    return dialog.exec();
}

QPushButton *button(MessageDialog &dialog, const char *name)
{
    // Buttons are found by object name: accept, reject, yes or no.
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonsShownInOrder_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("captions");
        // The order is fixed as Ok, Ja, Nein, Abbrechen for whatever subset is set; for example, 7
        // gives Ok, Ja, Abbrechen.
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("1") << 1 << QStringList{"Ok"};
        QTest::newRow("3") << 3 << QStringList{"Ok", "Abbrechen"};
        QTest::newRow("7") << 7 << QStringList{"Ok", "Ja", "Abbrechen"};
        QTest::newRow("12") << 12 << QStringList{"Ja", "Nein"};
        QTest::newRow("14") << 14 << QStringList{"Ja", "Nein", "Abbrechen"};
        QTest::newRow("15") << 15 << QStringList{"Ok", "Ja", "Nein", "Abbrechen"};
    }
    void buttonsShownInOrder()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, captions);
        MessageDialog dialog(QStringLiteral("Frage?"), buttonsOf(flags), MessageDialog::NoTimeout);
        dialog.show();
        auto *row = dialog.findChild<QWidget *>(QStringLiteral("buttonWidget"));
        QVERIFY(row);
        // With no buttons, the whole button row is hidden.
        QCOMPARE(row->isVisible(), flags != 0);
        auto *layout = qobject_cast<QHBoxLayout *>(row->layout());
        QStringList shown;
        for (int i = 0; i < layout->count(); ++i) {
            auto *b = qobject_cast<QPushButton *>(layout->itemAt(i)->widget());
            // isVisibleTo counts a button only if the dialog would show it, which drops the
            // buttons whose flag is not set.
            if (b && b->isVisibleTo(&dialog))
                shown << b->text();
        }
        QCOMPARE(shown, captions);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    }

    void buttonReturnsItsFlag_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("result");
        // Each button returns its own flag: accept 1, reject 2, yes 4, no 8.
        QTest::newRow("Ok") << 15 << "accept" << 1;
        QTest::newRow("Abbrechen") << 15 << "reject" << 2;
        QTest::newRow("Ja") << 14 << "yes" << 4;
        QTest::newRow("Nein") << 14 << "no" << 8;
    }
    void buttonReturnsItsFlag()
    {
        QFETCH(int, flags);
        QFETCH(QString, object);
        QFETCH(int, result);
        MessageDialog dialog(QStringLiteral("Änderungen am Projekt speichern?"), buttonsOf(flags), MessageDialog::NoTimeout);
        const int answer = execWith(dialog, [&] {
            QTest::mouseClick(button(dialog, object.toLatin1().constData()), Qt::LeftButton);
        });
        QCOMPARE(answer, result);
    }

    void escapeAnswers_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("escapeOverride");
        QTest::addColumn<int>("result");
        // Escape answers Abbrechen (2) whenever that button exists and 0 otherwise, unless the
        // caller sets another escape result.
        QTest::newRow("save question with Abbrechen cancels") << 14 << -1 << 2;
        QTest::newRow("Ok/Abbrechen cancels") << 3 << -1 << 2;
        QTest::newRow("yes/no answers nothing") << 12 << -1 << 0;
        QTest::newRow("Ok only") << 1 << -1 << 0;
        // A buttonless notice gets a 5 s time-out here, long enough for Escape to arrive first.
        QTest::newRow("notice before its time-out") << 0 << -1 << 0;
        QTest::newRow("caller makes Escape say Nein") << 12 << 8 << 8;
    }
    void escapeAnswers()
    {
        QFETCH(int, flags);
        QFETCH(int, escapeOverride);
        QFETCH(int, result);
        MessageDialog dialog(QStringLiteral("Löschen?"), buttonsOf(flags), flags == 0 ? 5000ms : MessageDialog::NoTimeout);
        if (escapeOverride >= 0)
            dialog.setEscapeResult(MessageDialog::Button(escapeOverride));
        const int answer = execWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(answer, result);
    }

    void timeoutClosesNoticeWithOk()
    {
        MessageDialog dialog(QStringLiteral("Erfolgreich abgeschlossen!"), MessageDialog::NoButton, 100ms);
        QElapsedTimer timer;
        timer.start();
        // A buttonless notice closes itself with Ok after 100 ms, so exec() returns 1; the 90 ms
        // bound leaves slack for timer rounding.
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(timer.elapsed() >= 90);
    }

    void timeoutIgnoredWithButtons()
    {
        // With buttons, the 50 ms time-out is ignored: at 300 ms the dialog is still visible and
        // waits for Nein.
        MessageDialog dialog(QStringLiteral("Weiter?"), MessageDialog::Yes | MessageDialog::No, 50ms);
        const int answer = execWith(dialog, [&] {
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(button(dialog, "no"), Qt::LeftButton);
        }, 300);
        QCOMPARE(answer, 8);
    }

    void setButtonText()
    {
        MessageDialog dialog(QStringLiteral("Plan?"), MessageDialog::Ok | MessageDialog::Cancel | MessageDialog::Yes,
                             MessageDialog::NoTimeout);
        const QSize before = dialog.size();
        // Passing NoButton as the target changes no caption.
        dialog.setButtonText(MessageDialog::NoButton, QStringLiteral("x"));
        for (const char *name : {"accept", "reject", "yes", "no"})
            QVERIFY(button(dialog, name)->text() != QStringLiteral("x"));
        dialog.setButtonText(MessageDialog::Ok, QStringLiteral("Laden"));
        dialog.setButtonText(MessageDialog::Yes, QStringLiteral("Erstellen"));
        QCOMPARE(button(dialog, "accept")->text(), QStringLiteral("Laden"));
        QCOMPARE(button(dialog, "yes")->text(), QStringLiteral("Erstellen"));
        // Renaming the captions does not resize the dialog.
        QCOMPARE(dialog.size(), before);
        const int answer = execWith(dialog, [&] { QTest::mouseClick(button(dialog, "accept"), Qt::LeftButton); });
        QCOMPARE(answer, 1);
    }

    void sizeFollowsTextAndButtons_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        QTest::newRow("short, no buttons") << 0 << "Plan wird erstellt!";
        QTest::newRow("short, two buttons") << 12 << "Weiter?";
        QTest::newRow("short, four buttons") << 15 << "Weiter?";
        QTest::newRow("empty line not counted") << 1 << "Zeile eins\n\nZeile zwei";
        QTest::newRow("wide line") << 3 << QString(120, QLatin1Char('W'));
    }
    void sizeFollowsTextAndButtons()
    {
        QFETCH(int, flags);
        QFETCH(QString, text);
        MessageDialog dialog(text, buttonsOf(flags), MessageDialog::NoTimeout);
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
        label->ensurePolished();
        const QFontMetrics fm(label->font());
        QCOMPARE(label->font().pixelSize(), 13);
        QVERIFY(label->font().weight() >= QFont::ExtraBold);

        // Empty lines are skipped, so "Zeile eins\n\nZeile zwei" counts as two lines.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int textWidth = 0;
        for (const QString &l : lines)
            textWidth = qMax(textWidth, fm.horizontalAdvance(l));
        // Each shown button adds 160 to the width: flags 12 give 320, and flags 15 give 640.
        const int buttons = (flags & 1 ? 160 : 0) + (flags & 2 ? 160 : 0) + (flags & 4 ? 160 : 0) + (flags & 8 ? 160 : 0);
        // Any buttons add 40 to the height, on top of one line spacing per text line.
        const int textHeight = (flags ? 40 : 0) + fm.lineSpacing() * lines.size();
        QSize expected;
        // Up to 500 wide, the width is the widest of buttons, 50 and text, plus 80, and the height
        // is at least 50, plus 40; for example, flags 15 with "Weiter?" give 640 + 80 = 720. Wider
        // text gets a width of 500 and textWidth / 500 + 5 extra line spacings.
        if (textWidth <= 500)
            expected = QSize(qMax(qMax(buttons, 50), textWidth) + 80, qMax(textHeight, 50) + 40);
        else
            expected = QSize(500, textHeight + fm.lineSpacing() * (textWidth / 500 + 5));
        QCOMPARE(dialog.size(), expected);
        // Minimum and maximum size are equal, so the computed size is fixed.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        if (flags == 15)
            QCOMPARE(dialog.width(), 720);
        if (text.startsWith(QLatin1String("WWW")))
            QVERIFY(textWidth > 500);
        if (text.contains(QLatin1Char('\n')))
            QCOMPARE(lines.size(), 2);
    }

    void setTextKeepsCentre()
    {
        MessageDialog dialog(QStringLiteral("Plan wird erstellt!"), MessageDialog::NoButton, MessageDialog::NoTimeout);
        dialog.move(300, 300);
        dialog.show();
        // The centre is read after show(); setText resizes the dialog around it, with 2 pixels
        // allowed for rounding when the size changes.
        const QPoint centre = dialog.geometry().center();
        dialog.setText(QStringLiteral("3D-Ansicht wird aktualisiert!\nBitte warten, das kann dauern."));
        QCOMPARE(dialog.text(), QStringLiteral("3D-Ansicht wird aktualisiert!\nBitte warten, das kann dauern."));
        QVERIFY((dialog.geometry().center() - centre).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
