/*
 * Tests SceneTextDialog, which edits the rich text of a QGraphicsTextItem in a QTextEdit. Before
 * each test, init gives it a fresh item loaded with SampleHtml and a shown dialog bound to that
 * item; cleanup destroys both again. The tests reach the dialog's widgets by object name through
 * formChild. They type, click the toolbar buttons and move the cursor, then compare the editor and
 * the item. Modal windows that open during a test, such as the colour picker or the dialog opened
 * by a double click in a scene, are answered by ModalAnswerer callbacks registered before the
 * action.
 */
#include "plan/autoitems.h"
#include "plan/dialogs/scenetextdialog.h"
#include "plan/selectabletextitem.h"
#include "sceneevents.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"

#include <QColorDialog>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// Four blocks: plain left, bold 14 pt in a justified block, italic and underlined on the
// right, and a block of two fonts and sizes.
const char *const SampleHtml
    = "<p>plain words here</p>"
      "<p align=\"justify\">lead <span style=\"font-weight:700; font-size:14pt;\">strong</span> tail</p>"
      "<p align=\"right\"><i>slanted</i> <u>lined</u></p>"
      "<p><span style=\"font-family:'DejaVu Serif'; font-size:20pt;\">serif</span>"
      "<span style=\"font-family:'DejaVu Sans Mono'; font-size:8pt;\">mono</span></p>";

} // namespace

// Each private slot is one test; QtTest runs init before and cleanup after each of them.
class TestSceneTextDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingUpdatesTheItemAtOnce();
    void discardRestoresExactly_data();
    void discardRestoresExactly();
    void toolbarShowsTheFormatAtTheCursor_data();
    void toolbarShowsTheFormatAtTheCursor();
    void showingTheFormatWritesNothing();
    void alignmentButtonsAreExclusive();
    void formatButtonsChangeTheSelection();
    void colourIsChosenForTheSelection();
    void itemGoneDuringTheRunIsLeftAlone();
    void doubleClickOnATextElementEditsIt();

private:
    // Looks up a named widget of the dialog through formChild, so every test depends on the object
    // names of the dialog's form.
    template<class T>
    T *child(const char *name) const { return formChild<T>(*m_dialog, name); }
    QTextEdit *editor() const { return child<QTextEdit>("textEdit"); }
    // Puts the editor's cursor on the first occurrence of the word, selecting it or not.
    void placeCursor(const QString &word, bool select);

    // Owns the edited item; the dialog only gets its raw pointer, so the item is created first and
    // normally destroyed last.
    QScopedPointer<QGraphicsTextItem> m_item;
    // Owns the dialog under test, rebuilt for every test so no edit carries over.
    QScopedPointer<SceneTextDialog> m_dialog;
};

void TestSceneTextDialog::init()
{
    // The HTML is set before the dialog is built, so the dialog starts from the four sample
    // blocks.
    m_item.reset(new QGraphicsTextItem);
    m_item->setHtml(QString::fromLatin1(SampleHtml));
    m_dialog.reset(new SceneTextDialog(m_item.data()));
    m_dialog->show();
    // Key clicks and focus checks need a visible, exposed window; a failure here fails the test
    // before it starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
}

void TestSceneTextDialog::cleanup()
{
    // The dialog goes first so it never outlives the item it points to; only
    // itemGoneDuringTheRunIsLeftAlone removes the item earlier.
    m_dialog.reset();
    m_item.reset();
}

void TestSceneTextDialog::placeCursor(const QString &word, bool select)
{
    // find returns a cursor that selects the first match, or a null cursor when the word does not
    // occur.
    QTextCursor cursor = editor()->document()->find(word);
    // On failure QVERIFY2 leaves only this helper and names the missing word; the test is still
    // marked failed.
    QVERIFY2(!cursor.isNull(), qPrintable(word));
    if (!select)
        cursor.setPosition(cursor.selectionStart() + 1);
    editor()->setTextCursor(cursor);
}

void TestSceneTextDialog::typingUpdatesTheItemAtOnce()
{
    // The dialog sets its own window title.
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Text bearbeiten"));
    // The editor starts with exactly the item's text.
    QCOMPARE(editor()->toPlainText(), m_item->toPlainText());
    placeCursor(QStringLiteral("plain"), false);
    // With the cursor after "p", typing "XY" gives "pXYlain words", and the item is checked before
    // any button is pressed, so each keystroke must reach the item at once.
    QTest::keyClicks(editor(), QStringLiteral("XY"));
    QVERIFY2(m_item->toPlainText().startsWith(QStringLiteral("pXYlain words")), qPrintable(m_item->toPlainText()));
    // Backspace removes the "Y", giving "pXlain words" in the item.
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QVERIFY(m_item->toPlainText().startsWith(QStringLiteral("pXlain words")));

    // Accepted, the item keeps the edit.
    QTest::mouseClick(child<QPushButton>("accept"), Qt::LeftButton);
    // Accepting keeps the item as it was edited, with no restore step.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_item->toPlainText().startsWith(QStringLiteral("pXlain words")));
}

void TestSceneTextDialog::discardRestoresExactly_data()
{
    // One row rejects with the dialog's button and one with the Escape key; both must restore the
    // item.
    QTest::addColumn<bool>("escape");
    QTest::newRow("discard button") << false;
    QTest::newRow("Escape") << true;
}

void TestSceneTextDialog::discardRestoresExactly()
{
    QFETCH(bool, escape);
    // The item's HTML before any edit, for an exact comparison at the end.
    const QString original = m_item->toHtml();
    // Makes two kinds of change: italic on a selected word, then text typed into another word.
    placeCursor(QStringLiteral("strong"), true);
    QTest::mouseClick(child<QPushButton>("italic"), Qt::LeftButton);
    placeCursor(QStringLiteral("tail"), false);
    QTest::keyClicks(editor(), QStringLiteral("new words"));
    // Shows that the edits really reached the item; without this the final comparison would prove
    // nothing.
    QVERIFY(m_item->toHtml() != original);

    if (escape)
        QTest::keyClick(editor(), Qt::Key_Escape);
    else
        QTest::mouseClick(child<QPushButton>("reject"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // Rejecting also hides the dialog.
    QVERIFY(!m_dialog->isVisible());
    // Comparing the full HTML checks that text and formats are both restored.
    QCOMPARE(m_item->toHtml(), original);
}

void TestSceneTextDialog::toolbarShowsTheFormatAtTheCursor_data()
{
    // Each row names a word to put the cursor into and the toolbar state expected there.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("family"); // empty: not checked
    QTest::addColumn<int>("size");       // 0: not checked
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    // Names the one alignment button expected to be checked: left, center or right.
    QTest::addColumn<QString>("aligned");
    QTest::newRow("plain") << "plain" << QString() << 0 << false << false << false << "left";
    // There is no justify button, and the test expects the justified block to show as center.
    QTest::newRow("bold 14 pt, justified") << "strong" << QString() << 14 << true << false << false << "center";
    QTest::newRow("italic, right") << "slanted" << QString() << 0 << false << true << false << "right";
    QTest::newRow("underlined") << "lined" << QString() << 0 << false << false << true << "right";
    // Only this row checks the family; it is skipped where the font is not installed.
    QTest::newRow("serif 20 pt") << "serif" << "DejaVu Serif" << 20 << false << false << false << "left";
}

void TestSceneTextDialog::toolbarShowsTheFormatAtTheCursor()
{
    QFETCH(QString, word);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, aligned);
    // Cursor inside the word and no selection, so the toolbar reflects that single character's
    // format.
    placeCursor(word, false);
    if (!family.isEmpty()) {
        // findText gives -1 when the combo box does not list the family; QSKIP skips only this
        // data row.
        if (child<QFontComboBox>("fontComboBox")->findText(family) < 0)
            QSKIP("font not installed");
        QCOMPARE(child<QFontComboBox>("fontComboBox")->currentText(), family);
    }
    // A size of 0 means the row does not check the size.
    if (size)
        QCOMPARE(child<QSpinBox>("size")->value(), size);
    QCOMPARE(child<QPushButton>("bold")->isChecked(), bold);
    QCOMPARE(child<QPushButton>("italic")->isChecked(), italic);
    QCOMPARE(child<QPushButton>("underline")->isChecked(), underline);
    // Exactly one of the three alignment buttons may be checked, the one the row names.
    for (const char *name : {"left", "center", "right"})
        QCOMPARE(child<QPushButton>(name)->isChecked(), aligned == QLatin1String(name));
}

// Moving through the text and selecting across formats only shows them: the justified block
// stays justified, and a selection of two fonts keeps both.
void TestSceneTextDialog::showingTheFormatWritesNothing()
{
    // Both the item's and the editor's HTML are kept, and each is later compared only with itself.
    const QString original = m_item->toHtml();
    const QString edited = editor()->toHtml();
    placeCursor(QStringLiteral("plain"), false);
    placeCursor(QStringLiteral("strong"), false);
    // The justified block shows as center, as in the toolbar test.
    QVERIFY(child<QPushButton>("center")->isChecked());
    placeCursor(QStringLiteral("lead"), false);
    // The cursor returns to the same block and finds it still justified, so showing "center" wrote
    // no centre alignment.
    QCOMPARE(editor()->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);

    // Select from "lead" to the end of the last block: fonts, sizes and weights mixed.
    QTextCursor cursor = editor()->document()->find(QStringLiteral("lead"));
    // Anchors at the start of "lead" and extends to the document end. The selection then spans
    // bold 14 pt, italic, underline and the serif and mono runs.
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    // Further cursor moves, with and without a selection, across the mixed fonts.
    placeCursor(QStringLiteral("serif"), true);
    placeCursor(QStringLiteral("mono"), false);

    // Showing those formats in the toolbar must not have changed a single format in the editor.
    QCOMPARE(editor()->toHtml(), edited);
    // Nor in the item.
    QCOMPARE(m_item->toHtml(), original);
}

void TestSceneTextDialog::alignmentButtonsAreExclusive()
{
    placeCursor(QStringLiteral("plain"), false);
    auto *left = child<QPushButton>("left");
    auto *center = child<QPushButton>("center");
    auto *right = child<QPushButton>("right");
    QVERIFY(left->isChecked());
    // Reads the first block's horizontal alignment. AlignAbsolute is masked off so the result
    // compares equal to plain AlignLeft or AlignRight whether or not that bit is set.
    const auto alignment = [this] {
        return editor()->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    };

    // Right replaces left, and the other two buttons are released.
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());
    QVERIFY(!center->isChecked());
    QCOMPARE(alignment(), Qt::AlignRight);

    // Center releases right and changes the editor's block.
    QTest::mouseClick(center, Qt::LeftButton);
    QVERIFY(!right->isChecked());
    QCOMPARE(alignment(), Qt::AlignHCenter);
    // The item follows.
    QCOMPARE(m_item->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Back to left; the check after it confirms that only the cursor's block changed and block 2
    // stays right-aligned.
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(alignment(), Qt::AlignLeft);
    // Only the first block changed.
    QCOMPARE(editor()->document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute,
             Qt::AlignRight);
}

void TestSceneTextDialog::formatButtonsChangeTheSelection()
{
    // Selects "words" in the first block, so only that word changes.
    placeCursor(QStringLiteral("words"), true);
    QTest::mouseClick(child<QPushButton>("bold"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("underline"), Qt::LeftButton);
    // The size is set on the spin box directly, not by key presses.
    child<QSpinBox>("size")->setValue(30);
    auto *fonts = child<QFontComboBox>("fontComboBox");
    // Picks entry 1 when entry 0 is current and entry 0 otherwise, so the family surely changes;
    // the combo box needs at least two entries.
    const int other = fonts->currentIndex() == 0 ? 1 : 0;
    const QString family = fonts->itemText(other);
    fonts->setCurrentIndex(other);
    // Focus went back to the editor.
    QVERIFY(editor()->hasFocus());

    const QTextDocument *item = m_item->document();
    // A cursor built from the found selection reports the format of the character before its
    // position, which is the last letter of "words".
    const QTextCharFormat words = QTextCursor(item->find(QStringLiteral("words"))).charFormat();
    QCOMPARE(words.fontWeight(), int(QFont::Bold));
    QVERIFY(words.fontUnderline());
    QCOMPARE(words.fontPointSize(), 30.0);
    // Both the format's family property and the font it resolves to must carry the new family.
    QCOMPARE(words.fontFamily(), family);
    QCOMPARE(words.font().family(), family);
    // The rest of the block is untouched.
    QTextCursor plain = item->find(QStringLiteral("plain"));
    // "plain", in the same block but outside the selection, keeps its normal weight and no
    // underline.
    QCOMPARE(plain.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!plain.charFormat().fontUnderline());
}

void TestSceneTextDialog::colourIsChosenForTheSelection()
{
    placeCursor(QStringLiteral("slanted"), true);
    // The icon before the choice; its cache key shows later whether the swatch was redrawn.
    const QIcon before = child<QPushButton>("color")->icon();
    // When a QColorDialog opens modally, the answerer picks the colour and accepts it inside that
    // dialog's event loop.
    ModalAnswerer answer;
    answer.expect("QColorDialog", [](QWidget *w) {
        auto *dialog = static_cast<QColorDialog *>(w);
        dialog->setCurrentColor(QColor(200, 10, 10));
        dialog->accept();
    });
    QTest::mouseClick(child<QPushButton>("color"), Qt::LeftButton);
    // done confirms that the colour dialog came and was answered.
    QVERIFY(answer.done());
    const QTextCursor slanted = m_item->document()->find(QStringLiteral("slanted"));
    // The colour reaches the item's selected word, and its italic stays.
    QCOMPARE(slanted.charFormat().foreground().color(), QColor(200, 10, 10));
    QVERIFY(slanted.charFormat().fontItalic());
    // The swatch shows the colour under the "A".
    const QImage swatch = child<QPushButton>("color")->icon().pixmap(20, 20).toImage();
    QCOMPARE(QColor(swatch.pixel(10, 16)), QColor(200, 10, 10));
    // A new icon, not the same one repainted in place.
    QVERIFY(before.cacheKey() != child<QPushButton>("color")->icon().cacheKey());
}

void TestSceneTextDialog::itemGoneDuringTheRunIsLeftAlone()
{
    // The item is destroyed while the dialog is still open.
    m_item.reset();
    // Typing and rejecting afterwards must still lead to a normal Rejected result.
    QTest::keyClicks(editor(), QStringLiteral("more"));
    QTest::mouseClick(child<QPushButton>("reject"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
}

void TestSceneTextDialog::doubleClickOnATextElementEditsIt()
{
    // A real scene and view, because the dialog is opened from a scene event and must get the view
    // as its parent.
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.show();
    auto *text = new SelectableTextItem(QStringLiteral("TEXT"));
    scene.addItem(text);
    // The element's text has a positive wrap width from the start; the final check compares it
    // again after editing.
    QVERIFY(text->content()->textWidth() > 0);
    bool markedWhileEditing = false;
    QWidget *parent = nullptr;
    ModalAnswerer answer;
    // Runs while the dialog is open. It records whether the element is marked and who the dialog's
    // parent is, then appends " edited" and accepts.
    answer.expect("SceneTextDialog", [&](QWidget *w) {
        markedWhileEditing = text->selectedFlag();
        parent = w->parentWidget();
        auto *edit = formChild<QTextEdit>(*w, "textEdit");
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral(" edited"));
        QTest::mouseClick(formChild<QPushButton>(*w, "accept"), Qt::LeftButton);
    });
    // Double-clicks scene point (50, 50), which the test expects to lie on the text element.
    SceneEvents::doubleClick(&scene, QPointF(50, 50));
    QVERIFY(answer.done());
    // The element was marked while its dialog was open.
    QVERIFY(markedWhileEditing);
    // The dialog is parented to the view that shows the scene.
    QCOMPARE(parent, &view);
    // The mark is cleared once the dialog closes.
    QVERIFY(!text->selectedFlag());
    QCOMPARE(text->content()->toPlainText(), QStringLiteral("TEXT edited"));
    // The text still wraps inside the element.
    QCOMPARE(text->content()->textWidth(), text->content()->rect().width());
    // Deleting the item also takes it out of the scene, so the scene, destroyed afterwards, does
    // not delete it again.
    delete text;
}

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TestSceneTextDialog)
#include "tst_scenetextdialog.moc"
