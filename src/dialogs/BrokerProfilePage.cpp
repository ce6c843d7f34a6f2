/*
 * Lays out a page as a four-column grid inside a titled box, with the button row underneath.
 * Captions go into column 0 and their widgets start in column 1. The methods that add rows,
 * separators and gaps place their content at row_ and move it on by one, so the order of calls is
 * the order on screen. finishRows comes after the last of them.
 */
#include "dialogs/BrokerProfilePage.h"

#include "dialogs/BPButtonPanel.h"
#include "utils/handlers/StandardBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

BrokerProfilePage::BrokerProfilePage(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels,
                                     const QString& captionKey)
    : parent_(parent), labels(labels) {
    setObjectName(captionKey);
    auto* outer = new QVBoxLayout(this);
    auto* box = new QGroupBox(QLatin1Char(' ') + labels->getString(captionKey) + QLatin1Char(' '), this);
    grid_ = new QGridLayout(box);
    // Column 3 takes the spare width, which keeps widgets of the default span close to their
    // captions.
    grid_->setColumnStretch(3, 1);
    outer->addWidget(box, 1);
    buttons_ = new BPButtonPanel(dialog, labels, this);
    outer->addWidget(buttons_, 0, Qt::AlignRight);
}

QLabel* BrokerProfilePage::addRow(const QString& labelKey, QWidget* widget, int span) {
    auto* label = new QLabel(labels->getLabel(labelKey) + u' ');
    label->setTextFormat(Qt::PlainText);
    // Lets a mnemonic in the caption move the focus to the widget. The overload for a layout has
    // no single widget to name and sets no buddy.
    label->setBuddy(widget);
    grid_->addWidget(label, row_, 0, Qt::AlignLeading | Qt::AlignVCenter);
    grid_->addWidget(widget, row_, 1, 1, span, Qt::AlignLeading | Qt::AlignVCenter);
    ++row_;
    return label;
}

QLabel* BrokerProfilePage::addRow(const QString& labelKey, QLayout* widgets) {
    auto* label = new QLabel(labels->getLabel(labelKey) + u' ');
    label->setTextFormat(Qt::PlainText);
    grid_->addWidget(label, row_, 0, Qt::AlignLeading | Qt::AlignVCenter);
    grid_->addLayout(widgets, row_, 1, 1, 3);
    ++row_;
    return label;
}

void BrokerProfilePage::addWide(QWidget* widget) {
    grid_->addWidget(widget, row_++, 0, 1, 4);
}

void BrokerProfilePage::addSeparator(const QString& key) {
    // Caption and line share one widget so that addWide can give them a whole grid row; the line
    // takes the width the caption leaves.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* label = new QLabel(labels->getString(key));
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(label);
    layout->addWidget(line, 1);
    addWide(row);
}

void BrokerProfilePage::addGap() {
    // The gap uses up a row number, so the next widget lands below it.
    grid_->setRowMinimumHeight(row_++, 8);
}

void BrokerProfilePage::finishRows() {
    // row_ is now the first unused row. As the only row given a stretch here, it takes the spare
    // height and keeps the others together at the top.
    grid_->setRowStretch(row_, 1);
}

void BrokerProfilePage::setColumns(QLineEdit* field, int columns) {
    // With an average character width of 7 pixels, 10 columns give 7 * 10 + 12 = 82 pixels.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * columns + 12);
}

QLineEdit* BrokerProfilePage::numericField(const QString& initial, int columns) {
    auto* field = new QLineEdit(initial);
    // Qt mirrors left and right alignment in right-to-left layouts, so asking for the opposite
    // side there keeps the digits at the right edge.
    field->setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight);
    setColumns(field, columns);
    // Equal minimum and maximum fix the width, so the field does not grow with the page.
    field->setMaximumWidth(field->minimumWidth());
    return field;
}

bool BrokerProfilePage::warn(const QString& message) const {
    StandardBoxes::showMessage({parent_, message, labels->getString(QStringLiteral("popup.warning")),
                                StandardBoxes::WARNING_MESSAGE, nullptr, 0});
    // Lets a check in validInput report and fail in one statement, as "return warn(...)".
    return false;
}
