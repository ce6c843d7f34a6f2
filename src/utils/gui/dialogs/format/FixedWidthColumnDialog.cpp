/*
 * Builds and runs the editor for a fixed-width format, whose fields are entered one at a time or
 * read from a COBOL copybook. Both ways open a dialog without waiting for it; its answer arrives
 * later in AddRow or ImportRows, which change the table model and mark the dialog as changed. The
 * store is written in handleSave, which first warns about overlapping fields. fwfo holds the
 * format as last accepted by the store, and newFormat tells whether the next save adds or updates.
 */
#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/copybook/CobolCopybookReader.h"
#include "utils/handlers/copybook/CopybookColumns.h"
#include "utils/handlers/copybook/CopybookError.h"
#include "utils/models/formatlists/FixedWidthColumnModel.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>

using UFC = UserFormatsConstants;

// The answer of the field dialog: a new row (row -1) or the edited row.
class FixedWidthColumnDialog::AddRow : public ActionListener {
public:
    AddRow(FixedWidthColumnDialog* d, int row) : d_(d), row_(row) {}
    void actionPerformed(const ActionEvent& event) override {
        // The edited field is taken from the sender of the event; an event from another kind of
        // object is ignored.
        auto* dialog = qobject_cast<FixedWidthFieldDialog*>(event.getSource());
        if (!dialog)
            return;
        // A local copy, because an added row gets its index only after it is appended: with 4 rows
        // before, the new one is row 4.
        int row = row_;
        if (row < 0) {
            d_->model->addRow(dialog->getFixedWidthColumnObject());
            row = d_->model->rowCount() - 1;
        } else {
            d_->model->updateRow(dialog->getFixedWidthColumnObject(), row);
        }
        // The lambda copies the dialog pointer and the row instead of using this listener, which
        // openFieldDialog may have replaced by the time the timer fires. The dialog as context
        // cancels the call if it is destroyed first.
        QTimer::singleShot(0, d_, [d = d_, row] { FormatDialogKit::selectRow(d->table, row); });
        d_->markChanged();
        d_->setButtonsAndItems();
    }

private:
    FixedWidthColumnDialog* d_;
    int row_;
};

// Passes the answers of the import dialog to importCopybook, which reports its own errors; the
// result is therefore not needed here.
class FixedWidthColumnDialog::ImportRows : public ActionListener {
public:
    explicit ImportRows(FixedWidthColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        ImportCobolCopybookDialog* dialog = d_->iccd;
        if (!dialog)
            return;
        // An empty joiner stands for no group prefix, whatever character the import dialog holds.
        d_->importCopybook(dialog->getFileName(), dialog->getStartColumn(), dialog->getEndColumn(),
                           dialog->isPrefixGroup() ? dialog->getPrefixConcatinationChar() : QString());
        d_->iccd = nullptr;
    }

private:
    FixedWidthColumnDialog* d_;
};

// As the parameters hide the members of the same name, this->labels is needed once labels has been
// moved from. The members read by buildTable and buildChoices are set before the body starts.
FixedWidthColumnDialog::FixedWidthColumnDialog(bool newFormat, const FixedWidthFormatObject& fwfo, UserFormatsDB* ufDB,
                                               const GuiPreferences& gP, QWidget* parent, const QString& title,
                                               LanguageBundle::Ptr labels)
    : LayoutEditorDialog(gP, parent, std::move(labels), MY_NAME, MIN_WIDTH, MIN_HEIGHT), newFormat(newFormat),
      ufDB(ufDB), fwfo(fwfo) {
    setWindowTitle(title.isEmpty()
                       ? this->labels->withDetail(this->labels->getString(QStringLiteral("dialog.fixedwidthlayout")),
                                                  fwfo.getFormatName())
                       : title);
    std::vector<ButtonSpec> buttons = rowButtons(10);
    // The import button goes to the front, which moves the shared row buttons up by one position.
    buttons.insert(buttons.begin(), {"button.import", "images/16/loadfromdisk.png", Import, 40});
    buildWindow(buildTable(), buttons,
                {"button.import", "button.add", "button.edit", "button.delete", "button.moveup", "button.movedown",
                 "button.save", "button.close", "button.update"},
                {1, 2, 3, -1, 4, 5}, fwfo.isRemoveFirstRow(), fwfo.getTargetObjects(), buildChoices());
}

FixedWidthColumnDialog::~FixedWidthColumnDialog() = default;

QTableView* FixedWidthColumnDialog::buildTable() {
    QStringList headings;
    for (const char* key :
         {"dialog.fieldname", "dialog.fieldtype", "button.start", "dialog.length", "dialog.typefortablesorting"})
        headings << labels->getString(QString::fromLatin1(key));
    // The dialog is the model's Qt parent and so deletes it. The rows are edited in the model and
    // reach the store through handleSave.
    model =
        new FixedWidthColumnModel(headings, ufDB->getFixedWidthColumns(fwfo.getId()), ufDB->getAllFieldTypes(), this);
    auto* view = new QTableView;
    view->setModel(model);
    FormatDialogKit::styleTable(view, 0);
    view->setMinimumSize(575, 400);
    QHeaderView* header = view->horizontalHeader();
    const int minimums[] = {0, 100, 60, 60, 100};
    // Each column gets its minimum or the width of its translated heading, whichever is larger:
    // for the start column a heading of 48 gives 60, one of 85 gives 85. Column 0 is left out
    // because it stretches, so its 0 in the array is a mere placeholder.
    for (int c = 1; c < 5; ++c)
        header->resizeSection(c, std::max(minimums[c], FormatDialogKit::titleWidth(view, c)));
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    return view;
}

QWidget* FixedWidthColumnDialog::buildChoices() {
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    recordSeparator_CB = new QComboBox;
    recordSeparator_CB->setObjectName(QStringLiteral("dialog.recordseparator"));
    // Entry n stands for byte n of FIXED_WIDTH_RECORD_SEPARATORS, so labels and bytes must keep
    // the same order.
    for (const char* key : UFC::FIXED_WIDTH_RECORD_SEPARATOR_LABELS)
        recordSeparator_CB->addItem(labels->getString(QString::fromLatin1(key)));
    // A stored byte that is not in the table selects entry 0, and the next save that has changes
    // writes the byte of that entry.
    recordSeparator_CB->setCurrentIndex(
        std::max(0, UFC::indexOf(UFC::FIXED_WIDTH_RECORD_SEPARATORS, char(fwfo.getRecordSeparator()))));
    box->addWidget(new QLabel(labels->getLabel(QStringLiteral("dialog.recordseparator"))));
    box->addWidget(recordSeparator_CB);
    box->addStretch();
    // activated reports a choice by the user and not a call of setCurrentIndex, so showing the
    // stored value does not mark a change.
    connect(recordSeparator_CB, &QComboBox::activated, this,
            [this] { markChanged(QStringLiteral("recordSeparator_CB changed")); });
    return row;
}

int FixedWidthColumnDialog::rowCount() const {
    return model->rowCount();
}
void FixedWidthColumnDialog::removeRowAt(int row) {
    model->removeRow(row);
}
void FixedWidthColumnDialog::moveRowAt(int row, bool up) {
    up ? model->moveUp(row) : model->moveDown(row);
}

// Import is offered only for an empty table, because importCopybook appends its fields and does
// not replace rows. Every path that adds or removes rows has to end here to keep the button right.
void FixedWidthColumnDialog::setButtonsAndItems() {
    setButton(Import, model->rowCount() == 0);
    setRowButtons();
}

void FixedWidthColumnDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String(CmdsConstants::AddRow))
            openFieldDialog(-1);
        else if (command == QLatin1String(CmdsConstants::EditRow))
            selected() < 0 ? showSelectItem() : openFieldDialog(selected());
        else if (command == QLatin1String(Import))
            handleImportCopybook();
        else
            handleCommonCommand(command);
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "actionPerformed", QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        FormatDialogKit::showError(this, *labels, QString::fromUtf8(e.what()));
    }
}

// A new field starts after the lengths of all rows, whatever their starts and gaps.
void FixedWidthColumnDialog::openFieldDialog(int row) {
    // The starting values for a new field: no stored id yet, string type, the proposed start and
    // length 0. An edited row ignores them and uses its own data.
    const FixedWidthColumnObject fresh(-1, fwfo.getId(), QString(), FormatColumnConstants::DISPLAY_TYPE_STRING,
                                       FormatColumnConstants::LITTLE_ENDIAN_ORDER, model->proposedStart(), 0,
                                       FormatColumnConstants::DISPLAY_TYPE_STRING);
    const QString title = labels->getString(row < 0 ? QStringLiteral("dialog.addfielddefinition")
                                                    : QStringLiteral("dialog.updatefielddefinition"));
    // The listener belongs to this dialog, while the field dialog gets a bare pointer. It must be
    // in place before show(), which returns at once; the answer comes back through it.
    addRow = std::make_unique<AddRow>(this, row);
    fwfd = new FixedWidthFieldDialog(fwfo, row < 0 ? fresh : model->getRowData(row), row, model,
                                     ufDB->getAllFieldTypes(), this, title, labels);
    fwfd->setCallBackListener(addRow.get());
    fwfd->show();
}

void FixedWidthColumnDialog::handleImportCopybook() {
    // Kept in a member because the import dialog is still open when this method has returned.
    importRows_ = std::make_unique<ImportRows>(this);
    iccd =
        new ImportCobolCopybookDialog(gP, labels, this, labels->getString(QStringLiteral("lbl.importcobolcopybook")));
    iccd->setCallBackListener(importRows_.get());
    iccd->show();
}

// Returns false after a copybook error, which has then been shown to the user. prefixJoiner is
// empty when group names are not to be put before field names.
bool FixedWidthColumnDialog::importCopybook(const QString& fileName, const QString& startColumn,
                                            const QString& endColumn, const QString& prefixJoiner) {
    auto reader = CobolCopybookReader::newBuilder(fileName);
    // A sequence area (start column 6) means fixed form; start column 1 means free form.
    const int last = endColumn.toInt();
    // The choice depends on the text exactly: "1" selects free form, and other text, such as "6"
    // or " 1", takes the branch with start column 6.
    if (startColumn == QLatin1String("1"))
        reader.setCobolColumns(1, last).setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
    else
        reader.setCobolColumns(6, last);
    try {
        // The whole copybook is read and converted before the first row is added, so an error in
        // either step leaves the table as it was.
        const QList<FixedWidthColumnObject> fields =
            CopybookColumns::fromItems(reader.asCobolItemTree(), fwfo.getId(), prefixJoiner);
        for (const FixedWidthColumnObject& field : fields)
            model->addRow(field);
    } catch (const CopybookError& e) {
        Logger::log(MY_NAME, "ImportRows:actionPerformed", QStringLiteral("Error: ") + e.getMessage());
        FormatDialogKit::showError(this, *labels, e.getMessage());
        return false;
    }
    markChanged();
    setButtonsAndItems();
    return true;
}

// Warns about each field that starts before the end of the fields before it (by start); saving goes on.
void FixedWidthColumnDialog::handleValidation() {
    // Sorts a copy; the order of the table, which is also the order saved, is not touched. Fields
    // with equal starts keep their table order.
    QList<FixedWidthColumnObject> rows = model->rows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.getStartPos() < b.getStartPos(); });
    // The first position still free, counted from 1. A field at 1 with length 10 ends at 11, so
    // expected becomes 11. A field at 8 is then warned about and leaves it at 11; one at 11 with
    // length 4 passes and sets 15. A gap, such as a next start of 20, passes without a warning.
    int expected = 1;
    for (const FixedWidthColumnObject& row : rows) {
        const int start = row.getStartPos();
        const int end = start + row.getLength();
        // The first test catches a start that is too early, including 0. Past it, the end can lie
        // before expected only with a negative length: start 11 and length -3 end at 8.
        if (start < expected)
            FormatDialogKit::showWarning(
                this, *labels,
                labels->format(QStringLiteral("popup.error.startpositionlessthanpreivous"), {row.getColumnName()}));
        else if (end < expected)
            FormatDialogKit::showWarning(
                this, *labels,
                labels->format(QStringLiteral("popup.error.startpositionpluslengthlessthanpreivous"),
                               {row.getColumnName()}));
        else
            expected = end;
    }
}

// Stores the format, then its fields; a new format's fields only once it has its id.
bool FixedWidthColumnDialog::handleSave() {
    // With nothing changed, neither the warnings nor the store calls run, and true tells the
    // caller that no edits are pending.
    if (!madeChange)
        return true;
    handleValidation();
    // A copy takes the edits, so fwfo and newFormat are unchanged if the store refuses, and a
    // later save repeats the same kind of call.
    FixedWidthFormatObject candidate = fwfo;
    candidate.setRemoveFirstRow(removeFirstRow->isChecked());
    candidate.setRecordSeparator(qint8(UFC::FIXED_WIDTH_RECORD_SEPARATORS[size_t(recordSeparator_CB->currentIndex())]));
    candidate.setTargetObjects(objectNames->text().trimmed());
    if (!(newFormat ? ufDB->addFixedWidthFormat(candidate) : ufDB->updateFixedWidthFormat(candidate))) {
        showSaveFailed(ufDB->getLastError());
        return false;
    }
    // Takes over the stored state, including the id of an added format, before the fields are
    // written. If the fields are refused, the next save then updates the existing format and does
    // not add another.
    fwfo = candidate;
    if (newFormat) {
        newFormat = false;
        // Rows entered before the first save carry the provisional format id and get the real one
        // here.
        model->updateFormatId(fwfo.getId());
    }
    if (!ufDB->saveFixedWidthColumnsForAFormat(fwfo.getId(), model->rows())) {
        showSaveFailed(ufDB->getLastError());
        return false;
    }
    // Runs only after format and fields are both stored, so a refused save sends no command.
    saved(COMMAND);
    return true;
}
