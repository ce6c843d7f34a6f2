// The topic view of a wildcard topic with coloured rows, beside the status, header and property docks
// it fills.
#include "app/MyJPanel.h"
#include "dialogs/OrganizeFavoritesDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "support/BrokerStoreFixture.h"
#include "support/Screenshot.h"
#include "support/TestProfiles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// Produces two pictures from sample data without a live broker: the topic view beside its three
// dock tables, and the dialog for organizing favorites. For the first, the view and the tables
// share the same three models, so what the view or this code puts into a model shows up in the
// side tables. The worker is stopped, messages are handed in directly, and the status model is
// filled last. For the second, a broker store is filled before the dialog is built on it. Both
// functions return 0 or 1.
QTableView* dockTable(QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->resizeColumnToContents(0);
    return view;
}

int topicView() {
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    MHModel mhm(labels);
    MPModel mpm(labels);
    StatusModel sm(labels);
    // Port 1 refuses at once: the view stays offline and shows the rows given to it.
    auto profile = tolvex::test::testProfile(1, 4, QStringLiteral("shot"));
    profile->brkrProfileName = QStringLiteral("Plant floor");
    QWidget window;
    window.resize(1100, 520);
    auto* split = new QSplitter(&window);
    auto* view = new MyJPanel(OpenTopicAttributes(QStringLiteral("plant/#"), profile->brkrProfileName, 1, 1, false),
                              *profile, nullptr, &mhm, &mpm, &sm, labels, nullptr, nullptr);
    // The worker is told to stop before sample rows are added, because the view is meant to show
    // only the rows handed to it below.
    view->stopPlease();
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(dockTable(&sm, side));
    sideLayout->addWidget(dockTable(&mhm, side));
    sideLayout->addWidget(dockTable(&mpm, side));
    // The splitter takes ownership of both widgets. side was created without a parent and gets one
    // only here.
    split->addWidget(view);
    split->addWidget(side);
    // The two widths add up to 1100, the width given to the window.
    split->setSizes({720, 380});
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    const QStringList topics{"plant/line1/temp", "plant/line2/temp", "plant/line1/state", "plant/line3/alarm"};
    QList<std::shared_ptr<MyMqttMessage>> batch;
    // The topics repeat every four rows, so each one occurs six times. Row 5 has the topic
    // plant/line2/temp and the payload {"celsius": 25}; row 6 has plant/line1/state and "RUNNING
    // shift=0". The index also serves as the seconds of the timestamp, so the count must not
    // exceed 60, or QTime would become invalid.
    for (int i = 0; i < 24; ++i) {
        const QString topic = topics.at(i % topics.size());
        const QByteArray payload = topic.endsWith(QLatin1String("temp"))
                                       ? QByteArray("{\"celsius\": ") + QByteArray::number(20 + i % 7) + "}"
                                       : QByteArray("RUNNING shift=") + QByteArray::number(i % 3);
        batch << std::make_shared<MyMqttMessage>(topic, payload, i % 2, i == 0, i + 1, false, QStringLiteral("UTC"),
                                                 QDateTime(QDate(2026, 12, 26), QTime(9, 30, i), Qt::UTC));
    }
    // The batch is moved into the call and must not be used afterwards.
    view->addTopicMessages(std::move(batch));
    InquireTopicAtrributes ita;
    ita.setClientId(QStringLiteral("shot-1"));
    ita.setURL(QStringLiteral("tcp://broker.plant:1883"));
    ita.setMqttVersion(QStringLiteral("3.1.1"));
    // This value comes from the language bundle, so it appears in the same language as the labels.
    ita.setCleanSession(labels->getString(QStringLiteral("button.yes")));
    ita.setTimeout(QStringLiteral("30"));
    ita.setTopicString(QStringLiteral("plant/#"));
    ita.setQoS(QStringLiteral("1"));
    // Waits for three flush intervals with the event loop running, so that the added messages have
    // reached the table before a row in it is selected.
    QTest::qWait(3 * MyJPanel::FLUSH_INTERVAL_MS);
    view->getTable()->selectRow(2);
    // Filled in after the wait, so nothing that happened while events were being processed can
    // replace the sample values.
    sm.setTableData(ita); // what the worker reports once subscribed
    return tolvex::shot::save(&window, QStringLiteral("topic_view")) ? 0 : 1;
}

// Profiles go into the store before the favorites, because each favorite carries a broker id that
// is looked up by profile name.
int favoritesDialog() {
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    for (const QString& name : {QStringLiteral("Plant floor"), QStringLiteral("Test lab")}) {
        BrokerProfileObject p = tolvex::test::BrokerStoreFixture::profile(name);
        db->addBroker(p, QStringLiteral("default"));
    }
    // The second string of each pair must match one of the two profile names added above.
    const std::pair<const char*, const char*> favorites[] = {{"plant/#", "Plant floor"},
                                                             {"plant/line1/temp", "Plant floor"},
                                                             {"lab/+/status", "Test lab"},
                                                             {"lab/bench7/power", "Test lab"}};
    for (const auto& [topic, profile] : favorites)
        db->addFavorite(OpenTopicAttributes(QString::fromLatin1(topic), QString::fromLatin1(profile),
                                            db->getBrokerId(QString::fromLatin1(profile)), 1, false));
    auto* dialog = new OrganizeFavoritesDialog(db.get(), labels, nullptr);
    const bool saved = tolvex::shot::save(dialog, QStringLiteral("organize_favorites"));
    // The dialog holds a plain pointer to the database, so it is deleted here, while db and store
    // still exist.
    delete dialog;
    return saved ? 0 : 1;
}

int allShots() {
    // The sum is 0 only when both pictures were saved. The two calls may run in either order, so
    // they must stay independent.
    return topicView() + favoritesDialog();
}

} // namespace

TOLVEX_SHOT_MAIN(allShots)
