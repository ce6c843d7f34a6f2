#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QWidget>

class ActionListener;
class BPButtonPanel;
class QGridLayout;
class QLabel;
class QLineEdit;

// The frame the pages of the broker profile dialog share: a titled border, rows of a caption and its
// widget under titled separators, and the dialog's Save, Cancel and Test row at the bottom.
class BrokerProfilePage : public QWidget {
    Q_OBJECT
public:
    BrokerProfilePage(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels,
                      const QString& captionKey);

    virtual bool validInput() = 0;
    BPButtonPanel* buttonPanel() const { return buttons_; }

protected:
    QLabel* addRow(const QString& labelKey, QWidget* widget, int span = 1);
    QLabel* addRow(const QString& labelKey, QLayout* widgets);
    void addWide(QWidget* widget);
    void addSeparator(const QString& key);
    void addGap();
    // Ends the rows: the remaining height stays empty above the button row.
    void finishRows();
    QLineEdit* numericField(const QString& text, int columns);
    static void setColumns(QLineEdit* field, int columns);
    // A warning box under "popup.warning" with the dialog as parent; always false.
    bool warn(const QString& text) const;
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    QWidget* parent_;
    LanguageBundle::Ptr labels;

private:
    QGridLayout* grid_;
    BPButtonPanel* buttons_;
    int row_ = 0;
};
