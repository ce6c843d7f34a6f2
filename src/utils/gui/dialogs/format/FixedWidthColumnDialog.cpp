#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/db/UserFormatsDB.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"
#include "utils/gui/handlers/CopybookColumns.h"
#include "utils/gui/models/format/FixedWidthColumnModel.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/copybook/CobolCopybookReader.h"
#include "utils/handlers/copybook/CopybookError.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using UFC = UserFormatsConstants;

namespace {
struct ButtonSpec {
    const char* key;
    const char* icon;
    const char* command;
    int gapAbove;
};
constexpr ButtonSpec BUTTONS[] = {
    {"button.import", "images/16/loadfromdisk.png", "Import", 40},
    {"button.add", "images/16/user-new.png", "AddRow", 10},
    {"button.edit", "images/16/edit-2.png", "EditRow", 0},
    {"button.delete", "images/16/dialog-cancel-4.png", "DeleteRow", 0},
    {"button.moveup", "images/16/up_arrow.gif", "MoveUp", 20},
    {"button.movedown", "images/16/down_arrow.gif", "MoveDown", 0},
    {"button.save", "images/16/media-floppy-3.5-2.png", "SaveFile", 20},
    {"button.close", "images/16/document-close-3.png", "CloseCmd", 0},
};
} // namespace

class FixedWidthColumnDialog::AddRow : public ActionListener {
public:
    explicit AddRow(FixedWidthColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent& event) override {
        auto* dialog = qobject_cast<FixedWidthFieldDialog*>(event.getSource());
        if (!dialog)
            return;
        d_->model->addRow(dialog->getFixedWidthColumnObject());
        const int last = d_->model->rowCount() - 1;
        QTimer::singleShot(0, d_, [d = d_, last] { FormatDialogKit::selectRow(d->table, last); d->setButtonsAndItems(); });
        d_->markChanged();
        d_->setButtonsAndItems();
    }

private:
    FixedWidthColumnDialog* d_;
};

class FixedWidthColumnDialog::EditRow : public ActionListener {
public:
    EditRow(FixedWidthColumnDialog* d, int row) : d_(d), row_(row) {}
    void actionPerformed(const ActionEvent& event) override {
        auto* dialog = qobject_cast<FixedWidthFieldDialog*>(event.getSource());
        if (!dialog)
            return;
        d_->model->updateRow(dialog->getFixedWidthColumnObject(), row_);
        QTimer::singleShot(0, d_, [d = d_, row = row_] { FormatDialogKit::selectRow(d->table, row); });
        d_->markChanged();
        d_->setButtonsAndItems();
    }

private:
    FixedWidthColumnDialog* d_;
    int row_;
};

class FixedWidthColumnDialog::ImportRows : public ActionListener {
public:
    explicit ImportRows(FixedWidthColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        ImportCobolCopybookDialog* dialog = d_->iccd;
        if (!dialog)
            return;
        d_->importCopybook(dialog->getFileName(), dialog->getStartColumn(), dialog->getEndColumn(),
                           dialog->isPrefixGroup() ? dialog->getPrefixConcatinationChar() : QString());
        d_->iccd = nullptr;
    }

private:
    FixedWidthColumnDialog* d_;
};

class FixedWidthColumnDialog::HandleSave : public ActionListener {
public:
    explicit HandleSave(FixedWidthColumnDialog* d) : d_(d) {}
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
    FixedWidthColumnDialog* d_;
};

class FixedWidthColumnDialog::OkToSave : public ActionListener {
public:
    explicit OkToSave(FixedWidthColumnDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        const int answer = d_->scd ? d_->scd->getResponse() : -1;
        // A save the store refused keeps the editor open with its edits.
        const bool close = answer != 0 || d_->handleSave();
        QTimer::singleShot(0, d_, [d = d_, close] {
            d->scd.reset();
            if (close)
                d->dialogCleanUp();
        });
    }

private:
    FixedWidthColumnDialog* d_;
};

FixedWidthColumnDialog::FixedWidthColumnDialog(bool newFormat, const FixedWidthFormatObject& fwfo, UserFormatsDB* ufDB,
                                               const GuiPreferences& gP, QWidget* parent, const QString& title,
                                               LanguageBundle::Ptr labels)
    : QDialog(parent), newFormat(newFormat), ufDB(ufDB), fwfo(fwfo), gP(gP), labels(std::move(labels)) {
    Logger::log(MY_NAME, "<init>", QString());
    setWindowTitle(title.isEmpty()
                       ? this->labels->getString(QStringLiteral("dialog.fixedwidthlayout")) + QStringLiteral(" : ") +
                             fwfo.getFormatName()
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
    keys->watch({table, removeFirstRow, recordSeparator_CB});
    for (MyJButtonWithImage* b : std::as_const(buttons))
        keys->watch({b});
    if (model->rowCount() > 0)
        FormatDialogKit::selectRow(table, 0);
    setButtonsAndItems();
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
}

FixedWidthColumnDialog::~FixedWidthColumnDialog() = default;

void FixedWidthColumnDialog::buildTable() {
    QStringList headings;
    for (const char* key :
         {"dialog.fieldname", "dialog.fieldtype", "button.start", "dialog.length", "dialog.typefortablesorting"})
        headings << labels->getString(QString::fromLatin1(key));
    model = new FixedWidthColumnModel(headings, ufDB ? ufDB->getFixedWidthColumns(fwfo.getId()) : QList<FixedWidthColumnObject>(),
                                      ufDB ? ufDB->getAllFieldTypes() : QList<StringIntObject>(), this);
    table = new QTableView;
    table->setModel(model);
    FormatDialogKit::styleTable(table);
    table->setMinimumSize(575, 400);
    QHeaderView* header = table->horizontalHeader();
    const int minimums[] = {0, 100, 60, 60, 100};
    for (int c = 1; c < 5; ++c) {
        const int width = header->fontMetrics().horizontalAdvance(headings[c]) + 16;
        header->resizeSection(c, std::max(minimums[c], width));
    }
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { setButtonsAndItems(); });
    connect(table, &QTableView::doubleClicked, this, [this] { handleEdit(); });
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { shortPopup->popup(table->viewport()->mapToGlobal(at)); });
}

void FixedWidthColumnDialog::buildButtons(QLayout* column) {
    auto* box = static_cast<QVBoxLayout*>(column);
    const QSize size = FormatDialogKit::buttonSize(
        *labels, {"button.import", "button.add", "button.edit", "button.delete", "button.moveup", "button.movedown",
                  "button.save", "button.close", "button.update"},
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

QWidget* FixedWidthColumnDialog::buildLowerPanel() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    removeFirstRow = new QCheckBox(labels->getString(QStringLiteral("lbl.removefirstrowfromdata")));
    removeFirstRow->setChecked(fwfo.isRemoveFirstRow());
    grid->addWidget(removeFirstRow, 0, 0, 1, 3);

    auto* separatorLabel = new QLabel(labels->getString(QStringLiteral("dialog.recordseparator")) + u':');
    recordSeparator_CB = new QComboBox;
    for (const char* key : UFC::FIXED_WIDTH_RECORD_SEPARATOR_LABELS)
        recordSeparator_CB->addItem(labels->getString(QString::fromLatin1(key)));
    recordSeparator_CB->setCurrentIndex(
        std::max(0, UFC::indexOf(UFC::FIXED_WIDTH_RECORD_SEPARATORS, char(fwfo.getRecordSeparator()))));
    grid->addWidget(separatorLabel, 1, 0);
    grid->addWidget(recordSeparator_CB, 1, 1, Qt::AlignLeading);

    grid->addWidget(new QLabel(labels->getString(QStringLiteral("table.header.objectnamestobeformatted")) + u':'), 2, 0,
                    1, 3);
    objectNames = new QLineEdit(fwfo.getTargetObjects());
    objectNames->setReadOnly(true);
    grid->addWidget(objectNames, 3, 0, 1, 2);
    const QSize size = buttons.value(QStringLiteral("AddRow"))->getPreferredSize();
    auto* update = new MyJButtonWithImage(labels->getString(QStringLiteral("button.update")), this,
                                          QStringLiteral("images/16/view-refresh-2.png"), size, true,
                                          QStringLiteral("Update"));
    buttons.insert(QStringLiteral("Update"), update);
    grid->addWidget(update, 3, 2, Qt::AlignLeading);
    grid->setColumnStretch(1, 1);

    // Connected after the preselection, so opening is no change.
    connect(removeFirstRow, &QCheckBox::toggled, this, [this] { markChanged("removeFirstRow changed"); });
    connect(recordSeparator_CB, &QComboBox::activated, this, [this] { markChanged("recordSeparator_CB changed"); });
    return panel;
}

void FixedWidthColumnDialog::addPopup() {
    shortPopup = new QMenu(this);
    for (int k : {1, 2, 3, -1, 4, 5}) {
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

int FixedWidthColumnDialog::selected() const { return FormatDialogKit::selectedRow(table); }

void FixedWidthColumnDialog::setButtonsAndItems() {
    const int rows = model->rowCount();
    const int row = selected();
    const bool up = rows >= 2 && row > 0;
    const bool down = rows >= 2 && row >= 0 && row < rows - 1;
    const auto set = [this](const char* command, bool on) {
        if (MyJButtonWithImage* b = buttons.value(QString::fromLatin1(command)))
            b->setEnabled(on);
        if (QAction* a = popupItems.value(QString::fromLatin1(command)))
            a->setEnabled(on);
    };
    set("Import", rows == 0);
    set("MoveUp", up);
    set("MoveDown", down);
    set("EditRow", rows > 0);
    set("DeleteRow", rows > 0);
    set("SaveFile", madeChange);
}

void FixedWidthColumnDialog::markChanged(const char* what) {
    if (what)
        Logger::log(MY_NAME, "actionPerformed", QString::fromLatin1(what));
    madeChange = true;
    buttons.value(QStringLiteral("SaveFile"))->setEnabled(true);
}

void FixedWidthColumnDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String("AddRow"))
            handleAdd();
        else if (command == QLatin1String("EditRow"))
            handleEdit();
        else if (command == QLatin1String("DeleteRow"))
            handleDelete();
        else if (command == QLatin1String("MoveUp"))
            handleMove(-1);
        else if (command == QLatin1String("MoveDown"))
            handleMove(1);
        else if (command == QLatin1String("Import"))
            handleImportCopybook();
        else if (command == QLatin1String("SaveFile"))
            handleSave();
        else if (command == QLatin1String("CloseCmd"))
            handleClose();
        else if (command == QLatin1String("Update"))
            handleUpdateObjectNames();
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "actionPerformed", QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        FormatDialogKit::showError(this, *labels, QString::fromUtf8(e.what()));
    }
}

void FixedWidthColumnDialog::handleAdd() {
    const FixedWidthColumnObject field(-1, fwfo.getId(), QString(), FormatColumnConstants::DISPLAY_TYPE_STRING,
                                       FormatColumnConstants::LITTLE_ENDIAN_ORDER, model->proposedStart(), 0,
                                       FormatColumnConstants::DISPLAY_TYPE_STRING);
    addRow = std::make_unique<AddRow>(this);
    fwfd = new FixedWidthFieldDialog(fwfo, field, -1, model, ufDB->getAllFieldTypes(), this,
                                     labels->getString(QStringLiteral("dialog.addfielddefinition")), labels);
    fwfd->setCallBackListener(addRow.get());
    fwfd->show();
}

void FixedWidthColumnDialog::handleEdit() {
    const int row = selected();
    if (row < 0) {
        FormatDialogKit::showInformation(this, *labels, labels->getString(QStringLiteral("popup.selectitem")));
        return;
    }
    editRow = std::make_unique<EditRow>(this, row);
    fwfd = new FixedWidthFieldDialog(fwfo, model->getRowData(row), row, model, ufDB->getAllFieldTypes(), this,
                                     labels->getString(QStringLiteral("dialog.updatefielddefinition")), labels);
    fwfd->setCallBackListener(editRow.get());
    fwfd->show();
}

void FixedWidthColumnDialog::handleDelete() {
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

void FixedWidthColumnDialog::handleMove(int by) {
    const int row = selected();
    Logger::log(MY_NAME, "actionPerformed", QStringLiteral("table.getSelectedRow()=%1").arg(row));
    const int to = row + by;
    if (row >= 0 && to >= 0 && to < model->rowCount()) {
        by < 0 ? model->moveUp(row) : model->moveDown(row);
        FormatDialogKit::selectRow(table, to);
        markChanged();
    }
    setButtonsAndItems();
}

void FixedWidthColumnDialog::handleImportCopybook() {
    importRows = std::make_unique<ImportRows>(this);
    iccd = new ImportCobolCopybookDialog(gP, labels, this, labels->getString(QStringLiteral("lbl.importcobolcopybook")));
    iccd->setCallBackListener(importRows.get());
    iccd->show();
}

bool FixedWidthColumnDialog::importCopybook(const QString& fileName, const QString& startColumn,
                                            const QString& endColumn, const QString& prefixJoiner) {
    auto reader = CobolCopybookReader::newBuilder(fileName);
    // A sequence area (start column 6) means fixed form; start column 1 means free form.
    const int last = endColumn.toInt();
    if (startColumn == QLatin1String("1"))
        reader.setCobolColumns(1, last).setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
    else
        reader.setCobolColumns(6, last);
    try {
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

void FixedWidthColumnDialog::handleUpdateObjectNames() {
    const QString title = labels->getString(QStringLiteral("table.header.objectnamestobeformatted"));
    handleSaveCallback = std::make_unique<HandleSave>(this);
    uld = new UpdateListDialog(this, objectNames->text().trimmed(), title, title);
    uld->addCallBackListener(handleSaveCallback.get());
    uld->show();
}

// Warns about each field that starts before the end of the fields before it (by start); saving goes on.
void FixedWidthColumnDialog::handleValidation() {
    QList<FixedWidthColumnObject> rows = model->rows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.getStartPos() < b.getStartPos(); });
    int expected = 1;
    for (const FixedWidthColumnObject& row : rows) {
        const int start = row.getStartPos();
        const int end = start + row.getLength();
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

// Stores the format, then its fields. True when nothing was left unsaved.
bool FixedWidthColumnDialog::handleSave() {
    if (!madeChange)
        return true;
    handleValidation();
    FixedWidthFormatObject candidate = fwfo;
    candidate.setRemoveFirstRow(removeFirstRow->isChecked());
    candidate.setRecordSeparator(qint8(UFC::FIXED_WIDTH_RECORD_SEPARATORS[size_t(recordSeparator_CB->currentIndex())]));
    candidate.setTargetObjects(objectNames->text().trimmed());
    const bool stored = newFormat ? ufDB->addFixedWidthFormat(candidate) : ufDB->updateFixedWidthFormat(candidate);
    if (!stored) {
        FormatDialogKit::showError(this, *labels,
                                   labels->format(QStringLiteral("popup.savefailed"), {ufDB->getLastError()}));
        return false;
    }
    fwfo = candidate;
    if (newFormat) {
        newFormat = false;
        model->updateFormatId(fwfo.getId());
    }
    QList<FixedWidthColumnObject> fields = model->rows();
    for (FixedWidthColumnObject& f : fields)
        f.setFormatId(fwfo.getId());
    if (!ufDB->saveFixedWidthColumnsForAFormat(fwfo.getId(), fields)) {
        FormatDialogKit::showError(this, *labels,
                                   labels->format(QStringLiteral("popup.savefailed"), {ufDB->getLastError()}));
        return false;
    }
    if (cbl)
        cbl->actionPerformed(ActionEvent(this, QString::fromLatin1(COMMAND)));
    madeChange = false;
    setButtonsAndItems();
    return true;
}

void FixedWidthColumnDialog::handleClose() {
    if (scd)
        return; // the question is already open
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

void FixedWidthColumnDialog::dialogCleanUp() {
    hide();
    deleteLater();
}
