// The broker dock with two groups and each page of the broker profile dialog, with sample profiles.
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "dialogs/LWTBPPanel.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dialogs/SSLBPPanel.h"
#include "dialogs/UserIDBPPanel.h"
#include "frames/DiscoverTopicsFrame.h"
#include "images/BrokerIcons.h"
#include "preferences/MQTTPreferences.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/foldingpanels/FoldPanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

using tolvex::test::namedChild;

// Builds a sample broker store and saves pictures of the dock, the profile dialog's pages, the
// discovery window with its tools menu and the dialogs that work on discovered topics. The store
// has to be filled first, as the dock and the topic tree dialog are given its database. One edited
// profile copy serves both the profile dialog and the organize dialog. A failed picture does not
// stop the run: it adds one to the returned count.
static int shoot() {
    int failures = 0;
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    tolvex::test::BrokerStoreFixture::addPlantGroup(*db, {"Line 1 broker", "Line 2 broker", "Test bench"});
    // Cloud takes icon 3 and localhost icon 4, so neither repeats one of the first three.
    int icon = 3; // after the three of the plant group
    for (const char* name : {"Cloud", "localhost"}) {
        BrokerProfileObject p = tolvex::test::BrokerStoreFixture::profile(QLatin1String(name));
        p.iconName = BrokerIcons::icons.value(icon++);
        db->addBroker(p, QStringLiteral("default"));
    }
    // Stored before the chooser is built, so that the values are in place whether it reads them in
    // its constructor or in setSelection.
    MQTTPreferences().setLastAccessFoldPanel(QStringLiteral("Plant Hamburg"));
    MQTTPreferences().setLastAccessedBrokerProfile(QStringLiteral("Line 2 broker"));
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    QScrollArea dock;
    dock.setWidgetResizable(true);
    // The scroll area takes ownership in setWidget, so there is no delete here. As dock is
    // declared after db, it is destroyed first, and the chooser never outlives the database
    // pointer it was given.
    auto* chooser = new BrkrGroupPanel(db.get(), nullptr, true, nullptr, 200, labels);
    chooser->section(QStringLiteral("default"))->setFolded(false);
    dock.setWidget(chooser);
    chooser->setSelection();
    dock.resize(240, 360);
    failures += !tolvex::shot::save(&dock, QStringLiteral("broker_dock"));

    // A copy of the stored profile: the credentials, TLS and last will values below fill the
    // dialogs and are not written back to the database. The dereference relies on the plant group
    // above having stored this name.
    BrokerProfileObject p = *db->getBroker(QStringLiteral("Line 2 broker"));
    p.userID = QStringLiteral("operator");
    p.password = QStringLiteral("secret");
    p.enableSSL = true;
    p.typeOfSSL = 3;
    p.caCertificateFile = QStringLiteral("/etc/tolvex/ca.pem");
    p.personalCertificateFile = QStringLiteral("/etc/tolvex/client.pem");
    p.personalCertStore = QStringLiteral("/etc/tolvex/client.key");
    p.topicStringLWT = QStringLiteral("plant/line2/status");
    p.messageLWT = QStringLiteral("offline");
    BrokerProfileDialog d(labels, nullptr);
    d.setCreateBrokerProfile(false);
    d.setBrokerProfileName(p.brkrProfileName);
    d.setBrokerProfileValues(p);
    // The order must match the buttons of the dialog's button bar, because the loop below uses the
    // same index for both: entry 0 names the picture taken after button 0 is clicked. A new page
    // needs its entry at the position of its button.
    const QList<QPair<QWidget*, QString>> pages{
        {(QWidget*)namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), QStringLiteral("broker_profile_general")},
        {(QWidget*)namedChild<UserIDBPPanel>(&d, "lbl.usercredentials"), QStringLiteral("broker_profile_credentials")},
        {(QWidget*)namedChild<SSLBPPanel>(&d, "dialog.ssltls"), QStringLiteral("broker_profile_ssl")},
        {(QWidget*)namedChild<LWTBPPanel>(&d, "lbl.lastwilltestament"), QStringLiteral("broker_profile_lwt")}};
    for (int i = 0; i < pages.size(); ++i) {
        const auto& [page, name] = pages[i];
        // A real click switches the page the way a user does; the picture is then taken of the
        // whole dialog, not of the page alone.
        d.findChild<ButtonBarPanel*>()->getGroup()->buttons().at(i)->click();
        failures += !tolvex::shot::save(&d, name);
    }

    auto* frame = new DiscoverTopicsFrame;
    // A fixed start time instead of the current one keeps the times in the picture the same on
    // each run. The five topics follow at 0, 137, 274, 411 and 548 ms after it.
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-12-26T09:15:02.125"), Qt::ISODateWithMs);
    int n = 0;
    for (const char* topic : {"plant/hamburg/line1/temperature", "plant/hamburg/line1/pressure",
                              "plant/hamburg/line2/temperature", "plant/hamburg/line2/status", "plant/hamburg/alarms"})
        frame->updateMsgCount(QLatin1String(topic), t0.addMSecs(137 * n++));
    failures += !tolvex::shot::save(frame, QStringLiteral("discover_topics"));
    QMenu* tools = namedChild<QMenu>(frame->menuBar(), QStringLiteral("menu.tools"));
    // popup returns at once, where exec would block until the menu closed and the picture could
    // not be taken. It expects screen coordinates, hence the mapping from the frame.
    tools->popup(frame->mapToGlobal(QPoint(40, 20)));
    failures += !tolvex::shot::save(tools, QStringLiteral("discover_topics_tools_menu"));
    tools->hide();

    // The five topics counted above, here in alphabetical order rather than in order of arrival.
    const QStringList found{QStringLiteral("plant/hamburg/alarms"), QStringLiteral("plant/hamburg/line1/pressure"),
                            QStringLiteral("plant/hamburg/line1/temperature"),
                            QStringLiteral("plant/hamburg/line2/status"),
                            QStringLiteral("plant/hamburg/line2/temperature")};
    ListOfDiscoveredTopicsDialog list(labels, nullptr);
    list.setTopicStrings(found);
    failures += !tolvex::shot::save(&list, QStringLiteral("list_of_discovered_topics"));
    OrganizeDiscoveredTopicsDialog organize(labels, nullptr, QString());
    organize.setBrokerProfileParameters(p);
    organize.setTopicStrings(found, false);
    failures += !tolvex::shot::save(&organize, QStringLiteral("organize_discovered_topics"));

    SelectForTopicTreeDialog select(db.get(), labels, nullptr);
    // Sets only the text in the edit field and adds no entry to the list; it has an effect only on
    // an editable combo box.
    namedChild<QComboBox>(&select, QStringLiteral("dialog.mask"))->setEditText(QStringLiteral("plant/hamburg/#"));
    failures += !tolvex::shot::save(&select, QStringLiteral("select_for_topic_tree"));
    frame->close();
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
