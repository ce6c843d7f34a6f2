/*
 * Drives the dialog for discovered topics with a list handed over in memory and checks its
 * buttons, its editing rules and what it hands back. A test builds a shown dialog through one
 * helper, edits it by direct calls or key presses, then reads the recorded commands and the topic
 * list. The command tells that a save took place, while the topics are fetched from the dialog
 * afterwards. The message boxes are followed either by their recorded texts or as open boxes that
 * get clicked.
 */
#include "support/ButtonRows.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QPushButton>
#include <QTableView>

using tolvex::test::OpenBoxes;
using tolvex::test::RecordingBoxes;

namespace {

QTableView* table(const OrganizeDiscoveredTopicsDialog& d) {
    return tolvex::test::namedChild<QTableView>(&d, QStringLiteral("dialog.topicstring"));
}
// Keeps the commands in order of arrival, so a test can tell one save from none or from two.
struct Listener : ActionListener {
    QStringList commands;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
};
} // namespace

class OrganizeDiscoveredTopicsDialogGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

    // The dialog keeps a pointer to the listener, so tests declare the listener first and it
    // outlives the dialog. Passing true for changed makes the list count as unsaved from the
    // start, which is what brings up the question on close.
    std::unique_ptr<OrganizeDiscoveredTopicsDialog> dialog(const QStringList& topics, bool changed, Listener* l) {
        auto d = std::make_unique<OrganizeDiscoveredTopicsDialog>(labels, nullptr, "Organize");
        BrokerProfileObject p;
        p.brkrProfileName = "Plant";
        d->setBrokerProfileParameters(p);
        d->setTopicStrings(topics, changed);
        d->setCallBackListener(l);
        d->show();
        return d;
    }

private slots:
    // Add and Delete stay beside the list; Save (the default) and Close are on the one button row.
    void buttonsOnTheDialogRow() {
        Listener l;
        auto d = dialog({"a/b"}, false, &l);
        QVERIFY(tolvex::test::onOneRow({{d->button("SaveFile"), QDialogButtonBox::AcceptRole},
                                        {d->button("CloseCmd"), QDialogButtonBox::RejectRole}}));
        QVERIFY(d->button("SaveFile")->isDefault());
        QVERIFY(!tolvex::test::buttonRowOf(d->button("AddRow")));
        QVERIFY(!tolvex::test::buttonRowOf(d->button("DeleteRow")));
    }

    void addChecksAndSorts() {
        RecordingBoxes boxes;
        Listener l;
        auto d = dialog({}, false, &l);
        QCOMPARE(d->windowTitle(), QString("Organize - Plant"));
        QVERIFY(!d->button("DeleteRow")->isEnabled());
        // Only two of these four are accepted. "  b/2 " is trimmed to "b/2", "B/2" differs in case
        // and counts as new, the second "b/2" is a duplicate, and the spaces trim to nothing.
        d->addTopicString("  b/2 ");
        d->addTopicString("B/2");
        d->addTopicString("b/2");
        d->addTopicString("   ");
        QCOMPARE(boxes.texts(), (QStringList{"Topic String already exists.", "Topic String cannot be blank."}));
        QVERIFY(d->button("DeleteRow")->isEnabled() && d->button("SaveFile")->isEnabled());
        d->handleSave();
        QCOMPARE(l.commands, QStringList{OrganizeDiscoveredTopicsDialog::COMMAND});
        // Upper case sorts before lower case, so "B/2" comes first although it was added second.
        QCOMPARE(*d->getTopicStrings(), (QStringList{"B/2", "b/2"}));
        QVERIFY(!d->isVisible());
    }

    void deleteSelectsTheRowAbove() {
        Listener l;
        auto d = dialog({"t0", "t1", "t2", "t3", "t4", "t5"}, false, &l);
        table(*d)->clearSelection();
        table(*d)->selectionModel()->select(table(*d)->model()->index(3, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table(*d)->selectionModel()->select(table(*d)->model()->index(4, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Rows 3 and 4 go, which leaves t0, t1, t2 and t5. The selection lands on row 2, the one
        // just above the first deleted row.
        d->handleDelete();
        QCOMPARE(table(*d)->model()->rowCount(), 4);
        QCOMPARE(table(*d)->selectionModel()->selectedRows().first().row(), 2);
    }

    // An emptied list is handed back too, so that the stored topics can be cleared.
    void emptiedListCanBeSaved() {
        Listener l;
        auto d = dialog({"only"}, false, &l);
        // The test selects no row itself, so this relies on the dialog having its first row
        // selected once it is shown.
        d->handleDelete();
        QVERIFY(!d->button("DeleteRow")->isEnabled());
        QVERIFY(d->button("SaveFile")->isEnabled());
        d->handleSave();
        QCOMPARE(*d->getTopicStrings(), QStringList{});
        QCOMPARE(l.commands.size(), 1);
    }

    // The close box asks like Close; Yes saves, No drops the edits.
    void closeBoxAsksBeforeDiscarding_data() {
        QTest::addColumn<int>("answer");
        // The answer is the position of the button in the box: 0 is Yes and 1 is No.
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << 0 << true;
        QTest::newRow("no") << 1 << false;
    }
    void closeBoxAsksBeforeDiscarding() {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        Listener l;
        auto d = dialog({"found/1"}, true, &l);
        d->close();
        // The box may appear only after close() has returned, so this polls for it. The dialog has
        // to stay visible until the question is answered.
        QTRY_VERIFY(OpenBoxes::newest());
        QVERIFY(d->isVisible());
        OpenBoxes::newest()->button(answer)->click();
        QCOMPARE(l.commands.size(), saved ? 1 : 0);
        QVERIFY(!d->isVisible());
    }

    void unchangedClosesAtOnce() {
        Listener l;
        auto d = dialog({"x"}, false, &l);
        // The key goes to the table, not to the dialog, so Escape has to work while the list has
        // the focus.
        QTest::keyClick(table(*d), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(!OpenBoxes::newest());
        QVERIFY(l.commands.isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(OrganizeDiscoveredTopicsDialogGuiTest)
#include "OrganizeDiscoveredTopicsDialogGuiTest.moc"
