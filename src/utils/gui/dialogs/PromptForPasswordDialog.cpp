/*
 * Shows a form for user id and password beside read-only broker and connection names, and returns
 * what was entered as a PasswordAnswer. ask() chooses the route by thread: on the GUI thread a
 * local dialog runs in exec(), while a worker queues the building of a dialog and blocks on a
 * PendingAnswer that both threads share. OK, Cancel, Escape and a cancelled request set result_
 * and then call done(), whose finished signal releases a waiting worker. The answer is read from
 * the fields, so it has to be taken before the dialog is destroyed.
 */
#include "utils/gui/dialogs/PromptForPasswordDialog.h"

#include "images/Anchor.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

const QColor HEADING_COLOR(0, 70, 213);
constexpr int FIELD_COLUMNS = 25;

void addHeading(QGridLayout* grid, int row, const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HEADING_COLOR);
    label->setPalette(palette);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* box = new QHBoxLayout;
    box->addWidget(label);
    // The stretch of 1 lets the line fill the rest of the row after the heading text.
    box->addWidget(line, 1, Qt::AlignVCenter);
    grid->addLayout(box, row, 0, 1, 3);
}

QLineEdit* field(bool editable) {
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * FIELD_COLUMNS);
    edit->setReadOnly(!editable);
    return edit;
}

} // namespace

PromptForPasswordDialog::PromptForPasswordDialog(const QString& title, LanguageBundle::Ptr labels, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr), parent(parent), labels(std::move(labels)) {
    Logger::log(MY_NAME, "<init>", title);
    // In this constructor the bare name labels means the parameter, which has already been moved
    // from; the member is reached through this->. A null bundle falls back to the main one.
    if (!this->labels)
        this->labels = LanguageBundle::load(QLatin1String(LanguageBundle::MAIN));
    const auto& l = *this->labels;
    setModal(true);
    setWindowTitle(title);

    userID = field(true);
    userID->setObjectName(QStringLiteral("dialog.userid"));
    password = field(true);
    password->setObjectName(QStringLiteral("pane.password"));
    password->setEchoMode(QLineEdit::Password);
    brkrName = field(false);
    brkrName->setObjectName(QStringLiteral("dialog.mqttbroker"));
    conName = field(false);
    conName->setObjectName(QStringLiteral("pane.connectionname"));

    // These are minimum sizes, so a longer translated text can still widen its button.
    const QSize buttonSize = QLocale().language() == QLocale::English ? QSize(70, 25) : QSize(80, 25);
    okButton = new QPushButton(Anchor::getIcon("images/16/dialog-apply.png"), l.getString("button.ok"));
    cancelButton = new QPushButton(Anchor::getIcon("images/16/dialog-disable.png"), l.getString("button.cancel"));
    okButton->setObjectName(QStringLiteral("button.ok"));
    cancelButton->setObjectName(QStringLiteral("button.cancel"));
    for (QPushButton* b : {okButton, cancelButton})
        b->setMinimumSize(buttonSize);
    // actionPerformed() compares the source, not the command, so the button has to be passed in
    // the event.
    connect(okButton, &QPushButton::clicked, this, [this] { actionPerformed(ActionEvent(okButton, OK)); });
    connect(cancelButton, &QPushButton::clicked, this,
            [this] { actionPerformed(ActionEvent(cancelButton, CmdsConstants::Cancel)); });

    auto* grid = new QGridLayout(this);
    const auto label = [&](const char* key) {
        auto* w = new QLabel(l.getLabel(QLatin1String(key)));
        w->setTextFormat(Qt::PlainText);
        return w;
    };
    addHeading(grid, 0, l.getString("lbl.userinfo"));
    grid->addWidget(label("dialog.userid"), 1, 0);
    grid->addWidget(userID, 1, 1, 1, 2);
    grid->addWidget(label("pane.password"), 2, 0);
    grid->addWidget(password, 2, 1, 1, 2);
    grid->setRowMinimumHeight(3, 10);
    addHeading(grid, 4, l.getString("lbl.brkrinfo"));
    grid->addWidget(label("dialog.mqttbroker"), 5, 0);
    grid->addWidget(brkrName, 5, 1, 1, 2);
    grid->addWidget(label("pane.connectionname"), 6, 0);
    grid->addWidget(conName, 6, 1, 1, 2);
    auto* buttons = new DialogButtonRow;
    buttons->add(okButton, DialogButtonRow::AcceptRole);
    buttons->add(cancelButton, DialogButtonRow::RejectRole);
    grid->addWidget(buttons, 7, 0, 1, 3);

    // The callback for a watched widget cancels on the cancel button and submits from the two
    // editable fields. The read-only fields are watched too, but nothing happens for them there.
    auto* keys = new DialogKeyFilter(
        this, [this] { handleCancelButton(); },
        [this](QObject* watched) {
            if (watched == cancelButton)
                handleCancelButton();
            else if (watched == userID || watched == password)
                handleOkButton();
        });
    keys->watch({userID, password, brkrName, conName, cancelButton});

    resize(500, 300);
    setLayoutDirection(QLocale().textDirection());
    // Replaces the size set above with one that fits the contents. Centring must follow, since it
    // works from the final rect().
    adjustSize();
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
}

void PromptForPasswordDialog::setData(const QString& userId, const QString& brokerName, const QString& connectionName) {
    Logger::log(MY_NAME, "setData", brokerName);
    userID->setText(userId);
    brkrName->setText(brokerName);
    conName->setText(connectionName);
    // With the user id already filled in, only the password is left to type, so the cursor starts
    // there.
    if (!userId.isEmpty())
        password->setFocus();
}

QString PromptForPasswordDialog::getUserID() const {
    return userID->text().trimmed();
}

// Blanks at both ends are dropped, so " abc " becomes "abc" and a password of blanks alone fails
// validInput().
QString PromptForPasswordDialog::getPassword() const {
    return password->text().trimmed();
}

bool PromptForPasswordDialog::validInput() const {
    return !getUserID().isEmpty() && !getPassword().isEmpty();
}

void PromptForPasswordDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSource() == okButton)
        handleOkButton();
    else if (event.getSource() == cancelButton)
        handleCancelButton();
}

void PromptForPasswordDialog::handleOkButton() {
    // An incomplete answer is ignored: the dialog stays open without a message.
    if (!validInput())
        return;
    // Must be set before dialogCleanUp(), which derives the dialog code from it, and before
    // finished is emitted, whose handler reads it through answer().
    result_ = 1;
    dialogCleanUp();
}

void PromptForPasswordDialog::handleCancelButton() {
    result_ = 0;
    dialogCleanUp();
}

void PromptForPasswordDialog::dialogCleanUp() {
    // done() ends exec() as well as hiding the window.
    done(result_ == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// Escape, the window's close control and the queued cancel calls arrive here. done() does not call
// reject(), so this does not loop.
void PromptForPasswordDialog::reject() {
    handleCancelButton();
}

StandardBoxes::PasswordAnswer PromptForPasswordDialog::answer() const {
    StandardBoxes::PasswordAnswer a;
    a.result = getResult();
    // The fields are copied only after OK; text typed before a cancel stays in the dialog.
    if (a.result == 1) {
        a.userID = getUserID();
        a.password = getPassword();
    }
    return a;
}

StandardBoxes::PasswordAnswer PromptForPasswordDialog::ask(const StandardBoxes::PasswordRequest& request) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return {};
    // The GUI thread must not take the worker route: it would block waiting for a dialog that only
    // its own event loop can build.
    if (QThread::currentThread() == app->thread())
        return askOnGuiThread(request);
    return askFromWorker(request);
}

StandardBoxes::PasswordAnswer PromptForPasswordDialog::askOnGuiThread(const StandardBoxes::PasswordRequest& request) {
    PromptForPasswordDialog dialog(request.title, request.labels, qobject_cast<QWidget*>(request.parent));
    dialog.setData(request.userID, request.brkrName, request.conName);
    if (request.cancellation) {
        // The handler may be called from another thread, so it only queues the close, and the
        // event loop inside exec() picks it up. The QPointer covers a close that arrives after
        // this local dialog has gone.
        request.cancellation->setCancelHandler([guard = QPointer<PromptForPasswordDialog>(&dialog)] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard] {
                    if (guard)
                        guard->reject();
                },
                Qt::QueuedConnection);
        });
        // Checked after the handler is set, so a cancel that came earlier is noticed too and the
        // dialog is not shown.
        if (request.cancellation->isCancelled())
            return {};
    }
    dialog.exec();
    return dialog.answer();
}

namespace {

// The answer a worker waits for: given by the dialog, or empty after a cancel or when the dialog went.
struct PendingAnswer {
    // The first answer wins. After OK, finished delivers the entered data; the destroyed signal
    // later gives an empty answer, which done turns away.
    void give(const StandardBoxes::PasswordAnswer& a) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (done)
                return;
            done = true;
            answer = a;
        }
        // Notifying after the lock is released spares the woken worker from running straight into
        // a held mutex.
        ready.notify_all();
    }
    StandardBoxes::PasswordAnswer take() {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is tested before sleeping and after each wake-up, so an answer given
        // before the wait is not missed and a spurious wake-up does not end it.
        ready.wait(lock, [this] { return done; });
        return answer;
    }
    bool isDone() {
        const std::lock_guard<std::mutex> lock(mutex);
        return done;
    }

    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    StandardBoxes::PasswordAnswer answer;
    QPointer<PromptForPasswordDialog> dialog; // GUI thread only
};

} // namespace

StandardBoxes::PasswordAnswer PromptForPasswordDialog::askFromWorker(const StandardBoxes::PasswordRequest& request) {
    QCoreApplication* app = QCoreApplication::instance();
    // Shared ownership is needed because a cancelled worker can return while queued calls and
    // signal connections still use the object.
    auto pending = std::make_shared<PendingAnswer>();
    if (request.cancellation)
        request.cancellation->setCancelHandler([pending] {
            pending->give({});
            // The dialog pointer is read only inside the queued call, on the GUI thread. If the
            // dialog has not been built yet the pointer is null, and the isDone() test in the
            // building step keeps it from appearing.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [pending] {
                    if (pending->dialog)
                        pending->dialog->reject();
                },
                Qt::QueuedConnection);
        });
    // The owner may be destroyed before the queued call runs; the pointer is then null and the
    // dialog opens without a parent.
    const QPointer<QObject> owner(request.parent);
    QMetaObject::invokeMethod(
        app,
        [request, pending, owner] {
            if (pending->isDone())
                return;
            auto* dialog =
                new PromptForPasswordDialog(request.title, request.labels, qobject_cast<QWidget*>(owner.data()));
            dialog->setData(request.userID, request.brkrName, request.conName);
            dialog->setWindowModality(Qt::ApplicationModal);
            pending->dialog = dialog;
            // The answer is taken while the fields still exist, and only then is the dialog
            // scheduled for deletion. Deleting it directly would destroy it during its own signal.
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog, pending] {
                pending->give(dialog->answer());
                dialog->deleteLater();
            });
            // Closed with its owner window: no answer.
            QObject::connect(dialog, &QObject::destroyed, QCoreApplication::instance(),
                             [pending] { pending->give({}); });
            dialog->show();
        },
        Qt::QueuedConnection);
    // Blocks the worker until the first give(), whether that comes from a finished dialog, a
    // destroyed one or a cancel.
    return pending->take();
}
