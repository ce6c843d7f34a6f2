/*
 * Builds and runs the column editor shared by CSV and FIX formats; the kind given at construction
 * picks the ufDB calls, the delimiter tables and the window title. Commands arrive in
 * actionPerformed: adding and editing open a small box whose answer comes back through OkToAdd to
 * answerColumnBox, and the rest goes to the base class. An accepted answer changes the table model
 * alone; the store is written in handleSave, the format first and its columns after it. Between
 * saves, cffo holds the format as last accepted by the store, and newFormat tells whether the next
 * save adds or updates.
 */
#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/RequestFocusListener.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/models/formatlists/CSVFIXColumnModel.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using UFC = UserFormatsConstants;
using FC = FormatColumnConstants;

namespace {
// A position in the type combo box, not a type code: openColumnBox selects by position, while the
// code of an entry is read from its item data.
constexpr int DEFAULT_DISPLAY_TYPE_FOR_CB = FC::TYPE_COMBOBOX_SELECTION[FC::DISPLAY_TYPE_STRING];
} // namespace

// The answer of the add box (row -1) or of the edit box for one row.
class CSVFIXColumnDialog::OkToAdd : public ActionListener {
public:
    OkToAdd(CSVFIXColumnDialog* d, int row) : d_(d), row_(row) {}
    void actionPerformed(const ActionEvent&) override { d_->answerColumnBox(row_); }

private:
    // Not owned. The dialog owns this listener through boxCallback_, so the pointer stays valid as
    // long as the listener exists.
    CSVFIXColumnDialog* d_;
    int row_;
};

// The parameters labels and cffo hide the members of the same name, and labels has been moved from
// by the time the body runs; hence this->labels. kind_, ufDB and cffo must be set before
// buildWindow, because buildTable and buildChoices read them. Those two may be evaluated in either
// order, as neither uses what the other creates.
CSVFIXColumnDialog::CSVFIXColumnDialog(Kind kind, bool newFormat, const CSVFIXFormatObject& cffo, UserFormatsDB* ufDB,
                                       const GuiPreferences& gP, QWidget* parent, const QString& title,
                                       LanguageBundle::Ptr labels)
    : LayoutEditorDialog(gP, parent, std::move(labels), kind == Kind::CSV ? "CSVColumnDialog" : "FIXColumnDialog",
                         MIN_WIDTH, MIN_HEIGHT),
      kind_(kind), newFormat(newFormat), ufDB(ufDB), cffo(cffo) {
    const bool csv = kind == Kind::CSV;
    const QString titleKey = csv ? QStringLiteral("dialog.csvlayout") : QStringLiteral("dialog.fixlayout");
    // A title from the caller wins; an empty one is replaced by the kind's caption combined with
    // the format's name.
    setWindowTitle(title.isEmpty() ? this->labels->withDetail(this->labels->getString(titleKey), cffo.getFormatName())
                                   : title);
    buildWindow(buildTable(), rowButtons(40),
                {"button.open", "button.delete", "button.save", "button.moveup", "button.movedown", "button.close",
                 "button.update"},
                {0, 1, 2, -1, 3, 4}, cffo.isRemoveFirstRow(), cffo.getTargetObjects(), buildChoices());
}

CSVFIXColumnDialog::~CSVFIXColumnDialog() = default;

QList<CSVFIXColumnObject> CSVFIXColumnDialog::storedColumns(int formatId) const {
    return kind_ == Kind::CSV ? ufDB->getCSVColumns(formatId) : ufDB->getFIXColumns(formatId);
}

QList<CSVFIXFormatObject> CSVFIXColumnDialog::storedFormats() const {
    return kind_ == Kind::CSV ? ufDB->getCSVFormats() : ufDB->getFIXFormats();
}

// The format is passed by non-const reference because adding a new one has to hand back its id:
// handleSave reads the id from the same object afterwards and gives it to the columns.
bool CSVFIXColumnDialog::storeFormat(CSVFIXFormatObject& format) {
    if (kind_ == Kind::CSV)
        return newFormat ? ufDB->addCSVFormat(format) : ufDB->updateCSVFormat(format);
    return newFormat ? ufDB->addFIXFormat(format) : ufDB->updateFIXFormat(format);
}

// Needs the id of a format that is already stored, so handleSave calls it after storeFormat has
// succeeded.
bool CSVFIXColumnDialog::storeColumns(int formatId, const QList<CSVFIXColumnObject>& columns) {
    return kind_ == Kind::CSV ? ufDB->saveCSVColumnsForAFormat(formatId, columns)
                              : ufDB->saveFIXColumnsForAFormat(formatId, columns);
}

QTableView* CSVFIXColumnDialog::buildTable() {
    const QStringList headings{labels->getString(QStringLiteral("dialog.columnname")),
                               labels->getString(QStringLiteral("dialog.typefortablesorting"))};
    // The model gets its own list of columns and has this dialog as Qt parent, which deletes it.
    // Edits stay in the model until handleSave passes rows() back to the store.
    model = new CSVFIXColumnModel(headings, storedColumns(cffo.getId()), ufDB->getAllFieldTypes(), this);
    auto* view = new QTableView;
    view->setModel(model);
    FormatDialogKit::styleTable(view, 0);
    // The header settings come after styleTable, so they hold whatever that call chose for the
    // header.
    view->verticalHeader()->setVisible(true); // the row numbers
    view->verticalHeader()->setMinimumWidth(50);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setMinimumSize(575, 400);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // The type column is at least 175 pixels wide and grows with a longer translated heading: a
    // heading of 120 gives 175, one of 210 gives 210. The name column stretches over the rest.
    header->resizeSection(1, std::max(175, FormatDialogKit::titleWidth(view, 1)));
    return view;
}

QWidget* CSVFIXColumnDialog::buildChoices() {
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    const bool csv = kind_ == Kind::CSV;
    // The combo box shows labels, but its index is what counts: entry n stands for byte n of the
    // matching delimiter table. Labels and bytes must therefore keep the same order, both here and
    // in handleSave.
    fieldDelimiter_CB = new QComboBox;
    fieldDelimiter_CB->setObjectName(QStringLiteral("dialog.fielddelimiter"));
    if (csv)
        for (const char* key : UFC::CSV_FIELD_DELIMITER_LABELS)
            fieldDelimiter_CB->addItem(labels->getString(QString::fromLatin1(key)));
    else
        for (const char* key : UFC::FIX_FIELD_DELIMITER_LABELS)
            fieldDelimiter_CB->addItem(labels->getString(QString::fromLatin1(key)));
    recordSeparator_CB = new QComboBox;
    recordSeparator_CB->setObjectName(QStringLiteral("dialog.recordseparator"));
    // CSV and FIX share these labels although their separator bytes come from two tables, so both
    // byte tables have to follow the order of this one list.
    for (const char* key : UFC::CSV_RECORD_SEPARATOR_LABELS)
        recordSeparator_CB->addItem(labels->getString(QString::fromLatin1(key)));
    // A byte outside the table selects the first entry.
    const char field = char(cffo.getFieldDelimiter());
    const char record = char(cffo.getRecordSeparator());
    // indexOf gives a negative result for a byte that is not in the table, and max raises it to 0.
    // The replacement is not only shown: once something else is changed and saved, handleSave
    // writes the byte of the first entry to the format.
    fieldDelimiter_CB->setCurrentIndex(std::max(0, csv ? UFC::indexOf(UFC::CSV_FIELD_DELIMITERS, field)
                                                       : UFC::indexOf(UFC::FIX_FIELD_DELIMITERS, field)));
    recordSeparator_CB->setCurrentIndex(std::max(0, csv ? UFC::indexOf(UFC::CSV_RECORD_SEPARATORS, record)
                                                        : UFC::indexOf(UFC::FIX_RECORD_SEPARATORS, record)));
    box->addWidget(new QLabel(labels->getLabel(QStringLiteral("dialog.fielddelimiter"))));
    box->addWidget(fieldDelimiter_CB);
    box->addSpacing(12);
    box->addWidget(new QLabel(labels->getLabel(QStringLiteral("dialog.recordseparator"))));
    box->addWidget(recordSeparator_CB);
    box->addStretch();
    const QString prefix = csv ? QStringLiteral("csv") : QStringLiteral("fix");
    // activated is emitted when the user picks an entry, not by setCurrentIndex, so filling in the
    // stored values does not count as a change.
    connect(fieldDelimiter_CB, &QComboBox::activated, this,
            [this, prefix] { markChanged(prefix + QStringLiteral("FieldDelimiter_CB changed")); });
    connect(recordSeparator_CB, &QComboBox::activated, this,
            [this, prefix] { markChanged(prefix + QStringLiteral("RecordSeparator_CB changed")); });
    return row;
}

int CSVFIXColumnDialog::rowCount() const {
    return model->rowCount();
}
void CSVFIXColumnDialog::removeRowAt(int row) {
    model->removeRow(row);
}
void CSVFIXColumnDialog::moveRowAt(int row, bool up) {
    up ? model->moveUp(row) : model->moveDown(row);
}

// Editing needs a selected row and otherwise shows a message. Exceptions derived from
// std::exception are caught here, logged and shown, since Qt does not support letting them pass
// through its event loop.
void CSVFIXColumnDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    Logger::log(myName_, "actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String(CmdsConstants::AddRow)) {
            openColumnBox(QString(), DEFAULT_DISPLAY_TYPE_FOR_CB, -1);
        } else if (command == QLatin1String(CmdsConstants::EditRow)) {
            const int row = selected();
            if (row < 0)
                showSelectItem();
            else
                openColumnBox(model->getRowData(row).getColumnName(),
                              FC::typeComboBoxSelection(model->getRowData(row).getDisplayType()), row);
        } else {
            handleCommonCommand(command);
        }
    } catch (const std::exception& e) {
        Logger::log(myName_, "actionPerformed", QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        FormatDialogKit::showError(this, *labels, QString::fromUtf8(e.what()));
    }
}

// The add box (row -1) or the edit box of a row: the name and the type for table sorting.
void CSVFIXColumnDialog::openColumnBox(const QString& name, int typePosition, int row) {
    // The box works on widgets, not on the model, so dismissing it needs no undo. The two fields
    // are kept in QPointers, which become null when the box is destroyed with its panel;
    // answerColumnBox tests them for that reason.
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    columnName_JTF = new QLineEdit(name);
    columnName_JTF->setObjectName(QStringLiteral("dialog.columnname"));
    columnName_JTF->setMinimumWidth(columnName_JTF->fontMetrics().averageCharWidth() * 32);
    displayTypeCB = new QComboBox;
    displayTypeCB->setObjectName(QStringLiteral("dialog.typefortablesorting"));
    // Each entry carries its type code as item data. The order of the entries must agree with the
    // positions that typeComboBoxSelection returns, because the box preselects by position and
    // stores by code.
    if (ufDB)
        for (const StringIntObject& t : ufDB->getAllFieldTypes())
            displayTypeCB->addItem(t.getName(), t.getValue());
    // As wide as its longest entry at the font in use.
    displayTypeCB->setFixedHeight(25);
    displayTypeCB->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Has to follow the filling of the list, as an empty combo box cannot take a selection.
    displayTypeCB->setCurrentIndex(typePosition);
    grid->addWidget(new QLabel(labels->getLabel(QStringLiteral("dialog.columnname"))), 0, 0);
    grid->addWidget(columnName_JTF, 0, 1);
    grid->addWidget(new QLabel(labels->getLabel(QStringLiteral("dialog.typefortablesorting"))), 1, 0);
    grid->addWidget(displayTypeCB, 1, 1, Qt::AlignLeading);
    panel->setLayoutDirection(QLocale().textDirection());
    RequestFocusListener::attach(columnName_JTF);
    // The listener is created first because the box receives a bare pointer to it. Assigning it
    // destroys the listener of the previous box, so one box at a time can be answered.
    boxCallback_ = std::make_unique<OkToAdd>(this, row);
    sod = new ShowOptionDialog(this, panel, labels->getString(QStringLiteral("dialog.newcolumnname")),
                               OptionPaneDialog::OK_CANCEL_OPTION, ShowOptionDialog::QUESTION_MESSAGE,
                               boxCallback_.get());
}

// Why the store would refuse the name for that row (-1: a new row); empty when it would accept it.
QString CSVFIXColumnDialog::refusal(const QString& name, int row) const {
    // The row being edited is skipped, so a column may keep its own name. With rows "Id", "Qty"
    // and "Side", renaming row 1 to "Side" is refused by row 2, while leaving it as "Qty" passes.
    // The comparison is exact and distinguishes upper and lower case.
    for (int r = 0; r < model->rowCount(); ++r)
        if (r != row && model->getRowData(r).getColumnName() == name)
            return labels->getString(QStringLiteral("popup.error.columnnamealreadyexist"));
    if (!ufDB)
        return {};
    // The stored columns of this same format are left out because the table already holds their
    // current state: a name deleted here but not yet saved can be used again at once. Each other
    // format costs one query of its columns.
    for (const CSVFIXFormatObject& other : storedFormats()) {
        if (other.getId() == cffo.getId())
            continue;
        for (const CSVFIXColumnObject& c : storedColumns(other.getId()))
            if (c.getColumnName() == name)
                return labels->format(QStringLiteral("popup.columnnameinuse"), {name, other.getFormatName()});
    }
    return {};
}

// Ends in one of three ways: a dismissed box changes nothing, a refused name shows the reason and
// reopens the box, and an accepted name goes into the model and marks the dialog as changed.
void CSVFIXColumnDialog::answerColumnBox(int row) {
    const bool ok = sod && sod->getResponse() == OptionPaneDialog::OK_OPTION;
    // Position and code are both read, as they serve different ends: the position restores the box
    // when it is reopened, the code goes into the column. A name of blanks becomes empty through
    // trimming and is refused below.
    const QString name = columnName_JTF ? columnName_JTF->text().trimmed() : QString();
    const int typePosition = displayTypeCB ? displayTypeCB->currentIndex() : DEFAULT_DISPLAY_TYPE_FOR_CB;
    const int code = displayTypeCB ? displayTypeCB->currentData().toInt() : FC::DISPLAY_TYPE_STRING;
    // Clears the dialog's pointer to the box and does not delete the box itself.
    sod = nullptr;
    if (!ok) {
        setButtonsAndItems();
        return;
    }
    // After the box is dismissed the same box opens again with what was typed.
    QPointer<CSVFIXColumnDialog> self(this);
    // The message may be closed after this dialog is gone; self is null by then and nothing is
    // opened. The values are captured as copies because the fields of the old box may no longer
    // exist.
    const auto reopen = [self, row, typePosition, name] {
        if (self)
            self->openColumnBox(name, typePosition, row);
    };
    if (name.isEmpty()) {
        FormatDialogKit::showWarning(this, *labels, labels->getString(QStringLiteral("dialog.newcolumnname")), reopen);
        return;
    }
    if (const QString why = refusal(name, row); !why.isEmpty()) {
        FormatDialogKit::showError(this, *labels, why, reopen);
        return;
    }
    if (row < 0) {
        // The column id -1 marks a row without a stored id. For a format that is itself new, the
        // format id is provisional too and is replaced through updateFormatId on the first save.
        model->addRow(CSVFIXColumnObject(-1, cffo.getId(), name, code));
        row = model->rowCount() - 1;
    } else {
        // Works on a copy of the row, so that the values not offered in the box, such as the ids,
        // are carried over unchanged.
        CSVFIXColumnObject column = model->getRowData(row);
        column.setColumnName(name);
        column.setDisplayType(code);
        model->updateRow(column, row);
    }
    // A zero timer runs after the current event has been handled, so the row is selected once this
    // answer is finished. With this as context, Qt drops the call if the dialog is destroyed
    // first. The buttons are set again there because the selection has changed.
    QTimer::singleShot(0, this, [this, row] {
        FormatDialogKit::selectRow(table, row);
        setButtonsAndItems();
    });
    markChanged();
    setButtonsAndItems();
}

bool CSVFIXColumnDialog::handleSave() {
    // Without changes nothing is stored and no command is sent, yet the result is true, since
    // there is nothing left to save.
    if (!madeChange)
        return true;
    // Edits go into a copy, so a refused store leaves cffo as it was; newFormat also stays set,
    // and the next attempt adds the format again.
    CSVFIXFormatObject candidate = cffo;
    candidate.setRemoveFirstRow(removeFirstRow->isChecked());
    const bool csv = kind_ == Kind::CSV;
    // The index leads back to the byte through the same table that buildChoices searched, chosen
    // by kind.
    const auto field = size_t(fieldDelimiter_CB->currentIndex());
    const auto record = size_t(recordSeparator_CB->currentIndex());
    candidate.setFieldDelimiter(qint8(csv ? UFC::CSV_FIELD_DELIMITERS[field] : UFC::FIX_FIELD_DELIMITERS[field]));
    candidate.setRecordSeparator(qint8(csv ? UFC::CSV_RECORD_SEPARATORS[record] : UFC::FIX_RECORD_SEPARATORS[record]));
    candidate.setTargetObjects(objectNames->text().trimmed());
    if (!storeFormat(candidate)) {
        showSaveFailed(ufDB->getLastError());
        return false;
    }
    // Must come before the columns are stored. If that second step fails, the format already
    // exists in the store, and with newFormat cleared the next save updates it instead of adding
    // it twice.
    cffo = candidate;
    if (newFormat) {
        newFormat = false;
        model->updateFormatId(cffo.getId());
    }
    if (!storeColumns(cffo.getId(), model->rows())) {
        showSaveFailed(ufDB->getLastError());
        return false;
    }
    // Reached when both parts are stored; a failure returns earlier, so listeners do not hear of a
    // half-finished save.
    saved(command());
    return true;
}
