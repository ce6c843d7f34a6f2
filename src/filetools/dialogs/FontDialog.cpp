/*
 * Lets the user pick a family, size, bold and italic for the font of one text area, with a live
 * preview. Changes in the lists and check boxes run updatePreview, and OK runs handleOK; both take
 * the font from chosenFont, so the preview and the applied font follow the same rules. The text
 * area changes only on OK, and OK and Cancel both end in dialogCleanUp.
 */
#include "filetools/dialogs/FontDialog.h"

#include "filetools/dialogs/OpenList.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/LnFConstants.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList sizes() {
    QStringList list;
    for (const char* size : LnFConstants::FONT_SIZES)
        list.append(QLatin1String(size));
    return list;
}

// The layout's widgets are created without a parent; setLayout makes them children of the box,
// which then owns them.
QGroupBox* group(const QString& title, QLayout* content) {
    auto* box = new QGroupBox(QLatin1Char(' ') + title + QLatin1Char(' '));
    box->setAlignment(Qt::AlignLeading);
    box->setLayout(content);
    return box;
}

} // namespace

// Takes the first and last entries of FONT_SIZES as the limits, so that table must stay in
// ascending order. With a table from 8 to 72, for example, 100 would become 72 and 3 would become
// 8.
int FontDialog::clampSize(int size) {
    const int smallest = QString::fromLatin1(LnFConstants::FONT_SIZES.front()).toInt();
    const int largest = QString::fromLatin1(LnFConstants::FONT_SIZES.back()).toInt();
    return qBound(smallest, size, largest);
}

FontDialog::FontDialog(QPlainTextEdit* area, QWidget* owner) : QDialog(owner), currentJTA(area) {
    // Needs a dialog created with new, since closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // Loads labels, which the text() and getLabel() calls below depend on.
    setMyLang(QLocale());
    setWindowTitle(text("menu.font"));

    fontName_LB = new OpenList(QFontDatabase::families(), labels->getLabel(QLatin1String("dialog.name")));
    fontSize_LB = new OpenList(sizes(), labels->getLabel(QLatin1String("dialog.size")));
    fontName_LB->setObjectName(QStringLiteral("dialog.name"));
    fontSize_LB->setObjectName(QStringLiteral("dialog.size"));
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(10);
    lists->setVerticalSpacing(2);
    lists->addWidget(fontName_LB, 0, 0);
    lists->addWidget(fontSize_LB, 0, 1);

    bold_CB = new QCheckBox(text("dialog.bold"));
    italic_CB = new QCheckBox(text("dialog.italic"));
    bold_CB->setObjectName(QStringLiteral("dialog.bold"));
    italic_CB->setObjectName(QStringLiteral("dialog.italic"));
    auto* styles = new QHBoxLayout;
    styles->setSpacing(10);
    styles->addWidget(bold_CB);
    styles->addWidget(italic_CB);
    styles->addStretch(1);

    preview = new QLabel(QStringLiteral("Lucida Console"));
    preview->setObjectName(QStringLiteral("dialog.preview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setAutoFillBackground(true);
    // Sets no font here, since a style sheet font would override the setFont() call in
    // updatePreview.
    preview->setStyleSheet(QStringLiteral("QLabel { color: black; background: white; border: 1px solid black; }"));
    preview->setMinimumSize(120, 40);
    auto* previewBox = new QVBoxLayout;
    previewBox->addWidget(preview);

    auto* ok = new QPushButton(text("button.ok"));
    auto* cancel = new QPushButton(text("button.cancel"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* content = new QVBoxLayout(this);
    content->addWidget(group(text("menu.font"), lists));
    content->addWidget(group(text("dialog.fontstyle"), styles));
    content->addSpacing(5);
    content->addWidget(group(text("dialog.preview"), previewBox));
    content->addLayout(buttons);

    connect(fontName_LB, &OpenList::selectionChanged, this, &FontDialog::updatePreview);
    connect(fontSize_LB, &OpenList::selectionChanged, this, &FontDialog::updatePreview);
    connect(bold_CB, &QCheckBox::toggled, this, &FontDialog::updatePreview);
    connect(italic_CB, &QCheckBox::toggled, this, &FontDialog::updatePreview);
    connect(ok, &QPushButton::clicked, this, &FontDialog::handleOK);
    connect(cancel, &QPushButton::clicked, this, &FontDialog::dialogCleanUp);

    if (area) {
        const QFont font = area->font();
        // Shows the family even if updatePreview finds no usable size and returns early;
        // pointSize() is -1 for a font sized in pixels.
        preview->setText(font.family());
        fontName_LB->setSelected(font.family());
        fontSize_LB->setSelectedInt(font.pointSize());
        bold_CB->setChecked(font.bold());
        italic_CB->setChecked(font.italic());
    }
    // Needed because a check box set to the state it already has emits no toggled signal.
    updatePreview();
    // Ties the dialog to its size hint, so it resizes with the preview and the user cannot resize
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FontDialog::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

// A size of zero or less gives no font and is tested before clamping, which would otherwise raise
// it to the smallest size.
std::optional<QFont> FontDialog::chosenFont() const {
    const int size = fontSize_LB->getSelectedInt();
    if (size <= 0)
        return std::nullopt;
    QFont font(fontName_LB->getSelected(), clampSize(size));
    font.setBold(bold_CB->isChecked());
    font.setItalic(italic_CB->isChecked());
    return font;
}

void FontDialog::updatePreview() {
    const std::optional<QFont> font = chosenFont();
    // Without a valid size the last preview stays.
    if (!font)
        return;
    preview->setFont(*font);
    preview->setText(fontName_LB->getSelected());
    preview->update();
}

// Closes the dialog even when there is no valid size or text area; the font is then left as it
// was.
void FontDialog::handleOK() {
    const std::optional<QFont> font = chosenFont();
    if (font && currentJTA)
        currentJTA->setFont(*font);
    dialogCleanUp();
}

void FontDialog::dialogCleanUp() {
    hide();
    // Deletion waits for the event loop because this runs inside the clicked signal of a child
    // button; hide() alone does not trigger WA_DeleteOnClose.
    deleteLater();
}
