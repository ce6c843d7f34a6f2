#include "support/DialogHost.h"

#include "support/OpenBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace tolvex::test {

DialogHost::DialogHost(QSize size) : window_(new QMainWindow) {
    if (size.isValid())
        window_->resize(size);
    window_->show();
    exposed_ = QTest::qWaitForWindowExposed(window_);
}

DialogHost::~DialogHost() {
    OpenBoxes::closeAllQuietly();
    delete window_.data();
    // What the closed dialogs handed to deleteLater goes now, before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tolvex::test
