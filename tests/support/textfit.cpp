/*
 * Checks that the texts of a widget tree fit the room their widgets give them, once the tree's
 * layouts have come to rest. settle() repeatedly delivers pending window-system and posted events,
 * activates every layout and compares snapshots of all widget geometries, until nothing changes.
 * clippedTexts() reads geometry as it stands, so a pending layout would give stale rooms; settle()
 * brings them to rest first. It walks the visible widgets and hands each to the checker for its
 * type. Each checker works out the size the text needs from font metrics and the room from the
 * style's own geometry, and appends a described mismatch to one shared list.
 */
#include "support/textfit.h"

#include "foundation/anglewidget.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace TextFit {

namespace {

// Formats one finding as class, object name, kind of text, the text and needed against available
// size, for example: QLabel "speed" text "Speed": needs 40x14 px, has 32x14.
QString describe(const QWidget *widget, const QString &what, const QString &text, const QSize &needed,
                 const QSize &room)
{
    return QStringLiteral("%1 \"%2\" %3 \"%4\": needs %5x%6 px, has %7x%8")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), what, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Both dimensions must be within the room; an equal size fits, and one pixel too much in either
// direction fails.
bool fits(const QSize &needed, const QSize &room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The size of a text drawn in one line per line break, mnemonics hidden.
QSize lineSize(const QFontMetrics &metrics, const QString &text)
{
    // With mnemonics shown, the ampersand that marks a shortcut is not measured, so "&Open" is as
    // wide as "Open".
    return metrics.size(Qt::TextShowMnemonic, text);
}

// Labels showing a pixmap or no text are skipped. The room is the contents rectangle less the
// margin on every side and the indent on the aligned side. Rich text is measured with a
// QTextDocument and plain text with a bounding rectangle.
void checkLabel(const QLabel *label, QStringList &found)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return;
    const QFontMetrics metrics = label->fontMetrics();
    QRect room = label->contentsRect();
    const int margin = label->margin();
    // Example: contents of 100x20 with a margin of 2 leave 96x16.
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label becomes half the advance of 'x' less the margin: an 8 px
    // 'x' and no margin give 4. Without a frame, a negative indent takes nothing off.
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        // The indent is taken only from the side the alignment points to, and once even when both
        // of a pair are set; centred text loses nothing to it.
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            room.setWidth(room.width() - indent);
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            room.setHeight(room.height() - indent);
    }
    QSize needed;
    // AutoText is judged by Qt::mightBeRichText, the same test the label applies to its own text.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        // When wrapping, the width is fixed to the room, so overflow usually shows in the height;
        // a single word longer than the room still makes idealWidth exceed it.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // Rounded up, so a width of 40.2 px counts as 41.
        needed = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    } else {
        // The ampersand is treated as a mnemonic only when the label has a buddy; otherwise it is
        // measured as a character of the text.
        const int flags = Qt::TextExpandTabs | (label->buddy() ? Qt::TextShowMnemonic : 0)
                          | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Without wrapping, an unbounded width lets the line run its full length, so an overlong
        // text shows up in the needed width.
        const int width = label->wordWrap() ? room.width() : QWIDGETSIZE_MAX;
        needed = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), flags, label->text()).size();
    }
    if (!fits(needed, room.size()))
        found << describe(label, QStringLiteral("text"), label->text(), needed, room.size());
}

// Buttons without text are skipped. The style option copies the button's state so that the style
// computes the same contents rectangle it paints into.
void checkPushButton(const QPushButton *button, QStringList &found)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    // Default and auto-default flags go into the option because the style may size the frame, and
    // with it the contents rectangle, by them.
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QSize room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    // The icon and a 4 px gap are taken from the width: a 16 px icon removes 20 px.
    if (!option.icon.isNull())
        room.rwidth() -= option.iconSize.width() + 4;
    if (button->menu())
        room.rwidth() -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    const QSize needed = lineSize(button->fontMetrics(), button->text());
    if (!fits(needed, room))
        found << describe(button, QStringLiteral("text"), button->text(), needed, room);
}

// Check boxes and radio buttons: the text beside the indicator.
void checkIndicatorButton(const QAbstractButton *button, QStyle::SubElement contents, QStringList &found)
{
    // Check boxes and radio buttons are handled alike; the contents sub-element passed in already
    // excludes the indicator, so only an icon is deducted here.
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QSize room = button->style()->subElementRect(contents, &option, button).size();
    if (!option.icon.isNull())
        room.rwidth() -= option.iconSize.width() + 4;
    const QSize needed = lineSize(button->fontMetrics(), button->text());
    if (!fits(needed, room))
        found << describe(button, QStringLiteral("text"), button->text(), needed, room);
}

void checkToolButton(const QToolButton *button, QStringList &found)
{
    // With the style left to the platform, the program's forms do not rely on the text.
    if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly
        || button->toolButtonStyle() == Qt::ToolButtonFollowStyle)
        return;
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // The room is the whole button less the style's default frame width on each side.
    QSize room = button->rect().adjusted(frame, frame, -frame, -frame).size();
    // A text-only button ignores its icon. Beside the text the icon takes width; above it, the
    // icon takes height, each with a 4 px gap.
    const bool icon = !button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly;
    if (icon && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        room.rwidth() -= button->iconSize().width() + 4;
    if (icon && button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        room.rheight() -= button->iconSize().height() + 4;
    const QSize needed = lineSize(button->fontMetrics(), button->text());
    if (!fits(needed, room))
        found << describe(button, QStringLiteral("text"), button->text(), needed, room);
}

void checkGroupBox(const QGroupBox *box, QStringList &found)
{
    // Untitled boxes are skipped. A title fails when it is too large for its room or its rectangle
    // leaves the box. Otherwise the title is checked against the box's visible direct children,
    // and only the first child found lying over the title is reported.
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The style places the title's rectangle from the text's own width: it has to lie inside
    // the box, with the text fitting from its left edge to the box's right edge.
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QSize needed = lineSize(box->fontMetrics(), box->title());
    // Example: a box 200 px wide whose title starts at x = 8 leaves 192 px; a negative left edge
    // counts as 0.
    const QSize room(box->width() - qMax(0, title.left()), title.height());
    if (!fits(needed, room) || !box->rect().contains(title)) {
        // The reported room is the part of the title rectangle that lies inside the box.
        found << describe(box, QStringLiteral("title"), box->title(), needed, (title & box->rect()).size());
        return;
    }
    for (const QWidget *child : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Child windows are passed over because their geometry is given on the screen, not within
        // the box.
        if (child->isVisible() && !child->isWindow() && child->geometry().intersects(title)) {
            found << QStringLiteral("%1 \"%2\" title \"%3\": lies under %4 \"%5\"")
                         .arg(QLatin1String(box->metaObject()->className()), box->objectName(), box->title(),
                              QLatin1String(child->metaObject()->className()), child->objectName());
            return;
        }
    }
}

// The bar sizes each tab for its text in the bar's font; what the tab adds around the text is
// what the style adds to that text's width, as for the bar's size hint. The text gets the rest of the tab, and must fit
// there in bold, as the selected tab draws it.
void checkTabBar(const QTabBar *bar, QStringList &found)
{
    // Tabs whose text is empty or that are hidden are skipped.
    QFont bold = bar->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        if (!bar->isTabVisible(i) || text.isEmpty())
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.shape = bar->shape();
        option.text = text;
        option.documentMode = bar->documentMode();
        if (i == bar->currentIndex())
            option.state |= QStyle::State_Selected;
        const QSize textSize = lineSize(bar->fontMetrics(), text);
        // The contents are the text plus the style's tab spacing, as for the bar's size hint. The
        // style's tab width less the plain text width gives what surrounds the text. Example: a 60
        // px text with a tab width of 84 leaves 24 around; a 90 px tab then gives 66 px, which the
        // bold text must not exceed.
        const QSize contents(textSize.width() + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar),
                             textSize.height() + bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, bar));
        const int around =
            bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, bar).width() - textSize.width();
        const QRect tab = bar->tabRect(i);
        const QSize room(tab.width() - around, tab.height());
        const QSize needed = lineSize(metrics, text);
        // Only the width is compared; the tab's height is not checked.
        if (needed.width() > room.width())
            found << describe(bar, QStringLiteral("tab"), text, needed, room);
    }
}

void checkHeader(const QHeaderView *header, QStringList &found)
{
    // A header without a model has nothing to show; hidden sections and sections without display
    // text are skipped.
    const QAbstractItemModel *model = header->model();
    if (!model)
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.orientation = header->orientation();
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        // The sort order maps to the indicator as QHeaderView maps it when painting; the indicator
        // takes part of the label's room.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                      : QStyleOptionHeader::SortUp;
        // The section rectangle is built in viewport coordinates, so a scrolled section may start
        // at a negative position; only its size is used.
        const int position = header->sectionViewportPosition(section);
        option.rect = header->orientation() == Qt::Horizontal
                          ? QRect(position, 0, header->sectionSize(section), header->height())
                          : QRect(0, position, header->width(), header->sectionSize(section));
        const QSize room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).size();
        const QSize needed = lineSize(header->fontMetrics(), text);
        if (!fits(needed, room))
            found << describe(header, QStringLiteral("section"), text, needed, room);
    }
}

// A table cell draws its text between the style's focus margins; a longer text is cut with an
// ellipsis. Hidden rows and columns are passed over.
void checkTableCells(const QTableView *table, QStringList &found)
{
    const QAbstractItemModel *model = table->model();
    if (!model)
        return;
    // The text keeps the focus margin plus one pixel clear on either side: a margin of 2 makes an
    // 80 px text need 86 px.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    // Only the children of the table's root index are visited.
    for (int row = 0; row < model->rowCount(table->rootIndex()); ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(table->rootIndex()); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column, table->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            // Texts spread over several lines are skipped, since a single advance does not measure
            // them.
            if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                continue;
            QFont font = table->font();
            const QVariant own = index.data(Qt::FontRole);
            if (own.canConvert<QFont>())
                font = own.value<QFont>().resolve(font);
            // The needed height is 0, so only the width can fail.
            const QSize needed(QFontMetrics(font).horizontalAdvance(text) + 2 * margin, 0);
            const QSize room(table->columnWidth(column), table->rowHeight(row));
            if (needed.width() > room.width())
                found << describe(table, QStringLiteral("cell %1,%2").arg(row).arg(column), text, needed, room);
        }
    }
}

// A field's placeholder shows from its beginning: it must fit the field's contents less the
// field's own margin of two pixels on either side and its text margins.
void checkPlaceholder(const QLineEdit *field, QStringList &found)
{
    const QString text = field->placeholderText();
    // A placeholder is shown only while the field is empty, so a field with text is skipped.
    if (text.isEmpty() || !field->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(field);
    // The frame width goes into the option so the style returns the contents rectangle it uses for
    // painting.
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // Example: contents 120 px wide with no text margins leave 116 px.
    const QSize room(contents.width() - 4 - margins.left() - margins.right(), contents.height());
    const QSize needed(field->fontMetrics().horizontalAdvance(text), field->fontMetrics().height());
    if (needed.width() > room.width())
        found << describe(field, QStringLiteral("placeholder"), text, needed, room);
}

// The degree marks of a dial lie inside the widget.
void checkDial(const AngleWidget *dial, QStringList &found)
{
    // Each mark's box must lie fully within the dial's rectangle. A failing mark is reported with
    // its position and size and the dial's size.
    const QRectF room(dial->rect());
    for (const AngleWidget::Label &label : dial->labels()) {
        if (!room.contains(label.box)) {
            found << QStringLiteral("%1 \"%2\" mark \"%3\": drawn at %4,%5 %6x%7, has %8x%9")
                         .arg(QLatin1String(dial->metaObject()->className()), dial->objectName(), label.text)
                         .arg(label.box.x())
                         .arg(label.box.y())
                         .arg(label.box.width())
                         .arg(label.box.height())
                         .arg(dial->width())
                         .arg(dial->height());
        }
    }
}

// Where every widget under root is and whether it shows, in the order of the tree.
QVector<QPair<QRect, bool>> placement(const QWidget *root)
{
    // The root comes first, then every descendant in the order findChildren gives. A child that is
    // added or removed changes the length, so the snapshot then compares unequal.
    QVector<QPair<QRect, bool>> places{{root->geometry(), root->isVisible()}};
    for (const QWidget *child : root->findChildren<QWidget *>())
        places.append({child->geometry(), child->isVisible()});
    return places;
}

// Redoes the layout of every widget under root that asks for it; true when one did.
bool activateLayouts(QWidget *root)
{
    // The root first, then all descendants.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    bool redone = false;
    for (QWidget *widget : qAsConst(widgets)) {
        if (QLayout *layout = widget->layout())
            redone = layout->activate() || redone;
    }
    return redone;
}

} // namespace

// Each round brings the window system up to date, delivers posted events such as resizes and
// layout requests, activates every layout and takes a new snapshot. It returns true after two
// quiet rounds in a row, meaning no layout was redone and the snapshot did not change, and false
// after 200 rounds. A tree already at rest settles in two rounds.
bool settle(QWidget *root)
{
    // An oscillating layout must end as a failure, not as a hang.
    const int maxRounds = 200;
    auto before = placement(root);
    int quietRounds = 0;
    for (int round = 0; round < maxRounds; ++round) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        const bool redone = activateLayouts(root);
        auto after = placement(root);
        // Any change sets the count back to 0, so the two quiet rounds must follow each other.
        quietRounds = !redone && after == before ? quietRounds + 1 : 0;
        if (quietRounds == 2)
            return true;
        before = std::move(after);
    }
    return false;
}

// Widgets that are not visible, including those under a hidden ancestor, are skipped. The first
// type in the chain that matches decides the check, and widgets of other types are not checked.
QStringList clippedTexts(const QWidget *root)
{
    QStringList found;
    QList<const QWidget *> widgets;
    widgets << root;
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, found);
        else if (auto *push = qobject_cast<const QPushButton *>(widget))
            checkPushButton(push, found);
        else if (auto *check = qobject_cast<const QCheckBox *>(widget))
            checkIndicatorButton(check, QStyle::SE_CheckBoxContents, found);
        else if (auto *radio = qobject_cast<const QRadioButton *>(widget))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents, found);
        else if (auto *tool = qobject_cast<const QToolButton *>(widget))
            checkToolButton(tool, found);
        else if (auto *box = qobject_cast<const QGroupBox *>(widget))
            checkGroupBox(box, found);
        else if (auto *bar = qobject_cast<const QTabBar *>(widget))
            checkTabBar(bar, found);
        else if (auto *header = qobject_cast<const QHeaderView *>(widget))
            checkHeader(header, found);
        else if (auto *table = qobject_cast<const QTableView *>(widget))
            checkTableCells(table, found);
        else if (auto *dial = qobject_cast<const AngleWidget *>(widget))
            checkDial(dial, found);
        else if (auto *field = qobject_cast<const QLineEdit *>(widget))
            checkPlaceholder(field, found);
    }
    // Identical findings are reported once, for example from two unnamed widgets of one class that
    // show the same text.
    found.removeDuplicates();
    return found;
}

} // namespace TextFit
