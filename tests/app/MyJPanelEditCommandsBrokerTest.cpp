// The topic view's edit and insert commands against a real broker, with mosquitto_sub as the far side:
// edit as text, as XML and in hex, then publish; two edits open at once keep their own headers; insert
// publishes to the tab's topic and, in a wildcard tab, to the topic the user names.
#include "app/EditDialogParts.h"
#include "app/MyJPanel.h"
#include "dialogs/msgedit/HexEditDialog.h"
#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/XMLEditorDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/HexTyping.h"
#include "support/LiveSubscriber.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/WindowBoxes.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

using namespace tolvex::test;

class MyJPanelEditCommandsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    int clients_ = 0;
    MHModel* mhm = nullptr;
    MPModel* mpm = nullptr;
    StatusModel* sm = nullptr;

    QString newId(const QString& stem) { return QStringLiteral("%1-%2").arg(stem).arg(++clients_); }

    std::unique_ptr<MyJPanel> open(const QString& topic, int version = 5) {
        auto profile = testProfile(broker.plainPort(), version, newId("view"));
        // The view's publishers connect with a number of their own next to its subscription.
        profile->appendNumToClientId = true;
        auto view = std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 1, false),
                                               *profile, nullptr, mhm, mpm, sm, labels, nullptr, nullptr);
        view->resize(600, 300);
        view->show();
        if (!QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    // The insert dialogs the view made, shown or not.
    static int insertDialogs(const MyJPanel* view) {
        return int(view->window()->findChildren<InsertMessageDialog*>().size());
    }

    void publishFile(const QString& topic, const QByteArray& payload, int qos, bool retained = false) {
        QFile file(broker.path(newId("payload")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(payload);
        file.close();
        QStringList args{"-t", topic, "-f", file.fileName(), "-q", QString::number(qos)};
        if (retained)
            args << "-r";
        QVERIFY2(broker.publish(args), qPrintable(broker.error()));
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        mhm = new MHModel(labels, this);
        mpm = new MPModel(labels, this);
        sm = new StatusModel(labels, this);
        UserPreferences().setNewMessageAtTop(true);
    }

    // A binary payload whose header alone was edited arrives byte for byte, with the chosen QoS and
    // retained flag; an edited text arrives as typed.
    void editAsTextPublishesTheEditedMessage() {
        RecordingBoxes boxes;
        auto view = open("edit/text");
        QVERIFY(view);
        QByteArray binary(256, '\0');
        for (int i = 0; i < 256; ++i)
            binary[i] = char(i);
        publishFile("edit/text", binary, 1);
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        view->getTable()->selectRow(0);

        view->handleMessageEdit();
        QPointer<MessageEditDialog> dialog = onlyShownChild<MessageEditDialog>(view->window());
        QVERIFY(dialog);
        headerPanelOf(dialog)->qosBox()->setCurrentIndex(2);
        headerPanelOf(dialog)->retainedBox()->setCurrentIndex(0);
        {
            LiveSubscriber sub(broker, "edit/text", 1, newId("sub"));
            QVERIFY(sub.ready());
            dialog->getToolbarButton("SaveQ")->click();
            QCOMPARE(sub.lines(), QStringList{LiveSubscriber::line("edit/text", 2, true, binary)});
        }
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(view->getModel()->rowCount(), 2);

        view->getTable()->selectRow(0);
        view->handleMessageEdit();
        dialog = onlyShownChild<MessageEditDialog>(view->window());
        QVERIFY(dialog);
        payloadTextOf(dialog)->setPlainText("edited by hand");
        QTRY_VERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        {
            // The retained message comes with the subscription, but at QoS 2 a quick live QoS 1 message
            // may overtake it: both are waited for, in either order.
            LiveSubscriber sub(broker, "edit/text", 2, newId("sub"));
            QVERIFY(sub.ready());
            dialog->getToolbarButton("SaveQ")->click();
            // The row came live at the tab's subscription QoS: its header goes with the edited text.
            QStringList lines = sub.lines();
            lines.sort();
            QStringList expected{LiveSubscriber::line("edit/text", 1, false, "edited by hand"),
                                 LiveSubscriber::line("edit/text", 2, true, binary)};
            expected.sort();
            QCOMPARE(lines, expected);
        }
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(broker.publish({"-t", "edit/text", "-r", "-n"}));
    }

    // XML and hex edits open at once on two rows of a wildcard tab: each publishes to its own message's
    // topic with that message's QoS and retained flag.
    void xmlAndHexEditsKeepTheirOwnHeaders() {
        RecordingBoxes boxes;
        const QByteArray xml("<?xml version=\"1.0\"?>\n<order id=\"17\"><item sku=\"A1\">Bolts</item></order>\n");
        publishFile("xh/xml", xml, 1, true);
        auto view = open("xh/#");
        QVERIFY(view);
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        const QByteArray bytes("\x00\x01\x02\x03\xfe\xff", 6);
        publishFile("xh/hex", bytes, 0);
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        // Row 0: the hex message (QoS 0, live); row 1: the retained XML message (QoS 1).
        view->getTable()->selectRow(1);
        view->handleXmlEditMessage();
        auto* xmlDialog = onlyShownChild<XMLEditorDialog>(view->window());
        QVERIFY(xmlDialog);
        view->getTable()->selectRow(0);
        view->handleHexEditMessage();
        auto* hexDialog = onlyShownChild<HexEditDialog>(view->window());
        QVERIFY(hexDialog);
        QVERIFY(QTest::qWaitForWindowExposed(hexDialog));
        overtypeHexByte(onlyChild<HexEditorPanel>(hexDialog)->getHexTable(), 2, "4A");
        QTRY_VERIFY(publishButtonOf(hexDialog)->isEnabled());
        QByteArray edited = bytes;
        edited[2] = 0x4A;
        {
            LiveSubscriber sub(broker, "xh/#", 1, newId("sub"), 1);
            QVERIFY(sub.ready());
            publishButtonOf(hexDialog)->click();
            QCOMPARE(sub.lines(), QStringList{LiveSubscriber::line("xh/hex", 0, false, edited)});
        }

        // Bolts becomes Nuts through the tree's element text.
        auto* root = static_cast<XmlNodeEditor*>(onlyChild<XmlEditorPanel>(xmlDialog)->getTreeModel()->item(0));
        XmlNodeEditor* text = nullptr;
        for (XmlNodeEditor* child : root->childList())
            if (child->text() == "Bolts")
                text = child;
        QVERIFY(text);
        // The hex dialog was in front; the XML dialog takes the keys now.
        xmlDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(xmlDialog));
        onlyChild<XmlEditorPanel>(xmlDialog)->getTree()->selectionModel()->setCurrentIndex(
            text->index(), QItemSelectionModel::ClearAndSelect);
        xmlDialog->getElementButtons().at(1)->click();
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor->selectAll();
        QTest::keyClicks(editor, "Nuts");
        QTest::keyClick(editor, Qt::Key_Return);
        QString published;
        {
            LiveSubscriber sub(broker, "xh/#", 1, newId("sub"), 1);
            QVERIFY(sub.ready());
            publishButtonOf(xmlDialog)->click();
            const QStringList lines = sub.lines();
            QCOMPARE(lines.size(), 1);
            // Its own topic, QoS and retained flag.
            QVERIFY2(lines.first().startsWith("xh/xml 1 1 "), qPrintable(lines.first()));
            published = QString::fromUtf8(QByteArray::fromHex(lines.first().section(u' ', 3).toLatin1()));
        }
        QVERIFY2(published.contains("Nuts") && !published.contains("Bolts"), qPrintable(published));
        QVERIFY2(published.contains("sku=\"A1\""), qPrintable(published));
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(broker.publish({"-t", "xh/xml", "-r", "-n"}));
    }

    void insertPublishesToTheTabsTopic() {
        RecordingBoxes boxes;
        auto view = open("ins/t", 4);
        QVERIFY(view);
        view->handleInsertMessage();
        auto* dialog = onlyShownChild<InsertMessageDialog>(view->window());
        QVERIFY(dialog);
        payloadTextOf(dialog)->setPlainText("composed");
        headerPanelOf(dialog)->qosBox()->setCurrentIndex(2);
        headerPanelOf(dialog)->retainedBox()->setCurrentIndex(1);
        LiveSubscriber sub(broker, "ins/#", 1, newId("sub"));
        QVERIFY(sub.ready());
        publishButtonOf(dialog)->click();
        QCOMPARE(sub.lines(), QStringList{LiveSubscriber::line("ins/t", 2, false, "composed")});
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A wildcard tab asks for a concrete topic first; a filter is refused there, and a cancelled
    // question opens nothing.
    void insertInAWildcardTabAsksForATopic() {
        RecordingBoxes boxes;
        auto view = open("insw/+/state");
        QVERIFY(view);
        view->handleInsertMessage();
        OptionPaneDialog* question = waitForBoxOf(view.get());
        QVERIFY(question);
        question->answer(OptionPaneDialog::CANCEL_OPTION);
        QTest::qWait(50);
        QCOMPARE(insertDialogs(view.get()), 0);

        view->handleInsertMessage();
        question = waitForBoxOf(view.get());
        QVERIFY(question);
        question->findChild<QLineEdit*>()->setText("insw/+/x");
        question->answer(OptionPaneDialog::OK_OPTION);
        QTRY_COMPARE(boxes.texts().size(), 1);
        QCOMPARE(insertDialogs(view.get()), 0);

        view->handleInsertMessage();
        question = waitForBoxOf(view.get());
        QVERIFY(question);
        question->findChild<QLineEdit*>()->setText("insw/pump/state");
        question->answer(OptionPaneDialog::OK_OPTION);
        InsertMessageDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = onlyShownChild<InsertMessageDialog>(view->window())) != nullptr);
        payloadTextOf(dialog)->setPlainText("on");
        LiveSubscriber sub(broker, "insw/#", 1, newId("sub"));
        QVERIFY(sub.ready());
        publishButtonOf(dialog)->click();
        const QStringList lines = sub.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("insw/pump/state "), qPrintable(lines.first()));
        QVERIFY(lines.first().endsWith(QString::fromLatin1(QByteArray("on").toHex())));
        QCOMPARE(boxes.texts().size(), 1);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelEditCommandsBrokerTest)
#include "MyJPanelEditCommandsBrokerTest.moc"
