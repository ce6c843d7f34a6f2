/*
 * Builds the form for one field, fills it from a column object and turns the input back into a new
 * one. The constructor lays out the widgets, fills them and then connects keys and type choice, an
 * order the later steps rely on. The chosen type drives the form: handleSettingLength follows each
 * change of type and sets the state of the length and byte order inputs. handleOk checks the name,
 * then start and length, and notifies the callback listener, which can read the result through
 * getFixedWidthColumnObject before the dialog hides and deletes itself.
 */
#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/models/formatlists/FixedWidthColumnModel.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using FC = FormatColumnConstants;

namespace {
// A position in the combo box, not a type value; the type list has to arrive in the order
// TYPE_COMBOBOX_SELECTION assumes.
constexpr int DEFAULT_TYPE_FOR_CB = FC::TYPE_COMBOBOX_SELECTION[FC::DISPLAY_TYPE_STRING];

// Each entry shows the type's name and carries the type's value as item data. Readers take
// currentData(), so the stored value does not depend on the entry's position.
QComboBox* makeTypeChoice(const QList<StringIntObject>& types) {
    auto* box = new QComboBox;
    for (const StringIntObject& t : types)
        box->addItem(t.getName(), t.getValue());
    // As wide as its longest entry at the font in use.
    box->setFixedHeight(25);
    // The Fixed policy makes the layout keep the box at its size hint, which follows the longest
    // entry.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setCurrentIndex(DEFAULT_TYPE_FOR_CB);
    return box;
}
} // namespace

// A negative rowPtr matches no row of the model, so the name is then compared with every row. The
// model is read for that comparison and is not owned, so it has to live as long as the dialog
// does.
FixedWidthFieldDialog::FixedWidthFieldDialog(const FixedWidthFormatObject& fwfo, const FixedWidthColumnObject& fwco,
                                             int rowPtr, const FixedWidthColumnModel* model,
                                             const QList<StringIntObject>& fieldTypes, QWidget* parent,
                                             const QString& title, LanguageBundle::Ptr labels)
    : QDialog(parent), formatId(fwfo.getId()), rowPtr(rowPtr), model(model), labels(std::move(labels)) {
    Logger::log(MY_NAME, "<init>", QString());
    // The member is needed here: the parameter of the same name was moved from in the initialiser
    // list and is empty by now.
    setWindowTitle(title.isEmpty() ? this->labels->getString(QStringLiteral("dialog.addfielddefinition")) : title);
    resize(MIN_WIDTH, MIN_HEIGHT);
    layOut(fieldTypes);
    fill(fwco);
    // The second function receives the widget that had the key, so the key on the Cancel button
    // closes the dialog while on the other watched widgets it confirms the input.
    auto* keys = new DialogKeyFilter(
        this, [this] { dialogCleanUp(); },
        [this](QObject* watched) {
            if (watched == cancelButton)
                dialogCleanUp();
            else
                handleOk();
        });
    keys->watch({nameJTF, typeCB, startJTF, lengthJTF, okButton, cancelButton});
    // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
    // why fill() calls handleSettingLength itself.
    connect(typeCB, &QComboBox::activated, this, [this] {
        Logger::log(MY_NAME, "actionPerformed", QStringLiteral("clicked typeCB"));
        handleSettingLength();
    });
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
}

// Creates the widgets and places them in a two-column grid, label first. It must run before fill()
// and before the key filter is set up, as both use the pointers assigned here.
void FixedWidthFieldDialog::layOut(const QList<StringIntObject>& fieldTypes) {
    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* key) {
        auto* l = new QLabel(labels->getLabel(QString::fromLatin1(key)));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    nameJTF = new QLineEdit;
    nameJTF->setMinimumWidth(nameJTF->fontMetrics().averageCharWidth() * 32);
    typeCB = makeTypeChoice(fieldTypes);
    endiannessLbl = label("dialog.endianness");
    endiannessCB = new QComboBox;
    endiannessCB->addItems(
        {labels->getString(QStringLiteral("dialog.little")), labels->getString(QStringLiteral("dialog.big"))});
    endiannessCB->setFixedHeight(25);
    endiannessCB->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    endiannessLbl->setEnabled(false);
    endiannessCB->setEnabled(false);
    const Qt::Alignment numbers = QLocale().textDirection() == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    startJTF = new QLineEdit;
    lengthJTF = new QLineEdit;
    for (QLineEdit* field : {startJTF, lengthJTF}) {
        field->setAlignment(numbers);
        field->setFixedWidth(field->fontMetrics().averageCharWidth() * 10);
    }
    displayTypeCB = makeTypeChoice(fieldTypes);

    int row = 0;
    // Takes the next grid row and moves the counter on, so the order of the calls below is the
    // order on screen. AlignLeading keeps an input at its own width instead of stretching it over
    // the column.
    const auto add = [&](QLabel* l, QWidget* w, const char* key) {
        w->setObjectName(QLatin1String(key));
        grid->addWidget(l, row, 0);
        grid->addWidget(w, row++, 1, Qt::AlignLeading);
    };
    add(label("dialog.fieldname"), nameJTF, "dialog.fieldname");
    add(label("dialog.type"), typeCB, "dialog.type");
    add(endiannessLbl, endiannessCB, "dialog.endianness");
    add(label("dialog.startposition"), startJTF, "dialog.startposition");
    add(label("dialog.length"), lengthJTF, "dialog.length");
    add(label("dialog.typefortablesorting"), displayTypeCB, "dialog.typefortablesorting");
    // An empty row serves as a gap; the counter moves past it so that the buttons land on the row
    // below.
    grid->setRowMinimumHeight(row++, 12);

    const QSize size = FormatDialogKit::buttonSize(*labels, {"button.ok", "button.cancel"}, 90);
    okButton = new MyJButtonWithImage(labels->getString(QStringLiteral("button.ok")), this,
                                      QStringLiteral("images/16/dialog-apply.png"), size, true,
                                      QLatin1String(CmdsConstants::Ok));
    cancelButton = new MyJButtonWithImage(labels->getString(QStringLiteral("button.cancel")), this,
                                          QStringLiteral("images/16/dialog-disable.png"), size, true,
                                          QLatin1String(CmdsConstants::CloseCmd));
    auto* buttons = new DialogButtonRow;
    buttons->add(okButton, DialogButtonRow::AcceptRole);
    buttons->add(cancelButton, DialogButtonRow::RejectRole);
    grid->addWidget(buttons, row, 0, 1, 2);
}

// The type goes in first because handleSettingLength decides from it whether the length may be
// edited, and the length step further down depends on that.
void FixedWidthFieldDialog::fill(const FixedWidthColumnObject& fwco) {
    nameJTF->setText(fwco.getColumnName());
    const int typePosition = FC::typeComboBoxSelection(fwco.getType());
    Logger::log(MY_NAME, "<init>", QStringLiteral("fwco.getType()=%1").arg(fwco.getType()));
    Logger::log(MY_NAME, "<init>",
                QStringLiteral("FormatColumnConstants.TYPE_COMBOBOX_SELECTION[fwco.getType()]=%1").arg(typePosition));
    typeCB->setCurrentIndex(typePosition);
    handleSettingLength();
    endiannessCB->setCurrentIndex(fwco.getEndianness() == FC::BIG_ENDIAN_ORDER ? 1 : 0);
    startJTF->setText(QString::number(fwco.getStartPos()));
    // For a type of fixed size the box already holds that size and is disabled, so the column's
    // own length is not written over it. With a free length, 12 is shown as "12" while 0 leaves
    // the box blank for the user to fill in.
    if (fwco.getLength() != 0 && lengthJTF->isEnabled())
        lengthJTF->setText(QString::number(fwco.getLength()));
    displayTypeCB->setCurrentIndex(FC::typeComboBoxSelection(fwco.getDisplayType()));
}

void FixedWidthFieldDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    if (command == QLatin1String(CmdsConstants::Ok))
        handleOk();
    else if (command == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
}

// Disabling keeps the chosen byte order, so switching to text and back to a number brings the same
// choice back.
void FixedWidthFieldDialog::handleSettingEndiannessState() {
    const bool numeric = typeCB->currentData().toInt() != FC::DISPLAY_TYPE_STRING;
    endiannessLbl->setEnabled(numeric);
    endiannessCB->setEnabled(numeric);
}

// A size of 0 means the type has no fixed length. Choosing a type of size 4 writes "4" and locks
// the box; going on to the text type unlocks it and leaves the "4" there as a starting value.
void FixedWidthFieldDialog::handleSettingLength() {
    handleSettingEndiannessState();
    const int size = FC::byteLengthOfType(typeCB->currentData().toInt());
    lengthJTF->setEnabled(size == 0);
    if (size > 0)
        lengthJTF->setText(QString::number(size));
}

// Another row's name is refused, with two exceptions that keep imported layouts editable: a row keeping
// its own name, and FILLER, which a copybook may use any number of times.
bool FixedWidthFieldDialog::nameTaken(const QString& name) const {
    // FILLER is matched in any letter case, whereas the other names are compared exactly: "Name"
    // and "NAME" can stand side by side. Without a model there is nothing to compare with and no
    // name counts as taken.
    if (name.compare(QLatin1String("FILLER"), Qt::CaseInsensitive) == 0 || !model)
        return false;
    // This has to come before the loop. If rows 0 and 2 both hold "A", row 2 can still be edited
    // under that name, although the loop would find it in row 0.
    if (rowPtr >= 0 && rowPtr < model->rowCount() && model->getRowData(rowPtr).getColumnName() == name)
        return false;
    for (int row = 0; row < model->rowCount(); ++row)
        if (row != rowPtr && model->getRowData(row).getColumnName() == name)
            return true;
    return false;
}

// Surrounding blanks are accepted, so " 12 " gives 12. Empty text, "12a" or a number beyond the
// range of int gives false and leaves 0 in value.
bool FixedWidthFieldDialog::readNumber(const QLineEdit* field, int& value) {
    bool ok = false;
    value = field->text().trimmed().toInt(&ok);
    return ok;
}

// The checks stop at the first failure and leave the dialog open with the input intact, so the
// user can correct it and press OK again.
void FixedWidthFieldDialog::handleOk() {
    const QString name = nameJTF->text().trimmed();
    if (name.isEmpty()) {
        FormatDialogKit::showError(this, *labels, labels->getString(QStringLiteral("popup.error.missingfieldname")));
        return;
    }
    if (nameTaken(name)) {
        FormatDialogKit::showError(this, *labels,
                                   labels->getString(QStringLiteral("popup.error.fieldnamealreadyexistintable")));
        return;
    }
    int start = 0, length = 0;
    const auto invalid = [this](const char* field) {
        return labels->withDetail(labels->getString(QStringLiteral("popup.invalidnumber")),
                                  labels->getString(QLatin1String(field)));
    };
    if (!readNumber(startJTF, start)) {
        FormatDialogKit::showError(this, *labels, invalid("dialog.startposition"));
        return;
    }
    if (!readNumber(lengthJTF, length)) {
        FormatDialogKit::showError(this, *labels, invalid("dialog.length"));
        return;
    }
    if (start < 1 || length < 1)
        return;
    // The listener is called before the clean-up, while the widgets it may query are still there.
    if (cbl)
        cbl->actionPerformed(ActionEvent(this, QString::fromLatin1(COMMAND)));
    dialogCleanUp();
}

// Reads the widgets afresh at each call and does no checking of its own: a number that cannot be
// read becomes 0. The id is -1, so a caller replacing a stored column has to carry over the old id
// itself.
FixedWidthColumnObject FixedWidthFieldDialog::getFixedWidthColumnObject() const {
    int start = 0, length = 0;
    if (!readNumber(startJTF, start))
        start = 0;
    if (!readNumber(lengthJTF, length))
        length = 0;
    // The byte order is passed as the position in its box, 0 for little and 1 for big, in the
    // order layOut() added the entries.
    return FixedWidthColumnObject(-1, formatId, nameJTF->text().trimmed(), typeCB->currentData().toInt(),
                                  endiannessCB->currentIndex(), start, length, displayTypeCB->currentData().toInt());
}

// Deletion is put off to the event loop because this runs inside signals and key handling of the
// dialog's own children. Holders of a pointer to the dialog need a QPointer or must drop it after
// closing.
void FixedWidthFieldDialog::dialogCleanUp() {
    hide();
    deleteLater();
}
