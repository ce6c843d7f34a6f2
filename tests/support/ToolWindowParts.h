/*
 * Finds the controls of the tool windows and dialogs for tests, each function passing a widget
 * type and a fixed name to namedChild. Nothing is cached, so every call searches again. The names
 * are shared with the dialogs' code: renaming a control there means changing it here.
 */
#pragma once

#include "support/NamedChild.h"

#include "tools/utils/OpenTopicForPingDialog.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tolvex::test {

// The tool bar's time of the last refresh.
inline QLineEdit* lastRefreshedField(const QObject* window) {
    return namedChild<QLineEdit>(window, QStringLiteral("popup.lastrefreshed"));
}

inline QPushButton* goButton(const ToolSelectionDialog* d) {
    return namedChild<QPushButton>(d, QStringLiteral("Go"));
}

// The topics-to-monitor dialog.
// The mask of the topic-tree and topics-to-monitor dialogs.
inline QComboBox* maskBox(const QWidget* d) {
    // Takes a plain QWidget because two unrelated dialog types use the same name for this control.
    return namedChild<QComboBox>(d, QStringLiteral("dialog.mask"));
}
inline QLineEdit* refreshRateField(const TopicToMonitorDialog* d) {
    return namedChild<QLineEdit>(d, QStringLiteral("dialog.refreshrateinseconds"));
}
inline QCheckBox* writeBox(const TopicToMonitorDialog* d) {
    // The write and append boxes have similar names in the same dialog; swapping them would still
    // compile.
    return namedChild<QCheckBox>(d, QStringLiteral("cb.writedatatocsv"));
}
inline QCheckBox* appendBox(const TopicToMonitorDialog* d) {
    return namedChild<QCheckBox>(d, QStringLiteral("cb.appenddatatocsv"));
}

// The topic-data-to-monitor dialog.
inline QComboBox* topicBox(const TopicDataToMonitorDialog* d) {
    // The ping dialog uses this same name for a line edit, so the widget type must match the
    // dialog as well as the name.
    return namedChild<QComboBox>(d, QStringLiteral("dialog.topicstring"));
}
inline MyJComboBox* dataTypeBox(const TopicDataToMonitorDialog* d) {
    // The "lbl." prefix does not mean a QLabel: here it names a combo box, and in fieldTagField a
    // line edit.
    return namedChild<MyJComboBox>(d, QStringLiteral("lbl.typeofmessagedata"));
}
inline QLineEdit* fieldTagField(const TopicDataToMonitorDialog* d) {
    return namedChild<QLineEdit>(d, QStringLiteral("lbl.fieldtagname"));
}

// The ping dialog.
inline QLineEdit* topicField(const OpenTopicForPingDialog* d) {
    return namedChild<QLineEdit>(d, QStringLiteral("dialog.topicstring"));
}
inline MyJComboBox* qosBox(const OpenTopicForPingDialog* d) {
    // The "cb." prefix covers combo boxes as well as check boxes, as retainedBox shows; go by the
    // template type.
    return namedChild<MyJComboBox>(d, QStringLiteral("cb.qualityofservice"));
}
inline QCheckBox* retainedBox(const OpenTopicForPingDialog* d) {
    return namedChild<QCheckBox>(d, QStringLiteral("cb.retained"));
}

} // namespace tolvex::test
