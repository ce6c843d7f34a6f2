/*
 * Supplies the layout helpers and the load, save and reset cycle that a preference page builds on.
 * The page's constructor adds rows, binds each widget as a PrefSetting and then calls finishPage,
 * which adds the buttons and runs the first load. From then on loadPref, saveIt and setDefaults
 * walk the same settings_ list in binding order. Commands arrive in actionPerformed, which handles
 * the defaults command itself and passes the others to pageAction.
 */
#include "panels/preferences/PrefPanelAbstract.h"

#include "panels/preferences/PrefButtonPanel.h"
#include "panels/preferences/PrefChoiceBox.h"
#include "utils/gui/components/ContentScrollArea.h"
#include "utils/gui/components/LayoutUtils.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The caption is looked up through this->labels because the parameter has already been moved from.
// That works only while labels is declared before caption_ in the class, since members are
// initialised in declaration order.
PrefPanelAbstract::PrefPanelAbstract(ActionListener* parent, LanguageBundle::Ptr labels, const QString& captionKey,
                                     QWidget* parentWidget)
    : QGroupBox(parentWidget), parent(parent), labels(std::move(labels)),
      caption_(this->labels->getString(captionKey)) {
    setObjectName(captionKey);
    setTitle(" " + caption_ + " ");
    // The rows scroll where the screen is too small for them; the page's buttons stay in sight below.
    auto* outer = new QVBoxLayout(this);
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(6);
    inner->addLayout(rows_);
    // The stretch takes the spare height, so a page with few rows keeps them at the top.
    inner->addStretch(1);
    // With stretch factor 1 the scroll area takes the extra height, and the button row that
    // finishPage adds below keeps its own.
    outer->addWidget(new ContentScrollArea(content), 1);
}

QString PrefPanelAbstract::osName() {
    return SystemProperties::getProperty("os.name").toLower();
}

QString PrefPanelAbstract::text(const char* key) const {
    return labels->getString(QLatin1String(key));
}

QLabel* PrefPanelAbstract::label(const QString& text) const {
    auto* label = new QLabel(text);
    // Plain text keeps Qt from guessing that a caption is rich text, so characters such as < are
    // shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return label;
}

QBoxLayout* PrefPanelAbstract::addRow(std::initializer_list<QWidget*> widgets, QBoxLayout* into) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    (into ? into : rows_)->addLayout(row);
    return row;
}

QBoxLayout* PrefPanelAbstract::addGrowingRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    // The count is zero only before the first widget goes in, so that one gets stretch 1 and the
    // later ones 0.
    for (QWidget* widget : widgets)
        row->addWidget(widget, row->count() == 0 ? 1 : 0);
    rows_->addLayout(row);
    return row;
}

QGridLayout* PrefPanelAbstract::addGrid(QBoxLayout* into) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Column 2 lies behind the label and widget columns and takes the spare width, which keeps the
    // pairs together at the leading side.
    grid->setColumnStretch(2, 1);
    (into ? into : rows_)->addLayout(grid);
    return grid;
}

void PrefPanelAbstract::addPair(QGridLayout* grid, QWidget* label, QWidget* widget) {
    // An empty QGridLayout already reports one row, so the row count alone would leave row 0
    // unused. The first pair is therefore put in row 0, the second in row 1 and the third in row
    // 2.
    const int row = grid->rowCount() == 1 && !grid->itemAtPosition(0, 0) ? 0 : grid->rowCount();
    grid->addWidget(label, row, 0, Qt::AlignLeading | Qt::AlignVCenter);
    grid->addWidget(widget, row, 1, Qt::AlignLeading | Qt::AlignVCenter);
}

void PrefPanelAbstract::addSeparator(const char* key) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    LayoutUtils::addSeparator(holder, text(key));
    rows_->addWidget(holder);
}

void PrefPanelAbstract::addParagraphGap(QBoxLayout* into) {
    (into ? into : rows_)->addSpacing(12);
}

QVBoxLayout* PrefPanelAbstract::addSubPanel(const char* key) {
    auto* box = new QGroupBox(" " + text(key) + " ");
    auto* layout = new QVBoxLayout(box);
    const int inset = osName().startsWith("mac") ? 2 : 5;
    layout->setContentsMargins(inset, inset, inset, inset);
    rows_->addWidget(box);
    return layout;
}

// Must run after the widgets exist and are bound, because loadPref fills them and setState may
// read them. Called from the derived constructor, the virtual calls reach that class's overrides;
// from this class's constructor they would not.
void PrefPanelAbstract::finishPage() {
    buttonPanel_ = new PrefButtonPanel(parent, this, *labels);
    layout()->addWidget(buttonPanel_);
    loadPref();
    setLayoutDirection(QLocale().textDirection());
}

// Each load also records what the widget then shows as the baseline for changed(), so a value the
// widget alters on display does not count as an edit. setState runs after the loop because its
// rules may depend on several widgets.
void PrefPanelAbstract::loadPref() {
    Logger::log(metaObject()->className(), "loadPref", QString());
    for (PrefSetting& setting : settings_)
        setting.load();
    setState();
}

void PrefPanelAbstract::saveIt() {
    Logger::log(metaObject()->className(), "saveIt", QString());
    for (PrefSetting& setting : settings_)
        setting.save();
}

// The baselines stay as loaded, so a later Save sees the defaults as ordinary edits. With 2 loaded
// and a default of 0, Save writes 0; with 0 loaded, nothing is written.
void PrefPanelAbstract::setDefaults() {
    Logger::log(metaObject()->className(), "setDefaults", QString());
    for (PrefSetting& setting : settings_)
        setting.reset();
    setState();
}

void PrefPanelAbstract::actionPerformed(const ActionEvent& event) {
    Logger::log(metaObject()->className(), "actionPerformed", "actionCmd=" + event.getActionCommand());
    if (event.getActionCommand() == DEFAULT_COMMAND)
        setDefaults();
    else
        pageAction(event);
}

void PrefPanelAbstract::bind(PrefSetting setting) {
    settings_.append(std::move(setting));
}

// Wraps the typed getter and setter in QVariant so that one list can hold settings of different
// types. The lambdas keep a plain pointer to the widget, which must live as long as the page uses
// its settings. The closing {} is the baseline, which load() fills; an empty def makes Set
// Defaults skip the setting.
void PrefPanelAbstract::bindCheck(QCheckBox* box, std::function<bool()> get, std::function<void(bool)> set,
                                  Default def) {
    bind({[get] { return QVariant(get()); },
          [set](const QVariant& v) { set(v.toBool()); },
          [box] { return QVariant(box->isChecked()); },
          [box](const QVariant& v) { box->setChecked(v.toBool()); },
          std::move(def),
          {}});
}

// Only the first button is read, so the two must be mutually exclusive. Showing a value checks the
// matching button and lets that exclusivity clear the other one.
void PrefPanelAbstract::bindRadios(QRadioButton* first, QRadioButton* second, std::function<bool()> get,
                                   std::function<void(bool)> set, Default def) {
    bind({[get] { return QVariant(get()); },
          [set](const QVariant& v) { set(v.toBool()); },
          [first] { return QVariant(first->isChecked()); },
          [first, second](const QVariant& v) { (v.toBool() ? first : second)->setChecked(true); },
          std::move(def),
          {}});
}

void PrefPanelAbstract::bindText(QLineEdit* field, std::function<QString()> get,
                                 std::function<void(const QString&)> set, Default def) {
    bind({[get] { return QVariant(get()); },
          [set](const QVariant& v) { set(v.toString()); },
          [field] { return QVariant(field->text()); },
          [field](const QVariant& v) { field->setText(v.toString()); },
          std::move(def),
          {}});
}

// extraText must not be empty: it is called each time a value is shown, even when the box already
// has an entry for that number.
void PrefPanelAbstract::bindChoice(PrefChoiceBox* box, std::function<int()> get, std::function<void(int)> set,
                                   Default def, std::function<QString(int)> extraText) {
    bind({[get] { return QVariant(get()); },
          [set](const QVariant& v) { set(v.toInt()); },
          [box] { return QVariant(box->value()); },
          [box, extraText](const QVariant& v) { box->setValue(v.toInt(), extraText(v.toInt())); },
          std::move(def),
          {}});
}

QString PrefPanelAbstract::storedValueText(int value) const {
    return labels->format("cb.storedvalue", {QString::number(value)});
}

// A 60-pixel caption gives 60 + 55 = 115 by 25, a 20-pixel one the minimum of 90 by 25.
QSize PrefPanelAbstract::browseSize() const {
    const QPushButton plain;
    return {qMax(90, FontUtils::getStringWidth(text("button.browse"), &plain) + 55), 25};
}

MyJButtonWithImage* PrefPanelAbstract::browseButtonFor() {
    auto* button = new MyJButtonWithImage(text("button.browse"), this, "images/16/tree.gif", browseSize(), true,
                                          CmdsConstants::Browse);
    button->setObjectName(QStringLiteral("Browse"));
    return button;
}

void PrefPanelAbstract::showError(const char* key) const {
    ShowMessageDialog(window(), text(key), text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}
