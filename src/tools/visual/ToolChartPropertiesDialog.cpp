/*
 * Lets the user edit a copy of a chart's properties; the chart itself is not touched here. The
 * constructor fills the widgets from the given values, and properties() reads them back into a new
 * struct, which the caller has to apply. Edits to a range or to an automatic box run through
 * updateState(), which locks unused fields and allows OK only for usable ranges. Colours have no
 * input widget of their own, so colours_ holds them and the buttons just display them.
 */
#include "tools/visual/ToolChartPropertiesDialog.h"

#include "utils/gui/dialogs/DialogButtonRow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Milliseconds are shown because the range is held in epoch milliseconds; without them two ends
// within the same second would look equal.
const char* const TIME_FORMAT = "yyyy-MM-dd HH:mm:ss.zzz";
// Indexed by Colour, as are colours_ and colourButtons_, so all three must keep the same order:
// chart background, plot background, grid lines.
const std::array<const char*, 3> COLOUR_KEYS{"lbl.chart.chartbackground", "lbl.chart.plotbackground",
                                             "lbl.chart.gridlines"};
// The legend's places, in the order the list offers them.
const std::array<std::pair<const char*, Qt::AlignmentFlag>, 4> LEGEND_PLACES{{{"cb.right", Qt::AlignRight},
                                                                              {"cb.left", Qt::AlignLeft},
                                                                              {"cb.top", Qt::AlignTop},
                                                                              {"cb.bottom", Qt::AlignBottom}}};

// The buddy ties the label to its field, which also gives assistive tools a name for the field.
QLabel* fieldLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text + u':');
    label->setBuddy(buddy);
    return label;
}
} // namespace

ToolChartPropertiesDialog::ToolChartPropertiesDialog(const LanguageBundle::Ptr& labels, const ToolChartProperties& p,
                                                     QWidget* parent)
    : QDialog(parent), labels_(labels) {
    setWindowTitle(text("dialog.chartpropertiestitle"));
    setWindowModality(Qt::WindowModal);
    // Must be filled before createColourGroup(), which paints the first swatches from it.
    colours_ = {p.chartBackground, p.plotBackground, p.gridLines};

    auto* general = new QGridLayout;
    title_ = new QLineEdit(p.title);
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);
    title_->setObjectName(QStringLiteral("lbl.chart.title"));
    legend_ = new QComboBox;
    legend_->setObjectName(QStringLiteral("lbl.chart.legend"));
    // Each entry carries its alignment flag as data, which properties() turns back into the
    // legend's place. The box selects its first entry by itself, so a value matching no place ends
    // up as right; if several match, the later one wins, so right with top gives top.
    for (const auto& [key, place] : LEGEND_PLACES) {
        legend_->addItem(text(key), int(place));
        if (p.legend & place)
            legend_->setCurrentIndex(legend_->count() - 1);
    }
    general->addWidget(fieldLabel(text("lbl.chart.title"), title_), 0, 0);
    general->addWidget(title_, 0, 1);
    general->addWidget(fieldLabel(text("lbl.chart.legend"), legend_), 1, 0);
    general->addWidget(legend_, 1, 1, Qt::AlignLeading);
    general->setColumnStretch(1, 1);

    auto* buttons = new DialogButtonRow;
    ok_ = buttons->add(new QPushButton(text("button.ok")), DialogButtonRow::AcceptRole);
    ok_->setObjectName(QStringLiteral("button.ok"));
    QPushButton* cancel = buttons->add(new QPushButton(text("button.cancel")), DialogButtonRow::RejectRole);
    cancel->setObjectName(QStringLiteral("button.cancel"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(general);
    layout->addWidget(createTimeGroup(p));
    layout->addWidget(createValueGroup(p));
    layout->addWidget(createColourGroup());
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The first call comes only when both axis groups exist, since it reads the fields of both. It
    // brings the locks and the OK button in line with the initial values.
    updateState();
}

QString ToolChartPropertiesDialog::text(const char* key) const {
    return labels_->getString(QLatin1String(key));
}

// Lays out one axis for both callers: title, automatic box, then minimum and maximum side by side.
// The widgets arrive without a parent and the group takes them over through its layout.
QWidget* ToolChartPropertiesDialog::createAxisGroup(const char* titleKey, QLineEdit* label, QCheckBox* automatic,
                                                    QWidget* minimum, QWidget* maximum) {
    // Both axes share their field labels: the fields are named within their group.
    auto* group = new QGroupBox(text(titleKey));
    group->setObjectName(QLatin1String(titleKey));
    auto* grid = new QGridLayout(group);
    automatic->setText(text("lbl.chart.autorange"));
    automatic->setObjectName(QStringLiteral("lbl.chart.autorange"));
    label->setObjectName(QStringLiteral("lbl.chart.axislabel"));
    minimum->setObjectName(QStringLiteral("lbl.chart.minimum"));
    maximum->setObjectName(QStringLiteral("lbl.chart.maximum"));
    grid->addWidget(fieldLabel(text("lbl.chart.axislabel"), label), 0, 0);
    grid->addWidget(label, 0, 1, 1, 3);
    grid->addWidget(automatic, 1, 0, 1, 4);
    grid->addWidget(fieldLabel(text("lbl.chart.minimum"), minimum), 2, 0);
    grid->addWidget(minimum, 2, 1);
    grid->addWidget(fieldLabel(text("lbl.chart.maximum"), maximum), 2, 2);
    grid->addWidget(maximum, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Connected only here, after the callers have set the box. An earlier connection would let
    // setChecked() run updateState() while the range fields are still null.
    connect(automatic, &QCheckBox::toggled, this, [this] { updateState(); });
    return group;
}

QWidget* ToolChartPropertiesDialog::createTimeGroup(const ToolChartProperties& p) {
    timeTitle_ = new QLineEdit(p.timeTitle);
    autoTime_ = new QCheckBox;
    autoTime_->setChecked(p.autoTime);
    // Creates one end of the time range. The signal is connected after the value and format are
    // set, so building the field does not trigger updateState().
    auto edit = [this](qint64 ms) {
        auto* field = new QDateTimeEdit(QDateTime::fromMSecsSinceEpoch(ms));
        field->setDisplayFormat(QLatin1String(TIME_FORMAT));
        connect(field, &QDateTimeEdit::dateTimeChanged, this, [this] { updateState(); });
        return field;
    };
    timeFrom_ = edit(p.timeFrom);
    timeTo_ = edit(p.timeTo);
    return createAxisGroup("lbl.chart.timeaxis", timeTitle_, autoTime_, timeFrom_, timeTo_);
}

QWidget* ToolChartPropertiesDialog::createValueGroup(const ToolChartProperties& p) {
    valueTitle_ = new QLineEdit(p.valueTitle);
    autoValue_ = new QCheckBox;
    autoValue_->setChecked(p.autoValue);
    auto edit = [this](double value) {
        // Shows at most 12 significant digits, so 0.30000000000000004 appears as 0.3 and is read
        // back as 0.3 even when nobody edits it. The user's locale sets the decimal sign, which
        // parseNumber() tries first.
        auto* field = new QLineEdit(QLocale().toString(value, 'g', 12));
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(field, &QLineEdit::textChanged, this, [this] { updateState(); });
        return field;
    };
    valueMin_ = edit(p.valueMin);
    valueMax_ = edit(p.valueMax);
    return createAxisGroup("lbl.chart.valueaxis", valueTitle_, autoValue_, valueMin_, valueMax_);
}

QWidget* ToolChartPropertiesDialog::createColourGroup() {
    auto* group = new QGroupBox(text("lbl.chart.colours"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < int(colourButtons_.size()); ++i) {
        auto* button = new QPushButton;
        button->setIconSize(QSize(48, 14));
        // The icon size and this array entry must be in place before setColour() below, which
        // takes the swatch size from the button stored here.
        colourButtons_[i] = button;
        grid->addWidget(fieldLabel(text(COLOUR_KEYS[i]), button), i, 0);
        grid->addWidget(button, i, 1, Qt::AlignLeading);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseColour(Colour(i)); });
        setColour(Colour(i), colours_[i]);
    }
    grid->setColumnStretch(1, 1);
    return group;
}

// Keeps the stored colour and its button in step; a change made to colours_ alone would be
// returned by properties() but not be seen.
void ToolChartPropertiesDialog::setColour(Colour which, const QColor& colour) {
    colours_[which] = colour;
    QPixmap swatch(colourButtons_[which]->iconSize());
    swatch.fill(colour);
    // The default pen draws one pixel beyond the rectangle's width and height, so a 48 x 14 swatch
    // needs 47 x 13 to keep its right and bottom lines. The temporary painter ends with this
    // statement, before the pixmap is used as an icon.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    colourButtons_[which]->setIcon(swatch);
    // The colour's name for a screen reader; no text on the button itself.
    colourButtons_[which]->setAccessibleName(text(COLOUR_KEYS[which]) + QStringLiteral(" ") + colour.name());
    colourButtons_[which]->setToolTip(colour.name());
}

// Returns at once, since open() does not wait. The colour arrives later through colorSelected,
// which is sent only when the user accepts, so cancelling leaves the old colour. The chooser
// deletes itself on closing.
void ToolChartPropertiesDialog::chooseColour(Colour which) {
    auto* chooser = new QColorDialog(colours_[which], this);
    chooser->setWindowTitle(text(COLOUR_KEYS[which]));
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QColorDialog::colorSelected, this,
            [this, which](const QColor& colour) { setColour(which, colour); });
    chooser->open();
}

// Accepts the user's number format and the C format. With a German locale "1234,56" passes the
// first attempt and "1234.56" the second, both as 1234.56. The locale goes first, so "1.234" means
// 1234 there. *value is written even when the result is false.
bool ToolChartPropertiesDialog::parseNumber(const QString& text, double* value) {
    bool ok = false;
    *value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        *value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The text "inf" or "nan" can parse successfully, yet neither can bound an axis.
    return ok && std::isfinite(*value);
}

// Works everything out afresh from the widgets, so it can be called at any time once they all
// exist.
void ToolChartPropertiesDialog::updateState() {
    timeFrom_->setEnabled(!autoTime_->isChecked());
    timeTo_->setEnabled(!autoTime_->isChecked());
    valueMin_->setEnabled(!autoValue_->isChecked());
    valueMax_->setEnabled(!autoValue_->isChecked());
    double low = 0, high = 0;
    // The minimum must lie strictly below the maximum; equal ends would leave a range of no width.
    // An automatic axis passes whatever its locked fields hold, so leftover text there cannot
    // block OK.
    const bool timeOk = autoTime_->isChecked() || timeFrom_->dateTime() < timeTo_->dateTime();
    const bool valueOk = autoValue_->isChecked() ||
                         (parseNumber(valueMin_->text(), &low) && parseNumber(valueMax_->text(), &high) && low < high);
    ok_->setEnabled(timeOk && valueOk);
}

// Reads the widgets as they stand, whether or not the dialog was accepted. The bounds are filled
// in for automatic axes too, but updateState() checks them only for manual ones, so look at
// autoTime and autoValue before using them.
ToolChartProperties ToolChartPropertiesDialog::properties() const {
    ToolChartProperties p;
    p.title = title_->text();
    p.timeTitle = timeTitle_->text();
    p.valueTitle = valueTitle_->text();
    p.autoTime = autoTime_->isChecked();
    p.timeFrom = timeFrom_->dateTime().toMSecsSinceEpoch();
    p.timeTo = timeTo_->dateTime().toMSecsSinceEpoch();
    p.autoValue = autoValue_->isChecked();
    parseNumber(valueMin_->text(), &p.valueMin);
    parseNumber(valueMax_->text(), &p.valueMax);
    p.chartBackground = colours_[ChartBackground];
    p.plotBackground = colours_[PlotBackground];
    p.gridLines = colours_[GridLines];
    p.legend = Qt::Alignment(legend_->currentData().toInt());
    return p;
}
