/*
 * Drives the XML editor dialog as its opener and its user would: load a text or raw payload,
 * select and edit nodes, publish, and read the result inside the listener's callback. Documents
 * are compared by meaning, through an outside parser, so that quoting, layout or attribute order
 * cannot decide a test. The dialog is held by a QPointer because it deletes itself after closing,
 * which the tests wait for. Further tests cover refused and malformed documents, a missing
 * listener, copying, folding the tree and two dialogs open at once.
 */
#include "support/TestMain.h"

#include "dialogs/msgedit/XMLEditorDialog.h"
#include "support/DialogHost.h"
#include "support/DockHolding.h"
#include "support/ExternalPeer.h"
#include "support/ModalAnswer.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"
#include "utils/handlers/SafeXmlReader.h"

#include <QAction>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <optional>

#include <functional>
#include <memory>

using tolvex::test::DialogHost;
using tolvex::test::ExternalPeer;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;
using tolvex::test::typeName;
using tolvex::test::whenModal;

namespace {

XmlEditorPanel* editorOf(const XMLEditorDialog* dialog) {
    return tolvex::test::onlyChild<XmlEditorPanel>(dialog);
}

MyCButton* publishButton(const XMLEditorDialog* dialog) {
    return tolvex::test::namedChild<MyCButton>(dialog, "SaveQ");
}

// The editor's one attribute table.
QTableView* attributeTable(const XMLEditorDialog* dialog) {
    return tolvex::test::onlyChild<QTableView>(editorOf(dialog));
}

// The tests find nodes by their text, so the names and contents used here, such as item, note and
// Bolts, are each unique in the document. The escaped ampersand makes the round trip cover an
// entity as well.
const QString ORDER = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                     "<order id=\"17\">\n"
                                     "  <item sku=\"A1\" qty=\"2\">Bolts</item>\n"
                                     "  <note>call first &amp; wait</note>\n"
                                     "</order>\n");

// The document as Python's minidom reads it, one canonical line per node.
QByteArray canonical(const QString& xml) {
    const ExternalPeer::Result peer = ExternalPeer::python("xml_canonical.py", {}, xml.toUtf8());
    if (!peer.ok)
        qWarning("xml_canonical.py: %s", qPrintable(peer.error));
    // An empty result marks a failed reading. COMPARE_DOCUMENTS checks the expected side for it
    // first, so two failed readings cannot pass as equal.
    return peer.ok ? peer.out : QByteArray();
}

// Both documents read by minidom mean the same; a peer that could not read one fails the check.
#define COMPARE_DOCUMENTS(actual, expected)                                                                            \
    do {                                                                                                               \
        const QByteArray wanted = canonical(expected);                                                                 \
        QVERIFY(!wanted.isEmpty());                                                                                    \
        QCOMPARE(canonical(actual), wanted);                                                                           \
    } while (false)

} // namespace

class XMLEditorDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // Opened as the topic view opens it: data, docks, listener, show.
    QPointer<XMLEditorDialog> open(const QString& xml, RecordingListener* recorder) {
        // No test has to delete this dialog: it goes by itself once closed, and the returned
        // QPointer then turns null.
        auto* dialog = new XMLEditorDialog(LanguageBundle::load(LanguageBundle::MAIN), host_->window());
        dialog->setData(xml);
        dialog->addDocksToCWArea();
        dialog->setCallBackListener(recorder);
        dialog->showFrame();
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer; a dialog that is not exposed is only logged.
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        return dialog;
    }

    static XmlNodeEditor* node(XMLEditorDialog* dialog, const QString& text) {
        // Needs a loaded document, since the model's first item is used without a null check. The
        // root is compared first, then childList in its order, and the first match wins. The list
        // has to reach below the direct children: "Bolts" is the text inside item, two levels
        // under order. Without a match the result is null.
        auto* root = static_cast<XmlNodeEditor*>(editorOf(dialog)->getTreeModel()->item(0));
        if (root->text() == text)
            return root;
        for (XmlNodeEditor* n : root->childList())
            if (n->text() == text)
                return n;
        return nullptr;
    }

    static void select(XMLEditorDialog* dialog, const QString& text) {
        XmlNodeEditor* n = node(dialog, text);
        // A failed check leaves this helper only; the calling test runs on with the old selection.
        QVERIFY2(n, qPrintable(text));
        // ClearAndSelect moves the selection along with the current index, so exactly the wanted
        // node is selected for the command that follows.
        editorOf(dialog)->getTree()->selectionModel()->setCurrentIndex(n->index(), QItemSelectionModel::ClearAndSelect);
    }

    // Edits a node's text through the Edit Element button, as a user does.
    static void retype(XMLEditorDialog* dialog, const QString& from, const QString& to) {
        select(dialog, from);
        dialog->getElementButtons().at(1)->click();
        // The cell editor is recognised by being the line edit that has the focus, which may take
        // a few turns of the event loop.
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Selecting the old text first makes the typed keys replace it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, to);
        // Return commits the cell edit; unconfirmedEditIsHandedBack covers the case without it.
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Publishes and hands back what the opener reads in its callback.
    static QString publish(XMLEditorDialog* dialog, RecordingListener& recorder) {
        // The text is read while the callback runs, because the dialog closes on publishing and is
        // deleted soon after.
        return recorder.readInCallback([dialog] { publishButton(dialog)->click(); },
                                       [dialog] { return dialog->getMsgText(); });
    }

private slots:
    void init() {
        // QtTest calls init and cleanup around each test function, so each one gets a fresh host
        // window; the optional allows it to be built and dropped that often.
        host_.emplace(QSize(900, 800));
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    void startState() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("XML Editor"));
        QCOMPARE(tolvex::test::dockHolding(editorOf(dialog))->getTitleText(), QStringLiteral("XML Data"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(publishButton(dialog)->isEnabled());
        // Reading the payload selects the root element, which enables the element commands but no
        // attribute command until an attribute row is chosen.
        QVERIFY(dialog->getElementButtons().at(0)->isEnabled());
        QVERIFY(dialog->getElementItems().at(1)->isEnabled());
        // The first attribute entry is left out, here and for the buttons below, so the two loops
        // state nothing about it.
        for (QAction* a : dialog->getAttributeItems().mid(1))
            QVERIFY(!a->isEnabled());
        for (MyCButton* b : dialog->getAttributeButtons().mid(1))
            QVERIFY(!b->isEnabled());
        // With a row chosen, the commands that work on an existing attribute become available.
        attributeTable(dialog)->selectRow(0);
        QVERIFY(dialog->getAttributeButtons().at(2)->isEnabled());
        QVERIFY(dialog->getAttributeItems().at(1)->isEnabled());

        // A request for 300 by 200 must still leave the dialog at its minimum size or above.
        dialog->resize(300, 200);
        QVERIFY(dialog->width() >= XMLEditorDialog::MIN_WIDTH && dialog->height() >= XMLEditorDialog::MIN_HEIGHT);
        // Closing hides the dialog at once and must not send a publish command. The deletion
        // follows later from the event loop, hence the waiting check at the end.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        QTRY_VERIFY(dialog.isNull());
    }

    void controlsStartDisabledWithoutSelection() {
        // Without setData there is no document and so no selection, and the element and attribute
        // commands must be disabled from the first to the last. The dialog is never shown or
        // closed, so the test deletes it itself.
        auto* dialog = new XMLEditorDialog(LanguageBundle::load(LanguageBundle::MAIN), host_->window());
        for (QAction* a : dialog->getElementItems() + dialog->getAttributeItems())
            QVERIFY(!a->isEnabled());
        for (MyCButton* b : dialog->getElementButtons() + dialog->getAttributeButtons())
            QVERIFY(!b->isEnabled());
        delete dialog;
    }

    void unchangedDocumentIsHandedBackAsTheSameDocument() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        const QString text = publish(dialog, recorder);
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        // The event carries the dialog as its source, so a listener can get from the event to the
        // document.
        QCOMPARE(recorder.sources.at(0).data(), dialog.data());
        COMPARE_DOCUMENTS(text, ORDER);
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    void editedTextIsHandedBack() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        // The typed text contains markup characters, which must end up as text and not as a new
        // element.
        retype(dialog, "Bolts", "Nuts <M8>");
        QTRY_VERIFY(node(dialog, "Nuts <M8>"));
        const QString text = publish(dialog, recorder);
        QString expected = ORDER;
        // In XML text the opening angle bracket has to be escaped while the closing one may stand
        // as it is. The comparison by meaning accepts either spelling of the latter.
        expected.replace("Bolts", "Nuts &lt;M8>");
        COMPARE_DOCUMENTS(text, expected);
    }

    // A payload that is not UTF-8 is read one character per byte and, edited, written the same way under a
    // declaration that says so; unedited it goes back as it came.
    void editedPayloadKeepsItsEncoding() {
        // The byte E9 is an accented e in ISO-8859-1, but followed by "<" it is not valid UTF-8,
        // so reading the payload as UTF-8 would lose it. The CR LF after the declaration lets the
        // unedited case show that line ends are kept too.
        const QByteArray payload("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                 "<order><item>Bolts</item><note>caf\xE9</note></order>");
        // Works like open, except that the raw bytes go in through setPayload, which leaves the
        // decoding to the dialog.
        const auto opened = [&](RecordingListener* recorder) {
            auto* dialog = new XMLEditorDialog(LanguageBundle::load(LanguageBundle::MAIN), host_->window());
            dialog->setPayload(payload);
            dialog->addDocksToCWArea();
            dialog->setCallBackListener(recorder);
            dialog->showFrame();
            return QPointer<XMLEditorDialog>(dialog);
        };
        RecordingListener unchanged;
        QPointer<XMLEditorDialog> dialog = opened(&unchanged);
        // Nothing was edited, so the bytes must be identical, not merely equal in meaning.
        QCOMPARE(
            unchanged.readInCallback([&] { publishButton(dialog)->click(); }, [&] { return dialog->getPayload(); }),
            payload);

        RecordingListener recorder;
        // The first dialog has published and closed, so the edited case needs a new one.
        dialog = opened(&recorder);
        retype(dialog, "Bolts", "Nuts");
        const QByteArray bytes =
            recorder.readInCallback([&] { publishButton(dialog)->click(); }, [&] { return dialog->getPayload(); });
        QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), bytes.constData());
        // The note was not touched, yet its accented letter must still be the single byte E9 and
        // not the two bytes of UTF-8.
        QVERIFY2(bytes.contains("<item>Nuts</item><note>caf\xE9</note>"), bytes.constData());
        // A parser that follows the declaration must read the same letter. text() joins the
        // contents of item and note, giving "Nuts" and "café" without a gap; C3 A9 is that letter
        // in UTF-8.
        QCOMPARE(SafeXmlReader::parse(bytes).documentElement().text(), QString::fromUtf8("Nutscaf\xC3\xA9"));
    }

    // Publish to Topic takes no focus: a text typed but not confirmed with Return is still the user's edit
    // (hiding the dialog ends the cell edit before the callback reads the document).
    void unconfirmedEditIsHandedBack() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        select(dialog, "Bolts");
        // This takes the menu entry where retype uses the button, so both ways into the cell
        // editor are covered.
        dialog->getElementItems().at(1)->trigger();
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor->selectAll();
        QTest::keyClicks(editor, "Screws");
        const QString text = publish(dialog, recorder);
        QString expected = ORDER;
        expected.replace("Bolts", "Screws");
        COMPARE_DOCUMENTS(text, expected);
    }

    void addedElementIsHandedBack() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        select(dialog, "note");
        // The answer is prepared before the trigger, because the trigger returns only after the
        // modal question for the name has been closed.
        auto asked = whenModal(typeName("urgent"));
        dialog->getElementItems().at(0)->trigger();
        QVERIFY(asked->seen);
        const QString text = publish(dialog, recorder);
        QString expected = ORDER;
        // The new element goes inside the selected note, behind the text already there.
        expected.replace("wait</note>", "wait<urgent/></note>");
        COMPARE_DOCUMENTS(text, expected);
    }

    void malformedPayloadCannotBePublished() {
        RecordingListener recorder;
        // The error box opens while the dialog is being filled, so its answer has to be waiting
        // before open is called.
        auto parseError = whenModal(tolvex::test::press(QMessageBox::Ok));
        QPointer<XMLEditorDialog> dialog = open("<order><item></order>", &recorder);
        QVERIFY(parseError->seen);
        QVERIFY2(parseError->text.startsWith("Error reading or parsing XML file : "), qPrintable(parseError->text));
        // After a failed parse there is no document, and the text is empty instead of the rejected
        // input.
        QVERIFY(!dialog->hasDocument());
        QCOMPARE(dialog->getMsgText(), QString());

        publishButton(dialog)->click();
        // Unlike the parse error, this box does not hold up the click that opens it, so it can be
        // examined first and answered afterwards.
        OptionPaneDialog* refusal = OpenBoxes::waitFor();
        QVERIFY(refusal);
        QVERIFY(OpenBoxes::texts().join('\n').contains("There is no XML document to publish"));
        QVERIFY(recorder.commands.isEmpty());
        // A refused publish must leave the dialog open.
        QVERIFY(dialog->isVisible());
        OpenBoxes::answerAll(0);

        // The close command ends the dialog without a word to the listener, even with no document.
        dialog->actionPerformed(ActionEvent(nullptr, "CloseCmd"));
        QVERIFY(recorder.commands.isEmpty());
        QTRY_VERIFY(dialog.isNull());
    }

    void withoutListenerPublishOnlyCloses() {
        // With a null listener, publishing has nobody to call and must still hide and delete the
        // dialog.
        QPointer<XMLEditorDialog> dialog = open(ORDER, nullptr);
        publishButton(dialog)->click();
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    void copyTakesTheSelection() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        select(dialog, "item");
        dialog->actionPerformed(ActionEvent(nullptr, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("item"));
        attributeTable(dialog)->selectRow(0);
        const QString attribute = editorOf(dialog)->getSelectedAttribute();
        // XML gives attributes no order, so the first table row may hold either one.
        QVERIFY(attribute == "qty=2" || attribute == "sku=A1");
        dialog->actionPerformed(ActionEvent(nullptr, "CopyAttribute"));
        // Copying an attribute takes the name=value form that the editor reports for the row.
        QCOMPARE(QApplication::clipboard()->text(), attribute);
        dialog->close();
    }

    void viewMenuFoldsTheTree() {
        RecordingListener recorder;
        QPointer<XMLEditorDialog> dialog = open(ORDER, &recorder);
        QTreeView* tree = editorOf(dialog)->getTree();
        // Folding does not change the model, so this index stays valid through both commands.
        const QModelIndex item = node(dialog, "item")->index();
        dialog->actionPerformed(ActionEvent(nullptr, "ExpandAll"));
        QVERIFY(tree->isExpanded(item));
        dialog->actionPerformed(ActionEvent(nullptr, "CollapseAll"));
        QVERIFY(!tree->isExpanded(item));
        // The view commands are handled by the dialog itself and must not reach the listener.
        QVERIFY(recorder.commands.isEmpty());
        dialog->close();
    }

    void eachDialogKeepsItsOwnHeader() {
        RecordingListener first;
        RecordingListener second;
        QPointer<XMLEditorDialog> a = open(ORDER, &first);
        QPointer<XMLEditorDialog> b = open("<b/>", &second);
        MessageHeaderAndPropertyOnly ha{QString()};
        ha.setTopicString("plant/a");
        ha.setRetained(true);
        MessageHeaderAndPropertyOnly hb{QString()};
        hb.setTopicString("plant/b");
        a->setMPData(ha);
        b->setMPData(hb);
        QString topicB;
        // The header is read inside the callback, as an opener would do, while the dialog still
        // exists.
        second.onEvent = [&](const ActionEvent&) { topicB = b->getMPData().getTopicString(); };
        // The dialog opened last is published first. If the two shared a header, a would
        // afterwards return plant/b, or a retained flag that is not its own.
        publishButton(b)->click();
        QString topicA;
        bool retainedA = false;
        first.onEvent = [&](const ActionEvent&) {
            topicA = a->getMPData().getTopicString();
            retainedA = a->getMPData().isRetained();
        };
        publishButton(a)->click();
        QCOMPARE(topicA, QStringLiteral("plant/a"));
        QVERIFY(retainedA);
        QCOMPARE(topicB, QStringLiteral("plant/b"));
    }
};

TOLVEX_TEST_MAIN_GUI(XMLEditorDialogGuiTest)
#include "XMLEditorDialogGuiTest.moc"
