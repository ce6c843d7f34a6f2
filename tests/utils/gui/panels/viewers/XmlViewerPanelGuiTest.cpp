/*
 * Feeds XML text to XmlViewerPanel and checks its tree, attribute table, clipboard, search and
 * popups. walk() flattens the tree to one line per node, holding the depth, E or T, and the name
 * with attributes or the text. The Python peer prints its own reading of the sample in the same
 * form, so the two compare as lists. The selected tree node drives the rest: it decides which
 * attributes fill the table and what Copy takes. A reading that fails must leave the earlier tree
 * standing and its message in getLastError().
 */
#include "support/TestMain.h"

#include "support/ExternalPeer.h"
#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "support/TimeLimit.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDomElement>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

using tolvex::test::ExternalPeer;

namespace {

// The viewer holds one tree and one attribute table.
QTreeView* elementTree(const XmlViewerPanel& viewer) {
    return tolvex::test::onlyChild<QTreeView>(&viewer);
}

QTableView* attributeTable(const XmlViewerPanel& viewer) {
    return tolvex::test::onlyChild<QTableView>(&viewer);
}

QMenu* popup(const XmlViewerPanel& viewer, const char* name) {
    return tolvex::test::namedChild<QMenu>(&viewer, QLatin1String(name));
}

void walk(const QStandardItem* item, int depth, QStringList& out) {
    // Items of another type are left out with their children. This check is what makes the
    // static_cast below valid.
    if (item->type() != XmlViewerPanel::XmlElementViewer::Type)
        return;
    const QDomNode node = static_cast<const XmlViewerPanel::XmlElementViewer*>(item)->getXmlNode();
    if (node.isElement()) {
        QStringList attrs;
        // A model of its own is filled for each element, so the attributes are listed as the
        // viewer's table would give them, without touching the selection.
        XmlViewerPanel::AttrTableModel model(LanguageBundle::load(LanguageBundle::UTILS));
        model.setNode(node);
        for (int r = 0; r < model.rowCount(); ++r)
            attrs << model.index(r, 0).data().toString() + u'=' + model.index(r, 1).data().toString();
        // An element without attributes keeps the space after its name, as in "0 E a ". Name and
        // attributes go in by one arg() call, so a percent sign with a digit in the name is not
        // taken as a place for the attributes.
        out << QStringLiteral("%1 E %2 %3").arg(depth).arg(node.nodeName(), attrs.join(u' '));
    } else {
        // Line breaks are written as a backslash and an n, so a text node stays one entry when the
        // peer's output is split at line ends.
        out << QStringLiteral("%1 T %2").arg(depth).arg(node.nodeValue().replace(u'\n', QLatin1String("\\n")));
    }
    for (int i = 0; i < item->rowCount(); ++i)
        walk(item->child(i), depth + 1, out);
}

QStringList treeOf(const XmlViewerPanel& viewer) {
    QStringList out;
    walk(viewer.getTreeModel()->item(0), 0, out);
    return out;
}

QByteArray sample() {
    QFile file(ExternalPeer::testsPath(QStringLiteral("peers/xml_sample.xml")));
    // A file that cannot be opened gives an empty array, which the caller checks for before
    // parsing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class XmlViewerPanelGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void treeEqualsWhatMinidomReads() {
        XmlViewerPanel viewer(nullptr, nullptr);
        const QByteArray xml = sample();
        QVERIFY(!xml.isEmpty());
        viewer.readXml(QString::fromUtf8(xml));
        QVERIFY2(viewer.getLastError().isEmpty(), qPrintable(viewer.getLastError()));
        const ExternalPeer::Result peer = ExternalPeer::python("xml_tree.py", {}, xml);
        QVERIFY2(peer.ok, qPrintable(peer.error));
        QString lines = QString::fromUtf8(peer.out);
        lines.chop(1); // the last line's end
        const QStringList expected = lines.split(u'\n');
        // Keeps the comparison from passing on next to nothing: the sample has to give more than
        // eight nodes.
        QVERIFY(expected.size() > 8);
        QCOMPARE(treeOf(viewer), expected);
        // The root is selected and its attributes fill the table.
        QCOMPARE(viewer.getSelectedItem(), QStringLiteral("order"));
        QCOMPARE(viewer.getAttrTableModel()->rowCount(), 2);
    }

    void billionLaughsIsRefusedAtOnce() {
        QString bomb = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">");
        // Each entity holds ten references to the one before it, and for i = 1 the number is left
        // out so that it refers to lol. So lol1 is ten times lol, lol2 a hundred times, and lol9
        // would grow to a billion times three characters.
        for (int i = 1; i <= 9; ++i)
            bomb += QStringLiteral("<!ENTITY lol%1 \"%2\">")
                        .arg(i)
                        .arg(QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1)).repeated(10));
        bomb += QStringLiteral("]><lolz>&lol9;</lolz>");
        XmlViewerPanel viewer(nullptr, nullptr);
        // The error alone would not show that the text was refused before being expanded, so the
        // time is measured too.
        QElapsedTimer clock;
        clock.start();
        viewer.readXml(bomb);
        QVERIFY2(clock.elapsed() < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(viewer.getLastError().startsWith(QLatin1String("Error reading or parsing XML file : ")));
        // The tree keeps what it showed before: the "No XML loaded" node.
        QCOMPARE(viewer.getTreeModel()->item(0)->text(), QStringLiteral("No XML loaded"));
    }

    void externalEntityIsNeverRead() {
        // The entity points to a real file with a known word in it. If the parser opened that
        // file, the word would turn up in the tree.
        QFile secret(home.filePath("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("TOPSECRET");
        // Closing writes the buffered word out, so it is on disk before the XML is read.
        secret.close();
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY s SYSTEM \"file://%1\">]>"
                                           "<r>before &s; after</r>")
                                .arg(secret.fileName());
        XmlViewerPanel viewer(nullptr, nullptr);
        viewer.readXml(xml);
        QVERIFY(!treeOf(viewer).join(u' ').contains(QLatin1String("TOPSECRET")));
    }

    void malformedTextIsReportedAndTheTreeStays() {
        XmlViewerPanel viewer(nullptr, nullptr);
        // This good reading puts up the tree that has to outlast the failed one on the next line.
        viewer.readXml("<a><b/></a>");
        viewer.readXml("<a><b></a>");
        QVERIFY(viewer.getLastError().startsWith(QLatin1String("Error reading or parsing XML file : ")));
        QCOMPARE(treeOf(viewer), QStringList({"0 E a ", "1 E b "}));
    }

    void copiesNamesTextsAndShownAttributes() {
        XmlViewerPanel viewer(nullptr, nullptr);
        viewer.readXml("<a z=\"1\" b=\"2\" m=\"3\">hello</a>");
        QTreeView* tree = elementTree(viewer);
        // readXml() has selected the root, so Copy takes the name "a" with no click before it.
        viewer.actionPerformed(ActionEvent(nullptr, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a"));
        tree->setCurrentIndex(viewer.getTreeModel()->item(0)->child(0)->index());
        viewer.actionPerformed(ActionEvent(nullptr, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));

        // The text node has no attributes, so the root is selected again to fill the table.
        tree->setCurrentIndex(viewer.getTreeModel()->item(0)->index());
        QTableView* table = attributeTable(viewer);
        // Descending values give 3, 2, 1 and so the order m, b, z, which is neither that of the
        // document nor that of the names. The copy must follow the rows as shown.
        table->sortByColumn(1, Qt::DescendingOrder);
        table->selectAll();
        viewer.actionPerformed(ActionEvent(nullptr, "CopyAttribute"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("m 3b 2z 1"));
        QCOMPARE(viewer.getSelectedAttribute().size() > 0, true);
        table->clearSelection();
        QCOMPARE(viewer.getSelectedAttribute(), QString());
        // Copying with no row selected puts an empty text on the clipboard in place of the earlier
        // one.
        viewer.actionPerformed(ActionEvent(nullptr, "CopyAttribute"));
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    void findWalksLevelByLevel() {
        // Declared before the viewer, its child, so that the viewer is destroyed first and is not
        // deleted a second time by its parent.
        QWidget window;
        XmlViewerPanel viewer(&window, nullptr);
        // Each press of OK moves on to the next match. The level of x, y and z comes first, where
        // y matches by its attribute value whatever the case. Then come abcd below x and the text
        // below z. A walk in document order would meet abcd first.
        viewer.readXml("<root><x><abcd/></x><y key=\"ABC\"/><z>text abc</z></root>");
        viewer.handleFindText(true);
        FindDialog* find = viewer.getFindDialog();
        QVERIFY(find);
        find->setSearchString("abc");
        QVERIFY(find->handleOkButton());
        QCOMPARE(viewer.getSelectedNode().toElement().tagName(), QStringLiteral("y"));
        QVERIFY(find->handleOkButton());
        QCOMPARE(viewer.getSelectedItem(), QStringLiteral("abcd"));
        QVERIFY(find->handleOkButton());
        QCOMPARE(viewer.getSelectedItem(), QStringLiteral("text abc"));
    }

    void tablePopupKeepsTheSelection() {
        XmlViewerPanel viewer(nullptr, nullptr);
        viewer.resize(700, 300);
        // The viewer is shown so that the table is laid out and visualRect() gives a place that
        // can be clicked.
        viewer.show();
        viewer.readXml("<a x=\"1\" y=\"2\"/>");
        QTableView* table = attributeTable(viewer);
        table->selectRow(0);
        const QRect second = table->visualRect(table->model()->index(1, 0));
        // The press lands on the second row while the first is selected, so a press that moved the
        // selection would give y=2 at the end.
        QTest::mousePress(table->viewport(), Qt::RightButton, {}, second.center());
        QTRY_VERIFY(popup(viewer, XmlViewerPanel::TABLE_POPUP_NAME)->isVisible());
        popup(viewer, XmlViewerPanel::TABLE_POPUP_NAME)->hide();
        QCOMPARE(viewer.getSelectedAttribute(), QStringLiteral("x=1"));
    }

    void treePopupCloseGoesToTheOwner() {
        // Declared before the viewer, which is given its address, so it outlives the viewer.
        tolvex::test::RecordingListener owner;
        XmlViewerPanel viewer(nullptr, &owner);
        const QList<QAction*> items = popup(viewer, XmlViewerPanel::TREE_POPUP_NAME)->actions();
        QCOMPARE(items.size(), 5);
        // Close is the last entry. Its command must reach the owner, since the viewer cannot close
        // what holds it.
        items.last()->trigger();
        QCOMPARE(owner.commands, QStringList({"CloseCmd"}));
    }
};

TOLVEX_TEST_MAIN_GUI(XmlViewerPanelGuiTest)
#include "XmlViewerPanelGuiTest.moc"
