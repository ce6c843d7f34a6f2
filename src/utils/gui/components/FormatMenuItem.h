#pragma once

#include "utils/objects/ActionListener.h"
#include "utils/objects/format/CSVFIXFormatObject.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

#include <QAction>

#include <optional>

// A menu item that shows a user format's name and carries the format: fixed width ('W'), CSV ('C') or FIX ('F').
class FormatMenuItem : public QAction {
    Q_OBJECT
public:
    FormatMenuItem(const CSVFIXFormatObject& format, ActionListener* listener, bool enabled, bool isCSV,
                   QObject* parent = nullptr);
    FormatMenuItem(const FixedWidthFormatObject& format, ActionListener* listener, bool enabled,
                   QObject* parent = nullptr);

    // The carried format, or nullptr when the item carries the other kind.
    const CSVFIXFormatObject* getCSVFIXFormatObject() const { return cffo_ ? &*cffo_ : nullptr; }
    const FixedWidthFormatObject* getFixedWidthFormatObject() const { return fwfo_ ? &*fwfo_ : nullptr; }

    bool isCSVFormatObject() const { return typeOfFormatObject_ == 'C'; }
    bool isFIXFormatObject() const { return typeOfFormatObject_ == 'F'; }
    bool isFixedWidthFormatObject() const { return typeOfFormatObject_ == 'W'; }

private:
    void setUp(const QString& name, ActionListener* listener, bool enabled);

    std::optional<FixedWidthFormatObject> fwfo_;
    std::optional<CSVFIXFormatObject> cffo_;
    char typeOfFormatObject_ = 'W';
};
