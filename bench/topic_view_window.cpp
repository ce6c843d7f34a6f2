// The flood into a tab of the real main window, opened the way the broker dock opens it
// (MainTableFrame::openTopic), counted as rows in the tab's model; see TopicFlood.h. Not shown: the
// window is hidden; shown: the window is shown with the tab in front, following new rows. A third run
// floods a tab that holds a million rows, all selected (Select All), while the selection is kept.
#include "TopicFlood.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "support/TestProfiles.h"

#include <QDateTime>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <memory>

namespace {

using namespace tolvex::bench;

// Rows the selected case holds before its flood: the table as a long session leaves it.
constexpr int HELD_ROWS = 1000000;

QPointer<MyJPanel> openTab(MainTableFrame& frame, quint16 port, const QString& topic, bool shown) {
    if (shown) {
        frame.show();
        frame.raise();
    } else {
        frame.hide();
    }
    auto profile = tolvex::test::testProfile(port, 4, QStringLiteral("bench-window-") + topic.section('/', -1));
    frame.openTopic(*profile, OpenTopicAttributes(topic, profile->brkrProfileName, 1, 0, false), false, true);
    return qobject_cast<MyJPanel*>(frame.currentView());
}

// The tab first holds a million rows, handed over as its worker hands them, all selected with the
// window's Select All; then the flood arrives while the selection is kept.
FloodReceiver openSelected(const std::shared_ptr<MainTableFrame>& frame, quint16 port, const QString& topic) {
    const QPointer<MyJPanel> view = openTab(*frame, port, topic, true);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int done = 0; view && done < HELD_ROWS; done += 10000) {
        QList<std::shared_ptr<MyMqttMessage>> records;
        for (int i = 0; i < 10000; ++i)
            records << std::make_shared<MyMqttMessage>(topic, QByteArray(FLOOD_PAYLOAD, 'h'), 0, false, 0, false,
                                                       QStringLiteral("UTC"), now);
        view->addTopicMessages(std::move(records));
        QCoreApplication::processEvents();
    }
    while (view && view->getModel()->rowCount() < HELD_ROWS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject source;
    frame->actionPerformed(ActionEvent(&source, QStringLiteral("SelectAll")));
    spin(200);
    // As a right click on a new row does: it joins the selection, the side docks follow.
    const auto clickNewRow = [view] {
        if (view)
            view->getTable()->selectionModel()->select(view->getModel()->index(0, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    return FloodReceiver{[view] { return view && !view->getITA().getClientId().isEmpty(); },
                         [view] { return view ? view->getModel()->rowCount() - HELD_ROWS : 0; },
                         [frame] { frame->handleCloseAllTopics(); }, clickNewRow};
}

} // namespace

int main(int argc, char** argv) {
    // The standard runs' opener owns the window, so it goes before the application; the further case
    // borrows it.
    auto window = std::make_shared<std::weak_ptr<MainTableFrame>>();
    return runTopicFloodBench(
        argc, argv, QStringLiteral("one tab of the main window"),
        [window] {
            auto frame = std::make_shared<MainTableFrame>();
            *window = frame;
            return OpenReceiver([frame](quint16 port, const QString& topic, bool shown) {
                const QPointer<MyJPanel> view = openTab(*frame, port, topic, shown);
                return FloodReceiver{[view] { return view && !view->getITA().getClientId().isEmpty(); },
                                     [view] { return view ? view->getModel()->rowCount() : 0; },
                                     [frame] { frame->handleCloseAllTopics(); }};
            });
        },
        [window] {
            return QList<FloodCase>{{QStringLiteral("table shown, a million rows selected with Select All, a new row "
                                                    "clicked every 100 ms"),
                                     true, [window](quint16 port, const QString& topic, bool) {
                                         return openSelected(window->lock(), port, topic);
                                     }}};
        });
}
