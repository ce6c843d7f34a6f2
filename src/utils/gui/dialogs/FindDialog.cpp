/*
 * Collects a search text and two options and reports the answer through two listeners without
 * blocking. Button actions arrive in actionPerformed, keys and the window's close control through
 * the DialogKeyFilter, and both routes end in handleOkButton or handleCancelButton, which hide the
 * dialog before they send. It is hidden rather than deleted, so a listener can still read the text
 * and options from it, and showDialog can bring it up again. The listeners are kept as plain
 * pointers and must live as long as they are set.
 */
#include "utils/gui/dialogs/FindDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

FindDialog::FindDialog(QWidget* owner, const QString& title) : QDialog(owner) {
    Logger::log(MY_NAME, "<init>", qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame");
    setModal(false);
    labels_ = LanguageBundle::load(LanguageBundle::UTILS);

    findWhatLabel_ = new QLabel(labels_->getString("dialog.findwhat") + " ");
    findWhatLabel_->setTextFormat(Qt::PlainText);
    findWhat_ = new QLineEdit;
    findWhat_->setObjectName(QStringLiteral("dialog.findwhat"));
    findWhat_->setMinimumWidth(findWhat_->fontMetrics().averageCharWidth() * 30);
    caseSensitive_ = new QCheckBox(labels_->getString("dialog.findcasesensitive"));
    caseSensitive_->setObjectName(QStringLiteral("dialog.findcasesensitive"));
    caseSensitive_->setChecked(false);
    hex_ = new QCheckBox(labels_->getString("dialog.findhex"));
    hex_->setObjectName(QStringLiteral("dialog.findhex"));
    hex_->setChecked(false);
    hex_->hide();

    const QString findText = labels_->getString("button.find");
    const QString cancelText = labels_->getString("button.cancel");
    const QFontMetrics metrics(QPushButton().font());
    // Both buttons get one width, that of the longer text plus 55 but at least 100: texts of 40
    // and 50 give 105, texts of 20 and 30 give 100.
    const int width = qMax(100, qMax(metrics.horizontalAdvance(findText), metrics.horizontalAdvance(cancelText)) + 55);
    findButton_ =
        new MyJButtonWithImage(findText, this, "images/16/find.gif", QSize(width, 25), true, CmdsConstants::Find);
    cancelButton_ = new MyJButtonWithImage(cancelText, this, "images/16/dialog-disable.png", QSize(width, 25), true,
                                           CmdsConstants::Cancel);

    auto* buttons = new DialogButtonRow;
    buttons->add(findButton_, DialogButtonRow::AcceptRole);
    buttons->add(cancelButton_, DialogButtonRow::RejectRole);
    pane3_ = buttons;

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(findWhatLabel_, 0, 0, Qt::AlignLeading);
    grid->addWidget(findWhat_, 0, 1, 1, 3);
    grid->addWidget(caseSensitive_, 1, 1, 1, 3, Qt::AlignLeading);
    grid->addWidget(hex_, 1, 3, 1, 1, Qt::AlignLeading);
    grid->addWidget(pane3_, 2, 0, 1, 4);
    grid->setRowMinimumHeight(2, 25);
    grid->setVerticalSpacing(5);

    // A hidden dialog has been answered already: closing it again sends nothing.
    auto* keys = new DialogKeyFilter(
        this,
        [this] {
            if (isVisible())
                handleCancelButton();
        },
        [this](QObject* watched) {
            // Enter on a focused button does what that button says; Enter that arrives through the
            // dialog itself matches neither branch and is dropped.
            if (watched == cancelButton_)
                handleCancelButton();
            else if (watched == findWhat_ || watched == findButton_)
                handleOkButton();
        });
    keys->watch({findWhat_, findButton_, cancelButton_});

    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    setWindowTitle(title.isEmpty() ? labels_->getString("dialog.findtitle") : title);
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    setFixedSize(sizeHint());
}

// The listeners are set before the dialog is shown, so no answer can be lost. With a non-null
// owner, that widget deletes the dialog at the latest.
FindDialog* FindDialog::open(QWidget* owner, const QString& searchString, ActionListener* onFind,
                             ActionListener* onCancel, bool hexOption) {
    auto* dialog = new FindDialog(owner);
    dialog->setHexOptionShown(hexOption);
    dialog->setSearchString(searchString);
    dialog->setCallBackListener(onFind);
    dialog->setCallBackListenerForCancel(onCancel);
    dialog->showDialog();
    return dialog;
}

// Selecting it all lets the first key typed replace the old text.
void FindDialog::setSearchString(const QString& text) {
    findWhat_->setText(text);
    findWhat_->selectAll();
}

QString FindDialog::getSearchString() const {
    return findWhat_->text();
}

bool FindDialog::isCaseSensitive() const {
    return caseSensitive_->isChecked();
}

void FindDialog::setHexOptionShown(bool shown) {
    hex_->setVisible(shown);
    // A hidden box must not stay checked, or isHex would report a choice the user cannot see.
    if (!shown)
        hex_->setChecked(false);
    // setFixedSize has pinned both limits; they are released so that adjustSize can follow the
    // box's coming or going.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

bool FindDialog::isHex() const {
    return hex_->isChecked();
}

void FindDialog::showDialog() {
    // The owner takes no input while the box is up; the caller is not blocked.
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
    show();
    activateWindow();
    findWhat_->setFocus();
}

// Only an empty text is refused; blanks count as text.
bool FindDialog::validInput() {
    searchString_ = findWhat_->text();
    return !searchString_.isEmpty();
}

bool FindDialog::handleOkButton() {
    if (!validInput())
        return false;
    // Hidden first, so that a listener which calls showDialog again is not undone by a later hide.
    dialogCleanUp();
    send(al_, FIND_OK_DIALOG);
    return true;
}

void FindDialog::handleCancelButton() {
    dialogCleanUp();
    send(alCancel_, FIND_CANCEL_DIALOG);
}

void FindDialog::dialogCleanUp() {
    hide();
}

// A null listener is skipped, so either callback may be left unset.
void FindDialog::send(ActionListener* listener, const char* command) {
    if (listener)
        listener->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, command));
}

void FindDialog::setMyLang(const QLocale& locale) {
    labels_ = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

void FindDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSource() == findButton_)
        handleOkButton();
    else if (event.getSource() == cancelButton_)
        handleCancelButton();
}

// Sends the same cancel as the button; the check keeps an already hidden dialog from answering
// twice.
void FindDialog::reject() {
    if (isVisible())
        handleCancelButton();
}
