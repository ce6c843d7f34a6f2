// The five selection dialogs of the MQTT tools over a store with two groups, a profile picked.
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"

#include "db/BrokerInfoDB.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "tools/utils/BrkrStatusMonitorDialog.h"
#include "tools/utils/OpenTopicForPingDialog.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

// Fills a broker store and the last-access preferences, then builds one selection dialog after
// another and saves a picture of it. The store and the preferences have to be written before the
// first dialog is constructed, since the samples are meant to be there when it opens. The local
// lambda does the showing and saving, and adds to a shared failure count that becomes the return
// value, so 0 means every picture was saved.
static int shoot() {
    int failures = 0;
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    tolvex::test::BrokerStoreFixture::addPlantGroup(*db, {"Line 1 broker", "Line 2 broker"});
    BrokerProfileObject local = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("localhost"));
    db->addBroker(local, QStringLiteral("default"));
    const MQTTPreferences prefs;
    prefs.setLastAccessFoldPanel(QStringLiteral("Plant Hamburg"));
    prefs.setLastAccessedBrokerProfile(QStringLiteral("Line 2 broker"));
    prefs.setLastAccessedTopicMasks({QStringLiteral("plant/hamburg/#"), QStringLiteral("plant/+/alarms")});
    LastAccessPreferences(QStringLiteral("Line 2 broker"))
        .setLastAccessedTopics({OpenTopicAttributes(QStringLiteral("plant/hamburg/line2/temperature"),
                                                    QStringLiteral("Line 2 broker"), 2, 0, false)});
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);

    // Events are processed between show() and the save, so that pending layout and paint work is
    // done before the picture is taken. save() reports success as true, and the negation turns a
    // failed save into 1.
    auto shot = [&failures](ToolSelectionDialog& d, const char* name) {
        d.show();
        QApplication::processEvents();
        failures += !tolvex::shot::save(&d, QLatin1String(name));
    };
    TopicToMonitorDialog count(true, labels, nullptr);
    shot(count, "tool_select_topics_to_monitor");
    TopicDataToMonitorDialog data(labels, nullptr);
    tolvex::test::namedChild<MyJComboBox>(&data, "lbl.typeofmessagedata")
        ->setCurrentIndex(TopicDataToMonitorDialog::JSON);
    tolvex::test::namedChild<QLineEdit>(&data, "lbl.fieldtagname")->setText(QStringLiteral("temperature"));
    shot(data, "tool_select_topic_data");
    OpenTopicForPingDialog ping(QStringLiteral("tolvex/ping/request"), db.get(), labels, nullptr);
    shot(ping, "tool_select_ping");
    BrkrStatusMonitorDialog status(labels, nullptr);
    shot(status, "tool_select_status_monitor");
    SelectForTopicTreeDialog tree(db.get(), labels, nullptr);
    // Combo box indexes start at 0, so 1 picks the second entry.
    tolvex::test::namedChild<QComboBox>(&tree, "dialog.mask")->setCurrentIndex(1);
    shot(tree, "tool_select_topic_tree");

    // Right to left: the broker dock on the right, each panel mirrored once.
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    // The direction applies to the whole application, so it is set before the mirrored dialog is
    // built and put back afterwards. labels was loaded before the locale changed and is passed on
    // as it is.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    TopicToMonitorDialog mirrored(false, labels, nullptr);
    shot(mirrored, "tool_select_topics_to_monitor_rtl");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
