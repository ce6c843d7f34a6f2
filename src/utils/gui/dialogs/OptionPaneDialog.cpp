/*
 * Builds a message window from an icon, a message widget, an optional input and a set of buttons,
 * and turns whatever ends it into one answer value. Button clicks, Return in the text field,
 * Escape and the close control all meet in answer(), which hides the window and passes the value
 * and any input to onAnswer. setInput() has to come before showBox(), which fixes the size and
 * chooses the focus. open() serves listener callers: it sets onAnswer itself, shows the window and
 * releases it after the callback.
 */
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include "images/Anchor.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/lang/LanguageBundle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int WRAP_WIDTH = 600;

const char* iconOf(int messageType) {
    switch (messageType) {
    case StandardBoxes::ERROR_MESSAGE:
        return "images/Cancel.png";
    case StandardBoxes::WARNING_MESSAGE:
        return "images/Warning.png";
    case StandardBoxes::QUESTION_MESSAGE:
        return "images/dialog-question.png";
    case StandardBoxes::INFORMATION_MESSAGE:
    case StandardBoxes::PLAIN_MESSAGE:
        return "images/document-properties.png";
    // For an unknown type build() gets a null path and leaves the icon label out.
    default:
        return nullptr;
    }
}

// A text that starts with the word "Warning" is a warning, whichever type its caller passed.
int typeOf(const QString& text, int messageType) {
    const QString word = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))->getString("popup.warning");
    // The word must end where it matches: if it is "Warning", then "Warning: disk full" and a bare
    // "Warning" count, but "Warnings off" does not. The size test comes before at() so that the
    // index stays inside the text, and an empty word is ruled out because every text starts with
    // it.
    const bool warning = !word.isEmpty() && text.startsWith(word) &&
                         (text.size() == word.size() || !text.at(word.size()).isLetterOrNumber());
    return warning ? StandardBoxes::WARNING_MESSAGE : messageType;
}

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel;
    // Text from outside (payloads, broker errors) is never taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The hint is read before wrapping is turned on, so it reflects the unwrapped text: a label
    // 450 pixels wide stays as it is, one of 900 is wrapped at a fixed 600.
    if (label->sizeHint().width() > WRAP_WIDTH) {
        label->setWordWrap(true);
        label->setFixedWidth(WRAP_WIDTH);
    }
    return label;
}

} // namespace

OptionPaneDialog::OptionPaneDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                                   int optionType)
    : QDialog(parent ? parent->window() : nullptr) {
    messageLabel_ = plainLabel(message);
    messageLabel_->setObjectName(QLatin1String(MESSAGE_NAME));
    setWindowTitle(title);
    build(messageLabel_, typeOf(message, messageType), optionType);
}

// A widget offers no text to test for the warning word, so the caller's type stands, and
// messageLabel_ stays null.
OptionPaneDialog::OptionPaneDialog(QWidget* parent, QWidget* message, const QString& title, int messageType,
                                   int optionType)
    : QDialog(parent ? parent->window() : nullptr) {
    setWindowTitle(title);
    build(message, messageType, optionType);
}

void OptionPaneDialog::build(QWidget* message, int messageType, int optionType) {
    setModal(false);
    // Closing must not delete the window, because open() still passes it to the callback as the
    // source and releases it afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    if (const char* icon = iconOf(messageType)) {
        iconLabel_ = new QLabel;
        iconLabel_->setObjectName(QLatin1String(ICON_NAME));
        iconLabel_->setPixmap(Anchor::getPixmap(QLatin1String(icon)));
        top->addWidget(iconLabel_, 0, Qt::AlignTop);
    }
    auto* centre = new QVBoxLayout;
    centre->addWidget(message);
    inputArea_ = new QWidget;
    inputArea_->setVisible(false);
    auto* inputLayout = new QVBoxLayout(inputArea_);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(inputArea_);
    top->addLayout(centre, 1);

    buttonBox_ = new DialogButtonRow;
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addSpacing(8);
    outer->addWidget(buttonBox_);

    switch (optionType) {
    case YES_NO_OPTION:
        addButton(YES_OPTION, "button.yes", "images/16/Thumbs_up.png", QDialogButtonBox::YesRole);
        addButton(NO_OPTION, "button.no", "images/16/Thumbs_down.png", QDialogButtonBox::NoRole);
        break;
    case YES_NO_CANCEL_OPTION:
        addButton(YES_OPTION, "button.yes", "images/16/Thumbs_up.png", QDialogButtonBox::YesRole);
        addButton(NO_OPTION, "button.no", "images/16/Thumbs_down.png", QDialogButtonBox::NoRole);
        addButton(CANCEL_OPTION, "button.cancel", "images/16/dialog-disable.png", QDialogButtonBox::RejectRole);
        break;
    case OK_CANCEL_OPTION:
        addButton(OK_OPTION, "button.ok", "images/16/dialog-apply.png", QDialogButtonBox::AcceptRole);
        addButton(CANCEL_OPTION, "button.cancel", "images/16/dialog-disable.png", QDialogButtonBox::RejectRole);
        break;
    // Any other value, DEFAULT_OPTION included, gets a single OK button.
    default:
        addButton(OK_OPTION, "button.ok", "images/16/dialog-apply.png", QDialogButtonBox::AcceptRole);
        break;
    }
}

void OptionPaneDialog::addButton(int value, const QString& textKey, const char* iconPath,
                                 QDialogButtonBox::ButtonRole role) {
    const auto labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS));
    auto* b = new QPushButton(Anchor::getIcon(QLatin1String(iconPath)), labels->getString(textKey));
    connect(b, &QPushButton::clicked, this, [this, value] { answer(value); });
    buttonBox_->add(b, role); // yes or OK becomes the default, wherever the platform's order puts it
    // Yes and OK share the value 0, so button(0) finds whichever of the two this box has.
    buttons_.insert(value, b);
}

void OptionPaneDialog::setInput(const QStringList& choices, const QString& initialChoice) {
    // The cast relies on build() having given inputArea_ a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(inputArea_->layout());
    if (choices.isEmpty()) {
        textField_ = new QLineEdit(initialChoice); // a free-text prompt starts with the initial value
        textField_->setObjectName(QLatin1String(TEXT_NAME));
        textField_->selectAll();
        textField_->setMinimumWidth(textField_->fontMetrics().averageCharWidth() * 30);
        connect(textField_, &QLineEdit::returnPressed, this, [this] { answer(OK_OPTION); });
        layout->addWidget(textField_);
        setFocusProxy(textField_);
    } else {
        choiceBox_ = new QComboBox;
        choiceBox_->setObjectName(QLatin1String(CHOICE_NAME));
        choiceBox_->addItems(choices);
        const qsizetype initial = choices.indexOf(initialChoice);
        // An initial choice that is not in the list gives -1, which would leave the combo box
        // without a selection, so the first entry is shown instead.
        choiceBox_->setCurrentIndex(initial >= 0 ? int(initial) : 0);
        layout->addWidget(choiceBox_);
        setFocusProxy(choiceBox_);
    }
    inputArea_->setVisible(true);
}

void OptionPaneDialog::showBox() {
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    // The size is frozen for the present contents, and the centring below uses it: with the
    // owner's centre at (800, 500), a box of 401 by 201 has its own centre at (200, 100) and moves
    // to (600, 400).
    setFixedSize(sizeHint());
    if (QWidget* owner = parentWidget()) {
        move(owner->frameGeometry().center() - rect().center());
        // The owner takes no input while the box is up; the caller is not blocked.
        setWindowModality(Qt::WindowModal);
    }
    show();
    raise();
    activateWindow();
    if (textField_)
        textField_->setFocus();
    else if (choiceBox_)
        choiceBox_->setFocus();
    else if (QPushButton* affirmative = buttons_.value(YES_OPTION))
        affirmative->setFocus(); // an auto-default button with the focus is what Enter presses
}

void OptionPaneDialog::answer(int value) {
    // Only the first answer of a visible box counts. Return in the text field can also trigger the
    // default button, and that second call stops here.
    if (answered_ || !isVisible())
        return;
    answered_ = true;
    // Stays unset for no, cancel and close, and for boxes without an input, so the receiver can
    // tell "nothing entered" from an entered text.
    std::optional<QString> input;
    if (value == OK_OPTION && textField_)
        input = textField_->text().isNull() ? QStringLiteral("") : textField_->text();
    else if (value == OK_OPTION && choiceBox_)
        input = choiceBox_->currentText();
    // Hiding first ends the modal block on the owner before onAnswer runs.
    hide();
    if (onAnswer)
        onAnswer(value, input);
}

void OptionPaneDialog::closeQuietly() {
    // Marks the box as answered without running onAnswer, so neither the callback nor the release
    // that open() placed there happens.
    answered_ = true;
    hide();
}

void OptionPaneDialog::closeEvent(QCloseEvent* event) {
    // The close is refused because answer() hides the window itself.
    event->ignore();
    answer(CLOSED_OPTION);
}

// QDialog routes Escape here. Its own reject() is not called, so the finished signal is not sent
// and the answer travels through onAnswer.
void OptionPaneDialog::reject() {
    answer(CLOSED_OPTION);
}

// Without an application object fn is dropped. A queued fn runs after the caller has moved on, so
// it must hold its own copies of what it needs.
void OptionPaneDialog::onGuiThread(std::function<void()> fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

void OptionPaneDialog::buildOnGuiThread(QWidget* parent, const QString& message, const QString& title, int messageType,
                                        int optionType, std::function<void(OptionPaneDialog*)> ready) {
    const QPointer<QWidget> guard(parent);
    onGuiThread([guard, message, title, messageType, optionType, ready = std::move(ready)] {
        ready(new OptionPaneDialog(guard.data(), message, title, messageType, optionType));
    });
}

void OptionPaneDialog::open(const Callback& callback, const char* command, Answer record) {
    // command is kept as a bare pointer until the answer arrives, so it must outlive the box, as a
    // literal does. record runs before the callback so that the listener finds the answer stored,
    // and deleteLater() is used because the box is still inside its own event handling.
    onAnswer = [this, callback, command, record = std::move(record)](int value, std::optional<QString> input) {
        if (record)
            record(value, std::move(input));
        callback.send(this, command);
        deleteLater();
    };
    showBox();
}
