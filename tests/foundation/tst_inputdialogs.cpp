/*
 * Exercises three input dialogs and their German captions through real widget events: a list
 * chooser, a number entry and a file or folder name entry. Each test builds a dialog, finds its
 * child widgets by object name, drives them with QTest clicks and keys, and reads the outcome back
 * through the dialog's getters and signals. The name dialog tests are data-driven. Each row gives
 * a mode (1 for a folder, 0 or any other value for a file), the text entered and the text that
 * must remain. For a refused name, the row also gives the exact notice text that ModalAnswerer
 * must see.
 */
#include "foundation/filedirnamedialog.h"
#include "foundation/inputdoubledialog.h"
#include "foundation/inputlistdialog.h"
#include "foundation/messagedialog.h"
#include "support/modalanswerer.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// True only for a title bar that is customized to show a title while carrying neither a close
// button nor a system menu.
bool hasBareTitleBar(const QWidget &w)
{
    const Qt::WindowFlags f = w.windowFlags();
    return (f & Qt::CustomizeWindowHint) && (f & Qt::WindowTitleHint)
        && !(f & Qt::WindowCloseButtonHint) && !(f & Qt::WindowSystemMenuHint);
}

} // namespace

class TestInputDialogs : public QObject
{
    Q_OBJECT

private slots:
    void listDialogForm();
    void listDialogSelection();
    void listDialogDoubleClick();
    void doubleDialog();
    void nameDialogForm_data();
    void nameDialogForm();
    void nameDialogTyping_data();
    void nameDialogTyping();
    void nameDialogPaste_data();
    void nameDialogPaste();
    void nameDialogAccept_data();
    void nameDialogAccept();
    void nameDialogNoticeClosesItself();
    void nameDialogCloses();
};

void TestInputDialogs::listDialogForm()
{
    InputListDialog dialog;
    // Children are looked up by object name, so renaming a widget in the form breaks these
    // lookups; the QVERIFY below stops the test before a null pointer is used.
    auto *label = dialog.findChild<QLabel *>("label");
    auto *accept = dialog.findChild<QPushButton *>("accept");
    auto *reject = dialog.findChild<QPushButton *>("reject");
    QVERIFY(label && accept && reject && dialog.findChild<QListWidget *>("listWidget"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Auswahl"));
    QVERIFY(hasBareTitleBar(dialog));
    QCOMPARE(accept->text(), QStringLiteral("Übernehmen"));
    QVERIFY(accept->isDefault());
    QCOMPARE(reject->text(), QStringLiteral("Abbrechen"));

    dialog.show();
    // The label stays hidden until setText gives it text.
    QVERIFY(!label->isVisible());
    dialog.setText(QStringLiteral("Norm wählen:"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Norm wählen:"));

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(reject, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
}

void TestInputDialogs::listDialogSelection()
{
    InputListDialog dialog;
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    QVERIFY(list);

    // Empty: nothing to choose, even after "Übernehmen".
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.findChild<QPushButton *>("accept"), Qt::LeftButton);
    // With no items, Übernehmen still accepts, and selectedItem answers an empty string.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.selectedItem(), QString());

    // Filling selects the first row, so a plain accept returns "Isybau2006".
    dialog.setItems({"Isybau2006", "DWA M-149-2", "EN-13508-2"});
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.selectedItem(), QStringLiteral("Isybau2006"));
    list->setCurrentRow(2);
    QCOMPARE(dialog.selectedItem(), QStringLiteral("EN-13508-2"));
    // Row -1 (no current item) falls back to the first item, not to an empty string.
    list->setCurrentRow(-1);
    QCOMPARE(dialog.selectedItem(), QStringLiteral("Isybau2006"));

    // A second fill replaces the first.
    dialog.setItems({"nach Datum"});
    QCOMPARE(list->count(), 1);
    QCOMPARE(dialog.selectedItem(), QStringLiteral("nach Datum"));
    // An empty fill clears the list, so the answer is again an empty string.
    dialog.setItems({});
    QCOMPARE(dialog.selectedItem(), QString());
}

void TestInputDialogs::listDialogDoubleClick()
{
    InputListDialog dialog;
    dialog.setItems({"a", "b", "c", "d"});
    dialog.show();
    // Waiting for exposure lets visualItemRect report real geometry for the click point.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    // Item 2 is "c", the value the double-click must return.
    const QPoint at = list->visualItemRect(list->item(2)).center();
    // A real double-click: the first click, then the second press that makes it double.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(accepted.count(), 1);
    // result() confirms that the double-click went through accept, beyond the signal firing.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedItem(), QStringLiteral("c"));
}

void TestInputDialogs::doubleDialog()
{
    // The German locale makes the spin box show a decimal comma, so the texts below read "1,00"
    // and typing uses "12,5"; the last line restores the C locale for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InputDoubleDialog dialog;
    auto *label = dialog.findChild<QLabel *>("label");
    auto *spin = dialog.findChild<QDoubleSpinBox *>("doubleSpinBox");
    auto *accept = dialog.findChild<QPushButton *>("accept");
    auto *reject = dialog.findChild<QPushButton *>("reject");
    QVERIFY(label && spin && accept && reject);
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wert eingeben"));
    QVERIFY(hasBareTitleBar(dialog));
    QCOMPARE(accept->text(), QStringLiteral("Übernehmen"));
    QVERIFY(accept->isDefault());
    QCOMPARE(reject->text(), QStringLiteral("Abbrechen"));
    // A step of 0.1 and a start value of 1.0 are the defaults before any setter runs, and the
    // start value is preselected in the edit.
    QCOMPARE(spin->singleStep(), 0.1);
    QCOMPARE(dialog.value(), 1.0);
    QCOMPARE(edit->selectedText(), QStringLiteral("1,00"));

    // The calibration dialog's use: range, unit, no cancel button.
    dialog.setText(QStringLiteral("Abstand in Meter:"));
    dialog.setMaximum(1000.0);
    dialog.setMinimum(0);
    dialog.setSuffix(QStringLiteral("m"));
    // hideCancelButton hides Abbrechen while Übernehmen stays visible.
    dialog.hideCancelButton();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Abstand in Meter:"));
    QVERIFY(!reject->isVisible());
    QVERIFY(accept->isVisible());
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 1000.0);
    QCOMPARE(spin->suffix(), QStringLiteral("m"));
    // The proposed value is still selected, so typing replaces it.
    QCOMPARE(edit->selectedText(), QStringLiteral("1,00"));

    spin->setFocus();
    // Typing "12,5" over the selected text replaces it, and the comma is parsed under the German
    // locale to give 12.5.
    QTest::keyClicks(spin, QStringLiteral("12,5"));
    QCOMPARE(dialog.value(), 12.5);
    // A keystroke that would pass the maximum is refused.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("2000"));
    // Trace: "2", "0", "0" give 200; the last "0" would make 2000, above the maximum of 1000, so
    // that keystroke is dropped and 200 remains.
    QCOMPARE(dialog.value(), 200.0);

    spin->setValue(7.5);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Escape rejects without resetting the value, so the 7.5 set before stays readable afterwards.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.value(), 7.5);
    QLocale::setDefault(QLocale::c());
}

void TestInputDialogs::nameDialogForm_data()
{
    // Mode 1 gives the folder title; 0 and any other value fall back to the file title, as the
    // third row checks.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("folder") << 1 << "Ordnername";
    QTest::newRow("file") << 0 << "Dateiname";
    QTest::newRow("any other mode") << 2 << "Dateiname";
}

void TestInputDialogs::nameDialogForm()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    FileDirNameDialog dialog(mode);
    QCOMPARE(dialog.windowTitle(), title);
    QVERIFY(hasBareTitleBar(dialog));
    auto *accept = dialog.findChild<QPushButton *>("accept");
    auto *reject = dialog.findChild<QPushButton *>("reject");
    QVERIFY(accept && reject && dialog.findChild<QLineEdit *>("input"));
    QCOMPARE(accept->text(), QStringLiteral("Übernehmen"));
    // Here the reject caption is Schließen, unlike the Abbrechen of the other two dialogs.
    QCOMPARE(reject->text(), QStringLiteral("Schließen"));
    dialog.setName(QStringLiteral("Projekt 1"));
    QCOMPARE(dialog.name(), QStringLiteral("Projekt 1"));
}

void TestInputDialogs::nameDialogTyping_data()
{
    // Each row starts from a text and a cursor position, types characters one key at a time, and
    // states the text and cursor position that must remain.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");

    // A forbidden key is swallowed without moving the cursor: "a<b" yields "ab" with the cursor at
    // 2.
    QTest::newRow("forbidden character between letters") << "" << 0 << "a<b" << "ab" << 2;
    QTest::newRow("every forbidden character")
        << "" << 0 << "x<>:\"/\\?*|[]=y" << "xy" << 2;
    // Typing "?" at position 2 leaves "abcd" untouched and the cursor where it was.
    QTest::newRow("typed in the middle") << "abcd" << 2 << "?" << "abcd" << 2;
    // Blank, dot, hyphen, #, % and & are allowed, so all 14 characters stay and the cursor ends
    // after them.
    QTest::newRow("allowed characters stay") << "" << 0 << "Bild 1.jpg-#%&" << "Bild 1.jpg-#%&" << 14;
}

void TestInputDialogs::nameDialogTyping()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    FileDirNameDialog dialog(0);
    auto *input = dialog.findChild<QLineEdit *>("input");
    // Showing the dialog and focusing the field first lets the key events act as real typing in
    // the line edit.
    dialog.show();
    input->setFocus();
    dialog.setName(start);
    input->setCursorPosition(cursor);
    QTest::keyClicks(input, typed);
    QCOMPARE(input->text(), text);
    QCOMPARE(input->cursorPosition(), cursorAfter);
}

void TestInputDialogs::nameDialogPaste_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");

    // The cursor goes one back from where the paste left it, past the end only to the end.
    QTest::newRow("at the end") << "ab" << 2 << "abxyz" << 5;
    // Same start cursor of 2 as the first row, but with text after it.
    QTest::newRow("in the middle") << "abcd" << 2 << "abxyzcd" << 6;
}

void TestInputDialogs::nameDialogPaste()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    FileDirNameDialog dialog(0);
    auto *input = dialog.findChild<QLineEdit *>("input");
    dialog.show();
    input->setFocus();
    dialog.setName(start);
    input->setCursorPosition(cursor);
    // "x:y*z" holds two forbidden characters, so "xyz" is inserted. The expected cursors match the
    // five clipboard characters less one: 2 + 5 - 1 = 6 for "abxyzcd", and 6 held to the length 5
    // of "abxyz".
    QApplication::clipboard()->setText(QStringLiteral("x:y*z"));
    // Ctrl+V goes through the line edit's own paste path, the same one a user's paste takes.
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->text(), text);
    QCOMPARE(input->cursorPosition(), cursorAfter);
}

void TestInputDialogs::nameDialogAccept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // Rows check entered names against these two after trimming, letter case and a file's trailing
    // dot are taken into account.
    const QStringList existing{"Alt", "img_000012"};
    // taken is the notice for a duplicate name and refused the notice for reserved or path-like
    // names; both quote the name through %1.
    const QString taken = QStringLiteral("\"%1\" existiert bereits!\nBitte anderen Namen wählen!");
    const QString refused = QStringLiteral("\"%1\" ist als Name nicht erlaubt!\nBitte anderen Namen wählen!");

    // Columns are the mode, the text typed, the existing names, whether accepting closes the
    // dialog, the name left in the field, and the notice text (empty for no notice).
    QTest::newRow("new name") << 1 << "Neu" << existing << true << "Neu" << "";
    QTest::newRow("blanks trimmed") << 0 << "  Bild 2 " << existing << true << "Bild 2" << "";
    // A folder name loses its trailing dots and blanks as well as its leading blanks, so "  Neu. .
    // " becomes "Neu"; a file keeps its dot, as the next row shows.
    QTest::newRow("folder loses trailing dots and blanks")
        << 1 << "  Neu. . " << existing << true << "Neu" << "";
    QTest::newRow("file keeps a trailing dot") << 0 << "a." << existing << true << "a." << "";
    QTest::newRow("dots inside a name") << 0 << "a..b" << existing << true << "a..b" << "";
    // A name that trims to nothing is refused without a notice and leaves the field empty.
    QTest::newRow("blanks only") << 0 << "   " << existing << false << "" << "";
    QTest::newRow("empty") << 1 << "" << existing << false << "" << "";
    // For a folder, ". . ." trims to nothing, so it is refused quietly like an empty entry.
    QTest::newRow("folder of dots and blanks") << 1 << ". . ." << existing << false << "" << "";
    QTest::newRow("existing name") << 1 << "Alt" << existing << false << "Alt" << taken.arg("Alt");
    QTest::newRow("existing after trimming")
        << 0 << " img_000012 " << existing << false << "img_000012" << taken.arg("img_000012");
    // A stick holds them as one name: copied there, the two would merge.
    QTest::newRow("other letter case") << 1 << "alt" << existing << false << "alt" << taken.arg("Alt");
    // For a file, "ALT." matches "Alt" once the trailing dot and the letter case are set aside.
    QTest::newRow("file with a trailing dot") << 0 << "ALT." << existing << false << "ALT." << taken.arg("Alt");
    // A save writes a temporary file whose name is longer by up to 12 bytes.
    QTest::newRow("longest name") << 1 << QString(243, QLatin1Char('n')) << existing << true
                                  << QString(243, QLatin1Char('n')) << "";
    // U+00E4 takes two bytes in UTF-8, so 125 of them make 250 bytes, above 243; the notice states
    // both counts.
    QTest::newRow("250 bytes") << 1 << QString(125, QChar(0xe4)) << existing << false << QString(125, QChar(0xe4))
                               << QStringLiteral("\"%1\" ist als Name nicht erlaubt!\nDer Name ist zu lang: 250 Bytes, "
                                                 "höchstens 243 sind möglich.")
                                      .arg(QString(125, QChar(0xe4)));
    QTest::newRow("folder itself") << 0 << "." << existing << false << "." << refused.arg(".");
    QTest::newRow("parent folder") << 0 << ".." << existing << false << ".." << refused.arg("..");
    // As a folder name, ".." trims to nothing, so it is refused quietly and the field is emptied;
    // as a file name, ".." gets the refused notice instead.
    QTest::newRow("parent folder as folder name") << 1 << ".." << existing << false << "" << "";
    // A name containing a path separator is refused rather than split, and the text stays as
    // given.
    QTest::newRow("preset path") << 1 << "../Neu" << existing << false << "../Neu"
                                 << refused.arg("../Neu");
    QTest::newRow("preset backslash") << 0 << "a\\b" << existing << false << "a\\b"
                                      << refused.arg("a\\b");
}

void TestInputDialogs::nameDialogAccept()
{
    QFETCH(int, mode);
    QFETCH(QString, entered);
    QFETCH(QStringList, existing);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QFETCH(QString, message);

    // The existing names and the preset name are set before show(), as a caller would set them.
    FileDirNameDialog dialog(mode);
    dialog.setExistingNames(existing);
    dialog.setName(entered);
    dialog.show();
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    ModalAnswerer answer;
    // A notice is expected only when the row names one; ModalAnswerer is then told to answer it
    // with Ok.
    if (!message.isEmpty())
        answer.message(MessageDialog::Ok);

    QTest::mouseClick(dialog.findChild<QPushButton *>("accept"), Qt::LeftButton);

    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    // An accepted dialog is hidden, while a refused one stays open for another try.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.name(), name);
    // name() and the field must agree, so any trimming is written back into the line edit.
    QCOMPARE(dialog.findChild<QLineEdit *>("input")->text(), name);
    QVERIFY(answer.done());
    QCOMPARE(answer.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Every notice must have been shown without buttons.
    QVERIFY(!answer.buttonsShown().contains(true));
}

void TestInputDialogs::nameDialogNoticeClosesItself()
{
    FileDirNameDialog dialog(1);
    dialog.setExistingNames({"Alt"});
    dialog.setName(QStringLiteral("Alt"));
    dialog.show();
    ModalAnswerer answer;
    // watchMessage records the notice without answering it, so the notice has to close through its
    // own time-out.
    answer.watchMessage();
    // Returns only when the notice has closed by itself.
    QTest::mouseClick(dialog.findChild<QPushButton *>("accept"), Qt::LeftButton);
    QVERIFY(answer.done());
    QCOMPARE(answer.texts().size(), 1);
    // After the notice, the name dialog stays open with a result of 0, neither accepted nor
    // rejected.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestInputDialogs::nameDialogCloses()
{
    FileDirNameDialog dialog(0);
    dialog.setName(QStringLiteral("Neu"));
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(dialog.findChild<QPushButton *>("reject"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);

    // After a reject, the same dialog is shown again; Escape from the input field rejects a second
    // time, so the spy counts 2.
    dialog.show();
    QTest::keyClick(dialog.findChild<QLineEdit *>("input"), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 2);
}

QTEST_MAIN(TestInputDialogs)
#include "tst_inputdialogs.moc"
