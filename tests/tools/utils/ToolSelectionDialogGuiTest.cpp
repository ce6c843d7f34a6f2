/*
 * Drives five tool dialogs through their widgets against a fresh broker store, and checks what
 * they send, what they remember and which messages they show. A Which value travels through the
 * data rows: make() turns it into a shown dialog, fillValid() enters what that kind needs and
 * pressGo() clicks its button. Commands arrive in listener and message boxes in boxes_, and the
 * tests compare those records. Dialogs are locals of a test, so they are gone before cleanup()
 * releases the window and the store they point to.
 */
#include "support/BrokerStoreFixture.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/SqliteCli.h"
#include "support/TestMain.h"
#include "support/ToolWindowParts.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "chooser/MTFAbstract.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "tools/utils/BrkrStatusMonitorDialog.h"
#include "tools/utils/OpenTopicForPingDialog.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace tolvex::test;

namespace {
// The tool window: owner of the dialog and listener of its chooser.
class ToolWindow : public MTFAbstract {
public:
    QStringList commands;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
    void openTopic(const BrokerProfileObject&, const OpenTopicAttributes&, bool, bool) override {}
};

enum class Which { TopicToMonitor, TopicData, Ping, StatusMonitor, TopicTree };

// The two monitor commands differ by a few letters, "BrokerTopicMaskDialog" and
// "BrkrTopicMaskDialog", and must not be merged. Ping and TopicTree share the default.
const char* commandOf(Which w) {
    switch (w) {
    case Which::TopicToMonitor:
    case Which::TopicData:
        return "BrokerTopicMaskDialog";
    case Which::StatusMonitor:
        return "BrkrTopicMaskDialog";
    default:
        return "OPENTOPICDIALOG";
    }
}

// Matters for the dock share: with a long profile name these dialogs give the dock 37 percent, the
// others stay at 30.
bool isSecondGeneration(Which w) {
    return w == Which::Ping || w == Which::StatusMonitor || w == Which::TopicTree;
}

// Drops empty slots so that lists of different fill can be compared. The result begins with "#"
// even after an empty list was stored, which is why tests that expect nothing stored compare with
// a lone "#".
QStringList recentMasks() {
    QStringList out;
    for (const QString& m : MQTTPreferences().getLastAccessedTopicMasks())
        if (!m.isEmpty())
            out << m;
    return out;
}

// Reads the list entries, not the edit text, so a typed mask shows up here only if the dialog has
// added it to the list.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Needed for addColumn and QFETCH with this enum. The macro specialises a Qt template, so it has
// to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Which)

class ToolSelectionDialogGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BrokerStoreFixture> store;
    // The ping and topic tree dialogs get this as a raw pointer, so it must outlive them. The
    // other three are given no database and open the store themselves.
    std::unique_ptr<BrokerInfoDB> db;
    std::unique_ptr<ToolWindow> window_;
    std::unique_ptr<RecordingBoxes> boxes_;
    RecordingListener listener;
    // The dialogs and text() share this bundle, so expected messages come from the same source as
    // the shown ones.
    const LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    // Returns the dialog already shown and wired to the listener. A new Which value needs its own
    // case here, or d is still null when the listener is set. Tests that need other constructor
    // arguments, or a dialog not yet shown, build it themselves.
    std::unique_ptr<ToolSelectionDialog> make(Which w) {
        std::unique_ptr<ToolSelectionDialog> d;
        switch (w) {
        case Which::TopicToMonitor:
            d = std::make_unique<TopicToMonitorDialog>(true, labels, window_.get());
            break;
        case Which::TopicData:
            d = std::make_unique<TopicDataToMonitorDialog>(labels, window_.get());
            break;
        case Which::Ping:
            d = std::make_unique<OpenTopicForPingDialog>("tolvex/ping", db.get(), labels, window_.get());
            break;
        case Which::StatusMonitor:
            d = std::make_unique<BrkrStatusMonitorDialog>(labels, window_.get());
            break;
        case Which::TopicTree:
            d = std::make_unique<SelectForTopicTreeDialog>(db.get(), labels, window_.get());
            break;
        }
        d->setCallBackListener(&listener);
        d->show();
        return d;
    }
    // Fills what each dialog needs for a valid Go.
    static void fillValid(ToolSelectionDialog& d, Which w) {
        // The casts hold only if w is the kind that d was made with. Topic data gets a plain topic
        // because it refuses wildcards, whereas the tree takes a mask such as "plant/#". The other
        // three can go with what they start with: the ping topic comes from the constructor, and
        // the monitor dialog starts with a rate of 60.
        if (w == Which::TopicData)
            topicBox(&static_cast<TopicDataToMonitorDialog&>(d))->setEditText("plant/line1/temp");
        if (w == Which::TopicTree)
            maskBox(&d)->setEditText("plant/#");
    }
    // Finds the button by its action command, not its label, which varies with dialog and
    // language. QVERIFY returns from this helper alone, so after a missing button the calling test
    // still runs on.
    static void pressGo(ToolSelectionDialog& d) {
        QPushButton* go = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->property("actionCommand").toString() == "Go")
                go = b;
        QVERIFY(go);
        go->click();
    }
    // The group must already exist: init() adds "Plant" first, while "default" is there in a new
    // store.
    void addProfile(const QString& name, const QString& group) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name);
        QVERIFY(db->addBroker(p, group));
    }

private slots:
    void init() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        QVERIFY(db->addGroup("Plant"));
        addProfile("alpha", "default");
        addProfile("beta", "Plant");
        window_ = std::make_unique<ToolWindow>();
        boxes_ = std::make_unique<RecordingBoxes>();
        // The listener lives as long as the test class, unlike the objects rebuilt above, so its
        // records have to be emptied by hand.
        listener.commands.clear();
        listener.ids.clear();
        listener.sources.clear();
        // Preferences outlast a single test. A remembered profile would be preselected in the next
        // dialog and defeat the tests that start with none.
        MQTTPreferences().setLastAccessedTopicMasks({});
        MQTTPreferences().removePreferences();
    }
    // Runs after a failed test too. Prompts left open are answered and queued events handled while
    // the window still exists; then the window goes before the database, and the database before
    // the store it was opened from.
    void cleanup() {
        OpenBoxes::answerAll(2);
        QCoreApplication::processEvents();
        boxes_.reset();
        window_.reset();
        db.reset();
        store.reset();
    }

    void goWithoutProfileOnlyWarns_data() {
        QTest::addColumn<Which>("which");
        QTest::newRow("topics to monitor") << Which::TopicToMonitor;
        QTest::newRow("topic data") << Which::TopicData;
        QTest::newRow("ping") << Which::Ping;
        QTest::newRow("status monitor") << Which::StatusMonitor;
        QTest::newRow("topic tree") << Which::TopicTree;
    }
    // The other input is valid, so the missing profile is the sole reason for the refusal. For the
    // topic tree "plant/#" has been typed, yet the recent masks stay at "#": the profile is
    // checked before a mask is stored.
    void goWithoutProfileOnlyWarns() {
        QFETCH(Which, which);
        auto d = make(which);
        QVERIFY(!d->chooser()->isBPOSelected());
        fillValid(*d, which);
        pressGo(*d);
        QCOMPARE(boxes_->texts(), QStringList{text("popup.selectbrokerprofile")});
        QCOMPARE(boxes_->messages().first().title, text("popup.warning"));
        QVERIFY(listener.commands.isEmpty());
        QVERIFY(d->isVisible());
        QVERIFY(recentMasks() == QStringList{"#"});
        QVERIFY(MQTTPreferences().getLastAccessedBrokerProfile().isEmpty());
    }

    // Go hides the dialog and sends its command once, from the dialog, with id 1001; the picked profile
    // is what the window reads, and it is remembered for the next dialog.
    void goSendsCommandAndRemembersProfile_data() { goWithoutProfileOnlyWarns_data(); }
    void goSendsCommandAndRemembersProfile() {
        QFETCH(Which, which);
        auto d = make(which);
        // Picking a profile in the list already writes the preferences, so they are wiped next and
        // what is found later must come from Go.
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("Plant"))->selectProfile("beta"));
        MQTTPreferences().removePreferences(); // what Go stores, not what the click stored
        fillValid(*d, which);
        pressGo(*d);
        QVERIFY2(boxes_->texts().isEmpty(), qPrintable(boxes_->texts().join('|')));
        QCOMPARE(listener.commands, QStringList{commandOf(which)});
        QCOMPARE(listener.ids, QList<int>{1001});
        QCOMPARE(listener.sources.first().data(), d.get());
        QVERIFY(!d->isVisible());
        QCOMPARE(d->getBPO()->brkrProfileName, QString("beta"));
        if (which != Which::Ping) {
            QCOMPARE(MQTTPreferences().getLastAccessedBrokerProfile(), QString("beta"));
            QCOMPARE(MQTTPreferences().getLastAccessFoldPanel(), QString("Plant"));
            // Nothing is clicked in this second dialog; it has to find "beta" through the stored
            // profile and group.
            auto again = make(which);
            QCOMPARE(again->chooser()->getSelectedBPO()->brkrProfileName, QString("beta"));
        } else {
            QVERIFY(MQTTPreferences().getLastAccessedBrokerProfile().isEmpty()); // Open stores nothing
        }
    }

    // Three ways of leaving times three dialogs gives nine rows.
    void cancelSendsNothing_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("how");
        for (const char* how : {"esc", "close", "closebox"}) {
            QTest::newRow(qPrintable(QString("topics to monitor ") + how)) << Which::TopicToMonitor << QString(how);
            QTest::newRow(qPrintable(QString("ping ") + how)) << Which::Ping << QString(how);
            QTest::newRow(qPrintable(QString("topic tree ") + how)) << Which::TopicTree << QString(how);
        }
    }
    // A profile is picked first, so the empty getBPO() afterwards shows that cancelling withholds
    // the pick, not that none was made.
    void cancelSendsNothing() {
        QFETCH(Which, which);
        QFETCH(QString, how);
        auto d = make(which);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("alpha"));
        if (how == "esc")
            QTest::keyClick(d.get(), Qt::Key_Escape);
        else if (how == "close")
            d->menuItem("CloseCmd")->trigger();
        else
            d->close();
        QVERIFY(!d->isVisible());
        QVERIFY(listener.commands.isEmpty());
        QVERIFY(!d->getBPO());
        // The ways of leaving differ in one result: after the Close menu item doesTopicExist() is
        // false, after Escape or the close box it is true. Code that handles a cancelled dialog
        // must not treat the two alike.
        const bool closedByMenu = how == "close";
        if (which == Which::Ping)
            QCOMPARE(static_cast<OpenTopicForPingDialog&>(*d).doesTopicExist(), !closedByMenu);
        if (which == Which::TopicTree)
            QCOMPARE(static_cast<SelectForTopicTreeDialog&>(*d).doesTopicExist(), !closedByMenu);
    }

    void escAndEnterInFields() {
        auto d = make(Which::TopicTree);
        auto& tree = static_cast<SelectForTopicTreeDialog&>(*d);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("alpha"));
        maskBox(&tree)->setEditText("a/#");
        // Return on the focused button has to count as a click. Go then hides the dialog, so it is
        // shown again below; otherwise the check that Escape hides it would pass by itself.
        QTest::keyClick(goButton(&tree), Qt::Key_Return);
        QCOMPARE(listener.commands, QStringList{"OPENTOPICDIALOG"});
        tree.show();
        // The key goes to the line edit inside the combo box, where a typing user has the focus,
        // and must still reach the dialog.
        QTest::keyClick(maskBox(&tree)->lineEdit(), Qt::Key_Escape);
        QVERIFY(!tree.isVisible());
        QCOMPARE(listener.commands.size(), 1);
    }

    // The longest stored name decides the size and the chooser's width limit.
    void wideDockFromLongestName_data() {
        // The step lies between 26 and 27 characters, where the width goes from 750 to 825. The
        // limits fit the dock's share of that width less 70: 30 percent of 750 is 225, giving 155;
        // 30 percent of 825 is 247, giving 177; 37 percent of 825 is 305, giving 235.
        QTest::addColumn<Which>("which");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("limit");
        QTest::newRow("26, first") << Which::TopicToMonitor << 26 << 750 << 155;
        QTest::newRow("27, first") << Which::TopicData << 27 << 825 << 177;
        QTest::newRow("26, second") << Which::TopicTree << 26 << 750 << 155;
        QTest::newRow("27, second") << Which::StatusMonitor << 27 << 825 << 235;
    }
    void wideDockFromLongestName() {
        QFETCH(Which, which);
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, limit);
        // Added before the dialog is built, because the size is settled in the constructor. It is
        // longer than "alpha" and "beta" and so decides the result.
        addProfile(QString(length, 'n'), "default");
        window_->resize(1200, 900);
        const bool second = isSecondGeneration(which);
        std::unique_ptr<ToolSelectionDialog> d;
        // Not built through make(), which would show the dialog. The default branch is the topic
        // tree, so a row for Ping would test the wrong dialog until it gets its own case.
        switch (which) {
        case Which::TopicToMonitor:
            d = std::make_unique<TopicToMonitorDialog>(false, labels, window_.get());
            break;
        case Which::TopicData:
            d = std::make_unique<TopicDataToMonitorDialog>(labels, window_.get());
            break;
        case Which::StatusMonitor:
            d = std::make_unique<BrkrStatusMonitorDialog>(labels, window_.get());
            break;
        default:
            d = std::make_unique<SelectForTopicTreeDialog>(db.get(), labels, window_.get());
            break;
        }
        QCOMPARE(d->width(), width);
        QCOMPARE(d->height(), 575);
        // Before the dock is laid out the limit comes from the share the dialog gave it.
        QCOMPARE(d->getBrkrDockMaxWidth(), limit);
        QCOMPARE(d->getLeftDockWidth(), second && length > 26 ? 37 : 30);
    }

    void topicTreeMaskIsCheckedAndStored() {
        MQTTPreferences().setLastAccessedTopicMasks({"A", "B"});
        auto d = make(Which::TopicTree);
        auto& tree = static_cast<SelectForTopicTreeDialog&>(*d);
        QCOMPARE(items(maskBox(&tree)), (QStringList{"#", "A", "B"}));
        QCOMPARE(maskBox(&tree)->currentText(), QString("#"));
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("alpha"));
        // Blanks count as no mask here, and Go refuses them. The monitor dialog differs: it reads
        // an empty mask as "#".
        maskBox(&tree)->setEditText("   ");
        pressGo(*d);
        QCOMPARE(boxes_->texts(), QStringList{text("popup.specifytopicstring")});
        QVERIFY(listener.commands.isEmpty());
        // The tree gets the trimmed "B", but the recent list keeps the text as typed. Starting
        // from A, B it becomes " B ", A, B, as " B " and "B" are different entries. Go with "A"
        // then moves that entry to the front, which leaves A, " B ", B behind the fixed "#".
        maskBox(&tree)->setEditText(" B ");
        pressGo(*d);
        QCOMPARE(listener.commands.size(), 1);
        const OpenTopicAttributes ota = *tree.getOpenTopicAttributes();
        QCOMPARE(ota.getTopicString(), QString("B"));
        QCOMPARE(ota.getQoS(), 0);
        QVERIFY(!ota.isRetained());
        auto next = make(Which::TopicTree);
        QVERIFY(BrkrGroupPanel::listOf(next->chooser()->section("default"))->selectProfile("alpha"));
        auto& again = static_cast<SelectForTopicTreeDialog&>(*next);
        maskBox(&again)->setEditText("A");
        pressGo(again);
        QCOMPARE(recentMasks(), (QStringList{"#", "A", " B ", "B"}));
    }

    void pingOpenHandsTopicAndChoices() {
        auto d = make(Which::Ping);
        auto& ping = static_cast<OpenTopicForPingDialog&>(*d);
        QVERIFY(topicField(&ping)->isReadOnly());
        QCOMPARE(topicField(&ping)->text(), QString("tolvex/ping"));
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("Plant"))->selectProfile("beta"));
        QTest::keyClick(topicField(&ping), Qt::Key_Return); // Enter in the topic opens
        QCOMPARE(listener.commands, QStringList{"OPENTOPICDIALOG"});
        // A copy of the values at this Go. After the second Go it has to be fetched again to see
        // the new choices.
        OpenTopicAttributes ota = *ping.getOpenTopicAttributes();
        QCOMPARE(ota.getTopicString(), QString("tolvex/ping"));
        QCOMPARE(ota.getQoS(), 1);
        QVERIFY(!ota.isRetained());
        QCOMPARE(ota.getBrkrProfileName(), QString("beta"));
        QCOMPARE(ota.getBrkrId(), db->getBrokerId("beta"));
        // Go has hidden the dialog, and showing it again must allow a second, changed request. The
        // entry at index 2 stands for QoS 2, so the order of the box entries matters.
        ping.show();
        qosBox(&ping)->setCurrentIndex(2);
        retainedBox(&ping)->setChecked(true);
        goButton(&ping)->click();
        ota = *ping.getOpenTopicAttributes();
        QCOMPARE(ota.getQoS(), 2);
        QVERIFY(ota.isRetained());
        ping.setOptions(false);
        QVERIFY(!qosBox(&ping)->isEnabled());
        QVERIFY(!retainedBox(&ping)->isEnabled());
        // The ping topic is handed over but not added to the recent masks.
        QCOMPARE(recentMasks(), QStringList{"#"});
    }

    void pingWithEmptyTopicRefused() {
        // Built directly because make() fixes the topic to "tolvex/ping". A profile is picked
        // below, so the blank topic is the one thing left to refuse.
        OpenTopicForPingDialog ping("  ", db.get(), labels, window_.get());
        ping.setCallBackListener(&listener);
        ping.show();
        QVERIFY(BrkrGroupPanel::listOf(ping.chooser()->section("Plant"))->selectProfile("beta"));
        goButton(&ping)->click();
        QCOMPARE(boxes_->texts(), QStringList{text("popup.specifytopicstring")});
        QVERIFY(listener.commands.isEmpty());
        QVERIFY(ping.isVisible());
    }

    void topicsToMonitorRateAndMask() {
        MQTTPreferences().setLastAccessedTopicMasks({"A", "B"});
        auto d = make(Which::TopicToMonitor);
        auto& t = static_cast<TopicToMonitorDialog&>(*d);
        QCOMPARE(refreshRateField(&t)->text(), QString("60"));
        QVERIFY(t.isWriteDataToCSV());
        QVERIFY(!t.isAppendDataToCSV());
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("alpha"));
        // Text that is no number makes getRefreshRate() fall back to 60, but Go does not accept
        // that fallback: it shows an error, sends nothing and leaves the mask order untouched.
        refreshRateField(&t)->setText("ten");
        QCOMPARE(t.getRefreshRate(), 60);
        pressGo(*d);
        QCOMPARE(boxes_->texts(), QStringList{text("popup.invalidnumber")});
        QCOMPARE(boxes_->messages().first().title, text("popup.error"));
        QVERIFY(listener.commands.isEmpty());
        QVERIFY(t.isVisible());
        QCOMPARE(recentMasks(), (QStringList{"#", "A", "B"}));

        // Zero and negative rates pass Go and come back unchanged, so whoever reads the rate can
        // meet 0 or -5. Using "B" in both rounds moves it ahead of "A" without a duplicate: A, B
        // becomes B, A and stays so.
        for (const char* rate : {"0", "-5"}) {
            t.show();
            refreshRateField(&t)->setText(rate);
            maskBox(&t)->setEditText("B");
            pressGo(*d);
            QCOMPARE(t.getRefreshRate(), QString(rate).toInt());
        }
        QCOMPARE(listener.commands.size(), 2);
        QCOMPARE(t.getMask(), QString("B"));
        QCOMPARE(recentMasks(), (QStringList{"#", "B", "A"}));

        // A fresh dialog offers the new order; "#" is never stored and leaves the order alone.
        auto fresh = make(Which::TopicToMonitor);
        auto& f = static_cast<TopicToMonitorDialog&>(*fresh);
        QCOMPARE(items(maskBox(&f)), (QStringList{"#", "B", "A"}));
        QVERIFY(BrkrGroupPanel::listOf(fresh->chooser()->section("default"))->selectProfile("alpha"));
        maskBox(&f)->setEditText("#");
        pressGo(f);
        QCOMPARE(recentMasks(), (QStringList{"#", "B", "A"}));
        f.show();
        // An empty mask is accepted and read as "#", again without touching the order. With the
        // two rounds above and the Go for "#" this makes four commands.
        maskBox(&f)->setEditText("");
        pressGo(f);
        QCOMPARE(f.getMask(), QString("#"));
        QCOMPARE(items(maskBox(&f)), (QStringList{"#", "B", "A"}));
        QCOMPARE(recentMasks(), (QStringList{"#", "B", "A"}));
        QCOMPARE(listener.commands.size(), 4);
        t.setOpenOptions(false);
        QVERIFY(!refreshRateField(&t)->isEnabled());
    }

    void topicDataChecksTopicAndType() {
        // Recent topics are kept per profile, here "beta". The empty slot between the two topics
        // must be skipped and not appear as a blank entry.
        LastAccessPreferences("beta").setLastAccessedTopics({OpenTopicAttributes("plant/temp", "beta", 2, 0, false),
                                                             std::nullopt,
                                                             OpenTopicAttributes("plant/load", "beta", 2, 0, false)});
        // Both values must be set before the dialog is built, since it chooses its profile and
        // that profile's topics while starting up.
        MQTTPreferences().setLastAccessedBrokerProfile("beta");
        MQTTPreferences().setLastAccessFoldPanel("Plant");
        auto d = make(Which::TopicData);
        auto& t = static_cast<TopicDataToMonitorDialog&>(*d);
        QCOMPARE(items(topicBox(&t)), (QStringList{"plant/temp", "plant/load"}));
        QCOMPARE(d->chooser()->getSelectedBPO()->brkrProfileName, QString("beta"));

        // The field tag is closed at first and for RAW, and opens for XML. It is filled below
        // under JSON, and its blanks are trimmed: "  value " is read back as "value".
        QVERIFY(!fieldTagField(&t)->isEnabled());
        dataTypeBox(&t)->setCurrentIndex(TopicDataToMonitorDialog::XML);
        QVERIFY(fieldTagField(&t)->isEnabled());
        dataTypeBox(&t)->setCurrentIndex(TopicDataToMonitorDialog::RAW);
        QVERIFY(!fieldTagField(&t)->isEnabled());
        dataTypeBox(&t)->setCurrentIndex(TopicDataToMonitorDialog::JSON);
        fieldTagField(&t)->setText("  value ");

        const QList<QPair<QString, const char*>> refused{{"", "popup.specifytopicstring"},
                                                         {"plant/+/temp", "popup.specifytopicstringwithoutwildcards"},
                                                         {"plant/#", "popup.specifytopicstringwithoutwildcards"},
                                                         {"plant*", "popup.specifytopicstringwithoutwildcards"}};
        for (const auto& [topic, key] : refused) {
            // Emptied in each round, so that exactly one message, the one for this topic, is
            // compared.
            boxes_->clear();
            topicBox(&t)->setEditText(topic);
            pressGo(*d);
            QCOMPARE(boxes_->texts(), QStringList{text(key)});
        }
        QVERIFY(listener.commands.isEmpty());
        // A single blank is a valid topic here and is kept untrimmed; just the empty string counts
        // as missing. The ping dialog, in contrast, refuses a topic made of blanks.
        topicBox(&t)->setEditText(" ");
        pressGo(*d);
        QCOMPARE(listener.commands.size(), 1);
        QCOMPARE(t.getTopic(), QString(" "));
        // The type is handed on as a number, and JSON as chosen above must give 2.
        QCOMPARE(t.getMsgDataType(), 2);
        QCOMPARE(t.getFieldTagName(), QString("value"));
        t.flipMsgDataTypeAudit(false);
        QVERIFY(!dataTypeBox(&t)->isEnabled());
    }

    // A dialog with its own store holds it open only while shown.
    void ownStoreOpenWhileShown() {
        auto d = make(Which::StatusMonitor);
        auto& s = static_cast<BrkrStatusMonitorDialog&>(*d);
        QVERIFY(s.isStoreOpen());
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("alpha"));
        goButton(&s)->click();
        QVERIFY(!s.isStoreOpen());
        // Added through the test's own connection while the dialog's store is closed. The dialog
        // can learn of it only by reading the store again, and its 30 characters, above the limit
        // of 26, must switch the dock to wide.
        addProfile(QString(30, 'w'), "default");
        s.reDisplayWindow();
        QVERIFY(s.isStoreOpen());
        QVERIFY(s.isUseWideDock());
        s.show();
        d->menuItem("RebuildBrkrDock")->trigger(); // the chooser over the reopened store
        // "alpha" and the new long name. The old chooser content would still give 1.
        QCOMPARE(BrkrGroupPanel::listOf(d->chooser()->section("default"))->model()->getSize(), 2);
        // No profile is picked again after the rebuild, yet Go must still deliver "alpha".
        goButton(&s)->click();
        QCOMPARE(listener.commands.size(), 2);
        QCOMPARE(s.getBPP()->brkrProfileName, QString("alpha"));
    }

    // A store that cannot be opened is said over the tool window; the dialog is built all the same.
    void ownStoreThatCannotOpen() {
        // The wrong folder is in force just while the constructor runs and is put back before the
        // checks, so a failed check cannot leave it behind for later tests.
        UserPreferences().setSettingsDirectory(store->settingsDir() + "/missing/folder");
        TopicToMonitorDialog d(false, labels, window_.get());
        UserPreferences().setSettingsDirectory(store->settingsDir());
        QCOMPARE(boxes_->messages().size(), 1);
        QCOMPARE(boxes_->messages().first().title, text("popup.error"));
        QCOMPARE(boxes_->messages().first().parent, static_cast<QObject*>(window_.get()));
        QVERIFY(!d.isStoreOpen());
        // Without a store there are no names to measure and no groups to list, so the dialog keeps
        // the narrow width and an empty chooser.
        QCOMPARE(d.width(), 750);
        QCOMPARE(d.chooser()->getFoldPanelsCount(), 0);
    }

    void refreshRebuildsChooser_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<bool>("fromToolbar");
        QTest::newRow("topics to monitor, menu") << Which::TopicToMonitor << false;
        QTest::newRow("topic data, toolbar") << Which::TopicData << true;
        QTest::newRow("ping, menu") << Which::Ping << false;
        QTest::newRow("status monitor, toolbar") << Which::StatusMonitor << true;
        QTest::newRow("topic tree, toolbar") << Which::TopicTree << true;
    }
    void refreshRebuildsChooser() {
        QFETCH(Which, which);
        QFETCH(bool, fromToolbar);
        auto d = make(which);
        // The rebuild makes a new panel instead of refilling the old one, so a pointer to the
        // chooser must not be kept across it. The old panel goes away later through the event
        // loop, hence the polling at the end.
        QPointer<BrkrGroupPanel> before = d->chooser();
        // Added after the dialog was built, so it can appear only if the rebuild reads the store
        // again. The titles expected below have capitals ahead of lower case, which puts "default"
        // last.
        QVERIFY(db->addGroup("Later"));
        if (fromToolbar)
            d->toolbarButton("RebuildBrkrDock")->click();
        else
            d->menuItem("RebuildBrkrDock")->trigger();
        QVERIFY(d->chooser() != before.data());
        QCOMPARE(d->chooser()->getFoldPanelTitles(), (QStringList{"Later", "Plant", "default"}));
        QTRY_VERIFY(!before);
    }

    void addGroupPromptRules_data() {
        // An empty refusal means the name is accepted. A value beginning with "popup." is a label
        // key to look up; anything else is the literal message.
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("second, new") << Which::TopicTree << "Lab"
                                     << "";
        QTest::newRow("second, semicolon") << Which::Ping << "a;b"
                                           << "NO semi-colons \";\" ";
        QTest::newRow("second, taken") << Which::StatusMonitor << "Plant"
                                       << "popup.uniquegroupname";
        // Both generations refuse as every other road does (one name check).
        QTest::newRow("first, semicolon") << Which::TopicToMonitor << "a;b"
                                          << "NO semi-colons \";\" ";
        QTest::newRow("first, taken") << Which::TopicData << "Plant"
                                      << "popup.uniquegroupname";
        QTest::newRow("first, new") << Which::TopicData << "Lab"
                                    << "";
    }
    void addGroupPromptRules() {
        QFETCH(Which, which);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        auto d = make(which);
        // The store is read from outside the dialog, before and after, so a refused name is shown
        // to have changed nothing in the file itself.
        const QString before = sqliteCli(store->dbPath(), "SELECT Name FROM Groups ORDER BY Name");
        // The click returns while the prompt is still open, which lets the test find it, fill it
        // in and press its first button.
        d->toolbarButton("AddGroup")->click();
        OptionPaneDialog* prompt = OpenBoxes::waitFor();
        QVERIFY(prompt);
        QCOMPARE(prompt->windowTitle(), text("popup.newgroupnametitle"));
        auto* field = prompt->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME);
        QVERIFY(field);
        field->setText(name);
        prompt->button(0)->click();
        const QString groups = sqliteCli(store->dbPath(), "SELECT Name FROM Groups ORDER BY Name");
        if (refusal.isEmpty()) {
            // The group is in the store as soon as the prompt's button click returns, but the
            // chooser may follow a little later and is therefore polled.
            QTRY_VERIFY(d->chooser()->section(name));
            QVERIFY(groups.split('\n').contains(name));
            QVERIFY(boxes_->texts().isEmpty());
            return;
        }
        // Gives queued work time to run, so that a second message arriving late would be caught by
        // the exact comparison below.
        QTest::qWait(50);
        QCOMPARE(groups, before);
        const QString shown = refusal.startsWith("popup.") ? text(qPrintable(refusal)) : refusal;
        QCOMPARE(boxes_->texts(), QStringList{shown});
        QCOMPARE(boxes_->messages().first().parent, static_cast<QObject*>(window_.get())); // over the tool window
    }

    // Add MQTT Broker Profile is the chooser's own flow: it first asks for the group.
    void addProfileAsksForGroup() {
        auto d = make(Which::StatusMonitor);
        d->menuItem("AddQMgr")->trigger();
        OptionPaneDialog* prompt = OpenBoxes::waitFor();
        QVERIFY(prompt);
        QCOMPARE(prompt->windowTitle(), text("popup.selectgroupfornewbrkr"));
        OpenBoxes::answerAll(2);
        QTRY_VERIFY(OpenBoxes::all().isEmpty());
        QVERIFY(listener.commands.isEmpty());
        QVERIFY(d->isVisible());
    }

    void helpWithoutGuideShowsError() {
        // A path that does not exist, so no viewer is started. The message must name this path.
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_USER_GUIDE, "/nonexistent/guide.pdf");
        auto d = make(Which::TopicTree);
        d->menuItem("Help")->trigger();
        QCOMPARE(boxes_->texts(), QStringList{labels->format("popup.userguidemissing", {"/nonexistent/guide.pdf"})});
        QCOMPARE(d->menuItem("Help")->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(d->isVisible());
    }

    void buttonSizesFollowLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("open");
        // "open" is the size of the ping dialog's button, "go" that of the status dialog's. German
        // adds 10 to both widths and leaves the heights; a country suffix as in "en_US" changes
        // nothing.
        QTest::addColumn<QSize>("go");
        QTest::newRow("en") << "en" << QSize(70, 25) << QSize(90, 28);
        QTest::newRow("en_US") << "en_US" << QSize(70, 25) << QSize(90, 28);
        QTest::newRow("de") << "de" << QSize(80, 25) << QSize(100, 28);
    }
    void buttonSizesFollowLanguage() {
        QFETCH(QString, language);
        QFETCH(QSize, open);
        QFETCH(QSize, go);
        const QString was = SystemProperties::getProperty("user.language");
        SystemProperties::setProperty("user.language", language);
        OpenTopicForPingDialog ping("t", db.get(), labels, window_.get());
        BrkrStatusMonitorDialog status(labels, window_.get());
        // The sizes are fixed while the dialogs are built, so the language can be put back at
        // once. It has to happen before the comparisons, because a failing QCOMPARE leaves the
        // function and would pass the changed language on to later tests.
        SystemProperties::setProperty("user.language", was);
        QCOMPARE(goButton(&ping)->size(), open);
        QCOMPARE(goButton(&status)->size(), go);
    }
};

// The moc include below has to stay, since the class with Q_OBJECT is defined in this source file
// and not in a header.
TOLVEX_TEST_MAIN_GUI(ToolSelectionDialogGuiTest)
#include "ToolSelectionDialogGuiTest.moc"
