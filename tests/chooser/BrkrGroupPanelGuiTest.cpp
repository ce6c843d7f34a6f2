/*
 * Drives the broker chooser and its menu commands as a user would, against a store file made anew
 * for each test. A test builds a chooser over the shared db, calls a command, answers the box it
 * opens through answerBox(), and then checks the result in up to three places: the panel's own
 * lists, the file as the sqlite3 program reads it, and the notices the owner recorded. Boxes and
 * notices arrive through the event loop, so such checks poll with the QTRY macros, and a check
 * that nothing arrived runs the pending events first.
 */
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "chooser/AddGroup.h"
#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "chooser/ChooserCommands.h"
#include "chooser/MTFAbstract.h"
#include "dialogs/BPButtonPanel.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dock/BrokerDockCommands.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

using namespace tolvex::test;

namespace {
// The owner of the chooser: counts the rebuild notices it receives.
class Owner : public MTFAbstract {
public:
    // Action commands in order of arrival; the tests look here for "RebuildBrkrDock", or for its
    // absence after a refused write.
    QStringList commands;
    QList<OpenTopicAttributes> opened;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
    void openTopic(const BrokerProfileObject&, const OpenTopicAttributes& t, bool, bool) override { opened << t; }
};

// Commands that note what a chooser asked of them.
class RecordingCommands : public ChooserCommands {
public:
    // One entry per callback, in call order, so that a single list comparison proves which
    // callbacks ran, with what, and in which sequence.
    QStringList asked;
    void openGroupMenu(BrkrGroupPanel& c, FoldPanel* section, const QPoint&) override {
        asked << "group " + c.titleOf(section);
    }
    void openProfileMenu(BrkrGroupPanel& c, FoldPanel* section, const QPoint&) override {
        // The name comes from the chooser's selection, not from an argument, so the entry also
        // proves that the click had selected the row before the menu was asked for.
        asked << "profile " + c.getSelectedBPO().value_or(BrokerProfileObject()).brkrProfileName + " in " +
                     c.titleOf(section);
    }
    void addBrokerProfile(BrkrGroupPanel&) override { asked << "add"; }
};

// Hidden dialogs are skipped because a closed one may still exist until it is deleted. The null
// result makes this usable as a polling condition both for a dialog opening and for it closing.
BrokerProfileDialog* openProfileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<BrokerProfileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

GeneralBPPanel* generalPage(const BrokerProfileDialog* d) {
    return d->findChild<GeneralBPPanel*>();
}

// Clicks the real button, found by object name, so the save takes the path a user's click takes.
// The dialog must be open and have its general page, since neither pointer is tested here.
void clickSave(const BrokerProfileDialog* d) {
    namedChild<QPushButton>(generalPage(d)->buttonPanel(), QStringLiteral("SaveFile"))->click();
}

// The sqlite3 command line's answer, one line per row, columns split by "|".
QStringList sqlite(const QString& db, const QString& sql) {
    QProcess p;
    // The arguments go as a list without a shell, so quotes, spaces and "|" in the SQL need no
    // escaping.
    p.start("sqlite3", {db, sql});
    p.waitForFinished(10000);
    // Dropping empty parts removes the piece after the last newline, so no rows give an empty list
    // and one row gives one entry. A row whose whole text is empty disappears as well.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Gives one line per membership, such as "Plant A|Alpha", sorted by that text so expected lists
// are stable. The inner joins leave out a profile that belongs to no group.
const char* kGroupOfProfile = "SELECT b.BrkrProfileName || '|' || g.Name FROM Brokers b JOIN BrokersInGroup bg "
                              "ON bg.BrokerId = b.Id JOIN Groups g ON g.Id = bg.GroupId ORDER BY 1";
} // namespace

class BrkrGroupPanelGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BrokerStoreFixture> store;
    // Opened by the store on its own file, and handed as a plain pointer to the choosers, which
    // therefore must not be used after cleanup().
    std::unique_ptr<BrokerInfoDB> db;
    std::unique_ptr<Owner> owner;

    // Waits for the newest box, fills in its text field if there is one, and presses its first
    // button, which is the accepting one in the boxes used here. A null QString() leaves the field
    // as it was, which suits plain confirmations; an empty but non-null text would overwrite it.
    void answerBox(const QString& text) {
        QTRY_VERIFY(OpenBoxes::newest());
        OptionPaneDialog* box = OpenBoxes::newest();
        auto* field = box->findChild<QLineEdit*>(QLatin1String(OptionPaneDialog::TEXT_NAME));
        if (field && !text.isNull())
            field->setText(text);
        box->button(0)->click();
    }
    // Builds another panel over the same db. A second call within a test shows what a rebuilt
    // chooser reads from the store, as opposed to what the first one keeps in its lists. The true
    // marks the dock's chooser; the tests that embed one in a dialog pass false and get a
    // different profile menu.
    std::unique_ptr<BrkrGroupPanel> chooser() {
        return std::make_unique<BrkrGroupPanel>(db.get(), owner.get(), true, nullptr, 155,
                                                LanguageBundle::load(LanguageBundle::MAIN));
    }
    void addProfile(const QString& name, const QString& group) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name);
        // A failed check returns from this helper alone: the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(db->addBroker(p, group));
    }
    // Reads the names from the list's model in display order, so it shows the panel's state and
    // not the file's. The group must have a section in this chooser.
    QStringList namesIn(BrkrGroupPanel& c, const QString& group) {
        QStringList names;
        for (const auto& p : BrkrGroupPanel::listOf(c.section(group))->model()->elements())
            names << p.brkrProfileName;
        return names;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no test sees groups or
    // profiles left by another.
    void init() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        owner = std::make_unique<Owner>();
    }
    void cleanup() {
        // A box left open by a failed test would otherwise be the one that answerBox() finds in
        // the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<OptionPaneDialog*>(w) || qobject_cast<BrokerProfileDialog*>(w))
                w->deleteLater();
        // Whatever is still queued runs while the owner, db and store exist. They are then taken
        // down in the reverse of the order in which init() made them.
        QCoreApplication::processEvents();
        owner.reset();
        db.reset();
        store.reset();
    }

    void sectionsSortedAndRememberedOneOpen() {
        QVERIFY(db->addGroup("beta"));
        QVERIFY(db->addGroup("Alpha"));
        addProfile("Zed", "Alpha");
        addProfile("apple", "Alpha");
        addProfile("Bee", "Alpha");
        // Differs from the group's title in case on purpose: the section still opens, while
        // setSelection() further down wants an exact match.
        MQTTPreferences().setLastAccessFoldPanel("ALPHA");
        auto c = chooser();
        QCOMPARE(c->getFoldPanelTitles(), (QStringList{"Alpha", "beta", "default"}));
        QVERIFY(!c->section("Alpha")->isFolded());
        QVERIFY(c->section("beta")->isFolded());
        QVERIFY(c->section("default")->isFolded());
        // Capitals sort before small letters, so "Zed" precedes "apple": the comparison is by
        // character code, not by alphabet.
        QCOMPARE(namesIn(*c, "Alpha"), (QStringList{"Bee", "Zed", "apple"}));
        // Checks the model's consistency at once, and again on each change the model signals until
        // the test ends.
        QAbstractItemModelTester tester(BrkrGroupPanel::listOf(c->section("Alpha"))->model());
        c->setSelection(); // the remembered group differs in case: nothing selected
        QVERIFY(!c->isBPOSelected());
        MQTTPreferences().setLastAccessFoldPanel("Alpha");
        MQTTPreferences().setLastAccessedBrokerProfile("Zed");
        c->setSelection();
        QCOMPARE(c->getSelectedBPO()->brkrProfileName, QString("Zed"));
    }

    void pickingRemembersAndClearsOtherLists() {
        QVERIFY(db->addGroup("Alpha"));
        addProfile("one", "Alpha");
        addProfile("two", "default");
        auto c = chooser();
        BrkrJList* alpha = BrkrGroupPanel::listOf(c->section("Alpha"));
        BrkrJList* def = BrkrGroupPanel::listOf(c->section("default"));
        alpha->selectProfile("one");
        // Called by hand after selectProfile() to stand for the user's pick; this is the step
        // whose effects on the preferences and the other lists are checked below.
        c->profilePicked(c->section("Alpha"));
        def->selectProfile("two");
        c->profilePicked(c->section("default"));
        // The pick in "default" must empty the selection in "Alpha"; otherwise two lists would
        // each hold a selected profile and getSelectedBPO() would have no single answer.
        QVERIFY(!alpha->selectedProfile());
        QCOMPARE(c->getSelectedBPO()->brkrProfileName, QString("two"));
        QCOMPARE(MQTTPreferences().getLastAccessedBrokerProfile(), QString("two"));
        QCOMPARE(MQTTPreferences().getLastAccessFoldPanel(), QString("default"));
        // Gives a queued notice the chance to arrive; without this the list would be empty simply
        // because the check came too early.
        QCoreApplication::processEvents();
        QVERIFY(owner->commands.isEmpty());
    }

    // Every chooser, also one embedded in a dialog, runs the commands the program installed; without
    // any, a secondary click only selects.
    void clicksRunTheInstalledCommands() {
        addProfile("one", "default");
        MQTTPreferences().setLastAccessFoldPanel("default");
        RecordingCommands commands;
        ChooserCommands* before = BrkrGroupPanel::commands();
        BrkrGroupPanel::setCommands(&commands);
        // The installed commands are shared by all choosers and point at a local object here. The
        // guard is declared after that object, so it puts the old pointer back before the object
        // goes away, even when a check returns early.
        const auto restore = qScopeGuard([before] { BrkrGroupPanel::setCommands(before); });
        BrkrGroupPanel inDialog(db.get(), owner.get(), false, nullptr, 155, LanguageBundle::load(LanguageBundle::MAIN));
        inDialog.resize(200, 300);
        inDialog.show();
        // The clicks below need real positions, and the list's row rectangles are settled only
        // once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&inDialog));
        FoldPanel* section = inDialog.section("default");
        QVERIFY(!section->isFolded());
        QTest::mouseClick(section->getFoldTitle(), Qt::RightButton, {}, QPoint(20, 5));
        BrkrJList* list = BrkrGroupPanel::listOf(section);
        // visualRect() answers in viewport coordinates, which is why the clicks go to the viewport
        // and not to the list itself.
        const QPoint onOne = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onOne);
        inDialog.addBrokerProfile(true);
        QCOMPARE(commands.asked, (QStringList{"group default", "profile one in default", "add"}));

        BrkrGroupPanel::setCommands(nullptr);
        // Undoes the selection left by the first click, so that the check after the next click
        // proves that this click selected the row.
        list->clearSelection();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onOne);
        QCOMPARE(inDialog.getSelectedBPO()->brkrProfileName, QString("one"));
        QCOMPARE(commands.asked.size(), 3);
    }

    void groupMenuDeleteEntry() {
        auto c = chooser();
        // Captures c by reference, so after c is replaced the same lambda looks at the new
        // chooser. A missing entry also counts as disabled; the first check, with an empty group,
        // proves that the entry is there.
        auto deleteEnabled = [&] {
            std::unique_ptr<QMenu> menu(BrokerDockCommands::buildGroupMenu(*c, c->section("default")));
            for (QAction* a : menu->actions())
                if (a->data().toString() == "DeleteGroup")
                    return a->isEnabled();
            return false;
        };
        QVERIFY(deleteEnabled());
        addProfile("p", "default");
        // The profile went straight into the store, past the open panel, so a new chooser is built
        // to read it.
        c = chooser();
        QVERIFY(!deleteEnabled());
    }

    void profileMenuEntries() {
        QVERIFY(db->addGroup("Alpha"));
        addProfile("p", "default");
        auto c = chooser();
        // Read back from the store because the stored profile carries its id, which addProfile()
        // does not hand out. The profile must exist, as the optional is not tested.
        const BrokerProfileObject p = *db->getBroker("p");
        std::unique_ptr<QMenu> menu(BrokerDockCommands::buildProfileMenu(*c, c->section("default"), p));
        QMenu* open = menu->actions().first()->menu();
        QVERIFY(open);
        QCOMPARE(open->actions().size(), 1);
        QCOMPARE(open->actions().first()->text(), QString("test"));
        open->actions().first()->trigger();
        QCOMPARE(owner->opened.size(), 1);
        QCOMPARE(owner->opened.first().getQoS(), 2);
        // The move menu is found by elimination, as the submenu that is not the open menu, so the
        // test does not depend on its label.
        QMenu* moveTo = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() && a->menu() != open)
                moveTo = a->menu();
        QVERIFY(moveTo);
        QStringList targets;
        for (QAction* a : moveTo->actions())
            targets << a->text();
        // The profile's own group, "default", is not offered as a target.
        QCOMPARE(targets, QStringList{"Alpha"});
        BrkrGroupPanel inDialog(db.get(), owner.get(), false, nullptr, 155, LanguageBundle::load(LanguageBundle::MAIN));
        std::unique_ptr<QMenu> dialogMenu(
            BrokerDockCommands::buildProfileMenu(inDialog, inDialog.section("default"), p));
        // In a chooser made for a dialog the first entry has no submenu, so topics cannot be
        // opened from there.
        QVERIFY(!dialogMenu->actions().first()->menu());
    }

    // The profile's stored topics in the list; the chosen one opens in the owner.
    void listDiscoveredTopicsOpensTheChosenTopic() {
        addProfile("p", "default");
        const BrokerProfileObject p = *db->getBroker("p");
        QCOMPARE(db->saveDiscoveredTopics(p.brkrID, {"z/1", "a/2"}), 0);
        auto c = chooser();
        // The dialog deletes itself after the choice. A QPointer turns null at that moment, which
        // the check below waits for, where a plain pointer would dangle.
        QPointer<ListOfDiscoveredTopicsDialog> d =
            BrokerDockCommands::listDiscoveredTopics(*c, c->section("default"), p);
        QCOMPARE(namedChild<QTableView>(d, QStringLiteral("dialog.topics"))->model()->rowCount(), 2);
        // The test selects no row itself. "a/2" opens although "z/1" was saved first, so the
        // dialog's own order and starting row decide.
        d->handleSelectButton();
        QCOMPARE(owner->opened.size(), 1);
        QCOMPARE(owner->opened.first().toString(), QString("a/2"));
        QTRY_VERIFY(!d);
        QCOMPARE(MQTTPreferences().getLastAccessedBrokerProfile(), QString("p"));
    }

    // The organise dialog's saved list replaces the stored one, an emptied list included.
    void organizeReplacesStoredTopics() {
        addProfile("p", "default");
        const BrokerProfileObject p = *db->getBroker("p");
        QCOMPARE(db->saveDiscoveredTopics(p.brkrID, {"z/1", "a/2"}), 0);
        auto c = chooser();
        OrganizeDiscoveredTopicsDialog* d = BrokerDockCommands::organizeDiscoveredTopics(*c, p);
        namedChild<QTableView>(d, QStringLiteral("dialog.topicstring"))->selectAll();
        d->handleDelete();
        d->addTopicString("new/1");
        d->handleSave();
        QCOMPARE(sqlite(store->dbPath(), "SELECT TopicString FROM DiscoveredTopics"), QStringList{"new/1"});
        // The second dialog starts from what the first one stored. Deleting everything and saving
        // must write the empty list, not pass as having nothing to do.
        d = BrokerDockCommands::organizeDiscoveredTopics(*c, p);
        namedChild<QTableView>(d, QStringLiteral("dialog.topicstring"))->selectAll();
        d->handleDelete();
        d->handleSave();
        QCOMPARE(sqlite(store->dbPath(), "SELECT count(*) FROM DiscoveredTopics"), QStringList{"0"});
    }

    void newProfileNameRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("blank") << "   "
                               << "Please specify a name for the new MQTT Broker Profile.";
        QTest::newRow("semicolon") << "a;b"
                                   << "NO semi-colons \";\" ";
        // Clashes with the stored "taken" only once the blanks are cut off, so this row proves
        // that the name is trimmed before it is compared.
        QTest::newRow("taken") << " taken "
                               << "Warning: Please specify a unique MQTT Broker Profile name.";
    }
    void newProfileNameRules() {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        addProfile("taken", "default");
        // Must exist before the command runs so that the warning is recorded. The box asking for
        // the name is still a real one, which answerBox() fills in.
        RecordingBoxes boxes;
        auto c = chooser();
        BrokerDockCommands::handleAddBrokerProfile(*c, c->section("default"));
        answerBox(name);
        QTRY_COMPARE(boxes.texts(), QStringList{warning});
        QVERIFY(!openProfileDialog());
        QCOMPARE(sqlite(store->dbPath(), "SELECT count(*) FROM Brokers"), QStringList{"1"});
    }

    // Add through the dialog, edit (the vendor name survives), rename (recent topics and subscriptions
    // follow), move, delete: each read back from the file with the sqlite3 command line.
    void profileLifecycleInTheFile() {
        QVERIFY(db->addGroup("Alpha"));
        auto c = chooser();
        BrokerDockCommands::handleAddBrokerProfile(*c, c->section("Alpha"));
        answerBox("  Plant A ");
        QTRY_VERIFY(openProfileDialog());
        BrokerProfileDialog* d = openProfileDialog();
        generalPage(d)->_hostName->setText("plant.example");
        clickSave(d);
        // A closed dialog is the sign that the save went through; the file is read only after
        // that.
        QTRY_VERIFY(!openProfileDialog());
        const QString file = store->dbPath();
        QCOMPARE(sqlite(file, kGroupOfProfile), QStringList{"Plant A|Alpha"});
        QCOMPARE(sqlite(file, "SELECT HostName FROM Brokers"), QStringList{"plant.example"});
        QCOMPARE(namesIn(*c, "Alpha"), QStringList{"Plant A"});
        QTRY_VERIFY(owner->commands.contains("RebuildBrkrDock"));

        // Written from outside the program, and the dialog below is never told of it. The profile
        // is read again afterwards, so the save has to carry the value through unchanged.
        sqlite(file, "UPDATE Brokers SET BrkrVendorName = 'Acme' WHERE BrkrProfileName = 'Plant A'");
        BrokerDockCommands::editProfile(*c, c->section("Alpha"), *db->getBroker("Plant A"));
        QTRY_VERIFY(openProfileDialog());
        d = openProfileDialog();
        generalPage(d)->_portNumberStr->setText("1884");
        clickSave(d);
        QTRY_VERIFY(!openProfileDialog());
        QCOMPARE(sqlite(file, "SELECT PortNumber || '|' || BrkrVendorName FROM Brokers"), QStringList{"1884|Acme"});

        // Recent topics and subscriptions are kept under the profile's name, so a rename that
        // changed the store alone would leave them behind under "Plant A".
        LastAccessPreferences before("Plant A");
        LastAccessPreferences::TopicSlots topics{OpenTopicAttributes("plant/#", "Plant A", 1, 1, false)};
        before.setLastAccessedTopics(topics);
        LastAccessPreferences::SubscriptionSlots subs{OpenSubscriptionAttributes()};
        subs[0]->setSubscriptionName("plant/sub");
        before.setLastAccessedSubscriptions(subs);
        BrokerDockCommands::renameProfile(*c, c->section("Alpha"), *db->getBroker("Plant A"));
        answerBox("Plant B");
        QTRY_COMPARE(sqlite(file, kGroupOfProfile), QStringList{"Plant B|Alpha"});
        const LastAccessPreferences after("Plant B");
        QCOMPARE(after.getLastAccessedTopics().at(0)->toString(), QString("plant/#"));
        QCOMPARE(after.getLastAccessedSubscriptions().at(0)->getSubscriptionName(), QString("plant/sub"));
        QCOMPARE(namesIn(*c, "Alpha"), QStringList{"Plant B"});

        // A move asks nothing, so its result can be checked at once, without a box to answer or
        // polling.
        BrokerDockCommands::moveProfile(*c, c->section("Alpha"), *db->getBroker("Plant B"), "default");
        QCOMPARE(sqlite(file, kGroupOfProfile), QStringList{"Plant B|default"});
        QCOMPARE(namesIn(*c, "default"), QStringList{"Plant B"});
        QVERIFY(namesIn(*c, "Alpha").isEmpty());

        BrokerDockCommands::deleteProfile(*c, c->section("default"), *db->getBroker("Plant B"));
        answerBox(QString());
        QTRY_COMPARE(sqlite(file, "SELECT count(*) FROM Brokers"), QStringList{"0"});
        QVERIFY(namesIn(*c, "default").isEmpty());
    }

    void deleteGroupWithProfilesMovesThemToDefault() {
        QVERIFY(db->addGroup("Alpha"));
        addProfile("one", "Alpha");
        addProfile("two", "Alpha");
        auto c = chooser();
        BrokerDockCommands::deleteGroup(*c, c->section("Alpha"));
        answerBox(QString());
        QTRY_COMPARE(c->getFoldPanelTitles(), QStringList{"default"});
        // The open panel moves both profiles into the list of "default" itself, without being
        // rebuilt; the chooser built further down then proves that the store says the same.
        QCOMPARE(namesIn(*c, "default"), (QStringList{"one", "two"}));
        QCOMPARE(sqlite(store->dbPath(), kGroupOfProfile), (QStringList{"one|default", "two|default"}));
        QCOMPARE(sqlite(store->dbPath(), "SELECT Name FROM Groups"), QStringList{"default"});
        auto rebuilt = chooser();
        QCOMPARE(rebuilt->getFoldPanelTitles(), QStringList{"default"});
    }

    void addGroupAndRenameGroup() {
        auto c = chooser();
        // The AddGroup object is gone at the end of this statement, before the box is answered, so
        // handling the answer must not depend on it.
        AddGroup(db.get(), c.get(), LanguageBundle::load(LanguageBundle::MAIN), owner.get()).doIt();
        answerBox(" Line 1 ");
        QTRY_COMPARE(c->getFoldPanelTitles(), (QStringList{"Line 1", "default"}));
        BrokerDockCommands::renameGroup(*c, c->section("Line 1"));
        answerBox("Hall");
        QTRY_COMPARE(c->getFoldPanelTitles(), (QStringList{"Hall", "default"}));
        QCOMPARE(sqlite(store->dbPath(), "SELECT Name FROM Groups ORDER BY Name"), (QStringList{"Hall", "default"}));
    }

    // A store that refuses every write: an error box each time, lists and file as they were.
    void refusedWritesChangeNothing() {
        QVERIFY(db->addGroup("Alpha"));
        addProfile("one", "Alpha");
        const QString file = store->dbPath();
        // Nine triggers, one for each table and operation, such as ro_Brokers_INSERT. RAISE(ABORT)
        // undoes the refused statement and passes on its text, which the boxes must show. They are
        // added after the group and profile, whose own inserts would otherwise be refused.
        for (const char* table : {"Brokers", "BrokersInGroup", "Groups"})
            for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                sqlite(file,
                       QString("CREATE TRIGGER ro_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                           .arg(table, op));
        RecordingBoxes boxes;
        auto c = chooser();
        const QStringList before = sqlite(file, kGroupOfProfile);
        BrokerDockCommands::moveProfile(*c, c->section("Alpha"), *db->getBroker("one"), "default");
        BrokerDockCommands::renameProfile(*c, c->section("Alpha"), *db->getBroker("one"));
        answerBox("renamed");
        BrokerDockCommands::deleteProfile(*c, c->section("Alpha"), *db->getBroker("one"));
        answerBox(QString());
        BrokerDockCommands::deleteGroup(*c, c->section("Alpha"));
        answerBox(QString());
        // One message each for the refused move, rename, profile deletion and group deletion.
        QTRY_COMPARE(boxes.messages().size(), 4);
        for (const auto& m : boxes.messages())
            QCOMPARE(m.messageType, int(StandardBoxes::ERROR_MESSAGE));
        QCOMPARE(sqlite(file, kGroupOfProfile), before);
        QCOMPARE(namesIn(*c, "Alpha"), QStringList{"one"});
        QCOMPARE(c->getFoldPanelTitles(), (QStringList{"Alpha", "default"}));

        BrokerDockCommands::handleAddBrokerProfile(*c, c->section("default"));
        answerBox("new one");
        // Checking the name only reads the store, so the dialog still opens; the refusal comes
        // with the save.
        QTRY_VERIFY(openProfileDialog());
        BrokerProfileDialog* d = openProfileDialog();
        generalPage(d)->_hostName->setText("h");
        clickSave(d);
        QTRY_COMPARE(boxes.messages().size(), 5);
        // Each box names the store's reason below its own words.
        QCOMPARE(boxes.messages().last().text, QString("Error: The broker profile could not be saved.\nread-only"));
        for (const auto& m : boxes.messages())
            QVERIFY2(m.text.endsWith("\nread-only"), qPrintable(m.text));
        QVERIFY(openProfileDialog()); // stays open with what was typed
        QVERIFY(namesIn(*c, "default").isEmpty());
        // Runs pending events first, so that a rebuild notice sent in spite of the refusals would
        // be seen.
        QCoreApplication::processEvents();
        QVERIFY(!owner->commands.contains("RebuildBrkrDock"));
    }
};

TOLVEX_TEST_MAIN_GUI(BrkrGroupPanelGuiTest)
#include "BrkrGroupPanelGuiTest.moc"
