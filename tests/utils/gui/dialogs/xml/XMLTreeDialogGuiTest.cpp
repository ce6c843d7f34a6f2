/*
 * Sends toolbar commands straight to the XML tree dialog and checks the text it returns, the
 * listener it notifies, its message boxes and the clipboard. Each test sets the text, shows the
 * dialog, registers a recording listener and then calls actionPerformed with a command name. A
 * fresh host window serves as the dialog's parent in each test.
 */
#include "support/TestMain.h"

#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QTreeView>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;

class XMLTreeDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

private slots:
    // The dialogs are local to the tests and so are destroyed before cleanup() drops the host,
    // their parent.
    void init() {
        host_.emplace(QSize(400, 300));
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    // Formatting good text closes the dialog and sends the caller one command; the result is then
    // read from the dialog.
    void formatsWellFormedTextAndTellsTheCaller() {
        XMLTreeDialog dialog(host_->window());
        RecordingListener caller;
        dialog.setData("<a><b x=\"1\">t</b></a>");
        dialog.show();
        dialog.setCallBackListener(&caller);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        dialog.actionPerformed(ActionEvent(nullptr, "FormatXML"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(caller.commands, QStringList({"FormattedXML"}));
        QCOMPARE(caller.ids, QList<int>({1001}));
        // Nested elements are indented by four spaces, while an element that holds just text stays
        // on one line.
        QCOMPARE(dialog.getFormattedXML(), QStringLiteral("<a>\n    <b x=\"1\">t</b>\n</a>"));
    }

    void malformedTextIsReportedWhileTheDialogIsOpen() {
        XMLTreeDialog dialog(host_->window());
        RecordingListener caller;
        dialog.setData("<a><b></a>");
        // The viewer said so when the text was read.
        QTRY_VERIFY(OpenBoxes::newest());
        // Clears the box from reading the text, so the next wait can only be met by the one that
        // formatting opens.
        OpenBoxes::closeAllQuietly();
        dialog.show();
        dialog.setCallBackListener(&caller);
        dialog.actionPerformed(ActionEvent(nullptr, "FormatXML"));
        QTRY_VERIFY(OpenBoxes::newest());
        QVERIFY(tolvex::test::namedChild<QLabel>(OpenBoxes::newest(), OptionPaneDialog::MESSAGE_NAME)
                    ->text()
                    .startsWith(QLatin1String("Error reading or parsing XML file : ")));
        // A failed format keeps the dialog open, tells the caller nothing and leaves the result
        // empty.
        QVERIFY(dialog.isVisible());
        QVERIFY(caller.commands.isEmpty());
        QCOMPARE(dialog.getFormattedXML(), QString());
    }

    void closeBoxCopyAndCommandsWithoutSelection() {
        XMLTreeDialog dialog(host_->window());
        RecordingListener caller;
        dialog.setData("<root><leaf/></root>");
        dialog.show();
        dialog.setCallBackListener(&caller);
        QCOMPARE(tolvex::test::namedChild<QToolBar>(&dialog, XMLTreeDialog::TOOLBAR_NAME)->actions().size(), 5);
        // Nothing was selected by the test, yet Copy gives "root", so the root element is current
        // from the start.
        dialog.actionPerformed(ActionEvent(nullptr, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("root"));
        tolvex::test::onlyChild<QTreeView>(
            tolvex::test::namedChild<XmlViewerPanel>(&dialog, XMLTreeDialog::VIEWER_NAME))
            ->setCurrentIndex(QModelIndex());
        // Without a current element Copy empties the clipboard and does not leave the earlier
        // "root" there.
        dialog.actionPerformed(ActionEvent(nullptr, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), QString());
        // These two run without a selection just to show that they cope; their effect is not
        // checked.
        dialog.actionPerformed(ActionEvent(nullptr, "ExpandAll"));
        dialog.actionPerformed(ActionEvent(nullptr, "CopyAttribute"));
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QVERIFY(caller.commands.isEmpty());
        QVERIFY(host_->window()->isEnabled());
    }
};

TOLVEX_TEST_MAIN_GUI(XMLTreeDialogGuiTest)
#include "XMLTreeDialogGuiTest.moc"
