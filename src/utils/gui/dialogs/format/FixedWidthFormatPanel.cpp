/*
 * Connects the generic format list to the fixed-width tables of the user formats database. The
 * base class runs buttons, prompts and selection and calls back here for whatever depends on the
 * format type. Changes go to the database first and reach the table model once they have
 * succeeded, so the two stay in step.
 */
#include "utils/gui/dialogs/format/FixedWidthFormatPanel.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"
#include "utils/models/formatlists/FixedWidthFormatModel.h"

FixedWidthFormatPanel::FixedWidthFormatPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager,
                                             ActionListener* managerListener, LanguageBundle::Ptr labels)
    : FormatListPanel(ufDB, gP, manager, managerListener, std::move(labels), MY_NAME) {
    model =
        new FixedWidthFormatModel({this->labels->getString(QStringLiteral("table.header.formatname")),
                                   this->labels->getString(QStringLiteral("table.header.objectnamestobeformatted"))},
                                  ufDB->getFixedWidthFormats(), this);
    // build() asks tableModel() for the model, so it has to follow its creation. The base
    // constructor could not call it, since virtual calls do not reach this class at that stage.
    build();
}

QAbstractTableModel* FixedWidthFormatPanel::tableModel() const {
    return model;
}
void FixedWidthFormatPanel::reload() {
    model->setAllRowData(ufDB->getFixedWidthFormats());
}
bool FixedWidthFormatPanel::existsInTable(const QString& name) const {
    return model->existsInTable(name);
}
QString FixedWidthFormatPanel::formatNameAt(int row) const {
    return model->getRowData(row).getFormatName();
}

// Works on a copy of the row, so a refused update leaves the table with the old name.
bool FixedWidthFormatPanel::renameInStore(int row, const QString& name) {
    FixedWidthFormatObject format = model->getRowData(row);
    format.setFormatName(name);
    if (!ufDB->updateFixedWidthFormat(format))
        return false;
    model->updateRow(format, row);
    return true;
}

bool FixedWidthFormatPanel::deleteInStore(int row) {
    if (!ufDB->deleteFixedWidthFormat(model->getRowData(row)))
        return false;
    model->removeRow(row);
    return true;
}

// A negative row stands for a new format that has just a name so far.
QDialog* FixedWidthFormatPanel::makeEditor(int row, const QString& newName, const QString& title) {
    FixedWidthFormatObject format;
    if (row >= 0)
        format = model->getRowData(row);
    else
        format.setFormatName(newName);
    auto* editor = new FixedWidthColumnDialog(row < 0, format, ufDB, gP, manager_, title, labels);
    editor->setCallBackListener(updateTableNotification());
    return editor;
}
