#pragma once

#include "utils/gui/panels/viewers/CSVViewerPanel.h"

// The CSV viewer for FIX payloads: tag=value pairs are whole fields, each ended by the delimiter (SOH is
// the usual one), so the SOH after the last field starts no empty one.
class FIXViewerPanel : public CSVViewerPanel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FIXViewerPanel";

    FIXViewerPanel(const QString& dataStr, QWidget* parent, ActionListener* parentAL)
        : CSVViewerPanel(MY_NAME, dataStr, parent, parentAL, DelimitedTextReader::Delimiter::Ending) {}
};
