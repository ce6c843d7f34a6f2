/*
 * Shows a byte payload as a table through a FixedWidthTableLoader, rebuilt from the stored bytes,
 * format and columns each time parse() brings a format or the RemoveFirstRow command asks for it.
 */
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"

#include "utils/models/payloadtables/FixedWidthTableLoader.h"
#include "utils/objects/constants/CmdsConstants.h"

FixedWidthViewerPanel::FixedWidthViewerPanel(const QByteArray& payload, QWidget* parent, ActionListener* parentAL)
    : PayloadTableViewerPanel(MY_NAME, parent, parentAL), byteData(payload) {}

void FixedWidthViewerPanel::parse(bool remove, const std::optional<FixedWidthFormatObject>& format,
                                  const QList<FixedWidthColumnObject>& fields) {
    removeFirstRow = remove;
    fwfo = format;
    fwco_AL = fields;
    if (!fwfo)
        showNotice(labels->getString(QStringLiteral("dialog.nouserformatselected")));
    else
        createTable();
}

void FixedWidthViewerPanel::actionPerformed(const ActionEvent& event) {
    if (commandOf(event) != QLatin1String(CmdsConstants::RemoveFirstRow))
        return;
    // The flag flips even without a format, but no table is built then, and the next parse() sets
    // it anew.
    removeFirstRow = !removeFirstRow;
    if (fwfo)
        createTable();
}

void FixedWidthViewerPanel::createTable() {
    // createTable() is public and can be called before parse() has brought a format, which the
    // code below dereferences.
    if (!fwfo)
        return;
    startTable(std::make_unique<FixedWidthTableLoader>(byteData, fwfo->getRecordSeparator(), removeFirstRow, fwco_AL));
}
