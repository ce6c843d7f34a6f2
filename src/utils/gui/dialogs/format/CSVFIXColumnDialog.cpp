#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/RequestFocusListener.h"
#include "utils/gui/db/UserFormatsDB.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/gui/models/format/CSVFIXColumnModel.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using UFC = UserFormatsConstants;
using FC = FormatColumnConstants;

namespace {
struct ButtonSpec {
    const char* key;
    const char* icon;
    const char* command;
    int gapAbove;
};
constexpr ButtonSpec BUTTONS[] = {
    {"button.add", "images/16/user-new.png", "AddRow", 40},
    {"button.edit", "images/16/edit-2.png", "EditRow", 0},
    {"button.delete", "images/16/dialog-cancel-4.png", "DeleteRow", 0},
    {"button.moveup", "images/16/up_arrow.gif", "MoveUp", 20},
    {"button.movedown", "images/16/down_arrow.gif", "MoveDown", 0},
    {"button.save", "images/16/media-floppy-3.5-2.png", "SaveFile", 20},
    {"button.close", "images/16/document-close-3.png", "CloseCmd", 0},
};
constexpr int DEFAULT_DISPLAY_TYPE_FOR_CB = FC::TYPE_COMBOBOX_SELECTION[FC::DISPLAY_TYPE_STRING];

template <size_t N>
std::vector<char> bytes(const std::array<char, N>& table) {
    return {table.begin(), table.end()};
}

int positionOf(const std::vector<char>& table, char value) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == value)
            return int(i);
    return 0; // a byte outside the table selects the first entry
}
} // namespace

// The answer of the add box (row -1) or of the edit box for one row.
class CSVFIXColumnDialog::OkToAdd : public ActionListener {
public:
    OkToAdd(CSVFIXColumnDialog* d, int row) : d_(d), row_(row) {}
    void actionPerformed(const ActionEvent&) override { d_->answerColumnBox(row_); }

private:
    CSVFIXColumnDialog* d_;
    int row_;
};

class CSVFIXColumnDialog::HandleSave : public ActionListener {
public:
    explicit HandleSave(CSVFIXColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        if (!d_->uld)
            return;
        if (const auto values = d_->uld->getListValues()) {
            d_->objectNames->setText(*values);
            d_->markChanged();
        }
        d_->uld = nullptr;
    }

private:
    CSVFIXColumnDialog* d_;
};

class CSVFIXColumnDialog::OkToSave : public ActionListener {
public:
    explicit OkToSave(CSVFIXColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        const int answer = d_->scd ? d_->scd->getResponse() : -1;
        const bool close = answer != 0 || d_->handleSave();
        QTimer::singleShot(0, d_, [d = d_, close] {
            d->scd.reset();
            if (close)
                d->dialogCleanUp();
        });
    }

private:
    CSVFIXColumnDialog* d_;
};

CSVFIXColumnDialog::CSVFIXColumnDialog(Kind kind, bool newFormat, const CSVFIXFormatObject& cffo, UserFormatsDB* ufDB,
                                       const GuiPreferences& gP, QWidget* parent, const QString& title,
                                       LanguageBundle::Ptr labels)
    : QDialog(parent), kind(kind), newFormat(newFormat), ufDB(ufDB), cffo(cffo), gP(gP), labels(std::move(labels)) {
    Logger::log(myName(), "<init>", QString());
    const bool csv = kind == Kind::CSV;
    fieldDelimiters = csv ? bytes(UFC::CSV_FIELD_DELIMITERS) : bytes(UFC::FIX_FIELD_DELIMITERS);
    recordSeparators = csv ? bytes(UFC::CSV_RECORD_SEPARATORS) : bytes(UFC::FIX_RECORD_SEPARATORS);
    const QString titleKey = csv ? QStringLiteral("dialog.csvlayout") : QStringLiteral("dialog.fixlayout");
    setWindowTitle(title.isEmpty() ? this->labels->getString(titleKey) + QStringLiteral(" : ") + cffo.getFormatName()
                                   : title);
    extraWidth = gP.isLargeFont() ? 100 : 0;
    setMinimumSize(MIN_WIDTH + extraWidth, MIN_HEIGHT);
    resize(MIN_WIDTH + extraWidth, MIN_HEIGHT);

    auto* outer = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    buildTable();
    upper->addWidget(table, 0, 0);
    auto* column = new QVBoxLayout;
    buildButtons(column);
    upper->addLayout(column, 0, 1);
    outer->addLayout(upper, 1);
    outer->addWidget(buildLowerPanel());
    addPopup();

    auto* keys = new DialogKeyFilter(this, [this] { handleClose(); },
                                     [this](QObject* watched) {
                                         if (watched == buttons.value(QStringLiteral("CloseCmd")))
                                             handleClose();
                                     });
    keys->watch({table, removeFirstRow, fieldDelimiter_CB, recordSeparator_CB});
    for (const char* c : {"AddRow", "DeleteRow", "MoveUp", "MoveDown", "CloseCmd", "Update"})
        keys->watch({buttons.value(QString::fromLatin1(c))});
    if (model->rowCount() > 0)
        FormatDialogKit::selectRow(table, 0);
    setButtonsAndItems();
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
}

CSVFIXColumnDialog::~CSVFIXColumnDialog() = default;

QList<CSVFIXColumnObject> CSVFIXColumnDialog::storedColumns(int formatId) const {
    if (!ufDB)
        return {};
    return kind == Kind::CSV ? ufDB->getCSVColumns(formatId) : ufDB->getFIXColumns(formatId);
}

QList<CSVFIXFormatObject> CSVFIXColumnDialog::storedFormats() const {
    return kind == Kind::CSV ? ufDB->getCSVFormats() : ufDB->getFIXFormats();
}

bool CSVFIXColumnDialog::storeFormat(CSVFIXFormatObject& format) {
    if (kind == Kind::CSV)
        return newFormat ? ufDB->addCSVFormat(format) : ufDB->updateCSVFormat(format);
    return newFormat ? ufDB->addFIXFormat(format) : ufDB->updateFIXFormat(format);
}

bool CSVFIXColumnDialog::storeColumns(int formatId, const QList<CSVFIXColumnObject>& columns) {
    return kind == Kind::CSV ? ufDB->saveCSVColumnsForAFormat(formatId, columns)
                             : ufDB->saveFIXColumnsForAFormat(formatId, columns);
}

void CSVFIXColumnDialog::buildTable() {
    const QStringList headings{labels->getString(QStringLiteral("dialog.columnname")),
                               labels->getString(QStringLiteral("dialog.typefortablesorting"))};
    model = new CSVFIXColumnModel(headings, storedColumns(cffo.getId()),
                                  ufDB ? ufDB->getAllFieldTypes() : QList<StringIntObject>(), this);
    table = new QTableView;
    table->setModel(model);
    FormatDialogKit::styleTable(table);
    table->verticalHeader()->setVisible(true); // the row numbers
    table->verticalHeader()->setMinimumWidth(50);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setMinimumSize(575, 400);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(1, std::max(175, header->fontMetrics().horizontalAdvance(headings[1]) + 16));
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { setButtonsAndItems(); });
    connect(table, &QTableView::doubleClicked, this, [this] {
        actionPerformed(ActionEvent(this, QStringLiteral("EditRow")));
    });
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { shortPopup->popup(table->viewport()->mapToGlobal(at)); });
}

void CSVFIXColumnDialog::buildButtons(QLayout* column) {
    auto* box = static_cast<QVBoxLayout*>(column);
    const QSize size = FormatDialogKit::buttonSize(*labels,
                                                   {"button.open", "button.delete", "button.save", "button.moveup",
                                                    "button.movedown", "button.close", "button.update"},
                                                   110);
    for (const ButtonSpec& b : BUTTONS) {
        if (b.gapAbove > 0)
            box->addSpacing(b.gapAbove);
        auto* button = new MyJButtonWithImage(labels->getString(QString::fromLatin1(b.key)), this,
                                              QString::fromLatin1(b.icon), size, true, QString::fromLatin1(b.command));
        buttons.insert(QString::fromLatin1(b.command), button);
        box->addWidget(button);
    }
    box->addStretch();
}

QWidget* CSVFIXColumnDialog::buildLowerPanel() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    removeFirstRow = new QCheckBox(labels->getString(QStringLiteral("lbl.removefirstrowfromdata")));
    removeFirstRow->setChecked(cffo.isRemoveFirstRow());
    grid->addWidget(removeFirstRow, 0, 0, 1, 5);

    const bool csv = kind == Kind::CSV;
    fieldDelimiter_CB = new QComboBox;
    if (csv)
        for (const char* key : UFC::CSV_FIELD_DELIMITER_LABELS)
            fieldDelimiter_CB->addItem(labels->getString(QString::fromLatin1(key)));
    else
        for (const char* key : UFC::FIX_FIELD_DELIMITER_LABELS)
            fieldDelimiter_CB->addItem(labels->getString(QString::fromLatin1(key)));
    recordSeparator_CB = new QComboBox;
    for (const char* key : UFC::CSV_RECORD_SEPARATOR_LABELS)
        recordSeparator_CB->addItem(labels->getString(QString::fromLatin1(key)));
    fieldDelimiter_CB->setCurrentIndex(positionOf(fieldDelimiters, char(cffo.getFieldDelimiter())));
    recordSeparator_CB->setCurrentIndex(positionOf(recordSeparators, char(cffo.getRecordSeparator())));
    grid->addWidget(new QLabel(labels->getString(QStringLiteral("dialog.fielddelimiter")) + u':'), 1, 0);
    grid->addWidget(fieldDelimiter_CB, 1, 1, Qt::AlignLeading);
    grid->addWidget(new QLabel(labels->getString(QStringLiteral("dialog.recordseparator")) + u':'), 1, 2);
    grid->addWidget(recordSeparator_CB, 1, 3, Qt::AlignLeading);

    grid->addWidget(new QLabel(labels->getString(QStringLiteral("table.header.objectnamestobeformatted")) + u':'), 2, 0,
                    1, 5);
    objectNames = new QLineEdit(cffo.getTargetObjects());
    objectNames->setReadOnly(true);
    grid->addWidget(objectNames, 3, 0, 1, 4);
    const QSize size = buttons.value(QStringLiteral("AddRow"))->getPreferredSize();
    auto* update = new MyJButtonWithImage(labels->getString(QStringLiteral("button.update")), this,
                                          QStringLiteral("images/16/view-refresh-2.png"), size, true,
                                          QStringLiteral("Update"));
    buttons.insert(QStringLiteral("Update"), update);
    grid->addWidget(update, 3, 4, Qt::AlignLeading);
    grid->setColumnStretch(3, 1);

    const QString prefix = csv ? QStringLiteral("csv") : QStringLiteral("fix");
    connect(removeFirstRow, &QCheckBox::toggled, this, [this] { markChanged(QStringLiteral("removeFirstRow changed")); });
    connect(fieldDelimiter_CB, &QComboBox::activated, this,
            [this, prefix] { markChanged(prefix + QStringLiteral("FieldDelimiter_CB changed")); });
    connect(recordSeparator_CB, &QComboBox::activated, this,
            [this, prefix] { markChanged(prefix + QStringLiteral("RecordSeparator_CB changed")); });
    return panel;
}

void CSVFIXColumnDialog::addPopup() {
    shortPopup = new QMenu(this);
    for (int k : {0, 1, 2, -1, 3, 4}) {
        if (k < 0) {
            shortPopup->addSeparator();
            continue;
        }
        const ButtonSpec& b = BUTTONS[k];
        QAction* item = MyMenuItem::createMenuItemWithIcon(labels->getString(QString::fromLatin1(b.key)),
                                                           QString::fromLatin1(b.icon), this,
                                                           QString::fromLatin1(b.command), 0, 0, true, shortPopup);
        shortPopup->addAction(item);
        popupItems.insert(QString::fromLatin1(b.command), item);
    }
    shortPopup->setLayoutDirection(QLocale().textDirection());
}

int CSVFIXColumnDialog::selected() const { return FormatDialogKit::selectedRow(table); }

void CSVFIXColumnDialog::setButtonsAndItems() {
    const int rows = model->rowCount();
    const int row = selected();
    const bool up = rows >= 2 && row != 0;
    const bool down = rows >= 2 && row != rows - 1;
    const auto set = [this](const char* command, bool on) {
        if (MyJButtonWithImage* b = buttons.value(QString::fromLatin1(command)))
            b->setEnabled(on);
        if (QAction* a = popupItems.value(QString::fromLatin1(command)))
            a->setEnabled(on);
    };
    set("MoveUp", up);
    set("MoveDown", down);
    set("EditRow", rows > 0);
    set("DeleteRow", rows > 0);
    set("SaveFile", madeChange);
}

void CSVFIXColumnDialog::markChanged(const QString& what) {
    if (!what.isEmpty())
        Logger::log(myName(), "actionPerformed", what);
    madeChange = true;
    buttons.value(QStringLiteral("SaveFile"))->setEnabled(true);
}

void CSVFIXColumnDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    Logger::log(myName(), "actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String("AddRow")) {
            openColumnBox(QString(), DEFAULT_DISPLAY_TYPE_FOR_CB, -1);
        } else if (command == QLatin1String("EditRow")) {
            const int row = selected();
            if (row < 0)
                FormatDialogKit::showInformation(this, *labels, labels->getString(QStringLiteral("popup.selectitem")));
            else
                openColumnBox(model->getRowData(row).getColumnName(),
                              FC::typeComboBoxSelection(model->getRowData(row).getDisplayType()), row);
        } else if (command == QLatin1String("DeleteRow")) {
            handleDelete();
        } else if (command == QLatin1String("MoveUp")) {
            handleMove(-1);
        } else if (command == QLatin1String("MoveDown")) {
            handleMove(1);
        } else if (command == QLatin1String("SaveFile")) {
            handleSave();
        } else if (command == QLatin1String("CloseCmd")) {
            handleClose();
        } else if (command == QLatin1String("Update")) {
            handleUpdateObjectNames();
        }
    } catch (const std::exception& e) {
        Logger::log(myName(), "actionPerformed", QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        FormatDialogKit::showError(this, *labels, QString::fromUtf8(e.what()));
    }
}

// The add box (row -1) or the edit box of a row: the name and the type for table sorting.
void CSVFIXColumnDialog::openColumnBox(const QString& name, int typePosition, int row) {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    columnName_JTF = new QLineEdit(name);
    columnName_JTF->setMinimumWidth(columnName_JTF->fontMetrics().averageCharWidth() * 32);
    displayTypeCB = new QComboBox;
    if (ufDB)
        for (const StringIntObject& t : ufDB->getAllFieldTypes())
            displayTypeCB->addItem(t.getName(), t.getValue());
    displayTypeCB->setFixedSize(140, 25);
    displayTypeCB->setCurrentIndex(typePosition);
    grid->addWidget(new QLabel(labels->getString(QStringLiteral("dialog.columnname")) + u':'), 0, 0);
    grid->addWidget(columnName_JTF, 0, 1);
    grid->addWidget(new QLabel(labels->getString(QStringLiteral("dialog.typefortablesorting")) + u':'), 1, 0);
    grid->addWidget(displayTypeCB, 1, 1, Qt::AlignLeading);
    panel->setLayoutDirection(QLocale().textDirection());
    RequestFocusListener::attach(columnName_JTF);
    boxCallback = std::make_unique<OkToAdd>(this, row);
    sod = new ShowOptionDialog(this, panel, labels->getString(QStringLiteral("dialog.newcolumnname")),
                               OptionPaneDialog::OK_CANCEL_OPTION, ShowOptionDialog::QUESTION_MESSAGE,
                               boxCallback.get());
}

// Why the store would refuse the name for that row (-1: a new row); empty when it would accept it.
QString CSVFIXColumnDialog::refusal(const QString& name, int row) const {
    for (int r = 0; r < model->rowCount(); ++r)
        if (r != row && model->getRowData(r).getColumnName() == name)
            return labels->getString(QStringLiteral("popup.error.columnnamealreadyexist"));
    if (!ufDB)
        return {};
    for (const CSVFIXFormatObject& other : storedFormats()) {
        if (other.getId() == cffo.getId())
            continue;
        for (const CSVFIXColumnObject& c : storedColumns(other.getId()))
            if (c.getColumnName() == name)
                return labels->format(QStringLiteral("popup.columnnameinuse"), {name, other.getFormatName()});
    }
    return {};
}

void CSVFIXColumnDialog::answerColumnBox(int row) {
    const bool ok = sod && sod->getResponse() == OptionPaneDialog::OK_OPTION;
    const QString name = columnName_JTF ? columnName_JTF->text().trimmed() : QString();
    const int typePosition = displayTypeCB ? displayTypeCB->currentIndex() : DEFAULT_DISPLAY_TYPE_FOR_CB;
    const int code = displayTypeCB ? displayTypeCB->currentData().toInt() : FC::DISPLAY_TYPE_STRING;
    sod = nullptr;
    if (!ok) {
        setButtonsAndItems();
        return;
    }
    // After the box is dismissed the same box opens again with what was typed.
    QPointer<CSVFIXColumnDialog> self(this);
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
        model->addRow(CSVFIXColumnObject(-1, cffo.getId(), name, code));
        row = model->rowCount() - 1;
    } else {
        CSVFIXColumnObject column = model->getRowData(row);
        column.setColumnName(name);
        column.setDisplayType(code);
        model->updateRow(column, row);
    }
    QTimer::singleShot(0, this, [this, row] { FormatDialogKit::selectRow(table, row); setButtonsAndItems(); });
    markChanged();
    setButtonsAndItems();
}

void CSVFIXColumnDialog::handleDelete() {
    const int row = selected();
    if (row < 0) {
        FormatDialogKit::showInformation(this, *labels, labels->getString(QStringLiteral("popup.selectitem")));
        return;
    }
    model->removeRow(row);
    table->clearSelection();
    markChanged();
    setButtonsAndItems();
}

void CSVFIXColumnDialog::handleMove(int by) {
    const int row = selected();
    Logger::log(myName(), "actionPerformed", QStringLiteral("table.getSelectedRow()=%1").arg(row));
    const int to = row + by;
    if (row >= 0 && to >= 0 && to < model->rowCount()) {
        by < 0 ? model->moveUp(row) : model->moveDown(row);
        FormatDialogKit::selectRow(table, to);
        markChanged();
    }
    setButtonsAndItems();
}

void CSVFIXColumnDialog::handleUpdateObjectNames() {
    const QString title = labels->getString(QStringLiteral("table.header.objectnamestobeformatted"));
    handleSaveCallback = std::make_unique<HandleSave>(this);
    uld = new UpdateListDialog(this, objectNames->text().trimmed(), title, title);
    uld->addCallBackListener(handleSaveCallback.get());
    uld->show();
}

bool CSVFIXColumnDialog::handleSave() {
    if (!madeChange)
        return true;
    CSVFIXFormatObject candidate = cffo;
    candidate.setRemoveFirstRow(removeFirstRow->isChecked());
    candidate.setFieldDelimiter(qint8(fieldDelimiters[size_t(fieldDelimiter_CB->currentIndex())]));
    candidate.setRecordSeparator(qint8(recordSeparators[size_t(recordSeparator_CB->currentIndex())]));
    candidate.setTargetObjects(objectNames->text().trimmed());
    if (!storeFormat(candidate)) {
        FormatDialogKit::showError(this, *labels,
                                   labels->format(QStringLiteral("popup.savefailed"), {ufDB->getLastError()}));
        return false;
    }
    cffo = candidate;
    if (newFormat) {
        newFormat = false;
        model->updateFormatId(cffo.getId());
    }
    if (!storeColumns(cffo.getId(), model->rows())) {
        FormatDialogKit::showError(this, *labels,
                                   labels->format(QStringLiteral("popup.savefailed"), {ufDB->getLastError()}));
        return false;
    }
    if (cbl)
        cbl->actionPerformed(ActionEvent(this, QString::fromLatin1(command())));
    madeChange = false;
    setButtonsAndItems();
    return true;
}

void CSVFIXColumnDialog::handleClose() {
    if (scd)
        return;
    if (!madeChange) {
        dialogCleanUp();
        return;
    }
    okToSave = std::make_unique<OkToSave>(this);
    scd = std::make_unique<ShowConfirmDialog>(
        this,
        labels->getString(QStringLiteral("popup.warningnotsavedyourchanges")) + u'\n' +
            labels->getString(QStringLiteral("popup.saveyourchanges")),
        labels->getString(QStringLiteral("popup.warning")), OptionPaneDialog::YES_NO_OPTION, okToSave.get());
}

void CSVFIXColumnDialog::dialogCleanUp() {
    hide();
    deleteLater();
}
