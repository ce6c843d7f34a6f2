// The broker status monitor and the retained-message finder with sample data, and the finder's list.
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"

#include "tools/broker/BrkrStatusMonFrame.h"
#include "tools/dialogs/ListTopicsWithRetainedMessagesDialog.h"
#include "tools/find/FindRetainedMessagesFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

// Feeds fixed sample data straight into three windows and saves one picture of each: the broker
// status table, the retained-message finder and the list of the finder's topics. The status rows
// are built first and handed over in one call, while the finder gets its topics one at a time. The
// list dialog then receives the finder and the same topic list, so the finder is closed only after
// the list is hidden. The return value counts the pictures that could not be saved, so 0 means
// success.
static int shoot() {
    int failures = 0;
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);

    auto* status = new BrkrStatusMonFrame(1);
    QList<QPair<QString, QString>> sample{{"$SYS/broker/version", "mosquitto version 2.0.18"},
                                          {"$SYS/broker/uptime", "86412 seconds"},
                                          {"$SYS/broker/subscriptions/count", "42"},
                                          {"$SYS/broker/bytes/received", "18237731"},
                                          {"$SYS/broker/bytes/sent", "90218843"},
                                          {"$SYS/broker/clients/connected", "17"},
                                          {"$SYS/broker/clients/disconnected", "2"},
                                          {"$SYS/broker/clients/expired", "0"},
                                          {"$SYS/broker/clients/maximum", "23"},
                                          {"$SYS/broker/clients/total", "19"},
                                          {"$SYS/broker/messages/received", "120311"},
                                          {"$SYS/broker/messages/sent", "611092"},
                                          {"$SYS/broker/messages/stored", "88"},
                                          {"$SYS/broker/publish/messages/received", "118002"},
                                          {"$SYS/broker/publish/messages/sent", "608544"},
                                          {"$SYS/broker/publish/messages/dropped", "0"}};
    const char* prefixes[] = {"connections",      "sockets",           "bytes/received",
                              "bytes/sent",       "messages/received", "messages/sent",
                              "publish/received", "publish/sent",      "publish/dropped"};
    // Runs on across both loops so that every load row gets its own value: 9 prefixes times 3
    // periods use n from 3 to 29, giving 4.11 up to 39.73.
    int n = 3;
    // The first row made here is $SYS/broker/load/connections/1min with 4.11, the next the 5min
    // one with 5.48. The 27 load rows join the 16 above, so the table receives 43.
    for (const char* p : prefixes)
        for (const char* period : {"1min", "5min", "15min"})
            sample.append({QStringLiteral("$SYS/broker/load/%1/%2").arg(QLatin1String(p), QLatin1String(period)),
                           QString::number(double(n++) * 1.37, 'f', 2)});
    status->statusArrived(sample);
    // Set after statusArrived so that this fixed time is what stays in the field, which keeps the
    // picture the same from run to run.
    tolvex::test::namedChild<QLineEdit>(status, "popup.lastrefreshed")->setText(QStringLiteral("14:02:31"));
    status->setWindowTitle(status->windowTitle() + QStringLiteral(" : Line 2 broker"));
    // No event loop runs here, so pending layout and paint events are handled by hand before the
    // picture is taken.
    QApplication::processEvents();
    // save gives true on success, so its negation adds 1 for a failed picture and 0 otherwise.
    failures += !tolvex::shot::save(status, QStringLiteral("tool_broker_status_monitor"));

    auto* find = new FindRetainedMessagesFrame(1);
    const QStringList topics{"plant/hamburg/line2/temperature", "plant/hamburg/line2/pressure",
                             "plant/hamburg/line1/state", "plant/hamburg/alarms/last", "plant/hamburg/Config"};
    tolvex::test::namedChild<QLineEdit>(find, "dialog.topicatbroker")
        ->setText(QStringLiteral("plant/hamburg/# @ Line 2 broker"));
    // One call for each topic, five in all, stands in for the arrival of retained messages.
    for (const QString& t : topics)
        find->updateMsgCount(t);
    QApplication::processEvents();
    failures += !tolvex::shot::save(find, QStringLiteral("tool_find_retained_messages"));

    ListTopicsWithRetainedMessagesDialog list(labels, find,
                                              labels->getString(QStringLiteral("lbl.topicswithretainedmsgs")));
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Line 2 broker"));
    list.setBPO(profile);
    // The same five topics the finder has just counted, so the two pictures agree.
    list.createMainPanel(topics);
    list.show();
    QApplication::processEvents();
    failures += !tolvex::shot::save(&list, QStringLiteral("tool_find_retained_list"));
    list.hide();
    find->close();
    status->close();
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
