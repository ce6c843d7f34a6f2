#include "utils/gui/components/DisplayProgressMonitor.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <atomic>
#include <exception>
#include <stdexcept>

struct DisplayProgressMonitor::State {
    QPointer<QObject> parent;
    bool hadParent = false;
    QString title;
    std::atomic<int> current{1};
    std::atomic<int> maxCount{DEFAULT_MAX_COUNT};
    // Set by setStop: a window asked for earlier is closed when it is built, or not built at all.
    std::atomic<bool> stopped{false};
    // A refresh is queued on the GUI thread and will show the latest count: later counts need no other.
    std::atomic<bool> refreshPending{false};
    QPointer<QProgressDialog> pm; // GUI thread only

    void build();
    void refresh(int progress) {
        if (!pm)
            return;
        pm->setLabelText(BulkProgressMonitor::note(progress, maxCount));
        pm->setValue(progress);
    }
};

namespace {

void showError(const QString& text) {
    Logger::log(QStringLiteral("DisplayProgressMonitor"), QStringLiteral("run"), text);
    StandardBoxes::Message box;
    box.text = text;
    box.title = QStringLiteral("Error");
    box.messageType = StandardBoxes::ERROR_MESSAGE;
    StandardBoxes::showMessage(box);
}

} // namespace

void DisplayProgressMonitor::State::build() {
    if (stopped || pm)
        return;
    QWidget* owner = nullptr;
    if (hadParent) {
        owner = qobject_cast<QWidget*>(parent.data());
        if (!owner && parent) {
            showError(QStringLiteral("DisplayProgressMonitor: Error: Unknown parent."));
            return;
        }
    }
    try {
        auto* window = new QProgressDialog(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(title);
        window->setLabelText(BulkProgressMonitor::note(current, maxCount));
        window->setCancelButton(nullptr);
        window->setAutoClose(false);
        window->setAutoReset(false);
        window->setMinimumDuration(1);
        window->setRange(1, maxCount);
        window->setValue(1);
        window->show();
        pm = window;
    } catch (const std::runtime_error& e) {
        showError(QStringLiteral("DisplayProgressMonitor: RuntimeException: ") + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        showError(QStringLiteral("DisplayProgressMonitor: Exception: ") + QString::fromUtf8(e.what()));
    }
}

DisplayProgressMonitor::DisplayProgressMonitor(QObject* parent, const QString& title)
    : DisplayProgressMonitor(parent, title, DEFAULT_MAX_COUNT) {}

DisplayProgressMonitor::DisplayProgressMonitor(QObject* parent, const QString& title, int maxCount)
    : state_(std::make_shared<State>()) {
    state_->parent = parent;
    state_->hadParent = parent != nullptr;
    state_->title = title;
    state_->maxCount = maxCount;
}

// The window outlives its monitor only when nobody stopped it; the user closes it then.
DisplayProgressMonitor::~DisplayProgressMonitor() = default;

void DisplayProgressMonitor::install() {
    BulkProgressMonitor::setFactory([](QObject* parent, const QString& title, int maxCount) {
        return std::make_unique<DisplayProgressMonitor>(parent, title, maxCount);
    });
}

void DisplayProgressMonitor::start() {
    post([](State& s) { s.build(); });
}

// A bulk worker counts every message, tens of thousands a second: one queued refresh at a time keeps the
// GUI thread's queue short, and that refresh shows whatever count has been reached by then.
void DisplayProgressMonitor::updateTarget() {
    ++state_->current;
    if (state_->refreshPending.exchange(true))
        return;
    post([](State& s) {
        s.refreshPending = false;
        s.refresh(s.current);
    });
}

void DisplayProgressMonitor::setTarget(int maxCount) {
    state_->maxCount = maxCount;
    state_->current = 1;
    post([maxCount](State& s) {
        if (!s.pm)
            return;
        s.pm->setMaximum(maxCount);
        s.pm->setLabelText(BulkProgressMonitor::note(1, maxCount));
        s.pm->setValue(1);
    });
}

void DisplayProgressMonitor::setPreferredTarget(int maxCount) {
    setTarget(maxCount);
}

void DisplayProgressMonitor::dummyUpdateTarget(int progress) {
    post([progress](State& s) {
        if (!s.pm)
            return;
        s.pm->setLabelText(QString());
        s.pm->setValue(progress);
    });
}

void DisplayProgressMonitor::setStop() {
    state_->stopped = true;
    post([](State& s) {
        if (s.pm)
            s.pm->close();
    });
}

int DisplayProgressMonitor::getCurrent() const {
    return state_->current;
}

int DisplayProgressMonitor::getMaxCount() const {
    return state_->maxCount;
}

QProgressDialog* DisplayProgressMonitor::getProgressMonitor() const {
    return state_->pm;
}

void DisplayProgressMonitor::post(std::function<void(State&)> change) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [keep = state_, change = std::move(change)] { change(*keep); }, Qt::QueuedConnection);
}
