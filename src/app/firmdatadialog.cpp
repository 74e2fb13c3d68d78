/*
 * Edits a company's letterhead data for a FirmStore: the name, the rich-text address and contact,
 * the logo, and either the standard letterhead or a custom one laid out in a designer scene.
 * setFirmStore loads the store's current company into m_firm, a working copy that fills the form,
 * the list, the preview and the designer; edits stay there until on_save_clicked writes the form
 * back and saves the store. The standard preview is painted by Printer itself. The designer keeps
 * its own items in m_items and turns them into, and back from, a PrintElement group placed at
 * LetterheadRect. The formatting tools act on whichever of the two text editors last had focus.
 */
#include "app/firmdatadialog.h"
#include "ui_firmdatadialog.h"

#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "plan/graphicsscene.h"
#include "plan/selectablepixmapitem.h"
#include "plan/selectabletextitem.h"
#include "plan/textformats.h"
#include "reports/printer.h"
#include "foundation/records/printelement.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <cmath>

// A 170 by 30 mm area, 20 mm from the page's top left corner. The designer draws its frame here,
// and designed elements are stored relative to this corner.
const QRectF FirmDataDialog::LetterheadRect(Printer::mm(20), Printer::mm(20), Printer::mm(170), Printer::mm(30));

namespace {

const QString kImagePatterns = QStringLiteral("*.jpg *.png *.tiff *.bmp *.gif");
// The designer shows a band of the page 210 mm wide and 70 mm high.
const QRectF kDesignArea(0, 0, Printer::mm(210), Printer::mm(70));

// A modal box with no parent; it blocks until closed, and with buttons NoButton and a timeout it
// closes on its own.
void showMessage(const QString &text, MessageDialog::Buttons buttons = MessageDialog::Ok,
                 std::chrono::milliseconds timeout = MessageDialog::NoTimeout)
{
    MessageDialog box(text, buttons, timeout, nullptr);
    box.exec();
}

QString unreadable(const QString &path)
{
    // The path is shown with the platform's separators, so on Windows it reads with backslashes.
    return FirmDataDialog::tr("Die Datei \"%1\" konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(path));
}

// A picture file for the letterhead, asked for in a dialog that starts in the folder of the last
// picture chosen (else the user's documents); that folder is remembered. Empty when none chosen.
QString choosePicture(QWidget *parent, const QString &caption, const QString &filter)
{
    // The logo and the designer's pictures share this one key, so both dialogs open where the last
    // picture of either kind came from.
    QSettings *settings = Global::instance()->settings().data();
    const QString key = QStringLiteral("main/imagepath");
    const QString path = QFileDialog::getOpenFileName(parent, caption, Platform::startFolder({settings->value(key).toString()}),
                                                      filter, nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        settings->setValue(key, QFileInfo(path).absolutePath());
    return path;
}

// An image read from a file, or a null image when the file holds none.
QImage readImage(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a rotated photo is read upright.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

FirmDataDialog::FirmDataDialog(QWidget *parent) : QDialog(parent), ui(new Ui::FirmDataDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // These connections pass the document's cursor for changes made through the document.
    connect(ui->address->document(), &QTextDocument::cursorPositionChanged, this, &FirmDataDialog::updateTextInfos);
    connect(ui->contact->document(), &QTextDocument::cursorPositionChanged, this, &FirmDataDialog::updateTextInfos);
    // A cursor moved by the keyboard or the mouse is reported by the editor, not the document.
    connect(ui->address, &QTextEdit::cursorPositionChanged, this,
            [this] { updateTextInfos(ui->address->textCursor()); });
    connect(ui->contact, &QTextEdit::cursorPositionChanged, this,
            [this] { updateTextInfos(ui->contact->textCursor()); });
    // The filter records which editor had focus last; see eventFilter.
    ui->address->installEventFilter(this);
    ui->contact->installEventFilter(this);
    ui->address->setMinimumHeight(113);
    ui->contact->setMinimumHeight(113);
    ui->header->setMinimumHeight(283);
    ui->headerCustom->setMinimumHeight(283);
    ui->address->setFixedWidth(306);
    ui->contact->setFixedWidth(173);
    ui->logo->setFixedWidth(173);
    // Starts the colour tool at black before any editor has reported a format.
    setColorIcon(Qt::black);
    // The design scene must exist before setFirmStore calls loadDesigner.
    prepareDesigner();
    ui->stackedWidget->setCurrentIndex(0);
    // X11 window managers ignore the fixed-size hint.
    adjustSize();
    setFixedSize(size());
}

FirmDataDialog::~FirmDataDialog()
{
    // The elements belong to the designer, not to its scene.
    qDeleteAll(m_items);
    delete ui;
}

void FirmDataDialog::setFirmStore(FirmStore *store)
{
    // With a null store m_firm becomes an empty Firm and the list stays empty. fillForm runs
    // before drawStandardPreview, because the preview reads the editors' HTML.
    m_store = store;
    m_firm = store ? store->currentFirm() : Firm();
    fillForm();
    fillList();
    drawStandardPreview();
    loadDesigner(m_firm.custom());
}

bool FirmDataDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus arriving at one of the two editors changes m_activeEditor. Focus moving to a tool
    // button leaves it alone, so the tools keep acting on the editor last used. The base class
    // still gets every event, so nothing is swallowed here.
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui->address)
            m_activeEditor = ui->address;
        else if (watched == ui->contact)
            m_activeEditor = ui->contact;
    }
    return QDialog::eventFilter(watched, event);
}

// The form -----------------------------------------------------------------------------------

void FirmDataDialog::fillForm()
{
    ui->firm->setText(m_firm.name());
    {
        // Filling the editors is no edit: the preview is drawn once, afterwards.
        const QSignalBlocker blockAddress(ui->address);
        const QSignalBlocker blockContact(ui->contact);
        ui->address->setHtml(m_firm.address());
        ui->contact->setHtml(m_firm.contact());
    }
    // setChecked emits nothing when the state does not change, so the page is also set directly
    // instead of relying on on_checkBox_toggled.
    ui->checkBox->setChecked(m_firm.useCustom());
    ui->stackedWidget->setCurrentIndex(m_firm.useCustom() ? 1 : 0);
    showLogo();
}

void FirmDataDialog::fillList()
{
    ui->firmList->clear();
    if (!m_store)
        return;
    ui->firmList->addItems(m_store->names());
    // Selects the entry whose text equals the company's name exactly; with no match nothing is
    // selected.
    const QList<QListWidgetItem *> current = ui->firmList->findItems(m_firm.name(), Qt::MatchExactly);
    if (!current.isEmpty())
        ui->firmList->setCurrentItem(current.first());
}

void FirmDataDialog::showLogo()
{
    const QImage logo = m_firm.logo();
    if (logo.isNull()) {
        ui->logo->setPixmap(QPixmap());
        ui->logo->setText(tr("LOGO"));
        return;
    }
    // expandedTo keeps the target at least 1 by 1, so a label not yet laid out, with an empty
    // contents rect, does not scale to an empty size.
    const QSize area = ui->logo->contentsRect().size().expandedTo(QSize(1, 1));
    ui->logo->setPixmap(QPixmap::fromImage(logo.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void FirmDataDialog::drawStandardPreview()
{
    // The very group the reports print, so that the preview cannot part from them.
    Printer printer;
    printer.setLetterhead(m_firm.logo(), ui->address->toHtml(), ui->contact->toHtml());
    const PrintElement letterhead = printer.letterhead();
    const QRectF area = letterhead.rect();
    // Rounded up plus one pixel, so a letterhead 642.3 units wide gets an image 644 pixels wide
    // and its right edge is not cut off.
    QImage image(int(std::ceil(area.width())) + 1, int(std::ceil(area.height())) + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Shifts the letterhead's own top left corner to the image origin, so the page margin is
        // left out of the preview.
        painter.translate(-area.topLeft());
        letterhead.paint(&painter);
    }
    QGraphicsView *view = ui->header;
    if (!view->scene())
        view->setScene(new QGraphicsScene(view));
    QGraphicsScene *scene = view->scene();
    scene->clear();
    // The scene rect follows the image on every call, so fitInView scales each new drawing to the
    // view.
    scene->setSceneRect(0, 0, image.width(), image.height());
    scene->addPixmap(QPixmap::fromImage(image));
    view->fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
}

// Formatting of the address and contact ---------------------------------------------------------

void FirmDataDialog::updateTextInfos(const QTextCursor &cursor)
{
    const QTextCharFormat format = cursor.charFormat();
    const QFont font = format.font();
    // Showing the format is no change of it: the tools' own slots stay quiet meanwhile.
    const QSignalBlocker blockFont(ui->fontbox);
    const QSignalBlocker blockSize(ui->fontsize);
    const QSignalBlocker blockBold(ui->bold);
    const QSignalBlocker blockItalic(ui->italic);
    const QSignalBlocker blockUnderline(ui->underline);
    const QSignalBlocker blockLeft(ui->left);
    const QSignalBlocker blockCenter(ui->center);
    const QSignalBlocker blockRight(ui->right);

    // A family missing from the box, or a size given in pixels (pointSize -1), leaves that tool as
    // it was.
    const int family = ui->fontbox->findText(font.family(), Qt::MatchFixedString);
    if (family >= 0)
        ui->fontbox->setCurrentIndex(family);
    if (font.pointSize() > 0)
        ui->fontsize->setValue(font.pointSize());
    // On Qt 5's weight scale (Normal 50, Medium 57, DemiBold 63) this shows DemiBold and heavier
    // as bold.
    ui->bold->setChecked(font.weight() >= 58);
    ui->italic->setChecked(font.italic());
    ui->underline->setChecked(font.underline());
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    // Centre is tested first. Justified or unset alignment falls through to left.
    if (alignment & Qt::AlignHCenter)
        ui->center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        ui->right->setChecked(true);
    else
        ui->left->setChecked(true);
    setColorIcon(format.foreground().color());
}

void FirmDataDialog::setColorIcon(const QColor &color)
{
    // A 20 by 20 icon: a black bold "A" above a bar in the given colour, so the button shows the
    // current text colour.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(2, 14, 16, 4), 1, 1);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, 19, 19), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("A"));
    painter.end();
    ui->color->setIcon(QIcon(QPixmap::fromImage(image)));
}

void FirmDataDialog::mergeCharFormat(const QTextCharFormat &format)
{
    // Nothing happens until one of the editors has had focus. Focus then goes back to that editor
    // so typing continues, and the preview is redrawn to show the change.
    if (!m_activeEditor)
        return;
    m_activeEditor->mergeCurrentCharFormat(format);
    m_activeEditor->setFocus();
    drawStandardPreview();
}

void FirmDataDialog::mergeBlockFormat(Qt::Alignment alignment)
{
    if (!m_activeEditor)
        return;
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Applies to every block the cursor or its selection touches.
    m_activeEditor->textCursor().mergeBlockFormat(format);
    m_activeEditor->setFocus();
    drawStandardPreview();
}

void FirmDataDialog::on_fontbox_currentIndexChanged(int index)
{
    // The family is read from the box's current font, not looked up by index.
    Q_UNUSED(index)
    mergeCharFormat(TextFormats::family(ui->fontbox->currentFont().family()));
}

void FirmDataDialog::on_fontsize_valueChanged(int size)
{
    mergeCharFormat(TextFormats::pointSize(size));
}

void FirmDataDialog::on_bold_toggled(bool checked)
{
    mergeCharFormat(TextFormats::bold(checked));
}

void FirmDataDialog::on_italic_toggled(bool checked)
{
    mergeCharFormat(TextFormats::italic(checked));
}

void FirmDataDialog::on_underline_toggled(bool checked)
{
    mergeCharFormat(TextFormats::underline(checked));
}

void FirmDataDialog::on_left_toggled(bool checked)
{
    // toggled also fires for the button that loses its check, so only the one that gains it
    // applies an alignment.
    if (checked)
        mergeBlockFormat(Qt::AlignLeft);
}

void FirmDataDialog::on_center_toggled(bool checked)
{
    if (checked)
        mergeBlockFormat(Qt::AlignHCenter);
}

void FirmDataDialog::on_right_toggled(bool checked)
{
    if (checked)
        mergeBlockFormat(Qt::AlignRight);
}

void FirmDataDialog::on_color_clicked()
{
    if (!m_activeEditor)
        return;
    // The colour dialog starts at the colour of the text under the cursor. When it is cancelled,
    // neither the icon nor the text changes.
    QColorDialog dialog(m_activeEditor->textCursor().charFormat().foreground().color(), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor color = dialog.selectedColor();
    setColorIcon(color);
    QTextCharFormat format;
    format.setForeground(color);
    mergeCharFormat(format);
}

void FirmDataDialog::on_address_textChanged()
{
    // Runs on every edit, so the preview follows each keystroke.
    drawStandardPreview();
}

void FirmDataDialog::on_contact_textChanged()
{
    drawStandardPreview();
}

// Logo ---------------------------------------------------------------------------------------

void FirmDataDialog::on_chooseLogo_clicked()
{
    const QString path = choosePicture(this, tr("Logo auswählen"), tr("Bilder") + QLatin1Char(' ') + kImagePatterns);
    if (path.isEmpty())
        return;
    const QImage image = readImage(path);
    // A file that holds no picture must not take the place of the logo there is.
    if (image.isNull()) {
        showMessage(unreadable(path));
        return;
    }
    // The logo changes only in m_firm. The store keeps the old one until on_save_clicked.
    m_firm.setLogo(image);
    showLogo();
    drawStandardPreview();
}

// Company list -------------------------------------------------------------------------------

void FirmDataDialog::on_firmList_itemClicked(QListWidgetItem *item)
{
    // Switches the working copy to the clicked company and makes it current in the store in memory
    // only. Unsaved edits to the company shown before are dropped.
    if (!item || !m_store || !ui->firmList->currentItem())
        return;
    m_firm = m_store->firm(item->text());
    m_store->setCurrentFirm(item->text());
    fillForm();
    drawStandardPreview();
    loadDesigner(m_firm.custom());
}

void FirmDataDialog::on_firmList_customContextMenuRequested(const QPoint &pos)
{
    QListWidgetItem *item = ui->firmList->itemAt(pos);
    if (!item)
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/icons/delete.png")), tr("Löschen"));
    // exec returns the chosen action, or null when the menu is dismissed.
    if (menu.exec(ui->firmList->viewport()->mapToGlobal(pos)) == remove)
        deleteFirm(item->text());
}

void FirmDataDialog::deleteFirm(const QString &name)
{
    if (!m_store)
        return;
    // The company named in the name field cannot be deleted. The notice has no buttons and closes
    // after 2 s.
    if (name == ui->firm->text()) {
        showMessage(tr("Löschen nicht möglich! Bitte einen anderen Eintrag wählen!"), MessageDialog::NoButton,
                    std::chrono::seconds(2));
        return;
    }
    MessageDialog question(tr("Die Firma \"%1\" löschen?").arg(name), MessageDialog::Yes | MessageDialog::No,
                           MessageDialog::NoTimeout, nullptr);
    // Escape answers No, so closing the question never deletes.
    question.setEscapeResult(MessageDialog::No);
    if (question.exec() != MessageDialog::Yes)
        return;
    // Unlike other edits, a removal is saved at once. A failed save shows a message, but the list
    // is refilled from the store either way.
    m_store->removeFirm(name);
    if (!m_store->save())
        showMessage(tr("Die Firmendaten konnten nicht in \"%1\" geschrieben werden.")
                        .arg(QDir::toNativeSeparators(m_store->filePath())));
    fillList();
}

void FirmDataDialog::on_checkBox_toggled(bool checked)
{
    // Only switches the page; useCustom is written to m_firm on save.
    ui->stackedWidget->setCurrentIndex(checked ? 1 : 0);
}

// Saving, export and import ------------------------------------------------------------------

void FirmDataDialog::on_save_clicked()
{
    if (!m_store)
        return;
    // An empty name is replaced by a translated "Firma" before it is used as the store key.
    if (ui->firm->text().isEmpty())
        ui->firm->setText(tr("Firma"));
    const QString name = ui->firm->text();
    m_firm.setAddress(ui->address->toHtml());
    m_firm.setContact(ui->contact->toHtml());
    m_firm.setName(name);
    m_firm.setUseCustom(ui->checkBox->isChecked());
    m_firm.setLetterhead(designedLetterhead());

    // The name is the store key, so saving under a name not yet in the store adds a new company
    // next to the one loaded instead of renaming it.
    if (m_store->contains(name))
        m_store->updateFirm(name, m_firm);
    else
        m_store->addFirm(m_firm);
    m_store->setCurrentFirm(name);
    // A failed write keeps the dialog open: closing it would look as though the company were kept.
    if (!m_store->save()) {
        showMessage(tr("Die Firmendaten konnten nicht in \"%1\" geschrieben werden.")
                        .arg(QDir::toNativeSeparators(m_store->filePath())));
        fillList();
        return;
    }
    // On success the list is refilled before the dialog closes. On failure it is refilled too, so
    // it matches the store held in memory.
    fillList();
    QDialog::accept();
}

void FirmDataDialog::on_exportFirm_clicked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("FirmExport"), Platform::startFolder({}),
                                                      tr("ZOZOrure FirmFile (*.tks)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // A failed export only shows a message; m_firm and the store are left as they were.
    if (!m_firm.exportFile(path))
        showMessage(tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
}

void FirmDataDialog::on_importFirm_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("FirmImport"), Platform::startFolder({}),
                                                      tr("ZOZOrure FirmFile (*.tks)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The working copy is replaced; nothing reaches the store until on_save_clicked. When the
    // import fails, the form is not refilled.
    if (!m_firm.importFile(path)) {
        showMessage(unreadable(path));
        return;
    }
    fillForm();
    drawStandardPreview();
    loadDesigner(m_firm.custom());
}

// Letterhead designer ------------------------------------------------------------------------

void FirmDataDialog::prepareDesigner()
{
    // The scene is a child of the dialog and spans the 210 by 70 mm design band; clearDesigner
    // then paints its background and frame.
    m_designScene = new GraphicsScene(this);
    m_designScene->setSceneRect(kDesignArea);
    ui->headerCustom->setScene(m_designScene);
    clearDesigner();
}

void FirmDataDialog::clearDesigner()
{
    // The designer owns its elements; they go before the scene's clear() below, which would
    // delete them behind the list's back.
    qDeleteAll(m_items);
    m_items.clear();
    // Guards the call from the destructor's path and any call made before prepareDesigner.
    if (!m_designScene)
        return;
    // The selection is dropped before clear(), so the scene does not keep pointing at a deleted
    // element.
    m_designScene->setSelectedElement(nullptr);
    m_designScene->clear();
    m_frame = nullptr;
    // The white background covers only the design band, so the area outside it shows as the page
    // edge.
    QImage white(int(kDesignArea.width()), int(kDesignArea.height()), QImage::Format_RGB32);
    white.fill(Qt::white);
    m_designScene->setBackgroundBrush(QBrush(white));
    m_frame = m_designScene->addRect(LetterheadRect, QPen(), QBrush(Qt::NoBrush));
    // A z value of 1000 keeps the frame drawn above every designed element. Its pen style then
    // follows the frame checkbox.
    m_frame->setZValue(1000);
    on_frame_toggled(ui->frame->isChecked());
}

void FirmDataDialog::loadDesigner(const QByteArray &bytes)
{
    clearDesigner();
    // The frame starts unchecked, and a stored Rectangle child checks it again. The frame is
    // therefore only kept by saving it as a rectangle.
    ui->frame->setChecked(false);
    on_frame_toggled(false);
    PrintElement group;
    // Empty bytes, bytes that do not parse, or a top element that is no group all leave the
    // designer empty.
    if (bytes.isEmpty() || !group.fromByteArray(bytes) || group.kind() != PrintElement::Group)
        return;
    const QPointF corner = LetterheadRect.topLeft();
    for (const PrintElement &child : *group.children()) {
        // Stored positions are relative to LetterheadRect's corner. A child at (0, 0) lands at
        // (Printer::mm(20), Printer::mm(20)) in the scene.
        const QRectF rect = child.rect().translated(corner);
        SelectableBoxItem *item = nullptr;
        // Only images and rich text become items; every other kind is skipped.
        switch (child.kind()) {
        case PrintElement::Rectangle:
            ui->frame->setChecked(true);
            continue;
        case PrintElement::Image:
            item = new SelectablePixmapItem(child.image());
            break;
        case PrintElement::RichText: {
            auto *text = new SelectableTextItem(QString());
            text->setHtml(child.text());
            item = text;
            break;
        }
        default:
            continue;
        }
        item->setSize(rect.size());
        item->setPos(rect.topLeft());
        // A framed element gets showBox 0 and an unframed one 1, matching designedLetterhead's
        // test showBox() == 0.
        item->setShowBox(child.hasFrame() ? 0 : 1);
        m_designScene->addElement(item);
        m_items.append(item);
    }
}

PrintElement FirmDataDialog::designedLetterhead() const
{
    // Reverses loadDesigner: each item's scene position is taken back relative to LetterheadRect's
    // corner, and its outer size becomes the child's size.
    PrintElement group = PrintElement::makeGroup(LetterheadRect, false);
    const QPointF corner = LetterheadRect.topLeft();
    for (SelectableBoxItem *item : m_items) {
        const QRectF rect(item->pos() - corner, item->outerSize());
        const bool frame = item->showBox() == 0;
        // Items of any other class are not written.
        if (auto *picture = qobject_cast<SelectablePixmapItem *>(item))
            group.addChild(PrintElement::makeImage(rect, picture->image(), frame, true));
        else if (auto *text = qobject_cast<SelectableTextItem *>(item))
            group.addChild(PrintElement::makeRichText(rect, text->html(), frame));
    }
    // The frame is added last as a rectangle covering the whole letterhead at (0, 0); loadDesigner
    // reads it back as the frame checkbox.
    if (ui->frame->isChecked())
        group.addChild(PrintElement::makeRect(QRectF(QPointF(0, 0), LetterheadRect.size())));
    return group;
}

void FirmDataDialog::placeNewItem(SelectableBoxItem *item)
{
    QGraphicsView *view = ui->headerCustom;
    // Places the new item at the view's horizontal middle and 75 pixels down, mapped into scene
    // coordinates.
    item->setPos(view->mapToScene(QPoint(view->viewport()->width() / 2, 75)));
    m_designScene->addElement(item);
    m_items.append(item);
}

void FirmDataDialog::on_addText_clicked()
{
    auto *item = new SelectableTextItem(tr("Text"));
    // A new text is 100 units wide and as tall as the letterhead.
    item->setSize(QSizeF(100, LetterheadRect.height()));
    placeNewItem(item);
}

void FirmDataDialog::on_addImage_clicked()
{
    const QString path = choosePicture(this, tr("Bild laden"), tr("Bilder (%1)").arg(kImagePatterns));
    if (path.isEmpty())
        return;
    const QImage image = readImage(path);
    if (image.isNull()) {
        showMessage(unreadable(path));
        return;
    }
    placeNewItem(new SelectablePixmapItem(image));
}

void FirmDataDialog::on_remove_clicked()
{
    SelectableItem *selected = m_designScene->selectedElement();
    auto *item = qobject_cast<SelectableBoxItem *>(selected);
    // Only the designer's own items can be removed; anything else selected is ignored.
    if (!item || !m_items.contains(item))
        return;
    m_items.removeAll(item);
    // The designer's own element; deleting it takes it out of the scene as well.
    delete item;
    m_designScene->setSelectedElement(nullptr);
    // Emitted by hand, so listeners learn that nothing is selected any more.
    emit m_designScene->selectionChanged(nullptr);
}

void FirmDataDialog::on_frame_toggled(bool checked)
{
    if (!m_frame)
        return;
    QPen pen = m_frame->pen();
    // A solid frame is printed with the letterhead; a dotted one is only a guide in the designer.
    pen.setStyle(checked ? Qt::SolidLine : Qt::DotLine);
    m_frame->setPen(pen);
}
