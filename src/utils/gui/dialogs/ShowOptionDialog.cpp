#include "utils/gui/dialogs/ShowOptionDialog.h"

#include "utils/handlers/Logger.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const char* ownerKind(QWidget* owner) {
    if (!owner)
        return "no owner";
    return qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame";
}

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    return label;
}
} // namespace

ShowOptionDialog::ShowOptionDialog(QWidget* owner, QWidget* message, const QString& title, int optionType,
                                   int messageType, ActionListener* callback)
    : QDialog(owner), parent_(owner), al_(callback) {
    Logger::log(MY_NAME, "<init>", ownerKind(owner));
    initCommon(message, title, optionType, messageType);
}

ShowOptionDialog::ShowOptionDialog(QWidget* owner, const QString& message, const QString& title, int optionType,
                                   int messageType, ActionListener* callback)
    : QDialog(owner), parent_(owner), al_(callback) {
    Logger::log(MY_NAME, "<init>", ownerKind(owner));
    initCommon(plainLabel(message), title, optionType, messageType);
}

void ShowOptionDialog::initCommon(QWidget* message, const QString& title, int optionType, int messageType) {
    Logger::log(MY_NAME, "initCommon", "");
    setModal(false);
    setWindowTitle(title);

    auto* row = new QHBoxLayout;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (messageType) {
    case ERROR_MESSAGE:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case INFORMATION_MESSAGE:
        icon = QStyle::SP_MessageBoxInformation;
        break;
    case WARNING_MESSAGE:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case QUESTION_MESSAGE:
        icon = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        break;
    }
    if (icon != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel;
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
        row->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    if (message)
        row->addWidget(message, 1);

    buttons_ = new QDialogButtonBox;
    const auto add = [this](QDialogButtonBox::StandardButton which, int value) {
        QPushButton* button = buttons_->addButton(which);
        connect(button, &QPushButton::clicked, this, [this, value] { answer(value); });
    };
    switch (optionType) {
    case YES_NO_OPTION:
        add(QDialogButtonBox::Yes, YES_OPTION);
        add(QDialogButtonBox::No, NO_OPTION);
        break;
    case YES_NO_CANCEL_OPTION:
        add(QDialogButtonBox::Yes, YES_OPTION);
        add(QDialogButtonBox::No, NO_OPTION);
        add(QDialogButtonBox::Cancel, CANCEL_OPTION);
        break;
    case OK_CANCEL_OPTION:
        add(QDialogButtonBox::Ok, OK_OPTION);
        add(QDialogButtonBox::Cancel, CANCEL_OPTION);
        break;
    default:
        add(QDialogButtonBox::Ok, OK_OPTION);
        break;
    }
    if (auto* first = qobject_cast<QPushButton*>(buttons_->buttons().value(0)))
        first->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons_);
    adjustSize();
    setFixedSize(sizeHint());

    if (parent_) {
        const QRect frame = parent_->window()->frameGeometry();
        move(frame.center() - rect().center());
        setWindowModality(Qt::WindowModal); // the owner takes no input until the answer
    }
    setLayoutDirection(QLocale().textDirection());
    show();
}

QAbstractButton* ShowOptionDialog::getButton(int value) const {
    const QList<QAbstractButton*> all = buttons_->buttons();
    for (QAbstractButton* button : all) {
        const QDialogButtonBox::StandardButton which = buttons_->standardButton(button);
        const int code = which == QDialogButtonBox::No       ? NO_OPTION
                         : which == QDialogButtonBox::Cancel ? CANCEL_OPTION
                                                             : OK_OPTION;
        if (code == value)
            return button;
    }
    return nullptr;
}

int ShowOptionDialog::getResponse() const {
    Logger::log(MY_NAME, "getResponse", "response=" + QString::number(response_));
    return response_;
}

void ShowOptionDialog::answer(int value) {
    Logger::log(MY_NAME, "initCommon:propertyChange", "value=" + QString::number(value));
    if (answered_ || !isVisible())
        return;
    answered_ = true;
    response_ = value;
    hide();
    if (al_)
        al_->actionPerformed(ActionEvent(this, SHOWOPTIONDIALOG));
}

void ShowOptionDialog::closeEvent(QCloseEvent* event) {
    Logger::log(MY_NAME, "initCommon:windowClosing", "");
    event->ignore();
    answer(CLOSED_OPTION);
}

void ShowOptionDialog::reject() {
    answer(CLOSED_OPTION);
}
