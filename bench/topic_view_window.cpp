// The flood into a tab of the real main window, opened the way the broker dock opens it
// (MainTableFrame::openTopic), counted as rows in the tab's model; see TopicFlood.h. Not shown: the
// window is hidden; shown: the window is shown with the tab in front, following new rows.
#include "TopicFlood.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "support/TestProfiles.h"

#include <QPointer>

#include <memory>

int main(int argc, char** argv) {
    using namespace tolvex::bench;
    return runTopicFloodBench(argc, argv, QStringLiteral("one tab of the main window"), [] {
        auto frame = std::make_shared<MainTableFrame>();
        return OpenReceiver([frame](quint16 port, const QString& topic, bool shown) {
            if (shown) {
                frame->show();
                frame->raise();
            } else {
                frame->hide();
            }
            auto profile = tolvex::test::testProfile(port, 4, QStringLiteral("bench-window-") + topic.section('/', -1));
            frame->openTopic(*profile, OpenTopicAttributes(topic, profile->brkrProfileName, 1, 0, false), false, true);
            const QPointer<MyJPanel> view = qobject_cast<MyJPanel*>(frame->currentView());
            return FloodReceiver{[view] { return view && !view->getITA().getClientId().isEmpty(); },
                                 [view] { return view ? view->getModel()->rowCount() : 0; },
                                 [frame] { frame->handleCloseAllTopics(); }};
        });
    });
}
