#pragma once

#include <QDialog>

#include <chrono>

namespace Ui {
class MessageDialog;
}

// The program's message box: no title bar, a bold centred text and up to four buttons chosen
// by flags. exec() returns the flag of the button pressed, Ok when the time-out closed it, and
// the Escape answer when the user pressed Escape.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    enum Button { NoButton = 0x0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // The time-out closes only a note without buttons; a question waits for its answer.
    // A note that waits for nothing stays until its caller closes it.
    static constexpr std::chrono::milliseconds NoTimeout{-1};
    // A passing note: long enough to read a line, then it goes by itself.
    static constexpr std::chrono::milliseconds NoteTimeout{2500};

    MessageDialog(const QString &text, Buttons buttons, std::chrono::milliseconds timeout, QWidget *parent = nullptr);
    ~MessageDialog() override;

    void setButtonText(Button button, const QString &text);
    void setText(const QString &text);
    QString text() const;

    // What Escape answers: Cancel when that button is shown, else NoButton, which matches no
    // button. A question that would delete or overwrite sets No.
    void setEscapeResult(Button result);
    Button escapeResult() const { return m_escapeResult; }

public slots:
    int exec() override;
    void reject() override;

private slots:
    void on_accept_clicked();
    void on_reject_clicked();
    void on_yes_clicked();
    void on_no_clicked();

private:
    void fitSize();

    Ui::MessageDialog *ui;
    Buttons m_buttons;
    std::chrono::milliseconds m_timeout;
    Button m_escapeResult;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageDialog::Buttons)
