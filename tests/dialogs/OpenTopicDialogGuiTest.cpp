/*
 * Tests the Open Topic dialog against a real broker store and the stored preferences, from the
 * profile picked in its chooser to the topic handed to its listener. Each test starts with the
 * profiles alpha and beta in group Plant and gamma in default, and with alpha remembered. Opening
 * a topic stores it at the front of the profile's recent topics and hides the dialog, and the
 * listener then reads the attributes from it. The discovered topics list is a second dialog that
 * feeds a topic back or opens topics directly. Preferences outlive a dialog, so tests must set
 * them before building one.
 */
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "chooser/MTFAbstract.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OpenTopicDialog.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/SingleDock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using namespace tolvex::test;

namespace {

// The owner window: keeps the commands the dialog and its chooser send it.
class Owner : public MTFAbstract {
public:
    QStringList commands;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
    // Left empty because the tests judge an opened topic by the dialog's listeners and attributes,
    // not by this call.
    void openTopic(const BrokerProfileObject&, const OpenTopicAttributes&, bool, bool) override {}
};

// Reads the stored preferences anew on each call, so it shows what was saved and not what the
// dialog displays. Empty slots are skipped. The topic a/one with QoS 2 and the retained flag
// becomes "a/one|2R".
QStringList recentTopics(const QString& profile) {
    QStringList topics;
    for (const auto& slot : LastAccessPreferences(profile).getLastAccessedTopics())
        if (slot)
            topics << slot->getTopicString() + "|" + QString::number(slot->getQoS()) + (slot->isRetained() ? "R" : "");
    return topics;
}

QStringList listed(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class OpenTopicDialogGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;
    std::unique_ptr<Owner> owner;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

    // A failed QVERIFY in a helper leaves only the helper; the test is marked as failed, but its
    // caller runs on.
    void addProfile(const QString& name, const QString& group) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name);
        QVERIFY(db->addBroker(p, group));
    }
    // The caller owns the dialog and must let it go before cleanup destroys the owner and the
    // database; a local variable in the test does that. The listeners are set before the dialog is
    // shown.
    std::unique_ptr<OpenTopicDialog> dialog(RecordingListener* done = nullptr, RecordingListener* fromList = nullptr) {
        auto d = std::make_unique<OpenTopicDialog>(db.get(), labels, owner.get());
        d->setCallBackListener(done);
        d->setCallBackListenerForOT_OTLD(fromList);
        d->showFrame();
        return d;
    }
    // A left click on the profile in the dialog's chooser.
    static void pick(OpenTopicDialog& d, const QString& group, const QString& profile) {
        // The row is selected first, and then the chooser is told of the pick for that section, as
        // after a click.
        FoldPanel* section = d.chooser()->section(group);
        QVERIFY(BrkrGroupPanel::listOf(section)->selectProfile(profile));
        d.chooser()->profilePicked(section);
    }
    static void type(OpenTopicDialog& d, const QString& topic) {
        // This changes the edit field alone. The text becomes a list entry once editing has
        // finished or the topic is opened.
        namedChild<QComboBox>(&d, "dialog.topicstring")->setEditText(topic);
    }

private slots:
    void init() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        owner = std::make_unique<Owner>();
        // The group must exist before profiles are put into it. The group default is there
        // already, so gamma needs no such step.
        QVERIFY(db->addGroup("Plant"));
        addProfile("alpha", "Plant");
        addProfile("beta", "Plant");
        addProfile("gamma", "default");
        MQTTPreferences prefs;
        prefs.setLastAccessFoldPanel("Plant");
        prefs.setLastAccessedBrokerProfile("alpha");
        // Emptied on purpose, so that masks stored by an earlier test do not show up in the next
        // one.
        prefs.setLastAccessedTopicFilters({});
        // The two topics differ in both QoS and retained flag, so a test can see which entry the
        // form has loaded.
        LastAccessPreferences("alpha").setLastAccessedTopics(
            {OpenTopicAttributes("a/one", "alpha", 0, 2, true), OpenTopicAttributes("a/two", "alpha", 0, 0, false)});
        LastAccessPreferences("beta").setLastAccessedTopics({OpenTopicAttributes("b/one", "beta", 0, 0, false)});
    }
    void cleanup() {
        // A failed test may leave boxes open, so they are answered before the leftover windows are
        // scheduled for deletion.
        OpenBoxes::answerAll(2);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<OptionPaneDialog*>(w) || qobject_cast<ListOfDiscoveredTopicsDialog*>(w))
                w->deleteLater();
        QCoreApplication::processEvents();
        // The reverse of the order in init: the owner goes first, then the database, and the store
        // beneath it last.
        owner.reset();
        db.reset();
        store.reset();
    }

    // The chooser opens the remembered profile; the form shows its recent topics, the first one's QoS
    // and flag, and the masks with "*" first.
    void startsOnTheRememberedProfile() {
        MQTTPreferences().setLastAccessedTopicFilters({"plant*", "sensor*"});
        auto d = dialog();
        QCOMPARE(d->windowTitle(), QString("Open Topic"));
        QCOMPARE(d->chooser()->getSelectedBPO()->brkrProfileName, QString("alpha"));
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), (QStringList{"a/one", "a/two"}));
        // The value 2 comes from a/one, the first recent topic, and not from a fixed default of
        // the form.
        QCOMPARE(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->currentIndex(), 2);
        QVERIFY(namedChild<QCheckBox>(d.get(), "cb.retained")->isChecked());
        QCOMPARE(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->itemText(0), QString("At most once (0)"));
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.filter")), (QStringList{"*", "plant*", "sensor*"}));
        // Choosing a/two loads its own QoS 0 and clears the retained flag that a/one had set.
        namedChild<QComboBox>(d.get(), "dialog.topicstring")->setCurrentIndex(1);
        QCOMPARE(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->currentIndex(), 0);
        QVERIFY(!namedChild<QCheckBox>(d.get(), "cb.retained")->isChecked());
    }

    void wideLayoutForLongProfileNames_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("chooserWidth");
        // The two rows sit on either side of the limit: one more character widens the window by 75
        // and the chooser by 80.
        QTest::newRow("26 characters") << 26 << 750 << 155;
        QTest::newRow("27 characters") << 27 << 825 << 235;
    }
    void wideLayoutForLongProfileNames() {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, chooserWidth);
        // The other profile names are at most five characters long, so this one decides the
        // layout. It must be stored before the dialog is built.
        addProfile(QString(length, 'n'), "default");
        // The dialog is never shown here; its sizes must be right as soon as it is constructed.
        OpenTopicDialog d(db.get(), labels, nullptr);
        QCOMPARE(d.width(), width);
        QCOMPARE(d.height(), OpenTopicDialog::HEIGHT);
        QCOMPARE(d.getBrkrDockMaxWidth(), chooserWidth);
        QCOMPARE(d.isWideDock(), length > OpenTopicDialog::WIDE_NAME_LENGTH);
    }

    // The window kit never mirrors by itself: the chooser goes to the right in a right-to-left locale.
    void rightToLeftPutsTheChooserRight_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("firstQoS");
        QTest::newRow("left to right") << QLocale(QLocale::English) << int(Dockable::Side::Left) << "At most once (0)";
        // The label of the QoS entry changes too: its number stands in front of the text.
        QTest::newRow("right to left") << QLocale(QLocale::Arabic) << int(Dockable::Side::Right) << "(0) At most once";
    }
    void rightToLeftPutsTheChooserRight() {
        QFETCH(QLocale, locale);
        QFETCH(int, side);
        QFETCH(QString, firstQoS);
        // A default-constructed QLocale copies the current default, which is put back below before
        // the first check. A failing check returns at once and would otherwise leave the wrong
        // locale to later tests.
        const QLocale before;
        QLocale::setDefault(locale);
        auto d = dialog();
        QLocale::setDefault(before);
        QCOMPARE(int(namedChild<SingleDock>(d.get(), "dialog.mqttbrokers")->getSide()), side);
        QCOMPARE(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->itemText(0), firstQoS);
        QCOMPARE(d->layoutDirection(), locale.textDirection());
    }

    // Every pick of another profile refills the list, also once the chooser was rebuilt by Refresh.
    void pickingAnotherProfileRefillsTheList() {
        auto d = dialog();
        pick(*d, "Plant", "beta");
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), QStringList{"b/one"});
        d->actionPerformed(ActionEvent(d.get(), "RebuildBrkrDock"));
        // The rebuilt chooser comes back with beta, the last pick, and not with alpha, which was
        // remembered when the dialog opened.
        QCOMPARE(d->chooser()->getSelectedBPO()->brkrProfileName, QString("beta"));
        pick(*d, "Plant", "alpha");
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), (QStringList{"a/one", "a/two"}));
        // A pick by keyboard counts too.
        BrkrGroupPanel::listOf(d->chooser()->section("Plant"))->selectProfile("beta");
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), QStringList{"b/one"});
        // A profile without remembered topics offers the default one.
        pick(*d, "default", "gamma");
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), QStringList{"test"});
        // A topic typed before the pick stays on top for the profile picked.
        type(*d, " my/topic ");
        // Setting the text in code does not send this signal, so it is sent by hand to stand for
        // the user leaving the field.
        emit namedChild<QComboBox>(d.get(), "dialog.topicstring")->lineEdit()->editingFinished(); // the field is left
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), (QStringList{"my/topic", "test"}));
        pick(*d, "Plant", "beta");
        // The typed topic is carried over to beta, while "test", the default offered for gamma, is
        // not.
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.topicstring")), (QStringList{"my/topic", "b/one"}));
        QCOMPARE(namedChild<QComboBox>(d.get(), "dialog.topicstring")->currentText(), QString("my/topic"));
    }

    // A typed topic is trimmed and goes first with the QoS it was opened with; a remembered one moves to
    // the front; no topic twice; at most ten.
    void openRemembersTopicsNewestFirst() {
        RecordingListener done;
        auto d = dialog(&done);
        type(*d, "  plant/+/temp  ");
        namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->setCurrentIndex(2);
        // The form started with the flag of a/one set, so clearing it shows that the user's choice
        // is stored and not the loaded one.
        namedChild<QCheckBox>(d.get(), "cb.retained")->setChecked(false);
        QVERIFY(d->handleOpenButton());
        QCOMPARE(done.commands, QStringList{"OPENTOPICDIALOG"});
        QVERIFY(!d->isVisible());
        QVERIFY(d->doesTopicExist());
        QCOMPARE(d->getOpenTopicAttributes().getTopicString(), QString("plant/+/temp"));
        QCOMPARE(d->getOpenTopicAttributes().getQoS(), 2);
        QCOMPARE(d->getOpenTopicAttributes().getBrkrProfileName(), QString("alpha"));
        QCOMPARE(d->getBPP()->brkrProfileName, QString("alpha"));
        // The older entries keep their own values: a/one still has QoS 2 and its retained flag
        // after another topic was opened.
        QCOMPARE(recentTopics("alpha"), (QStringList{"plant/+/temp|2", "a/one|2R", "a/two|0"}));

        auto again = dialog(&done);
        QCOMPARE(listed(namedChild<QComboBox>(again.get(), "dialog.topicstring")),
                 (QStringList{"plant/+/temp", "a/one", "a/two"}));
        // The entry has to be chosen before the QoS is set, because choosing it loads its stored
        // QoS 0 over whatever the form shows.
        namedChild<QComboBox>(again.get(), "dialog.topicstring")->setCurrentIndex(2);
        namedChild<MyJComboBox>(again.get(), "cb.qualityofservice")->setCurrentIndex(1);
        QVERIFY(again->handleOpenButton());
        QCOMPARE(recentTopics("alpha"), (QStringList{"a/two|1", "plant/+/temp|2", "a/one|2R"}));

        // Ten entries fill the list to its limit, so the steps below show a move within a full
        // list first and then an overflow.
        LastAccessPreferences::TopicSlots ten;
        for (int i = 0; i < 10; ++i)
            ten.push_back(OpenTopicAttributes("t/" + QString::number(i), "alpha", 0, 0, false));
        LastAccessPreferences("alpha").setLastAccessedTopics(ten);
        auto full = dialog(&done);
        type(*full, "t/5");
        QVERIFY(full->handleOpenButton());
        // Typed, it takes the QoS the form shows (that of the first entry).
        QStringList expected{"t/5|0"};
        // The number 5 is left out because t/5 moved to the front; the others keep their order and
        // nothing is dropped.
        for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9})
            expected << "t/" + QString::number(i) + "|0";
        QCOMPARE(recentTopics("alpha"), expected);
        type(*full, "new/one");
        QVERIFY(full->handleOpenButton());
        QCOMPARE(recentTopics("alpha").size(), 10);
        QCOMPARE(recentTopics("alpha").first(), QString("new/one|0"));
        // The new topic would be the eleventh entry, so the oldest one, t/9, falls off the end.
        QCOMPARE(recentTopics("alpha").last(), QString("t/8|0"));
    }

    void refusedTopicStrings_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString specify = "You need to specify a topic string.";
        QTest::newRow("empty") << "" << specify;
        QTest::newRow("blanks") << "   " << specify;
        QTest::newRow("hash inside") << "a/#/b"
                                     << "The topic string a/#/b is not a valid subscription filter: \"#\" must be a "
                                        "whole level and the last one, as in a/b/#.";
        // The message names a+ without the blanks that were typed, so the filter is checked after
        // trimming.
        QTest::newRow("plus glued") << " a+ "
                                    << "The topic string a+ is not a valid subscription filter: \"+\" must be a "
                                       "whole level, as in a/+/c.";
    }
    void refusedTopicStrings() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Without its history the profile offers the default topic, which is cleared from the box
        // below so that only the typed text counts.
        LastAccessPreferences("alpha").setLastAccessedTopics({});
        RecordingBoxes boxes;
        RecordingListener done;
        auto d = dialog(&done);
        namedChild<QComboBox>(d.get(), "dialog.topicstring")->clear();
        type(*d, typed);
        QVERIFY(!d->handleOpenButton());
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.messages().first().title, QString("Error"));
        QVERIFY(done.commands.isEmpty());
        QVERIFY(d->isVisible());
        // An emptied history reads back as the default topic "test" with QoS 2; the refused text
        // must not appear in it.
        QCOMPARE(recentTopics("alpha"), QStringList{"test|2"});
    }

    void openNeedsAStoredProfile() {
        RecordingBoxes boxes;
        RecordingListener done;
        auto d = dialog(&done);
        // With no profile selected, both Open and List have to refuse, each with its own warning,
        // which makes two in all.
        d->chooser()->clearSelection();
        QVERIFY(!d->handleOpenButton());
        QCOMPARE(boxes.texts(), QStringList{"Warning: Please select an MQTT Broker Profile."});
        QVERIFY(!d->handleListButton());
        QCOMPARE(boxes.texts().size(), 2);

        // Deleted behind the dialog's back: told, nothing opened, nothing stored.
        boxes.clear();
        pick(*d, "Plant", "beta");
        // The database is changed directly, so the dialog still shows beta as selected and has to
        // notice the loss when Open is pressed.
        QVERIFY(db->deleteBroker(db->getBrokerId("beta")));
        QVERIFY(!d->handleOpenButton());
        QCOMPARE(boxes.texts(), QStringList{"The MQTT Broker Profile \"beta\" no longer exists, so the topic b/one was "
                                            "not opened. Please pick another profile."});
        QVERIFY(done.commands.isEmpty());
        QVERIFY(d->isVisible());
        // The history is kept apart from the deleted profile and can still be read; the failed
        // Open left it unchanged.
        QCOMPARE(recentTopics("beta"), QStringList{"b/one|0"});
    }

    // The owner rebuilds its broker dock only when Open changes the remembered profile or group.
    void rememberedProfileChangesRebuildTheOwnersDock() {
        auto d = dialog();
        // Alpha in Plant is both remembered and selected, so opening changes nothing and the owner
        // gets no command.
        QVERIFY(d->handleOpenButton());
        QVERIFY(owner->commands.isEmpty());
        MQTTPreferences().setLastAccessedBrokerProfile("someone else");
        auto other = dialog();
        pick(*other, "Plant", "beta");
        // The pick itself already stores beta as the remembered profile, so the Open that follows
        // finds no difference and sends no command.
        QCOMPARE(MQTTPreferences().getLastAccessedBrokerProfile(), QString("beta"));
        QVERIFY(other->handleOpenButton());
        QVERIFY(owner->commands.isEmpty());
        MQTTPreferences().setLastAccessFoldPanel("default");
        auto third = dialog();
        pick(*third, "Plant", "alpha");
        // Set once more after the pick, so that Open surely meets a remembered group other than
        // Plant and has to change it.
        MQTTPreferences().setLastAccessFoldPanel("default");
        QVERIFY(third->handleOpenButton());
        QCOMPARE(owner->commands, QStringList{"RebuildBrkrDock"});
        QCOMPARE(MQTTPreferences().getLastAccessFoldPanel(), QString("Plant"));
    }

    // The chosen mask moves to the front; "*" is never stored and always comes back first.
    void masksRememberedChosenFirst() {
        MQTTPreferences().setLastAccessedTopicFilters({"A", "B"});
        auto d = dialog();
        QCOMPARE(listed(namedChild<QComboBox>(d.get(), "dialog.filter")), (QStringList{"*", "A", "B"}));
        // Index 2 is "B", since "*" takes index 0; after opening, "B" stands ahead of "A".
        namedChild<QComboBox>(d.get(), "dialog.filter")->setCurrentIndex(2);
        QVERIFY(d->handleOpenButton());
        QCOMPARE(MQTTPreferences().getLastAccessedTopicFilters(), (QStringList{"*", "B", "A"}));
    }

    // List with an empty mask lists everything; Select puts the topic on top with QoS 1 and the dialog
    // stays; Open in the list reports each topic and both dialogs stay.
    void listSelectAndOpen() {
        // A result of 0 stands for success here. The topic "plant/y " has a trailing blank to show
        // that it is trimmed when it is opened.
        QVERIFY(db->saveDiscoveredTopics(db->getBrokerId("alpha"), {"plant/x", "plant/y ", "other/z"}) == 0);
        RecordingListener done, fromList;
        auto d = dialog(&done, &fromList);
        namedChild<QComboBox>(d.get(), "dialog.filter")->setEditText("");
        QVERIFY(d->handleListButton());
        ListOfDiscoveredTopicsDialog* list = d->listDialog();
        QVERIFY(list && list->isVisible());
        QCOMPARE(namedChild<QTableView>(list, "dialog.topics")->model()->rowCount(), 3);
        // The empty mask is also replaced in the field, so the user sees which mask was used.
        QCOMPARE(namedChild<QComboBox>(d.get(), "dialog.filter")->currentText(), QString("*"));
        namedChild<QTableView>(list, "dialog.topics")->selectRow(0);
        list->handleSelectButton();
        // The list is still read after Select has closed it, so it must not be deleted during that
        // call.
        QCOMPARE(namedChild<QComboBox>(d.get(), "dialog.topicstring")->itemText(0), list->getTopicString().trimmed());
        QCOMPARE(namedChild<QComboBox>(d.get(), "dialog.topicstring")->currentIndex(), 0);
        // A topic taken from the list gets QoS 1 and no retained flag, whatever the form showed
        // before; here that was QoS 2 with the flag from a/one.
        QCOMPARE(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->currentIndex(), 1);
        QVERIFY(!namedChild<QCheckBox>(d.get(), "cb.retained")->isChecked());
        QVERIFY(!d->listDialog());
        QVERIFY(done.commands.isEmpty());

        namedChild<QComboBox>(d.get(), "dialog.filter")->setEditText("plant*");
        QVERIFY(d->handleListButton());
        list = d->listDialog();
        QCOMPARE(namedChild<QTableView>(list, "dialog.topics")->model()->rowCount(), 2);
        QStringList opened;
        // The attributes are collected during each event, because the next topic opened from the
        // list replaces them.
        fromList.onEvent = [&](const ActionEvent&) {
            opened << d->getOpenTopicAttributes().getTopicString() + "@" + d->getBPP()->brkrProfileName + "|" +
                          QString::number(d->getOpenTopicAttributes().getQoS());
        };
        namedChild<QTableView>(list, "dialog.topics")->selectAll();
        list->handleOpenButton();
        // Sorted because the test is about which topics are opened, not about their order.
        opened.sort();
        QCOMPARE(opened, (QStringList{"plant/x@alpha|1", "plant/y@alpha|1"}));
        QCOMPARE(fromList.commands, (QStringList{"OQ_OQLD_DIALOG", "OQ_OQLD_DIALOG"}));
        QVERIFY(list->isVisible());
        QVERIFY(d->isVisible());
        QVERIFY(d->doesTopicExist());
        QVERIFY(done.commands.isEmpty());
        // The mask "plant*" was used for listing but is not remembered.
        QCOMPARE(MQTTPreferences().getLastAccessedTopicFilters(), (QStringList{"*"}));
    }

    void listWithoutTopicsWarns() {
        RecordingBoxes boxes;
        auto d = dialog(nullptr, nullptr);
        // An empty result is no failure: the call returns true and the empty list opens, together
        // with one warning.
        QVERIFY(d->handleListButton());
        QCOMPARE(namedChild<QTableView>(d->listDialog(), "dialog.topics")->model()->rowCount(), 0);
        QCOMPARE(boxes.texts().size(), 1);
        // No caller for topics opened from the list: it offers only Select.
        QStringList entries;
        for (QAction* a : namedChild<QMenu>(d->listDialog(), ListOfDiscoveredTopicsDialog::POPUP_NAME)->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"Select", "Close"}));
    }

    void closeWithdrawsAndEscapeHides() {
        RecordingListener done;
        auto d = dialog(&done);
        QTest::keyClick(namedChild<QComboBox>(d.get(), "dialog.topicstring")->lineEdit(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        // Escape just hides the dialog and leaves the topic in place, whereas the close command
        // below also withdraws it.
        QVERIFY(d->doesTopicExist());
        // The dialog must be shown again, or the check for hiding after the close command would
        // prove nothing.
        d->showFrame();
        d->actionPerformed(ActionEvent(d.get(), "CloseCmd"));
        QVERIFY(!d->isVisible());
        QVERIFY(!d->doesTopicExist());
        QVERIFY(done.commands.isEmpty());
    }

    void enterInTheTopicFieldOpens() {
        RecordingListener done;
        auto d = dialog(&done);
        type(*d, "typed/topic");
        // Return is sent to the line edit inside the combo box, which is where a user's keystrokes
        // arrive. The command list shows that one press opens the topic once.
        QTest::keyClick(namedChild<QComboBox>(d.get(), "dialog.topicstring")->lineEdit(), Qt::Key_Return);
        QCOMPARE(done.commands, QStringList{"OPENTOPICDIALOG"});
        QCOMPARE(d->getOpenTopicAttributes().getTopicString(), QString("typed/topic"));
        QCOMPARE(d->getOpenTopicAttributes().getQoS(), 2); // the form still showed a/one's QoS
    }

    void setOptionsDisablesQoSAndRetained() {
        auto d = dialog();
        d->setOptions(false);
        QVERIFY(!namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->isEnabled());
        QVERIFY(!namedChild<QCheckBox>(d.get(), "cb.retained")->isEnabled());
        // The topic can still be chosen while its options are locked.
        QVERIFY(namedChild<QComboBox>(d.get(), "dialog.topicstring")->isEnabled());
        d->setOptions(true);
        QVERIFY(namedChild<MyJComboBox>(d.get(), "cb.qualityofservice")->isEnabled() &&
                namedChild<QCheckBox>(d.get(), "cb.retained")->isEnabled());
    }

    void addGroup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        // A null refusal marks the accepted case. The name is typed as " Lab " and must be stored
        // as Lab.
        QTest::newRow("new") << " Lab " << QString();
        QTest::newRow("empty") << "  "
                               << "Please specify a name for the new Group.";
        QTest::newRow("semicolon") << "a;b"
                                   << "NO semi-colons \";\" ";
        // The group Plant was created in init, so this name is already in use.
        QTest::newRow("taken") << "Plant"
                               << "Warning: Please specify a unique Group name.";
    }
    void addGroup() {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        RecordingBoxes boxes;
        auto d = dialog();
        d->actionPerformed(ActionEvent(d.get(), "AddGroup"));
        // The action returns while the name box is open, so the test waits for the box before
        // typing into it.
        OptionPaneDialog* box = OpenBoxes::waitFor();
        QVERIFY(box && box->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME));
        namedChild<QLineEdit>(box, OptionPaneDialog::TEXT_NAME)->setText(name);
        box->button(0)->click();
        if (refusal.isEmpty()) {
            // The chooser is polled first, since the new section may appear only after the click
            // has returned.
            QTRY_VERIFY(d->chooser()->section("Lab"));
            QVERIFY(db->getGroupId("Lab") >= 0);
            QVERIFY(boxes.texts().isEmpty());
        } else {
            QTRY_COMPARE(boxes.texts(), QStringList{refusal});
            // Two panels, Plant and default, mean that the refused name added no group.
            QCOMPARE(d->chooser()->getFoldPanelsCount(), 2);
        }
    }
};

TOLVEX_TEST_MAIN_GUI(OpenTopicDialogGuiTest)
#include "OpenTopicDialogGuiTest.moc"
