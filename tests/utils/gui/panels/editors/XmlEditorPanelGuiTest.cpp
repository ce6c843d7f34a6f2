/*
 * Exercises an XmlEditorPanel in a shown window, with real mouse and key events where the
 * behaviour depends on them. A test loads XML text, which the panel turns into a DOM document and
 * a tree of XmlNodeEditor rows, then selects a row, edits, and compares the document's text, the
 * rows, the selection and the dirty mark. Modal dialogs block the call that opens them, so their
 * answers are armed with whenModal before that call and inspected after it. The window and panel
 * are rebuilt around each test, while the temporary folder is shared.
 */
#include "support/ModalAnswer.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/gui/panels/editors/XmlEditorPanelHelpers.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XMLRoutines.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using tolvex::test::ModalAnswer;
using tolvex::test::namedChild;
using tolvex::test::onlyChild;
using tolvex::test::press;
using tolvex::test::typeName;
using tolvex::test::whenModal;

class XmlEditorPanelGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Owned by window_ through Qt's parent relation, so it dangles once cleanup has run and until
    // init assigns it again.
    XmlEditorPanel* panel_ = nullptr;
    QTemporaryDir dir_;

    // A failing QVERIFY in here returns from this helper but not from the calling test, which goes
    // on with whatever the panel holds.
    void load(const QString& xml) {
        panel_->readXml(xml);
        QVERIFY(!panel_->getDocument().isNull());
    }

    // The cast is unchecked and meant for use after a load; before that, item 0 is the "No XML
    // loaded" row.
    XmlNodeEditor* root() const { return static_cast<XmlNodeEditor*>(panel_->getTreeModel()->item(0)); }

    // The row whose text is the given one, searched in pre-order.
    XmlNodeEditor* row(const QString& text) const {
        // The list includes the root itself, which deleteNode relies on to find "a". The
        // comparison is exact and case-sensitive, the first match wins, and null comes back when
        // no row fits, so a caller must be sure of the text before passing the result to select.
        for (XmlNodeEditor* n : root()->childList())
            if (n->text() == text)
                return n;
        return nullptr;
    }

    // Goes through the selection model, as a click would, so the panel refreshes its attribute
    // table and commands. The node must not be null.
    void select(XmlNodeEditor* node) {
        panel_->getTree()->selectionModel()->setCurrentIndex(node->index(), QItemSelectionModel::ClearAndSelect);
    }

    // This form has no XML declaration in front and writes an empty element as a pair of tags, so
    // <b/> in the input appears as <b></b> in the expected strings.
    QString body() { return XMLRoutines::documentToText(panel_->getDocument(), false); }

    // The point is in viewport coordinates, as the mouse events need. A row inside a collapsed
    // branch has an empty rectangle, so expand the tree first.
    QPoint centreOf(XmlNodeEditor* node) const { return panel_->getTree()->visualRect(node->index()).center(); }

    // The panel's one attribute table.
    QTableView* attributeTable() const { return onlyChild<QTableView>(panel_); }

    // Near the colour a drop target row is painted with; the style may tint it a little where the row is
    // also selected.
    static bool dropTargetColour(QRgb pixel) {
        // Accepts red and green from 0 to 24 and blue from 104 to 152. The white of the row's text
        // fails on red already.
        return qRed(pixel) <= 24 && qGreen(pixel) <= 24 && qAbs(qBlue(pixel) - 128) <= 24;
    }

    // Pixels of the tree's viewport inside area in the drop target's colour.
    int dropTargetPixels(const QRect& area) const {
        const QImage shown = panel_->getTree()->viewport()->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRect scaled(QPoint(int(area.left() * ratio), int(area.top() * ratio)), area.size() * ratio);
        int count = 0;
        // QRect's bottom and right are the last pixels inside, hence the <= in both loops. Points
        // beyond the image are skipped by valid(), which is tested before pixel() is called.
        for (int y = scaled.top(); y <= scaled.bottom(); ++y)
            for (int x = scaled.left(); x <= scaled.right(); ++x)
                count += shown.valid(x, y) && dropTargetColour(shown.pixel(x, y));
        return count;
    }

    // The row shows as the drop target when most of it wears the colour (its text is white on it).
    bool paintedAsDropTarget(XmlNodeEditor* node) const {
        const QRect rect = panel_->getTree()->visualRect(node->index());
        // More than half must match: at a device pixel ratio of 1, a row of 100 by 16 needs more
        // than 800 matching pixels.
        return dropTargetPixels(rect) * 2 > rect.width() * rect.height();
    }

    bool anyDropTargetPainted() const { return dropTargetPixels(panel_->getTree()->viewport()->rect()) > 0; }

private slots:
    // Runs before each test function and again before each data row, so no selection, dirty mark
    // or open dialog carries over.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(640, 400);
        window_->setLayout(new QVBoxLayout);
        panel_ = new XmlEditorPanel(window_.get());
        window_->layout()->addWidget(panel_);
        window_->show();
        // Painting, row geometry and keyboard focus are only dependable once the window is really
        // on screen, so the tests wait for that here.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Deletes the panel too, as a child of the window.
    void cleanup() { window_.reset(); }

    void startsEmpty() {
        QCOMPARE(panel_->getTreeModel()->item(0)->text(), QStringLiteral("No XML loaded"));
        // The placeholder row does not count as a selected node.
        QVERIFY(panel_->getSelectedTreeNode() == nullptr);
        QCOMPARE(panel_->getXmlData(), QString());
        QVERIFY(!panel_->saveFile());
    }

    void showsElementsAndTextOnly() {
        load("<a>\n  <b x='1'>hi</b>\n  <c><![CDATA[raw]]><!--note--><?pi go?></c>\n</a>");
        QCOMPARE(root()->text(), QStringLiteral("a"));
        // The element has five children in the document, counting the three runs of white space
        // around b and c, but just the two elements become rows.
        QCOMPARE(root()->rowCount(), 2);
        XmlNodeEditor* b = root()->getChild(0);
        QCOMPARE(b->text(), QStringLiteral("b"));
        QCOMPARE(b->getChild(0)->text(), QStringLiteral("hi"));
        QCOMPARE(root()->getChild(1)->rowCount(), 0); // cdata, comment and instruction are not shown...
        // ... but stay in the document, as does the layout between the tags.
        const QString text = panel_->getXmlData();
        // Attribute quotes are normalised to double ones; the rest of the element is written back
        // as it was read.
        QVERIFY2(text.contains("<a>\n  <b x=\"1\">hi</b>\n  <c><![CDATA[raw]]><!--note--><?pi go?></c>\n</a>"),
                 qPrintable(text));
        // Loading selects the root without any call to select.
        QCOMPARE(panel_->getSelectedTreeNode(), root());
    }

    void modelsPassTheTester() {
        load("<a x='1' y='2'><b/><c>t</c></a>");
        // The testers stay attached for the rest of the test and check the models whenever these
        // signal a change, so the selections below, which take the table from 2 rows to 0, are
        // part of the check.
        QAbstractItemModelTester treeTester(panel_->getTreeModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester attrTester(panel_->getAttrTableModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        select(root());
        QCOMPARE(panel_->getAttrTableModel()->rowCount(), 2);
        select(row("b"));
        QCOMPARE(panel_->getAttrTableModel()->rowCount(), 0);
        select(row("t"));
        QCOMPARE(panel_->getAttrTableModel()->rowCount(), 0);
        // A text row has no attributes, so index(0, 1) is invalid and setData must refuse it
        // without touching anything.
        QVERIFY(panel_->getAttrTableModel()->setData(panel_->getAttrTableModel()->index(0, 1), "x") == false);
    }

    void addElement_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("warning");
        QTest::newRow("valid name") << "child" << false << true << QString();
        QTest::newRow("name starting with a digit") << "1abc" << false << false << "Invalid XML name";
        QTest::newRow("cancelled") << "" << true << false << QString();
        // An empty name is dropped silently like a cancel, with neither a warning nor a change.
        QTest::newRow("empty name") << "" << false << false << QString();
    }
    void addElement() {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, added);
        QFETCH(QString, warning);
        load("<a><b/></a>");
        select(root());
        const QString before = body();
        // Must be armed before addNewNode, which does not return until the input dialog has been
        // closed.
        auto asked = whenModal([&](QWidget* box) {
            if (cancel)
                static_cast<QInputDialog*>(box)->reject();
            else
                typeName(typed)(box);
        });
        // Stays null when no warning is expected. Otherwise it answers the second box, the one
        // that follows the name dialog.
        std::shared_ptr<ModalAnswer> warned;
        if (!warning.isEmpty())
            warned = whenModal(press(QMessageBox::Ok));
        panel_->addNewNode();
        QVERIFY(asked->seen);
        QCOMPARE(asked->text, QStringLiteral("Please enter name of the new XML element"));
        // The warning may be answered after addNewNode has returned, so its text is polled for and
        // not read at once.
        if (warned)
            QTRY_COMPARE(warned->text, warning);
        QCOMPARE(panel_->isDirty(), added);
        if (added) {
            // The new element goes behind the existing children and becomes the selected row.
            QCOMPARE(body(), QStringLiteral("<a><b></b><child></child></a>"));
            QCOMPARE(panel_->getSelectedItem(), typed);
            QCOMPARE(root()->rowCount(), 2);
        } else {
            QCOMPARE(body(), before);
            QCOMPARE(root()->rowCount(), 1);
        }
    }

    // A text node takes no children: the element would show in the tree but never be saved.
    void addElementUnderTextIsRefused() {
        load("<a><b>hi</b></a>");
        select(row("hi"));
        const QString before = body();
        auto asked = whenModal(typeName("x"));
        // The name is asked for first and the refusal comes after it, so two answers are needed,
        // in this order.
        auto failed = whenModal(press(QMessageBox::Ok));
        panel_->addNewNode();
        QVERIFY(asked->seen);
        QTRY_COMPARE(failed->text, QStringLiteral("Error adding new node"));
        QCOMPARE(body(), before);
        QCOMPARE(row("hi")->rowCount(), 0);
        QVERIFY(!panel_->isDirty());
    }

    void addAttributeEmptiesAnExistingOne() {
        load("<a k='old' z='1'/>");
        select(root());
        whenModal(typeName("k"));
        panel_->addNewAttribute();
        // The default "missing" tells an attribute that is present but empty from one that is
        // gone.
        QCOMPARE(panel_->getDocument().documentElement().attribute("k", "missing"), QString());
        QVERIFY(panel_->isDirty());
        // The value cell of the new attribute is being edited.
        QCOMPARE(attributeTable()->currentIndex().row(), 0);
        QCOMPARE(attributeTable()->currentIndex().column(), 1);
        // The editor widget appears as a child of the table's viewport, possibly an event loop
        // turn later, so it is polled for.
        QTRY_VERIFY(attributeTable()->viewport()->findChild<QLineEdit*>());
    }

    void editAttributeValueByTyping() {
        load("<a k='old'/>");
        select(root());
        // editAttribute works on the selected table row, so one has to be chosen first.
        attributeTable()->selectRow(0);
        QCOMPARE(panel_->getSelectedAttribute(), QStringLiteral("k=old"));
        panel_->editAttribute();
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // Selecting everything makes the typed characters replace "old" and not join it.
        editor->selectAll();
        QTest::keyClicks(editor, "new & <value>");
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits a moment later.
        QTRY_COMPARE(panel_->getDocument().documentElement().attribute("k"), QStringLiteral("new & <value>"));
        QVERIFY(panel_->isDirty());
        // The & and < have to be escaped inside an attribute value; the > may stay as it is. This
        // call also clears the dirty mark, so the check that the edit set it has to come before.
        QVERIFY(panel_->getXmlData().contains("k=\"new &amp; &lt;value>\""));
        QVERIFY(!panel_->isDirty()); // taking the text clears the mark
    }

    void editNodeFindsOrMakesTheText_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("expected");
        // The element has a child in front of its text, so the panel must look past x to find the
        // text node to edit.
        QTest::newRow("text after other children") << "<a><e><x/>old</e></a>"
                                                   << "e"
                                                   << "<a><e><x></x>typed</e></a>";
        // With no text node present one is created behind x, and the typed text ends up in it.
        QTest::newRow("no text yet") << "<a><e><x/></e></a>"
                                     << "e"
                                     << "<a><e><x></x>typed</e></a>";
        QTest::newRow("text node itself") << "<a><e>old</e></a>"
                                          << "old"
                                          << "<a><e>typed</e></a>";
    }
    void editNodeFindsOrMakesTheText() {
        QFETCH(QString, xml);
        QFETCH(QString, element);
        QFETCH(QString, expected);
        load(xml);
        select(row(element));
        panel_->editNode();
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "typed");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return hands the text to the view, which may write it to the document a little later, so
        // the document is polled.
        QTRY_COMPARE(body(), expected);
        QVERIFY(panel_->isDirty());
        // The selection ends on the text row even when editing began from the element e.
        QCOMPARE(panel_->getSelectedItem(), QStringLiteral("typed"));
    }

    void deleteAttributeAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAttributeAsks() {
        QFETCH(bool, yes);
        load("<a k='1' m='2'/>");
        select(root());
        attributeTable()->selectRow(0);
        auto asked = whenModal(press(yes ? QMessageBox::Yes : QMessageBox::No));
        panel_->deleteAttribute();
        QCOMPARE(asked->text, QStringLiteral("Delete attributek ?"));
        QCOMPARE(panel_->getDocument().documentElement().hasAttribute("k"), !yes);
        // The table follows the document: one of two rows is left after Yes, and both after No.
        QCOMPARE(panel_->getAttrTableModel()->rowCount(), yes ? 1 : 2);
        QCOMPARE(panel_->isDirty(), yes);
    }

    void deleteNode_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("error");
        QTest::newRow("element, yes") << "b" << true << "<a><c>t</c></a>" << QString();
        QTest::newRow("element, no") << "b" << false << "<a><b></b><c>t</c></a>" << QString();
        QTest::newRow("text") << "t" << true << "<a><b></b><c></c></a>" << QString();
        // The question is still asked and answered with Yes; the refusal follows in a second box,
        // and the document, the row and the clean state stay as they were.
        QTest::newRow("root refused, document kept") << "a" << true << "<a><b></b><c>t</c></a>"
                                                     << "Error deleting node : Cannot remove tree node";
    }
    void deleteNode() {
        QFETCH(QString, target);
        QFETCH(bool, yes);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        load("<a><b/><c>t</c></a>");
        select(row(target));
        auto asked = whenModal(press(yes ? QMessageBox::Yes : QMessageBox::No));
        std::shared_ptr<ModalAnswer> failed;
        if (!error.isEmpty())
            failed = whenModal(press(QMessageBox::Ok));
        panel_->deleteNode();
        QVERIFY(asked->text.startsWith("Delete node"));
        if (failed)
            QTRY_COMPARE(failed->text, error);
        QCOMPARE(body(), expected);
        QCOMPARE(panel_->isDirty(), yes && error.isEmpty());
        // The row disappears in a single case, a Yes that met no error. With No, or with the root,
        // it must still be found.
        QCOMPARE(row(target) != nullptr, !yes || !error.isEmpty());
    }

    void dragMovesAnElement_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<QString>("expected");
        QTest::newRow("onto another element") << "b"
                                              << "d"
                                              << "<a><c>t</c><d><b><x></x></b></d></a>";
        QTest::newRow("onto itself") << "b"
                                     << "b"
                                     << "<a><b><x></x></b><c>t</c><d></d></a>";
        QTest::newRow("onto its own child") << "b"
                                            << "x"
                                            << "<a><b><x></x></b><c>t</c><d></d></a>";
        QTest::newRow("onto a text node") << "b"
                                          << "t"
                                          << "<a><b><x></x></b><c>t</c><d></d></a>";
        QTest::newRow("text nodes do not drag") << "t"
                                                << "d"
                                                << "<a><b><x></x></b><c>t</c><d></d></a>";
    }
    void dragMovesAnElement() {
        QFETCH(QString, from);
        QFETCH(QString, onto);
        QFETCH(QString, expected);
        load("<a><b><x/></b><c>t</c><d/></a>");
        // The rows x and t lie inside b and c, so without expanding they would have no place on
        // screen to press or drop on.
        panel_->expandTree();
        QWidget* viewport = panel_->getTree()->viewport();
        const QPoint start = centreOf(row(from));
        const QPoint end = centreOf(row(onto));
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // The drag goes through a midpoint before the target, giving the panel a move event on the
        // way and another at the end.
        QTest::mouseMove(viewport, (start + end) / 2);
        QTest::mouseMove(viewport, end);
        // The highlight says that an element is under the pointer, not that the drop will be
        // accepted: b dragged onto itself or onto its child x is painted too, though the release
        // changes nothing. A drag begun on the text t paints nothing.
        const bool overElement = row(onto)->getXmlNode().isElement() && from != "t";
        QCOMPARE(paintedAsDropTarget(row(onto)), overElement);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        QCOMPARE(body(), expected);
        // The refused rows expect the unchanged document, so this comparison separates them from
        // the one real move, which alone may set the dirty mark.
        const bool moved = expected != "<a><b><x></x></b><c>t</c><d></d></a>";
        QCOMPARE(panel_->isDirty(), moved);
        if (moved) {
            QCOMPARE(panel_->getSelectedItem(), from);
            // The selection follows the moved element to its new place under the target.
            QCOMPARE(panel_->getSelectedTreeNode()->parent(), row(onto));
        }
        // Checked for refused drops as well: releasing the button must remove the highlight
        // whatever the outcome.
        QVERIFY(!anyDropTargetPainted());
    }

    void dragBeyondTheTreeScrollsWithinItsEnds() {
        QString xml = "<a>";
        for (int i = 0; i < 200; ++i)
            xml += QStringLiteral("<e%1/>").arg(i);
        load(xml + "</a>");
        panel_->expandTree();
        QScrollBar* bar = panel_->getTree()->verticalScrollBar();
        // The range must be long enough that the steps below meet the ends of the bar just where
        // the test intends.
        QVERIFY(bar->maximum() > 10);
        const QPoint inside(10, 10);
        // dragElementOverTree takes panel coordinates, so the tree's top edge is mapped first; 5
        // less than its y is above the tree.
        const QPoint panelPos = panel_->getTree()->mapTo(panel_, QPoint(10, 0));
        bar->setValue(4);
        QVERIFY(!panel_->dragElementOverTree(panelPos.x(), panelPos.y() - 5)); // above
        // One call scrolls by 3: from 4 to 1, and the next stops at 0 instead of going to -2.
        QCOMPARE(bar->value(), 1);
        QVERIFY(!panel_->dragElementOverTree(panelPos.x(), panelPos.y() - 5));
        QCOMPARE(bar->value(), 0);
        const int below = panel_->getTree()->mapTo(panel_, QPoint(0, panel_->getTree()->height())).y() + 5;
        QVERIFY(!panel_->dragElementOverTree(panelPos.x(), below));
        QCOMPARE(bar->value(), 3);
        bar->setValue(bar->maximum() - 1);
        QVERIFY(!panel_->dragElementOverTree(panelPos.x(), below));
        // From one short of the maximum a full step would overshoot by 2, so the value is held at
        // the end.
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!anyDropTargetPainted());
        const QPoint onRow = panel_->getTree()->viewport()->mapTo(panel_, inside);
        // Returns true here because the point is over a row; the calls above and below the tree
        // returned false.
        QVERIFY(panel_->dragElementOverTree(onRow.x(), onRow.y()));
    }

    void expandAndCollapse() {
        load("<a><b><c><d/></c></b><e><f/></e></a>");
        QTreeView* tree = panel_->getTree();
        panel_->expandTree();
        // Leaf rows are passed over, since they have nothing to expand.
        for (XmlNodeEditor* n : root()->childList())
            if (n->rowCount() > 0)
                QVERIFY2(tree->isExpanded(n->index()), qPrintable(n->text()));
        panel_->collapseTree();
        QVERIFY(tree->isExpanded(root()->index()));
        QVERIFY(!tree->isExpanded(row("b")->index()));
        // c sits inside b and would be hidden anyway; the check makes sure that its own expanded
        // state was reset too.
        QVERIFY(!tree->isExpanded(row("c")->index()));
        QVERIFY(!tree->isExpanded(row("e")->index()));
    }

    void findWalksTheTree() {
        // Searching "alpha" without regard to case hits item through its attribute value, passes
        // over Item, whose text is "beta", and then hits other through its note.
        load("<root><item code='Alpha'/><Item>beta</Item><other note='alpha and more'/></root>");
        panel_->handleFindText(true);
        FindDialog* fd = panel_->getFindDialog();
        QVERIFY(fd);
        QTRY_VERIFY(fd->isVisible());
        namedChild<QLineEdit>(fd, "dialog.findwhat")->setText("alpha");
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        // Not case-sensitive: the attribute value "Alpha" matches first.
        QCOMPARE(panel_->getSelectedTreeNode(), row("item"));
        QTRY_VERIFY(fd->isVisible());
        QCOMPARE(fd->getSearchString(), QStringLiteral("alpha"));
        // The same dialog goes on from the selected row, so this click finds the second match and
        // not the first again.
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        QCOMPARE(panel_->getSelectedTreeNode(), row("other"));
        // Armed just before the third click, which runs out of matches and opens the message box.
        auto notFound = whenModal(press(QMessageBox::Ok));
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        QTRY_VERIFY(notFound->seen);
        QCOMPARE(notFound->text, QStringLiteral("Bottom of the file reached. Search string not found."));
        // Reaching the bottom also closes the dialog, and the panel lets go of it.
        QTRY_VERIFY(panel_->getFindDialog() == nullptr);

        // The next search starts from the top again, and case can matter.
        panel_->handleFindText(true);
        fd = panel_->getFindDialog();
        QTRY_VERIFY(fd && fd->isVisible());
        // The new dialog starts with the last search text, although the earlier one is gone.
        QCOMPARE(fd->getSearchString(), QStringLiteral("alpha"));
        namedChild<QLineEdit>(fd, "dialog.findwhat")->setText("Item");
        namedChild<QCheckBox>(fd, "dialog.findcasesensitive")->setChecked(true);
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        // Item comes before other, the row selected last, so finding it shows that the search
        // began again at the top. With case respected, the lower-case item is passed over.
        QCOMPARE(panel_->getSelectedTreeNode(), row("Item"));
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Cancel"), Qt::LeftButton);
        QTRY_VERIFY(panel_->getFindDialog() == nullptr);
    }

    void saveRoundTrip() {
        const QString path = dir_.filePath("doc.xml");
        const QString xml =
            "<?xml version='1.0'?>\n<!--head-->\n<a x='1'>\n  <b>t &amp; u</b>\n  <![CDATA[<raw>]]>\n</a>";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        // Closing flushes the text to disk before the panel reads the path; the same QFile is
        // opened again later to read the result.
        f.close();
        panel_->readXmlFile(path);
        QCOMPARE(panel_->getName(), QStringLiteral("doc.xml"));
        select(row("b"));
        whenModal(typeName("n"));
        panel_->addNewNode();
        QVERIFY(panel_->isDirty());
        // The path was taken over from readXmlFile, so the save goes back to the same file.
        QVERIFY(panel_->saveFile());
        QVERIFY(!panel_->isDirty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(f.readAll());
        f.close();
        // The declaration gains an encoding and double quotes and the new element is written as
        // <n></n>, while the leading comment, the line breaks, the escaped & and the CDATA section
        // stay.
        QCOMPARE(saved, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--head-->\n"
                                       "<a x=\"1\">\n  <b>t &amp; u<n></n></b>\n  <![CDATA[<raw>]]>\n</a>"));
        // Reading the saved file gives the same document again.
        XmlEditorPanel again(window_.get());
        again.readXmlFile(path);
        QCOMPARE(XMLRoutines::documentToText(again.getDocument(), true), saved);
    }

    void saveToAMissingFolderFails() {
        load("<a/>");
        // An element is added first so that the document is dirty; the last check then shows that
        // a failed save leaves the mark set.
        select(root());
        whenModal(typeName("n"));
        panel_->addNewNode();
        panel_->setCompleteFileName(dir_.filePath("no/such/folder/x.xml"));
        auto error = whenModal(press(QMessageBox::Ok));
        QVERIFY(!panel_->saveFile());
        QVERIFY(error->text.startsWith("Error saving XML file : "));
        QVERIFY(panel_->isDirty());
    }

    void newDocument() {
        panel_->setCompleteFileName(dir_.filePath("old.xml"));
        auto asked = whenModal(typeName("fresh"));
        panel_->newXml();
        QCOMPARE(asked->text, QStringLiteral("Please enter root node name of the new XML document"));
        QCOMPARE(body(), QStringLiteral("<fresh></fresh>"));
        // The path set at the start is dropped, so the new document is not tied to old.xml.
        QCOMPARE(panel_->getCompleteFileName(), QString());
        QCOMPARE(panel_->getSelectedItem(), QStringLiteral("fresh"));
    }

    void badTextKeepsThePreviousTree_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not well-formed") << "<a><b></a>"
                                         << "";
        // The input is small, about 150 kB of references, but expanding 50000 of them to 4000
        // characters each would give 200 million characters.
        QString bomb = "<!DOCTYPE r [<!ENTITY a '" + QString(4000, 'x') + "'>]><r>";
        for (int i = 0; i < 50000; ++i)
            bomb += "&a;";
        QTest::newRow("entity bomb") << bomb + "</r>"
                                     << "refused";
    }
    void badTextKeepsThePreviousTree() {
        QFETCH(QString, xml);
        QFETCH(QString, reason);
        // Gives the panel a tree to lose, so that the checks at the end mean something.
        load("<keep><me/></keep>");
        auto error = whenModal(press(QMessageBox::Ok));
        QElapsedTimer timer;
        timer.start();
        panel_->readXml(xml);
        // The limit holds the refusal to a short time, so the entities can't first be expanded at
        // length and rejected afterwards.
        QVERIFY(timer.elapsed() < tolvex::test::timeLimitMs(3000));
        QVERIFY(error->text.startsWith("Error reading or parsing XML file : "));
        QVERIFY2(error->text.contains(reason), qPrintable(error->text));
        QCOMPARE(root()->text(), QStringLiteral("keep"));
        QCOMPARE(body(), QStringLiteral("<keep><me></me></keep>"));
    }

    void doctypeIsKeptWhole_data() {
        QTest::addColumn<QString>("doctype");
        // The > inside the quoted literal must not be taken for the end of the declaration;
        // stopping there would cut it after "dtd/a".
        QTest::newRow("system literal") << "<!DOCTYPE r SYSTEM \"dtd/a>b.dtd\">";
        QTest::newRow("internal subset") << "<!DOCTYPE r [<!ENTITY a 'x>y'><!ELEMENT r ANY>]>";
        // Inside the comment both ] and > are plain text, so neither closes the subset or the
        // declaration.
        QTest::newRow("comment in subset") << "<!DOCTYPE r [<!-- a ] > b --><!ATTLIST r v CDATA \"1\">]>";
    }

    void doctypeIsKeptWhole() {
        QFETCH(QString, doctype);
        panel_->readXml("<?xml version=\"1.0\"?>\n" + doctype + "\n<r><e/></r>");
        // The prefix is the source text in front of the root element, character for character,
        // with the line break before <r> included.
        QCOMPARE(panel_->getPrefix(), "<?xml version=\"1.0\"?>\n" + doctype + '\n');
    }

    void externalEntityIsNotFetched() {
        const QString secret = dir_.filePath("secret.txt");
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TOP-SECRET");
        f.close();
        const QString xml = "<?xml version='1.0'?>\n<!DOCTYPE r [<!ENTITY x SYSTEM '" +
                            QUrl::fromLocalFile(secret).toString() + "'>]>\n<r>&x;<e/></r>";
        // The entity points at a local file that exists and is readable, so a parser that resolved
        // it would bring the marker text into the document. The load itself must still succeed.
        panel_->readXml(xml);
        QCOMPARE(root()->text(), QStringLiteral("r"));
        QVERIFY(!panel_->getXmlData().contains("TOP-SECRET"));
        // The whole declaration is kept for the save, its internal subset and closing "]>" too.
        QCOMPARE(panel_->getPrefix(), "<?xml version='1.0'?>\n" + xml.section('\n', 1, 1) + '\n');
        // The same from a file.
        const QString path = dir_.filePath("xxe.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        file.close();
        // Reading from a file is a separate entry point, so the same check is made there.
        panel_->readXmlFile(path);
        QVERIFY(!panel_->getXmlData().contains("TOP-SECRET"));
    }

    void commandsFollowTheSelection() {
        // The actions belong to the test object, which outlives the panel. A QAction starts out
        // enabled, so a disabled one below was switched off by the panel.
        QList<QAction*> element{new QAction(this), new QAction(this), new QAction(this)};
        QList<QAction*> attribute{new QAction(this), new QAction(this), new QAction(this)};
        panel_->setElementButtonsAndItems(element, {}, {});
        panel_->setAttributeButtonsAndItems(attribute, {}, {}, {});
        load("<a k='1'>text</a>");
        select(root());
        QVERIFY(element[0]->isEnabled() && element[1]->isEnabled() && element[2]->isEnabled());
        QVERIFY(attribute[0]->isEnabled());
        // With an element selected but no attribute row, just the first attribute command is
        // available; the other two need a selected attribute.
        QVERIFY(!attribute[1]->isEnabled() && !attribute[2]->isEnabled());
        attributeTable()->selectRow(0);
        QVERIFY(attribute[1]->isEnabled() && attribute[2]->isEnabled());
        select(row("text"));
        // A text row takes no child element, so the first element command goes off while the other
        // two stay on. The attribute commands go off too, although an attribute row was selected a
        // moment before.
        QVERIFY(!element[0]->isEnabled() && element[1]->isEnabled() && element[2]->isEnabled());
        QVERIFY(!attribute[0]->isEnabled() && !attribute[1]->isEnabled());
    }
};

TOLVEX_TEST_MAIN_GUI(XmlEditorPanelGuiTest)
#include "XmlEditorPanelGuiTest.moc"
