// The main window's side of the preferences dialog.
#include "app/MainTableFrame.h"

#include "chooser/DockPrompts.h"
#include "panels/preferences/PreferencesDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

void MainTableFrame::handlePreferences() {
    Logger::log("handlePreferences()");
    // The dialog asks at Save whether the open tabs may close, so it counts them then, not now.
    PreferencesDialog::open(labels, this, &preferencesSaved_,
                            [frame = QPointer<MainTableFrame>(this)] { return frame ? frame->getTopicTabCount() : 0; });
}

// Counts the docks that sit in a working area and hold a TopicViewPanel; other docks, such as tool
// windows, fail one of the two tests. Before the dock controller exists the empty list gives 0.
int MainTableFrame::getTopicTabCount() const {
    int count = 0;
    for (Dockable* dock : controlMTF ? controlMTF->getDockables() : QList<Dockable*>()) {
        if (dock->getWorkingArea() && qobject_cast<TopicViewPanel*>(dock->getComponent()))
            ++count;
    }
    return count;
}

// With no topic open, answered(true) is called before this method returns; otherwise the call
// comes from the prompt. Callers must cope with both. With three tabs open the text names 3, and
// any answer but OK counts as no.
void MainTableFrame::askBeforeLanguageRebuild(std::function<void(bool)> answered) {
    const int openTopics = getTopicTabCount();
    if (openTopics == 0) {
        answered(true);
        return;
    }
    DockPrompts::ask(
        this, labels->format("popup.languageclosetopics", {QString::number(openTopics)}),
        labels->getString("popup.languagetitle"),
        [answered = std::move(answered)](int answer) { answered(answer == OptionPaneDialog::OK_OPTION); },
        OptionPaneDialog::OK_CANCEL_OPTION);
}

void MainTableFrame::PreferencesSaved::actionPerformed(const ActionEvent& event) {
    Logger::log("PreferencesSaved: actionCmd=" + event.getActionCommand());
    if (event.getActionCommand() != QLatin1String(PreferencesDialog::COMMAND))
        return;
    const LanguageBundle::Ptr& labels = frame_->labels;
    StandardBoxes::showMessage({frame_, labels->getString("popup.preferencessaved"),
                                labels->getString("popup.preferencestitle"), StandardBoxes::INFORMATION_MESSAGE,
                                nullptr, 0});
    // Rebuilt at its current size and place, once the dialog's Save has returned.
    QMetaObject::invokeMethod(
        frame_, [frame = frame_] { frame->resetView(false); }, Qt::QueuedConnection);
}
