/*
 * Saves preferences in a real main window connected to a local Mosquitto broker and compares the
 * settings file, the open tabs and the window's layout before and after. The broker is started
 * once and shared, while the settings file is cleared before a test and open boxes are closed
 * after it. The tests reach the dialog through the window's own action, edit its fields by object
 * name and click its save button. BrokerTopicView is a minimal topic tab that counts messages and
 * stop requests; the column size test opens the program's own view instead. Much of the work
 * finishes in the event loop, so the order is to wait for the subscription, publish, then wait for
 * the result.
 */
#include "support/TestMain.h"

#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RebuildQuestion.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingViews.h"
#include "support/SettingsFileReader.h"
#include "support/TestProfiles.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "app/ProgramExit.h"
#include "models/MessageModel.h"
#include "mqtt/MqttTimings.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"
#include "panels/preferences/MainPrefPanel.h"
#include "panels/preferences/PrefButtonPanel.h"
#include "panels/preferences/PrefChoiceBox.h"
#include "panels/preferences/PreferencesDialog.h"
#include "preferences/PreferenceStore.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace tolvex::test;

namespace {

// A topic tab subscribed to the real broker through the program's own subscription worker.
class BrokerTopicView : public TopicViewPanel, public TopicMessageView {
public:
    // The worker starts inside the constructor, so the subscription may not stand yet when it
    // returns: wait for the command sent to connected before publishing. The counters already have
    // their start values by then, as member initialisers run before this body.
    BrokerTopicView(quint16 port, const QString& filter, ActionListener* connected) : table(new QTableView(this)) {
        (new QVBoxLayout(this))->addWidget(table);
        auto profile = testProfile(port, 5, "prefs-tab");
        worker = std::make_unique<MQTTv5BrowseTopicMessages>(
            profile, OpenTopicAttributes(filter, profile->brkrProfileName, 0, 1, false),
            LanguageBundle::load(LanguageBundle::MAIN), this, nullptr, connected);
        worker->start();
    }
    // The worker holds a pointer to this view, so it has to end before the members are destroyed.
    // After an earlier endWorker call this does nothing.
    ~BrokerTopicView() override { endWorker(); }
    // The stop request comes before the wait, since the worker would otherwise go on with its
    // subscription until the wait ran out.
    void endWorker() {
        if (!worker)
            return;
        worker->stopPlease();
        worker->wait(10000);
        worker.reset();
    }

    // Counts messages, not batches, and drops their content. The count runs on: one message before
    // the question and one after it give 2.
    void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& batch) override { received += batch.size(); }
    QObject* topicViewObject() override { return this; }

    QTableView* getTable() const override { return table; }
    // Needs a live worker, so it must not be called after endWorker. That method stops the worker
    // directly and leaves the count alone, so stops shows what came through the panel's interface.
    void stopPlease() override {
        ++stops;
        worker->stopPlease();
    }
    void updateStatusView() override {}
    bool getFollowTable() const override { return true; }
    void setFollowTable(bool) override {}
    void selectAll() override {}
    void unSelectAll() override {}
    void handleBackup() override {}
    void handleRestore() override {}
    void handleOrganizeDiscoveredTopics() override {}
    void handleImportMessage() override {}
    void handleExportMessage() override {}
    void handleCutMessage() override {}
    void handleCopyMessage() override {}
    void handlePasteMessage() override {}
    void handleMessageEdit() override {}
    void handleHexEditMessage() override {}
    void handleXmlEditMessage() override {}
    void handleInsertMessage() override {}
    void handleDuplicateMessage() override {}
    void handleForwardMessage() override {}
    void handleDeleteMessage() override {}
    void handleCompareMsgToFile() override {}
    void handlePrint() override {}
    void handleReportMessage() override {}
    void handleFindText(bool) override {}

    QTableView* table;
    std::unique_ptr<MQTTv5BrowseTopicMessages> worker;
    int received = 0;
    int stops = 0;
};

} // namespace

// The Preferences command of the main window with a topic tab open on a real broker: the question
// before the rebuild, answered both ways, and the rebuilt window built from the saved settings.
class MainTableFramePreferencesBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

    // Returns null when the command is absent or disabled. The lookup right after trigger relies
    // on the dialog being a child of the frame and on the command returning while the dialog is
    // open.
    static PreferencesDialog* openPreferences(MainTableFrame& frame) {
        QAction* item = frame.actionFor("Preferences");
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        return frame.findChild<PreferencesDialog*>();
    }
    static MainPrefPanel* mainPage(const PreferencesDialog* dialog) { return dialog->findChild<MainPrefPanel*>(); }
    static QLineEdit* columnSize(const PreferencesDialog* dialog) {
        return tolvex::test::namedChild<QLineEdit>(mainPage(dialog), "dialog.columnsizelabel");
    }
    static QRadioButton* newMessagesAt(const PreferencesDialog* dialog, const char* place) {
        return tolvex::test::namedChild<QRadioButton>(mainPage(dialog), place);
    }
    // A click on the page's own button, so the save may first lead to the rebuild question;
    // callers check which of the two happened.
    static void saveMainPage(const PreferencesDialog* dialog) {
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(mainPage(dialog), "SaveFile"), Qt::LeftButton);
    }
    // Toolbar on the left, new messages at the bottom, column size 80, no status dock.
    static void editMainWindowPage(PreferencesDialog* dialog) {
        MainPrefPanel* page = mainPage(dialog);
        // Index 3 is the left edge, which the tests confirm through toolbarEdge. It is a position
        // in the list, so reordering the choices would make this pick another edge.
        tolvex::test::namedChild<PrefChoiceBox>(page, "dialog.position.maintoolbar")->setCurrentIndex(3);
        newMessagesAt(dialog, "dialog.bottomofthetable")->setChecked(true);
        columnSize(dialog)->setText("80");
        // Also a position: box 1 belongs to the status dock, as the changed key Tolvex/ShowStatus
        // confirms.
        page->getShowBoxes().at(1)->setChecked(false);
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        ProgramExit::setEndHandlerForTests([](int) {});
    }
    // Qt Test runs this before each data row too, so the Cancel row does not start with what the
    // OK row saved.
    void init() { clearSettingsFile(); }
    // Runs even when a check has failed and left its test early, so a question still open does not
    // reach the next test.
    void cleanup() { OpenBoxes::closeAll(); }

    void saveWithAnOpenBrokerTabAsksFirst_data() {
        QTest::addColumn<bool>("agree");
        QTest::newRow("OK: saved and rebuilt") << true;
        QTest::newRow("Cancel: the tab keeps receiving") << false;
    }
    void saveWithAnOpenBrokerTabAsksFirst() {
        QFETCH(bool, agree);
        RecordingBoxes boxes;
        // Declared before the frame and so destroyed after it: the worker in the tab keeps a
        // pointer to this listener.
        RecordingListener connected;
        MainTableFrame frame;
        // The pointer turns null when the view is deleted, which the OK row waits for below.
        QPointer<BrokerTopicView> view = new BrokerTopicView(broker.plainPort(), "prefs/#", &connected);
        frame.addTopicTab(view, "prefs/# @ local", true);
        // A message published before the subscription stands would not reach the tab, as it is not
        // retained.
        QTRY_COMPARE_WITH_TIMEOUT(connected.commands, QStringList{"WMQActionDone"}, 10000);
        QVERIFY(broker.publish({"-t", "prefs/a", "-m", "one", "-q", "1"}));
        QTRY_COMPARE_WITH_TIMEOUT(view->received, 1, 10000);
        // Taken once the window and its tab are up, so later differences come from the save.
        const QMap<QString, QString> before = readSettingsFile();

        QPointer<PreferencesDialog> dialog = openPreferences(frame);
        QVERIFY(dialog);
        editMainWindowPage(dialog);
        saveMainPage(dialog);
        OptionPaneDialog* question = tolvex::test::rebuildQuestionOf(dialog);
        QVERIFY(question && question->isVisible());
        QVERIFY(tolvex::test::namedChild<QLabel>(question, OptionPaneDialog::MESSAGE_NAME)
                    ->text()
                    .contains("1 open topic tab"));
        // The question comes before the write: until it is answered the file is unchanged.
        QCOMPARE(readSettingsFile(), before);

        QTest::mouseClick(question->button(agree ? OptionPaneDialog::OK_OPTION : OptionPaneDialog::CANCEL_OPTION),
                          Qt::LeftButton);
        if (!agree) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(frame.getTopicTabCount(), 1);
            QCOMPARE(view->stops, 0);
            // A new message arriving shows that the subscription survived Cancel, which the tab
            // count and the stop count alone would not.
            QVERIFY(broker.publish({"-t", "prefs/b", "-m", "two", "-q", "1"}));
            QTRY_COMPARE_WITH_TIMEOUT(view->received, 2, 10000);
            QCOMPARE(readSettingsFile(), before);
            QVERIFY(boxes.texts().isEmpty());
            view->endWorker();
            return;
        }
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(boxes.texts(), QStringList{"Preferences Saved"});
        QCOMPARE(boxes.messages().first().title, QString("Preferences"));
        QCOMPARE(frame.getTopicTabCount(), 0);
        QTRY_VERIFY(view.isNull()); // the tab closed and its worker was asked to end
        // The whole list is compared, so a save that also changed a setting left alone on the page
        // would fail here.
        QCOMPARE(changedKeys(before, readSettingsFile()),
                 QStringList({"Tolvex/ColumnSize", "Tolvex/MainToolbarPosition", "Tolvex/NewMessageAtTop",
                              "Tolvex/ShowStatus"}));
        // The rebuilt window follows the saved settings.
        QTRY_COMPARE(frame.toolbarEdge(), Qt::LeftToolBarArea);
        QVERIFY(!frame.dockById("status")); // a hidden dock is not built
        QVERIFY(frame.dockById("brkrs"));
    }

    // A topic opened after Save takes the saved column size and puts new messages on top.
    void savedTopicSettingsShapeTheNextTopicTab() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        QPointer<PreferencesDialog> dialog = openPreferences(frame);
        QVERIFY(dialog);
        columnSize(dialog)->setText("10");
        newMessagesAt(dialog, "dialog.topofthetable")->setChecked(true);
        saveMainPage(dialog);
        QTRY_VERIFY(dialog.isNull());
        auto profile = testProfile(broker.plainPort(), 5, "prefs-next-tab");
        frame.openTopic(*profile, OpenTopicAttributes("next/tab", profile->brkrProfileName, 0, 0, false), false, true);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(view);
        // The client id is empty until the connection has been answered, so this wait has to come
        // before the first publish.
        QTRY_VERIFY_WITH_TIMEOUT(!view->getITA().getClientId().isEmpty(), 5000);
        QVERIFY(broker.publish({"-t", "next/tab", "-m", "first"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        // Five bytes fit in one data column of 10. Taking this count as the base keeps the table's
        // other columns out of the comparison.
        const int columnsForFiveBytes = view->getModel()->columnCount();
        const QString second(25, u's'); // three data columns of 10 bytes, where the default size needs one
        QVERIFY(broker.publish({"-t", "next/tab", "-m", second}));
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        // 25 bytes need three columns of 10 (10 + 10 + 5), two more than the one that "first"
        // needed.
        QCOMPARE(view->getModel()->columnCount() - columnsForFiveBytes, 2);
        // Row 0 holds the later message because new ones go on top; at the bottom it would still
        // be "first".
        QCOMPARE(view->getModel()->getMessageText(0).value(), second);
        frame.handleCloseAllTopics();
    }

    void withoutTabsSaveRebuildsAtOnce() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        QPointer<PreferencesDialog> dialog = openPreferences(frame);
        QVERIFY(dialog);
        editMainWindowPage(dialog);
        saveMainPage(dialog);
        // Looked up straight after the click, while the dialog still exists; after the wait below
        // there would be nothing to search.
        QVERIFY(tolvex::test::rebuildQuestionOf(dialog) == nullptr);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(boxes.texts(), QStringList{"Preferences Saved"});
        QTRY_COMPARE(frame.toolbarEdge(), Qt::LeftToolBarArea);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
TOLVEX_TEST_MAIN_GUI(MainTableFramePreferencesBrokerTest)
#include "MainTableFramePreferencesBrokerTest.moc"
