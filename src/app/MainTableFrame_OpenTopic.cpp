// The main window's Open Topic command and the two answers of its dialog.
#include "app/MainTableFrame.h"

#include "dialogs/OpenTopicDialog.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"

void MainTableFrame::handleOpenTopic() {
    if (otd) {
        otd->showFrame();
        return;
    }
    if (!biDB)
        storeNotOpened("popup.brokerstoreunavailable");
    // Without descriptors the dialog cannot read the broker store and would open blank.
    if (!FileDescriptors::checkRoom(*labels, this))
        return;
    otd = new OpenTopicDialog(biDB.get(), labels, this);
    // Hidden by Open, Close, Escape or its close control, the dialog is not kept: the next one is built fresh.
    connect(otd, &DockingDialogFrame::cleanedUp, otd, &QObject::deleteLater);
    otd->setCallBackListener(&openTopicForOTD_);
    otd->setCallBackListenerForOT_OTLD(&openTopicForLOTD_);
    otd->showFrame();
}

OpenTopicDialog* MainTableFrame::getOpenTopicDialog() const {
    return otd;
}

void MainTableFrame::OpenTopicForOTD::actionPerformed(const ActionEvent&) {
    frame_->openTopicFromDialog(false);
}

void MainTableFrame::OpenTopicForLOTD::actionPerformed(const ActionEvent&) {
    frame_->openTopicFromDialog(true);
}

// From the dialog's own Open the tab comes to the front; from its list it goes behind the tab showing
// and is remembered here, as the dialog stays open and stores nothing for it.
void MainTableFrame::openTopicFromDialog(bool fromList) {
    if (!otd)
        return;
    const OpenTopicAttributes topic = otd->getOpenTopicAttributes();
    const auto profile = otd->getBPP();
    Logger::log("openTopicFromDialog(" + QString(fromList ? "list" : "form") + ") topic=" + topic.getTopicString());
    if (!profile)
        return;
    if (otd->doesTopicExist())
        openTopic(*profile, topic, false, !fromList);
    if (fromList)
        saveOTA(*profile, topic);
}
