/*
 * Adds an event filter to each integer and decimal spin box of a form, and the filter checks every
 * keystroke before the box's line edit receives it. When a printable key would make the text
 * Invalid while the text still reads as a number, the filter restores the value the box held when
 * the typing began, selects all, beeps and shows a tooltip with the range. Printable keys that
 * follow within 1.5 seconds of that refusal are swallowed. The typing ends on focus loss, a mouse
 * press, editingFinished, or any non-printing key other than Backspace and Delete.
 */
#include "foundation/typedrange.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPair>
#include <QSpinBox>
#include <QToolTip>

namespace {

// Keystrokes that follow a refused one within this time belong to the same typed number.
constexpr qint64 kSameTypingMs = 1500;

// Marks a field that has its guard.
const char kGuarded[] = "zzTypedRangeGuard";

class TypedRangeGuard : public QObject
{
public:
    TypedRangeGuard(QAbstractSpinBox *box, QLineEdit *edit)
        : QObject(box)
        , m_box(box)
        , m_edit(edit)
    {
        // The property lets a second guardTypedRanges call over the same form skip this box.
        // Because the box is the guard's parent, the guard is destroyed with it.
        box->setProperty(kGuarded, true);
        box->installEventFilter(this);
        // Return or leaving the field ends the typing, so the next key records a fresh starting
        // value.
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] { m_typing = false; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        // Leaving the field or clicking in it ends both the typing and any running refusal window.
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
            m_typing = false;
            m_refused.invalidate();
            return false;
        case QEvent::KeyPress:
            return keyPressed(*static_cast<QKeyEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool keyPressed(const QKeyEvent &key)
    {
        const QString typed = key.text();
        if (typed.isEmpty() || !typed.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // What follows a deletion is typed anew; a step, a move or leaving also ends the
            // typing it came back to.
            m_refused.invalidate();
            if (key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete)
                m_typing = false;
            return false;
        }
        // Inside the window, each printable key is eaten and the window restarts. A steady burst
        // of keys after a refusal is therefore dropped as a whole, until a pause of 1.5 s.
        if (m_refused.isValid() && m_refused.elapsed() < kSameTypingMs) {
            m_refused.restart();
            return true;
        }
        m_refused.invalidate();
        // A number typed over the whole field starts anew from the value the field shows.
        if (!m_typing || (m_edit->hasSelectedText() && m_edit->selectedText().trimmed() == numberPart(m_edit->text()))) {
            // m_before is taken only here, at the start of a typing. If 4, 5, 6 are typed into a
            // 0..99 field and the 6 is refused, the field returns to the value it held before the
            // 4.
            m_typing = true;
            m_before = value();
        }

        // The would-be text is built from the edit's text, selection and cursor, because the key
        // has not reached the edit yet.
        QString text = m_edit->text();
        int cursor = m_edit->cursorPosition();
        if (m_edit->hasSelectedText()) {
            cursor = m_edit->selectionStart();
            text.remove(cursor, m_edit->selectedText().size());
        }
        text.insert(cursor, typed);
        int position = cursor + typed.size();
        // Anything the box's own validator does not call Invalid goes on to the edit unchanged.
        if (m_box->validate(text, position) != QValidator::Invalid)
            return false;
        const QString number = numberPart(text);
        if (!isNumber(number))
            return false; // no digit: the field refuses it as it always does

        refuse(number);
        return true;
    }

    QString numberPart(const QString &text) const
    {
        QString result = text;
        QString prefix;
        QString suffix;
        if (auto *whole = qobject_cast<QSpinBox *>(m_box)) {
            prefix = whole->prefix();
            suffix = whole->suffix();
        } else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(m_box)) {
            prefix = decimal->prefix();
            suffix = decimal->suffix();
        }
        if (!prefix.isEmpty() && result.startsWith(prefix))
            result.remove(0, prefix.size());
        if (!suffix.isEmpty() && result.endsWith(suffix))
            result.chop(suffix.size());
        return result.trimmed();
    }

    bool isNumber(const QString &text) const
    {
        bool ok = false;
        // The box's locale is tried first, then the C locale, so "1.5" counts as a number even
        // where the decimal separator is a comma.
        m_box->locale().toDouble(text, &ok);
        if (!ok)
            QLocale::c().toDouble(text, &ok);
        return ok;
    }

    double value() const
    {
        if (auto *whole = qobject_cast<QSpinBox *>(m_box))
            return whole->value();
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(m_box))
            return decimal->value();
        return 0.0;
    }

    // The lowest and the highest value of the field, as it shows them.
    QPair<QString, QString> range() const
    {
        QLocale locale = m_box->locale();
        // Group separators follow what the box shows, so the note quotes the limits as the field
        // would display them.
        if (!m_box->isGroupSeparatorShown())
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        if (auto *whole = qobject_cast<QSpinBox *>(m_box))
            return {locale.toString(whole->minimum()), locale.toString(whole->maximum())};
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(m_box)) {
            return {locale.toString(decimal->minimum(), 'f', decimal->decimals()),
                    locale.toString(decimal->maximum(), 'f', decimal->decimals())};
        }
        return {};
    }

    void refuse(const QString &number)
    {
        // The field shows and holds the value from before the typing, not the digits that fit.
        if (auto *whole = qobject_cast<QSpinBox *>(m_box))
            whole->setValue(qRound(m_before));
        else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(m_box))
            decimal->setValue(m_before);
        // Selecting all lets later digits replace the restored value once the window has passed.
        // Starting m_refused opens the 1.5 s window that keyPressed checks.
        m_box->selectAll();
        m_typing = false;
        m_refused.start();
        QApplication::beep();
        const QPair<QString, QString> limits = range();
        const QString note = QCoreApplication::translate("TypedRangeGuard",
                                                         "%1 passt nicht in dieses Feld: möglich sind %2 bis %3. "
                                                         "Die Eingabe wurde verworfen.")
                                 .arg(number, limits.first, limits.second);
        // The tooltip is placed at the box's lower-left corner in global coordinates, just under
        // the field.
        QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), note, m_box);
    }

    QAbstractSpinBox *m_box;
    QLineEdit *m_edit;
    double m_before = 0.0;
    bool m_typing = false;
    QElapsedTimer m_refused;
};

} // namespace

void guardTypedRanges(QWidget *form)
{
    if (!form)
        return;
    for (QAbstractSpinBox *box : form->findChildren<QAbstractSpinBox *>()) {
        // Only the two concrete numeric box types are guarded; other QAbstractSpinBox subclasses,
        // such as date and time edits, are passed over.
        if (!qobject_cast<QSpinBox *>(box) && !qobject_cast<QDoubleSpinBox *>(box))
            continue;
        if (box->property(kGuarded).toBool())
            continue;
        // A box without a line edit child gets no guard.
        if (auto *edit = box->findChild<QLineEdit *>())
            new TypedRangeGuard(box, edit);
    }
}
