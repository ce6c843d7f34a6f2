#pragma once

#include "tools/visual/ToolChartProperties.h"
#include "utils/lang/LanguageBundle.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

// The properties of a tool chart: its title, each axis's label and range (automatic, or fixed between
// a minimum and a maximum), the chart, plot and grid colours and where the legend stands. OK takes
// effect only with valid ranges (minimum below maximum). The dialog edits a copy; the chart applies
// properties() when it is accepted.
class ToolChartPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    enum Colour { ChartBackground, PlotBackground, GridLines };

    ToolChartPropertiesDialog(const LanguageBundle::Ptr& labels, const ToolChartProperties& properties,
                              QWidget* parent);

    ToolChartProperties properties() const;

    QPushButton* colourButton(Colour which) const { return colourButtons_[which]; }
    QColor colour(Colour which) const { return colours_[which]; }
    void setColour(Colour which, const QColor& colour);

private:
    QString text(const char* key) const;
    QWidget* createAxisGroup(const char* titleKey, QLineEdit* label, QCheckBox* automatic, QWidget* minimum,
                             QWidget* maximum);
    QWidget* createTimeGroup(const ToolChartProperties& p);
    QWidget* createValueGroup(const ToolChartProperties& p);
    QWidget* createColourGroup();
    void chooseColour(Colour which);
    void updateState();
    static bool parseNumber(const QString& text, double* value);

    LanguageBundle::Ptr labels_;
    QLineEdit* title_ = nullptr;
    QLineEdit* timeTitle_ = nullptr;
    QLineEdit* valueTitle_ = nullptr;
    QCheckBox* autoTime_ = nullptr;
    QDateTimeEdit* timeFrom_ = nullptr;
    QDateTimeEdit* timeTo_ = nullptr;
    QCheckBox* autoValue_ = nullptr;
    QLineEdit* valueMin_ = nullptr;
    QLineEdit* valueMax_ = nullptr;
    QComboBox* legend_ = nullptr;
    std::array<QPushButton*, 3> colourButtons_{};
    std::array<QColor, 3> colours_;
    QPushButton* ok_ = nullptr;
};
