/*
 * Builds the program's message box from a button mask. The constructor shows only the flagged
 * buttons and sizes the window from its text, each button ends the dialog with its own flag, and
 * Escape ends it with the escape answer. exec() arms a one-shot accept only for a note without
 * buttons and a non-negative time-out, so NoTimeout keeps it open.
 */
#include "foundation/messagedialog.h"
#include "ui_messagedialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>

MessageDialog::MessageDialog(const QString &text, Buttons buttons, std::chrono::milliseconds timeout,
                             QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MessageDialog)
    , m_buttons(buttons)
    , m_timeout(timeout)
    , m_escapeResult(buttons.testFlag(Cancel) ? Cancel : NoButton)
{
    ui->setupUi(this);
    ui->label->setText(text);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);

    ui->accept->setVisible(buttons.testFlag(Ok));
    ui->reject->setVisible(buttons.testFlag(Cancel));
    ui->yes->setVisible(buttons.testFlag(Yes));
    ui->no->setVisible(buttons.testFlag(No));
    ui->buttonWidget->setVisible(buttons != NoButton);

    fitSize();
}

MessageDialog::~MessageDialog()
{
    delete ui;
}

void MessageDialog::setButtonText(Button button, const QString &text)
{
    switch (button) {
    case Ok: ui->accept->setText(text); break;
    case Cancel: ui->reject->setText(text); break;
    case Yes: ui->yes->setText(text); break;
    case No: ui->no->setText(text); break;
    case NoButton: break;
    }
}

void MessageDialog::setText(const QString &text)
{
    const QSize old = size();
    ui->label->setText(text);
    fitSize();
    // Example: new text that widens the window by 100 and heightens it by 20 gives grown 100×20,
    // so the window moves 50 left and 10 up.
    const QSize grown = size() - old;
    // Keep a note that sits in the middle of a window centred while its text changes.
    move(pos() - QPoint(grown.width() / 2, grown.height() / 2));
}

QString MessageDialog::text() const
{
    return ui->label->text();
}

void MessageDialog::setEscapeResult(Button result)
{
    m_escapeResult = result;
}

int MessageDialog::exec()
{
    // accept() ends with QDialog::Accepted, which equals 1, the value of Ok, so a time-out reports
    // Ok.
    if (m_timeout >= std::chrono::milliseconds::zero() && m_buttons == NoButton)
        QTimer::singleShot(m_timeout, this, &QDialog::accept);
    return QDialog::exec();
}

void MessageDialog::reject()
{
    // Escape lands here, so it answers m_escapeResult instead of QDialog::Rejected.
    done(m_escapeResult);
}

void MessageDialog::on_accept_clicked() { done(Ok); }
void MessageDialog::on_reject_clicked() { done(Cancel); }
void MessageDialog::on_yes_clicked() { done(Yes); }
void MessageDialog::on_no_clicked() { done(No); }

void MessageDialog::fitSize()
{
    const int rowHeight = m_buttons != NoButton ? 40 : 0;
    int buttonWidth = 0;
    for (Button button : {Ok, Cancel, Yes, No}) {
        if (m_buttons.testFlag(button))
            buttonWidth += 160;
    }

    // The style sheet sets the label's font; polish first so the metrics are the shown ones.
    ui->label->ensurePolished();
    const QFontMetrics metrics(ui->label->font());
    // Blank lines are skipped and add no height.
    const QStringList lines = ui->label->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    const int spacing = metrics.lineSpacing();
    const int textHeight = rowHeight + spacing * lines.size();

    // Example: Ok and Cancel give buttonWidth 320, and a two-line text 200 pixels wide with
    // spacing 20 gives textHeight 80, so the size is 400×120. Text wider than 500 pixels fixes the
    // width at 500 and adds one line spacing per 500 pixels plus five more.
    if (textWidth <= 500)
        setFixedSize(qMax(qMax(buttonWidth, 50), textWidth) + 80, qMax(textHeight, 50) + 40);
    else
        setFixedSize(500, textHeight + spacing * (textWidth / 500 + 5));
}
