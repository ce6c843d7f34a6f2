// A message's bytes on every road through the message windows of a wildcard tab, checked byte for byte at a
// mosquitto_sub subscriber (its hex output) or with cmp on a saved file: the bytes go back as they
// arrived unless the user changed them, and an edit changes only what was edited.
#include "app/EditDialogParts.h"
#include "app/MyJPanel.h"
#include "dialogs/msgedit/HexEditDialog.h"
#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/MessageEditViewBar.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/XMLEditorDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "preferences/UserPreferences.h"
#include "support/FreshUserFormatsStore.h"
#include "support/HexTyping.h"
#include "support/LiveSubscriber.h"
#include "support/MosquittoFixture.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"
#include "support/TestProfiles.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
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
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XmlDeclaration.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvex::test;

namespace {

// The payloads of every road; the xml ones also take the XML roads.
void payloadRows(bool xmlOnly) {
    QTest::addColumn<QByteArray>("payload");
    const QByteArray latin1Xml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<r a=\"\xE9\"><b>caf\xE9</b></r>");
    const QByteArray bomXml("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><b>\xC3\xA9</b></r>\n");
    QTest::newRow("latin-1 xml") << latin1Xml;
    QTest::newRow("xml after a byte order mark") << bomXml;
    if (xmlOnly)
        return;
    QTest::newRow("all 256 byte values") << allByteValues();
    QTest::newRow("invalid utf-8") << QByteArray("caf\xE9 \xFF\xFE \xC3 end");
    QTest::newRow("cr, cr lf and lf") << QByteArray("one\r\ntwo\nthree\rfour\r\n\nlast");
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("empty") << QByteArray();
}

MyJTextArea* textArea(MessageEditDialog* dialog) {
    return payloadTextOf(dialog);
}

// Types at the start of the text as a user does.
void typeAtStart(MessageEditDialog* dialog, const QString& text) {
    MyJTextArea* area = textArea(dialog);
    area->setFocus();
    area->setCaretPosition(0);
    QTest::keyClicks(area, text);
}

void view(MessageEditDialog* dialog, const char* command) {
    onlyChild<MessageEditViewBar>(dialog)->button(command)->click();
    OpenBoxes::closeAll(); // a view that cannot read the payload says so in a box
}

bool sameFile(const QString& a, const QString& b) {
    return QProcess::execute(QStringLiteral("cmp"), {a, b}) == 0;
}

} // namespace

class MyJPanelPayloadBytesBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    QTemporaryDir dir_;
    int clients_ = 0;
    MHModel* mhm = nullptr;
    MPModel* mpm = nullptr;
    StatusModel* sm = nullptr;
    std::unique_ptr<MyJPanel> view_;
    QString topic_;
    QString sentFile_;

    QString newId(const QString& stem) { return QStringLiteral("%1-%2").arg(stem).arg(++clients_); }

    // One wildcard tab for every road: each payload arrives on a topic of its own, and what the tab
    // publishes goes to that message's own topic.
    bool openTab() {
        auto profile = testProfile(broker.plainPort(), 5, newId("view"));
        profile->appendNumToClientId = true;
        view_ = std::make_unique<MyJPanel>(OpenTopicAttributes("bytes/#", profile->brkrProfileName, 1, 1, false),
                                           *profile, nullptr, mhm, mpm, sm, labels, nullptr, nullptr);
        view_->resize(600, 300);
        view_->show();
        if (!QTest::qWaitFor([&] { return !view_->getITA().getClientId().isEmpty(); }, 5000))
            return false;
        // A first message gives the table its data column: a tab that has seen only empty payloads has no
        // column to select a row by.
        return broker.publish({"-t", "bytes/first", "-m", "-", "-q", "1"}) &&
               QTest::qWaitFor([&] { return view_->getModel()->rowCount() == 1; }, 5000);
    }

    // The payload received (QoS 1, not retained) on a new topic, its row selected.
    bool receive(const QByteArray& payload) {
        topic_ = newId("bytes/t");
        sentFile_ = dir_.filePath(newId("sent"));
        QFile file(sentFile_);
        if (!file.open(QIODevice::WriteOnly) || file.write(payload) != payload.size())
            return false;
        file.close();
        if (!broker.publish({"-t", topic_, "-f", sentFile_, "-q", "1"}))
            return false;
        MessageModel* model = view_->getModel();
        int row = -1;
        const auto arrived = [&] {
            for (row = 0; row < model->rowCount(); ++row)
                if (model->getMyMqttMessage(row)->getTopicString() == topic_)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(arrived, 5000))
            return false;
        view_->getTable()->selectRow(row);
        return view_->getSelectedRowCount() == 1 && model->getMyMqttMessage(row)->getPayload() == payload;
    }

    MessageEditDialog* edit() {
        view_->handleMessageEdit();
        auto* dialog = onlyShownChild<MessageEditDialog>(view_->window());
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        return dialog;
    }

    // What the subscriber received when the button was clicked.
    QStringList publishedBy(QAbstractButton* button) {
        LiveSubscriber sub(broker, topic_, 1, newId("sub"));
        if (!sub.ready())
            return {QStringLiteral("<subscriber not ready>")};
        button->click();
        return sub.lines();
    }

    QStringList expect(const QByteArray& payload, int qos = 1) const {
        return {LiveSubscriber::line(topic_, qos, false, payload)};
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(dir_.isValid());
        // The edit window opens the user-format store of the settings folder.
        QDir().mkpath(UserPreferences().getSettingsDirectory());
        QVERIFY(freshUserFormatsStore(UserPreferences().getSettingsDirectory()));
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        mhm = new MHModel(labels, this);
        mpm = new MPModel(labels, this);
        sm = new StatusModel(labels, this);
        QVERIFY(openTab());
    }
    void cleanup() {
        OpenBoxes::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { view_.reset(); }

    // Every view in and out, then only the header changed: the bytes that arrived.
    void viewSwitchesHandBackTheBytes_data() { payloadRows(false); }
    void viewSwitchesHandBackTheBytes() {
        QFETCH(QByteArray, payload);
        RecordingBoxes boxes;
        QVERIFY(receive(payload));
        MessageEditDialog* dialog = edit();
        QVERIFY(dialog);
        for (const char* command :
             {"XMLViewer", "JSONViewer", "FixedWidthViewer", "CSVViewer", "FIXViewer", "HEXEDIT", "String"})
            view(dialog, command);
        headerPanelOf(dialog)->qosBox()->setCurrentIndex(2);
        QCOMPARE(publishedBy(dialog->getToolbarButton("SaveQ")), expect(payload, 2));
    }

    // A keystroke undone gives the bytes back; one kept changes only its own line.
    void editThenUndoHandsBackTheBytes_data() { payloadRows(false); }
    void editThenUndoHandsBackTheBytes() {
        QFETCH(QByteArray, payload);
        RecordingBoxes boxes;
        QVERIFY(receive(payload));
        MessageEditDialog* dialog = edit();
        QVERIFY(dialog);
        typeAtStart(dialog, QStringLiteral("x"));
        dialog->getMenuItem("Undo")->trigger();
        QVERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        QCOMPARE(publishedBy(dialog->getToolbarButton("SaveQ")), expect(payload));

        QVERIFY(receive(payload));
        dialog = edit();
        QVERIFY(dialog);
        typeAtStart(dialog, QStringLiteral("x"));
        QCOMPARE(publishedBy(dialog->getToolbarButton("SaveQ")), expect("x" + payload));
    }

    // Save to File writes the payload's bytes; after an edit, what Publish would send.
    void saveToFileWritesTheBytes_data() { payloadRows(false); }
    void saveToFileWritesTheBytes() {
        QFETCH(QByteArray, payload);
        RecordingBoxes boxes;
        QVERIFY(receive(payload));
        MessageEditDialog* dialog = edit();
        QVERIFY(dialog);
        const auto save = [&](const QString& path) {
            dialog->getToolbarButton("SaveFile")->click();
            ShowFileChooserDialog* chooser = onlyShownChild<ShowFileChooserDialog>(dialog->window());
            QVERIFY(chooser && chooser->isVisible());
            chooser->selectFile(path);
            static_cast<QDialog*>(chooser)->accept();
            QTRY_VERIFY(QFile::exists(path));
            OpenBoxes::closeAll(); // "saved"
        };
        const QString saved = dir_.filePath(newId("saved"));
        save(saved);
        QVERIFY2(sameFile(sentFile_, saved), qPrintable(saved));

        typeAtStart(dialog, QStringLiteral("x"));
        const QString edited = dir_.filePath(newId("edited"));
        save(edited);
        const QString wanted = dir_.filePath(newId("wanted"));
        QFile file(wanted);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x" + payload);
        file.close();
        QVERIFY2(sameFile(wanted, edited), qPrintable(edited));
        dialog->close();
    }

    // Publish from Edit as XML without a change: the bytes that arrived, encoding and all.
    void xmlEditUnchangedHandsBackTheBytes_data() { payloadRows(true); }
    void xmlEditUnchangedHandsBackTheBytes() {
        QFETCH(QByteArray, payload);
        RecordingBoxes boxes;
        QVERIFY(receive(payload));
        view_->handleXmlEditMessage();
        auto* dialog = onlyShownChild<XMLEditorDialog>(view_->window());
        QVERIFY(dialog);
        QVERIFY(dialog->hasDocument());
        QCOMPARE(publishedBy(publishButtonOf(dialog)), expect(payload));
    }

    // Format rewrites the text, with a declaration that names the encoding of the bytes sent; undone,
    // the bytes that arrived.
    void formatDeclaresTheEncodingOfItsBytes_data() { payloadRows(true); }
    void formatDeclaresTheEncodingOfItsBytes() {
        QFETCH(QByteArray, payload);
        RecordingBoxes boxes;
        QVERIFY(receive(payload));
        MessageEditDialog* dialog = edit();
        QVERIFY(dialog);
        view(dialog, "XMLViewer");
        dialog->getToolbarButton("FormatXML")->click();
        QCOMPARE(dialog->getPreviousTab(), QString("String"));
        const QStringList lines = publishedBy(dialog->getToolbarButton("SaveQ"));
        QCOMPARE(lines.size(), 1);
        const QByteArray sent = QByteArray::fromHex(lines.first().section(u' ', 3).toLatin1());
        QVERIFY2(sent != payload, sent.constData());
        const QString declared = XmlDeclaration::encodingOf(PayloadText::toText(sent));
        // Behind a byte order mark the printer writes no declaration: UTF-8 then, which needs none.
        const bool latin1 = payload.contains("ISO-8859-1");
        QCOMPARE(declared, latin1 ? QString("ISO-8859-1") : QString());
        QVERIFY(latin1 || PayloadText::isUtf8(sent));
        // Read by its declaration, the document says what the one that arrived said.
        const QDomElement before = SafeXmlReader::parse(payload).documentElement();
        const QDomElement after = SafeXmlReader::parse(sent).documentElement();
        QCOMPARE(after.firstChildElement("b").text(), before.firstChildElement("b").text());
        QCOMPARE(after.attribute("a"), before.attribute("a"));

        QVERIFY(receive(payload));
        dialog = edit();
        QVERIFY(dialog);
        view(dialog, "XMLViewer");
        dialog->getToolbarButton("FormatXML")->click();
        dialog->getMenuItem("Undo")->trigger();
        QCOMPARE(publishedBy(dialog->getToolbarButton("SaveQ")), expect(payload));
    }

    // A byte overtyped in the hex view goes into the text view and the other views, and is sent.
    void hexEditGoesIntoTheOtherViews() {
        RecordingBoxes boxes;
        const QByteArray payload = allByteValues();
        QVERIFY(receive(payload));
        MessageEditDialog* dialog = edit();
        QVERIFY(dialog);
        view(dialog, "HEXEDIT");
        auto* hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        QVERIFY(hex);
        overtypeHexByte(hex->getHexTable(), 10, "7A"); // the line feed becomes "z"
        QByteArray edited = payload;
        edited[10] = 'z';
        QTRY_COMPARE(hex->getByteData(), edited);
        view(dialog, "String");
        view(dialog, "CSVViewer");
        view(dialog, "HEXEDIT");
        hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        QCOMPARE(hex->getByteData(), edited);
        view(dialog, "String");
        QCOMPARE(publishedBy(dialog->getToolbarButton("SaveQ")), expect(edited));
    }

    // An empty retained message deletes the broker's retained message: only after a Yes.
    void emptyRetainedPublishAsksFirst() {
        RecordingBoxes boxes;
        QVERIFY(receive(QByteArray("kept")));
        QVERIFY(broker.publish({"-t", topic_, "-m", "kept", "-r", "-q", "1"}));
        QPointer<MessageEditDialog> dialog = edit();
        QVERIFY(dialog);
        textArea(dialog)->selectAll();
        QTest::keyClick(textArea(dialog), Qt::Key_Delete);
        headerPanelOf(dialog)->retainedBox()->setCurrentIndex(0); // "true" is listed first
        dialog->getToolbarButton("SaveQ")->click();
        OptionPaneDialog* question = OpenBoxes::waitFor();
        QVERIFY(question);
        QVERIFY2(OpenBoxes::text(question).contains("deletes the retained message"),
                 qPrintable(OpenBoxes::text(question)));
        question->answer(OptionPaneDialog::NO_OPTION);
        QTest::qWait(100);
        QCOMPARE(view_->publishesUnderWay(), 0);
        QVERIFY(dialog->isVisible());
        QByteArray retained;
        QVERIFY(broker.subscribe({"-t", topic_, "--retained-only", "-W", "2", "-C", "1"}, &retained, 5000));
        QCOMPARE(retained.trimmed(), QByteArray("kept"));

        {
            LiveSubscriber sub(broker, topic_, 1, newId("sub"), 1); // the retained "kept" comes first
            QVERIFY(sub.ready());
            dialog->getToolbarButton("SaveQ")->click();
            question = OpenBoxes::waitFor();
            QVERIFY(question);
            question->answer(OptionPaneDialog::YES_OPTION);
            QCOMPARE(sub.lines(), QStringList{LiveSubscriber::line(topic_, 1, true, QByteArray())});
        }
        QTRY_VERIFY(!dialog);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelPayloadBytesBrokerTest)
#include "MyJPanelPayloadBytesBrokerTest.moc"
