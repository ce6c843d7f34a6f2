#include "CutText.h"

#include "ShownWhole.h"
#include "utils/gui/renderers/DefaultTableHeaderCellRenderer.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextLayout>
#include <QToolButton>

#include <cmath>

namespace tolvex::test {

namespace {

// Rounding of the style's sub-rectangles; a pixel more or less is no cut.
constexpr int SLACK = 1;

QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// The part of the widget that shows: its rectangle cut by every box it sits in, up to the window or up
// to a scroll area's viewport (what lies past a viewport is scrolled to). In the widget's coordinates.
QRect shownRect(const QWidget* widget, const QWidget* top) {
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget* child = widget; child != top && !child->isWindow();) {
        const QWidget* parent = child->parentWidget();
        if (!parent)
            break;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent)
            break;
        offset += child->pos();
        shown = shown.translated(child->pos()) & parent->rect();
        child = parent;
    }
    return shown.translated(-offset);
}

struct Check {
    const QWidget* widget;
    QString text;
    QSize need;     // what the text (with its icon) takes
    QRect room;     // where the widget lets it stand
    QRect textRect; // where it is drawn
};

void report(QStringList& out, const Check& c, const QWidget* top) {
    if (c.text.trimmed().isEmpty())
        return;
    const QRect shown = shownRect(c.widget, top);
    const QRect has = c.room & shown;
    const bool wide = c.need.width() > c.room.width() + SLACK || c.textRect.left() < shown.left() - SLACK ||
                      c.textRect.right() > shown.right() + SLACK;
    const bool tall = c.need.height() > shown.height() + SLACK;
    if (!wide && !tall)
        return;
    out << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
               .arg(QString::fromLatin1(c.widget->metaObject()->className()), c.text)
               .arg(c.need.width())
               .arg(c.need.height())
               .arg(std::max(0, has.width()))
               .arg(std::max(0, shown.height()));
}

Check aligned(const QWidget* widget, const QString& text, const QSize& need, const QRect& room,
              Qt::Alignment alignment) {
    return {widget, text, need, room, QStyle::alignedRect(widget->layoutDirection(), alignment, need, room)};
}

int iconRoom(const QIcon& icon, const QSize& iconSize) {
    return icon.isNull() ? 0 : iconSize.width() + 4;
}

// The columns from the leftmost to the rightmost drawn pixel of the text in the image's rectangle: pixels
// at least half as far from the background (its corner's colour) as the farthest one; 0 where nothing is.
int inkWidth(const QImage& image, const QRect& within) {
    const QRect area = within & image.rect();
    if (area.isEmpty())
        return 0;
    const QRgb background = image.pixel(area.topLeft());
    const auto distance = [background](QRgb c) {
        return std::max({std::abs(qRed(c) - qRed(background)), std::abs(qGreen(c) - qGreen(background)),
                         std::abs(qBlue(c) - qBlue(background))});
    };
    int farthest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            farthest = std::max(farthest, distance(image.pixel(x, y)));
    if (farthest < 24)
        return 0;
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (2 * distance(image.pixel(x, y)) >= farthest) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return std::max(0, right - left + 1);
}

// The width QLabel breaks its text at: the contents less the margin, and less the indent a frame brings.
int labelTextWidth(const QLabel* label) {
    int width = label->contentsRect().width() - 2 * label->margin();
    int inset = label->indent();
    if (inset < 0 && label->frameWidth() > 0)
        inset = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    if (inset > 0 && horizontal != Qt::AlignHCenter && horizontal != Qt::AlignJustify)
        width -= inset;
    return width;
}

// The first row of the rectangle that holds a drawn pixel, or -1.
int inkTop(const QImage& image, const QRect& within) {
    for (int y = within.top(); y <= within.bottom(); ++y)
        if (inkWidth(image, QRect(within.left(), y, within.width(), 1)) > 0)
            return y;
    return -1;
}

// The label's text drawn whole, as QLabel breaks it: laid out at its text width, unclipped, in black on
// white, with the rows each line takes.
struct WholeText {
    QImage image;
    QList<QRect> lines;
};

WholeText wholeText(const QLabel* label, int width) {
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(label->font()).leading();
    const int pad = label->fontMetrics().height();
    qreal height = 0;
    qreal widest = width;
    QList<QRectF> placed;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        placed << QRectF(0, height, 0, line.height());
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    WholeText whole{QImage(int(std::ceil(widest)) + 2 * pad, int(std::ceil(height)) + 2 * pad, QImage::Format_RGB32),
                    {}};
    whole.image.fill(Qt::white);
    QPainter painter(&whole.image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(pad, pad));
    painter.end();
    for (const QRectF& line : std::as_const(placed))
        whole.lines << QRect(0, pad + int(line.top()), whole.image.width(), int(std::ceil(line.height())));
    return whole;
}

// A wrapped plain text as the label draws it: each line as wide as drawn whole, so none runs past the
// label's contents. Under a right-to-left text QLabel moves a wrapped line by the spaces it broke at.
void checkWrappedInk(QStringList& out, const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int width = labelTextWidth(label);
    if (rich || label->text().trimmed().isEmpty() || width <= 0)
        return;
    const WholeText whole = wholeText(label, width);
    QImage shown = const_cast<QLabel*>(label)->grab().toImage();
    shown.setDevicePixelRatio(1);
    shown = shown.scaled(label->size());
    const QRect contents = label->contentsRect();
    const int drawnTop = inkTop(shown, contents);
    const int wholeTop = inkTop(whole.image, whole.image.rect());
    if (drawnTop < 0 || wholeTop < 0)
        return;
    for (const QRect& line : whole.lines) {
        const int need = inkWidth(whole.image, line);
        const QRect band = QRect(contents.left(), line.top() + drawnTop - wholeTop, contents.width(), line.height());
        const int has = inkWidth(shown, band & contents);
        if (has + 2 * SLACK >= need)
            continue;
        out << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %4 in a line")
                   .arg(QString::fromLatin1(label->metaObject()->className()), label->text())
                   .arg(need)
                   .arg(line.height())
                   .arg(has);
        return;
    }
}

void checkLabel(QStringList& out, const QLabel* label, const QWidget* top) {
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->movie())
        return;
    if (label->wordWrap()) {
        // Its lines fill its width: they are cut where the label runs past a box it sits in, or where
        // a line is drawn past its edge.
        const int need = label->heightForWidth(label->width());
        report(out, {label, label->text(), QSize(label->width(), need), label->rect(), label->rect()}, top);
        checkWrappedInk(out, label);
        return;
    }
    report(out, aligned(label, label->text(), label->sizeHint(), label->rect(), label->alignment()), top);
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

void checkPushButton(QStringList& out, const QPushButton* button, const QWidget* top) {
    QStyleOptionButton option = buttonOption(button);
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString text = withoutMnemonics(button->text());
    int width = button->fontMetrics().horizontalAdvance(text) + iconRoom(button->icon(), button->iconSize());
    if (button->menu())
        width += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    const QRect room(contents.left(), 0, contents.width(), button->height());
    report(out, aligned(button, text, QSize(width, button->fontMetrics().height()), room, Qt::AlignCenter), top);
}

void checkBoxButton(QStringList& out, const QAbstractButton* button, QStyle::SubElement contentsElement,
                    const QWidget* top) {
    const QStyleOptionButton option = buttonOption(button);
    const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
    const QString text = withoutMnemonics(button->text());
    const int width = button->fontMetrics().horizontalAdvance(text) + iconRoom(button->icon(), button->iconSize());
    const QRect room(contents.left(), 0, contents.width(), button->height());
    report(
        out,
        aligned(button, text, QSize(width, button->fontMetrics().height()), room, Qt::AlignLeading | Qt::AlignVCenter),
        top);
}

void checkToolButton(QStringList& out, const QToolButton* button, const QWidget* top) {
    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    report(out, aligned(button, withoutMnemonics(button->text()), button->sizeHint(), button->rect(), Qt::AlignCenter),
           top);
}

void checkGroupBox(QStringList& out, const QGroupBox* box, const QWidget* top) {
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (box->isCheckable())
        title |= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    report(out, {box, withoutMnemonics(box->title()), title.size(), box->rect(), title}, top);
}

void checkReadOnlyField(QStringList& out, const QLineEdit* field, const QWidget* top) {
    if (!field->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(field->parentWidget()) ||
        qobject_cast<const QComboBox*>(field->parentWidget()))
        return;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    // The field's own margins inside its contents (QLineEdit keeps 2 pixels each side).
    QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    room = room.marginsRemoved(field->textMargins()).adjusted(2, 0, -2, 0);
    room.setTop(0);
    room.setHeight(field->height());
    const QString text = field->displayText();
    const QSize need(field->fontMetrics().horizontalAdvance(text), field->fontMetrics().height());
    report(out, aligned(field, text, need, room, field->alignment()), top);
}

void checkComboBox(QStringList& out, const QComboBox* box, const QWidget* top) {
    // The toolkit's file chooser draws its folder path elided in the middle.
    if (box->isEditable() || box->currentText().isEmpty() || box->objectName() == QLatin1String("lookInCombo"))
        return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    option.currentText = box->currentText();
    option.subControls = QStyle::SC_All;
    QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    room.setWidth(comboTextWidth(box));
    room.setTop(0);
    room.setHeight(box->height());
    const int width = box->fontMetrics().horizontalAdvance(box->currentText()) +
                      iconRoom(box->itemIcon(box->currentIndex()), box->iconSize());
    report(out,
           aligned(box, box->currentText(), QSize(width, box->fontMetrics().height()), room,
                   Qt::AlignLeading | Qt::AlignVCenter),
           top);
}

// The header's section as the style lays it out when it paints it: with the sort arrow where it shows
// (the toolkit's or the arrow icon of our own header), bold where the selection highlights it.
QStyleOptionHeader headerOption(const QHeaderView* header, int logical, const QRect& rect) {
    const QAbstractItemModel* model = header->model();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.rect = rect;
    option.section = logical;
    option.text = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    option.icon = qvariant_cast<QIcon>(model->headerData(logical, Qt::Horizontal, Qt::DecorationRole));
    const QVariant alignment = model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole);
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    option.iconAlignment = Qt::AlignVCenter;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
        option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
    if (auto* own = qobject_cast<const DefaultTableHeaderCellRenderer*>(header))
        option.icon = own->getIcon(qobject_cast<const QTableView*>(header->parentWidget()), logical);
    const QVariant font = model->headerData(logical, Qt::Horizontal, Qt::FontRole);
    QFont shown = font.canConvert<QFont>() ? qvariant_cast<QFont>(font) : header->font();
    const auto* view = qobject_cast<const QAbstractItemView*>(header->parentWidget());
    if (header->highlightSections() && view && view->selectionModel() &&
        view->selectionModel()->columnIntersectsSelection(logical, view->rootIndex()))
        shown.setBold(true);
    option.fontMetrics = QFontMetrics(shown);
    return option;
}

// A section's title must fit the section: the style's label room, less the icon, holds its text. The
// part of a section past the header's visible end counts only when the view cannot scroll sideways to
// it. A stretching last section takes what its view leaves; the user widens the window for more, so it
// counts only when it is narrower than its bare text (margins and arrow may go).
void checkHeader(QStringList& out, const QHeaderView* header) {
    // Not ours to size: the toolkit's file chooser lays out its columns and keeps the user's widths itself.
    const auto* view = qobject_cast<const QAbstractItemView*>(header->parentWidget());
    if (header->orientation() != Qt::Horizontal || !header->model() || !view ||
        qobject_cast<const QFileDialog*>(header->window()))
        return;
    const int count = header->count();
    int last = -1;
    for (int visual = count - 1; visual >= 0 && last < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            last = header->logicalIndex(visual);
    const bool scrolls = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int visibleEnd = header->viewport()->width();
    for (int logical = 0; logical < count; ++logical) {
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QRect rect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height());
        const QStyleOptionHeader option = headerOption(header, logical, rect);
        const QString text = option.text;
        if (text.trimmed().isEmpty())
            continue;
        const int textWidth = option.fontMetrics.horizontalAdvance(text);
        QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        if (!option.icon.isNull()) {
            const int extent = header->style()->pixelMetric(QStyle::PM_SmallIconSize, &option, header);
            label.setWidth(label.width() - option.icon.actualSize(QSize(extent, extent)).width() -
                           header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header));
        }
        const bool stretching = logical == last && header->stretchLastSection();
        const int room = stretching ? rect.width() : label.width();
        const int has = scrolls ? room : std::min(room, (rect & QRect(0, 0, visibleEnd, rect.height())).width());
        if (textWidth <= has + SLACK)
            continue;
        out << QStringLiteral("%1 column \"%2\": needs %3, has %4")
                   .arg(QString::fromLatin1(view->metaObject()->className()), text)
                   .arg(textWidth)
                   .arg(std::max(0, has));
    }
}

void checkWidget(QStringList& out, const QWidget* widget, const QWidget* top) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        checkLabel(out, label, top);
    else if (auto* push = qobject_cast<const QPushButton*>(widget))
        checkPushButton(out, push, top);
    else if (qobject_cast<const QCheckBox*>(widget))
        checkBoxButton(out, static_cast<const QAbstractButton*>(widget), QStyle::SE_CheckBoxContents, top);
    else if (qobject_cast<const QRadioButton*>(widget))
        checkBoxButton(out, static_cast<const QAbstractButton*>(widget), QStyle::SE_RadioButtonContents, top);
    else if (auto* tool = qobject_cast<const QToolButton*>(widget))
        checkToolButton(out, tool, top);
    else if (auto* field = qobject_cast<const QLineEdit*>(widget))
        checkReadOnlyField(out, field, top);
    else if (auto* combo = qobject_cast<const QComboBox*>(widget))
        checkComboBox(out, combo, top);
    else if (auto* header = qobject_cast<const QHeaderView*>(widget))
        checkHeader(out, header);
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        checkGroupBox(out, box, top);
}

} // namespace

QStringList cutTexts(const QWidget* window) {
    QStringList out;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : std::as_const(widgets))
        if (widget->isVisible() && widget->window() == window->window())
            checkWidget(out, widget, window);
    return out;
}

} // namespace tolvex::test
