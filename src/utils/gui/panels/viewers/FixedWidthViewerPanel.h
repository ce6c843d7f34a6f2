#pragma once

#include "utils/gui/panels/viewers/PayloadTableViewerPanel.h"
#include "utils/objects/format/FixedWidthColumnObject.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Shows a payload through a fixed-width user format: one row per record, one column per field, decoded
// by the field's display type and byte order. Without a format it says that none is chosen.
class FixedWidthViewerPanel : public PayloadTableViewerPanel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FixedWidthViewerPanel";

    FixedWidthViewerPanel(const QByteArray& payload, QWidget* parent, ActionListener* parentAL);

    // With no format the notice shows; fields as the store gives them, by start position.
    void parse(bool removeFirstRow, const std::optional<FixedWidthFormatObject>& format,
               const QList<FixedWidthColumnObject>& fields);
    // "RemoveFirstRow" flips the flag and builds the table again; other commands are ignored.
    void actionPerformed(const ActionEvent& event) override;
    void createTable();

    bool isRemoveFirstRow() const { return removeFirstRow; }

private:
    QByteArray byteData;
    bool removeFirstRow = false;
    std::optional<FixedWidthFormatObject> fwfo;
    QList<FixedWidthColumnObject> fwco_AL;
};
