/*
 * Lets the user draw a floor plan into the view's scene, which a FloorPlan made in the constructor
 * shares at 0.01 metres per unit. Each add button builds an element and hands it to placeElement,
 * which adds it, centres it and selects it. The scene's selection signal decides which field
 * groups are shown and fills them. Field edits write back to the selected element, and
 * m_applyingSize keeps the element's size report from echoing into the field being typed in.
 * Accepting gives the scene to the plan; rejecting frees the plan.
 */
#include "plan/dialogs/createplandialog.h"
#include "ui_createplandialog.h"

#include "foundation/inputlistdialog.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/planxml.h"
#include "plan/selectableboxitem.h"
#include "plan/selectablelineitem.h"
#include "plan/selectablepixmapitem.h"
#include "plan/selectabletextitem.h"

#include <QImageReader>
#include <QMap>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <cmath>

namespace {

// A drawn plan counts in centimetres; the size fields show metres, the thickness field
// millimetres.
constexpr double UnitsPerMetre = 100.0;
// Ten millimetres per centimetre unit: a thickness field of 300 mm becomes 30 units.
constexpr double MillimetresPerUnit = 1000.0 / UnitsPerMetre;

// The picture of the file, or an empty one when it cannot be read or is too large for the plan
// file to hold it again.
QImage readImage(const QString &path)
{
    // The reader learns the size from the file's header without decoding the picture. An unknown
    // (invalid) size is not refused here and goes on to read.
    QImageReader reader(path);
    const QSize size = reader.size();
    // The product is taken in qint64 because 50000 × 50000 = 2.5e9 already exceeds the range of
    // int.
    if (size.isValid() && qint64(size.width()) * size.height() > PlanXml::MaxImagePixels)
        return QImage();
    return reader.read();
}

} // namespace

CreatePlanDialog::CreatePlanDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CreatePlanDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowState(Qt::WindowMaximized);
    // The scene belongs to the view; m_scene is a QPointer, so it reads null once the scene is
    // deleted, and the null checks below rely on that.
    m_scene = ui->graphicsView->graphicsScene();
    m_plan.reset(new FloorPlan(m_scene));
    // 1/100: one scene unit is 0.01 metres.
    m_plan->setRatio(1.0 / UnitsPerMetre);
    connect(m_scene, &GraphicsScene::selectionChanged, this, &CreatePlanDialog::sceneSelectionChanged);
    connect(m_scene, &GraphicsScene::elementSizeChanged, this, &CreatePlanDialog::sceneElementSizeChanged);
    // No element is selected yet, so every field group stays hidden.
    setGroupsVisible(false, false, false, false);
}

CreatePlanDialog::~CreatePlanDialog()
{
    delete ui;
}

void CreatePlanDialog::setGroupsVisible(bool frame, bool thickness, bool length, bool width)
{
    ui->frameWidget->setVisible(frame);
    ui->thicknessWidget->setVisible(thickness);
    ui->lengthWidget->setVisible(length);
    ui->widthWidget->setVisible(width);
}

SelectableItem *CreatePlanDialog::selectedElement() const
{
    return m_scene ? m_scene->selectedElement() : nullptr;
}

void CreatePlanDialog::select(SelectableItem *element)
{
    if (!m_scene)
        return;
    // One element is selected at a time, as when the user clicks one.
    SelectableItem *previous = m_scene->selectedElement();
    // Deselects the previous item before selecting the new one.
    if (previous && previous != element)
        previous->setSelected(false);
    if (element)
        element->setSelected(true);
    m_scene->setSelectedElement(element);
    // Emitting the scene's own signal runs sceneSelectionChanged, which shows and fills the field
    // groups exactly as a click would.
    emit m_scene->selectionChanged(element);
    m_scene->update();
}

void CreatePlanDialog::placeElement(SelectableItem *element)
{
    m_plan->addElement(element);
    const GraphicsView *view = ui->graphicsView;
    // The view's centre in scene coordinates; subtracting half the bounding rectangle then puts
    // the element's middle there, not its corner.
    const QPointF centre = view->mapToScene(QPoint(view->width() / 2, view->height() / 2));
    const QRectF bounds = element->boundingRect();
    element->setPos(centre.x() - bounds.width() * 0.5, centre.y() - bounds.height() * 0.5);
    select(element);
}

void CreatePlanDialog::on_addImage_clicked()
{
    const QString name = SelectablePixmapItem::chooseFile(this, tr("Bild laden"), tr("Bilder (%1)").arg(QStringLiteral("*.jpg *.png")));
    if (name.isEmpty())
        return;
    placeElement(new SelectablePixmapItem(readImage(name)));
}

void CreatePlanDialog::on_accept_clicked()
{
    // Clears the selection before the scene leaves the dialog.
    select(nullptr);
    // The scene goes with the plan: out of the view, and from the dialog to the plan as parent.
    if (m_scene) {
        ui->graphicsView->setScene(nullptr);
        // The view lets go of the scene first, so the plan can take it over from the dialog.
        m_plan->adoptScene();
    }
    accept();
}

void CreatePlanDialog::on_rotateLeft_clicked()
{
    if (SelectableItem *element = selectedElement()) {
        element->rotate(-90.0);
        m_scene->update();
    }
}

void CreatePlanDialog::on_rotateRight_clicked()
{
    if (SelectableItem *element = selectedElement()) {
        element->rotate(90.0);
        m_scene->update();
    }
}

void CreatePlanDialog::on_zoomIn_clicked()
{
    ui->graphicsView->scale(GraphicsView::ZoomFactor, GraphicsView::ZoomFactor);
}

void CreatePlanDialog::on_zoomOut_clicked()
{
    ui->graphicsView->scale(1.0 / GraphicsView::ZoomFactor, 1.0 / GraphicsView::ZoomFactor);
}

void CreatePlanDialog::on_remove_clicked()
{
    SelectableItem *element = selectedElement();
    if (!element)
        return;
    // The plan hands the element back; the dropped result deletes it.
    m_plan->removeElement(element);
    // Clearing the selection also hides the field groups.
    select(nullptr);
}

void CreatePlanDialog::on_addObject_clicked()
{
    // QMap orders its keys, so the list shows the symbol names sorted by their translated text;
    // the values are resource paths.
    QMap<QString, QString> symbols;
    symbols.insert(tr("WC"), QStringLiteral(":/images/toilette.png"));
    symbols.insert(tr("Waschbecken"), QStringLiteral(":/images/basin.png"));
    symbols.insert(tr("Dusche"), QStringLiteral(":/images/shower.png"));
    symbols.insert(tr("Badewanne"), QStringLiteral(":/images/bath.png"));
    symbols.insert(tr("Urinal"), QStringLiteral(":/images/urinal.png"));

    InputListDialog list(this);
    list.setWindowTitle(tr("neues Objekt einfügen"));
    list.setItems(symbols.keys());
    // Zero is a rejected list dialog: nothing is added.
    if (list.exec() == 0)
        return;
    placeElement(new SelectablePixmapItem(QImage(symbols.value(list.selectedItem()))));
}

void CreatePlanDialog::on_addRect_clicked()
{
    // A 1000 × 1000-unit inner size is 10 m × 10 m; thickness 30 units shows as 300 mm. Style 0 is
    // the framed state, the one on_frame_toggled sets when checked.
    auto *box = new SelectableBoxItem;
    box->setThickness(30.0);
    box->setInnerSize(QSizeF(1000, 1000));
    box->setDrawBox(0);
    box->setShowBox(0);
    placeElement(box);
}

void CreatePlanDialog::on_addLine_clicked()
{
    auto *line = new SelectableLineItem(QPointF(200.0, 0.0));
    // 20 units show as 200 mm in the thickness field.
    line->setThickness(20.0);
    placeElement(line);
}

void CreatePlanDialog::on_addText_clicked()
{
    placeElement(new SelectableTextItem(QStringLiteral("TEXT")));
}

void CreatePlanDialog::on_cancel_clicked()
{
    reject();
}

void CreatePlanDialog::reject()
{
    // Afterwards plan() returns null, which callers take as "rejected".
    m_plan.reset();
    QDialog::reject();
}

void CreatePlanDialog::on_lineThickness_valueChanged(int arg1)
{
    if (SelectableItem *element = selectedElement()) {
        // Millimetres to units: 250 mm becomes 25.
        element->setThickness(arg1 / MillimetresPerUnit);
        element->update();
    }
}

// The fields pass each value while it is typed. The element's report of its new size is not
// shown back in the field being typed in: that would reformat "2" to "2.00" under the cursor,
// and the next keys would make 2.5 into 25.
void CreatePlanDialog::on_height_valueChanged(double arg1)
{
    if (auto *box = qobject_cast<SelectableBoxItem *>(selectedElement())) {
        // The flag is true only while setHeight runs; the rollback restores it when the block
        // ends, even if the call leaves early.
        const QScopedValueRollback<bool> applying(m_applyingSize, true);
        box->setHeight(arg1 * UnitsPerMetre);
    }
}

void CreatePlanDialog::on_width_valueChanged(double arg1)
{
    // A box takes the value as its width, a line as its length: 2.5 m becomes 250 units. Other
    // elements ignore it.
    const QScopedValueRollback<bool> applying(m_applyingSize, true);
    SelectableItem *element = selectedElement();
    if (auto *box = qobject_cast<SelectableBoxItem *>(element))
        box->setWidth(arg1 * UnitsPerMetre);
    else if (auto *line = qobject_cast<SelectableLineItem *>(element))
        line->setLength(arg1 * UnitsPerMetre);
}

void CreatePlanDialog::on_frame_toggled(bool checked)
{
    if (auto *box = qobject_cast<SelectableBoxItem *>(selectedElement())) {
        // Checked maps to style 0, which sceneSelectionChanged reads back as a checked frame.
        const int style = checked ? 0 : 1;
        box->setShowBox(style);
        box->setDrawBox(style);
        box->update();
    }
}

void CreatePlanDialog::sceneSelectionChanged(SelectableItem *item)
{
    if (!item) {
        setGroupsVisible(false, false, false, false);
        return;
    }
    // Pictures and texts are boxes too, so they are asked for first.
    if (qobject_cast<SelectablePixmapItem *>(item) || qobject_cast<SelectableTextItem *>(item))
        setGroupsVisible(true, false, true, true);
    else if (qobject_cast<SelectableBoxItem *>(item))
        setGroupsVisible(false, true, true, true);
    else if (qobject_cast<SelectableLineItem *>(item))
        setGroupsVisible(false, true, true, false);

    // Rounded: a thickness given in whole millimetres comes back as those millimetres.
    ui->lineThickness->setValue(int(std::lround(item->thickness() * MillimetresPerUnit)));
    // Fills the size fields from the element through the same path its size reports take.
    sceneElementSizeChanged(item->size());
    if (auto *box = qobject_cast<SelectableBoxItem *>(item))
        ui->frame->setChecked(box->showBox() == 0);
}

void CreatePlanDialog::sceneElementSizeChanged(QSizeF size)
{
    // Drops the echo of a size the fields themselves just applied.
    if (m_applyingSize)
        return;
    // Blocks the fields' signals, so showing the size does not run the value-changed slots and
    // write a reformatted value back to the element.
    const QSignalBlocker blockWidth(ui->width);
    const QSignalBlocker blockHeight(ui->height);
    ui->width->setValue(size.width() / UnitsPerMetre);
    // Elements with no height, such as lines, show 0 m.
    ui->height->setValue(size.height() > 0 ? size.height() / UnitsPerMetre : 0.0);
}
