// The dialogs of the bulk and file commands: backup, import, export, report and forward.
#include "dialogs/BackupDialog.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ForwardMessageToTopicDialog.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/ReportDialog.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>

using tolvex::test::namedChild;

namespace {

// Each function builds one dialog on the stack over a common owner window, brings it into the
// state to be shown, saves its picture and returns 0 for success or 1 for failure. shoot stores
// the sample directories in the preferences before any dialog exists and adds up the results, so
// its value is the number of failed pictures.
int backup(QWidget* owner) {
    BackupDialog dialog("Local Broker", "factory/line1/#", owner);
    return tolvex::shot::save(&dialog, "bulk_dialogs_backup") ? 0 : 1;
}

int import(QWidget* owner) {
    ImportFileDialog dialog(std::make_shared<BrokerProfileObject>(), owner);
    MessageHeaderAndPropertyOnly header{QString()};
    header.setQoS(1);
    dialog.setMPData(header);
    dialog.show();
    dialog.addDocksToCWArea();
    // click also emits clicked, as a user's press would, while setChecked on the next line only
    // changes the state and emits toggled.
    namedChild<QRadioButton>(&dialog, "radio.delimiterfile")->click();
    namedChild<QRadioButton>(&dialog, "radio.delimiterhex")->setChecked(true);
    // The delimiter is typed as hex digits to suit the mode chosen just before: 0D 0A is carriage
    // return and line feed.
    namedChild<QLineEdit>(&dialog, "dialog.delimiter")->setText("0D 0A");
    // Lets events still queued from the changes above be handled before the picture is taken.
    QCoreApplication::processEvents();
    return tolvex::shot::save(&dialog, "bulk_dialogs_import") ? 0 : 1;
}

int exportMessages(QWidget* owner) {
    // The export dialog is not given these values, so they go into the preferences before it is
    // built. The doubled backslashes store a backslash and an n as two characters, not a line
    // break.
    MQTTPreferences().setAppendTrailerText(true);
    MQTTPreferences().setTrailerText("\\n---\\n");
    ExportMessageDialog dialog(owner);
    return tolvex::shot::save(&dialog, "bulk_dialogs_export") ? 0 : 1;
}

int report(QWidget* owner) {
    ReportDialog dialog("Local Broker", "factory/line1/temp", owner);
    namedChild<QRadioButton>(&dialog, "tp.tabs.hexdata")->setChecked(true);
    return tolvex::shot::save(&dialog, "bulk_dialogs_report") ? 0 : 1;
}

int forward(QWidget* owner) {
    ForwardMessageToTopicDialog dialog(owner);
    dialog.setTopicString("factory/line2/temp");
    return tolvex::shot::save(&dialog, "bulk_dialogs_forward") ? 0 : 1;
}

int shoot() {
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir("/home/user/backups");
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastReportDir("/home/user/reports");
    QMainWindow owner;
    owner.resize(900, 700);
    owner.show();
    // The language does not fix the order in which these operands are called, so no function may
    // depend on another having run. A failure does not keep the others from running.
    return backup(&owner) + import(&owner) + exportMessages(&owner) + report(&owner) + forward(&owner);
}

} // namespace

TOLVEX_SHOT_MAIN(shoot)
