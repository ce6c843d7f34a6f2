/*
 * Connects the general format list to the CSV or FIX part of the store, chosen by kind_. The base
 * class works through the overrides here, which address formats by table row. Renaming and
 * deleting go to the store first and touch the table only after it agrees, so the two stay in
 * step.
 */
#include "utils/gui/dialogs/format/DelimitedFormatPanel.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/dialogs/format/CSVColumnDialog.h"
#include "utils/gui/dialogs/format/FIXColumnDialog.h"
#include "utils/models/formatlists/CSVFIXFormatModel.h"

DelimitedFormatPanel::DelimitedFormatPanel(Kind kind, UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager,
                                           ActionListener* managerListener, LanguageBundle::Ptr labels)
    : FormatListPanel(ufDB, gP, manager, managerListener, std::move(labels),
                      kind == Kind::CSV ? "CSVFormatPanel" : "FIXFormatPanel"),
      kind_(kind) {
    // The model is created before build(), since tableModel() returns it. build() is called here
    // and not in the base constructor, from where virtual calls could not reach the overrides of
    // this class.
    model = new CSVFIXFormatModel({this->labels->getString(QStringLiteral("table.header.formatname")),
                                   this->labels->getString(QStringLiteral("table.header.objectnamestobeformatted"))},
                                  storedFormats(), this);
    build();
}

QList<CSVFIXFormatObject> DelimitedFormatPanel::storedFormats() const {
    return kind_ == Kind::CSV ? ufDB->getCSVFormats() : ufDB->getFIXFormats();
}

QAbstractTableModel* DelimitedFormatPanel::tableModel() const {
    return model;
}
void DelimitedFormatPanel::reload() {
    model->setAllRowData(storedFormats());
}
bool DelimitedFormatPanel::existsInTable(const QString& name) const {
    return model->existsInTable(name);
}
QString DelimitedFormatPanel::formatNameAt(int row) const {
    return model->getRowData(row).getFormatName();
}

// Changes a copy of the row, so a refused rename returns false with the old name still in the
// table.
bool DelimitedFormatPanel::renameInStore(int row, const QString& name) {
    CSVFIXFormatObject format = model->getRowData(row);
    format.setFormatName(name);
    if (!(kind_ == Kind::CSV ? ufDB->updateCSVFormat(format) : ufDB->updateFIXFormat(format)))
        return false;
    model->updateRow(format, row);
    return true;
}

bool DelimitedFormatPanel::deleteInStore(int row) {
    // The reference is last used by the store call, before removeRow takes the row out of the
    // model.
    const CSVFIXFormatObject& format = model->getRowData(row);
    if (!(kind_ == Kind::CSV ? ufDB->deleteCSVFormat(format) : ufDB->deleteFIXFormat(format)))
        return false;
    model->removeRow(row);
    return true;
}

// A negative row asks for a new format that has nothing but newName set; otherwise the row's
// format is edited and newName is ignored.
QDialog* DelimitedFormatPanel::makeEditor(int row, const QString& newName, const QString& title) {
    CSVFIXFormatObject format;
    if (row >= 0)
        format = model->getRowData(row);
    else
        format.setFormatName(newName);
    // The cast gives both branches a common type, as pointers to two sibling classes do not
    // convert to each other.
    CSVFIXColumnDialog* editor =
        kind_ == Kind::CSV
            ? static_cast<CSVFIXColumnDialog*>(new CSVColumnDialog(row < 0, format, ufDB, gP, manager_, title, labels))
            : new FIXColumnDialog(row < 0, format, ufDB, gP, manager_, title, labels);
    editor->setCallBackListener(updateTableNotification());
    return editor;
}
