/*
 * Drives the hex editor panel the way a user would: typing into cells, copying, searching through
 * the find dialog and using the popup menu. Each test calls open() to put a fresh panel with a
 * payload into a visible window, and a recording listener collects the commands the panel sends to
 * its owner. Error and end-of-search boxes are looked up among the top-level windows. cleanup()
 * answers a box left open and then destroys the window, so the next test starts with neither.
 */
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

using tolvex::test::namedChild;

namespace {

// Stands in for the panel's owner and keeps the commands in the order they arrive, so a test can
// also show that none was sent.
struct Recorder : ActionListener {
    QStringList commands;
    void actionPerformed(const ActionEvent& event) override { commands << event.getActionCommand(); }
};

// Returns the first visible box or null. Hidden boxes are skipped, since a closed dialog may still
// exist as an object.
OptionPaneDialog* visibleBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<OptionPaneDialog*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

QMenu* popupOf(const HexEditorPanel* panel) {
    return namedChild<QMenu>(panel, QLatin1String(HexEditorPanel::POPUP_NAME));
}

} // namespace

class HexEditorPanelGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Owned by window_ through Qt's parent link, so it is valid only from open() until the window
    // is reset.
    HexEditorPanel* panel_ = nullptr;
    Recorder owner_;

    // A null listener means owner_ here, so a panel that truly has no listener must be built by
    // hand, as popupCommands() does.
    void open(const QByteArray& data, bool ebcdic = false, ActionListener* listener = nullptr) {
        window_ = std::make_unique<QWidget>();
        window_->resize(700, 400);
        window_->setLayout(new QVBoxLayout);
        panel_ = new HexEditorPanel(window_.get(), listener ? listener : &owner_);
        window_->layout()->addWidget(panel_);
        // The payload is in place before the window is first shown.
        panel_->setByteData(data, ebcdic);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The cast relies on the panel having put a byte model into its table, so call this only after
    // open().
    HexByteTableModel* model() const { return static_cast<HexByteTableModel*>(panel_->getHexTable()->model()); }

    // Both corners are part of the block, and an earlier selection is replaced.
    void selectCells(int top, int left, int bottom, int right) {
        QItemSelection cells(model()->index(top, left), model()->index(bottom, right));
        panel_->getHexTable()->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    }

    // Opens the dialog by command, fills it in and clicks Find, so the first search step is
    // already done on return. The result is null if the command brought up no dialog.
    FindDialog* startFind(const QString& text, bool caseSensitive = false) {
        panel_->actionPerformed(ActionEvent(panel_, "Find"));
        FindDialog* fd = panel_->getFindDialog();
        if (!fd)
            return nullptr;
        namedChild<QLineEdit>(fd, "dialog.findwhat")->setText(text);
        namedChild<QCheckBox>(fd, "dialog.findcasesensitive")->setChecked(caseSensitive);
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        return fd;
    }

    // A hit is marked by selecting exactly one cell, the text cell of its row. Any other selection
    // gives -1.
    int selectedRow() const {
        const QModelIndexList cells = panel_->getHexTable()->selectionModel()->selectedIndexes();
        return cells.size() == 1 && cells.front().column() == 17 ? cells.front().row() : -1;
    }

private slots:
    void init() { owner_.commands.clear(); }
    void cleanup() {
        // The box is answered while its window still exists; the window goes afterwards.
        if (OptionPaneDialog* box = visibleBox())
            box->answer(OptionPaneDialog::OK_OPTION);
        window_.reset();
    }

    void editingACellByTyping() {
        QByteArray payload(40, 'a');
        open(payload);
        QVERIFY(!panel_->isDirty());
        // Row 1, column 3 is offset 16 + 2 = 18, and its text sits at position 2 of the text cell.
        const QModelIndex cell = model()->index(1, 3);
        panel_->getHexTable()->setCurrentIndex(cell);
        panel_->getHexTable()->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("61"));
        // With the old "61" selected, the typed digits replace it instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, "4a");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(panel_->getByteData().at(1 * 16 + 3 - 1), 'J');
        // One edit sends one command to the owner, which tells it that there is something to save.
        QCOMPARE(owner_.commands, QStringList{"EnableSaveQ"});
        QVERIFY(panel_->isDirty());
        QCOMPARE(model()->getValueAt(1, 17).at(2), QChar(u'J'));
        QCOMPARE(panel_->getByteData().size(), 40);
        QCOMPARE(payload.at(18), 'a'); // the caller's copy is its own
    }

    void refusedEditChangesNothing() {
        open(QByteArray(20, 'a'));
        QVERIFY(!model()->setData(model()->index(0, 1), "zz"));
        // The box may need a turn of the event loop to appear, so the test waits for it.
        QTRY_VERIFY(visibleBox());
        QCOMPARE(visibleBox()->windowModality(), Qt::WindowModal);
        QCOMPARE(tolvex::test::OpenBoxes::text(visibleBox()),
                 QStringLiteral("Invalid hexidecimal number.\nValid numbers are: 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F"));
        QCOMPARE(visibleBox()->windowTitle(), QStringLiteral("Error"));
        QVERIFY(owner_.commands.isEmpty());
        QVERIFY(!panel_->isDirty());
        QCOMPARE(panel_->getByteData(), QByteArray(20, 'a'));
    }

    void ebcdicPayloadShowsItsText() {
        open(QByteArray("\xC8\x85\x93\x93\x96", 5), true);
        QCOMPARE(model()->getValueAt(0, 17), QStringLiteral("Hello"));
        QCOMPARE(model()->getValueAt(0, 1), QStringLiteral("C8"));
    }

    void copy_data() {
        QTest::addColumn<QList<int>>("area"); // top, left, bottom, right; empty for nothing selected
        QTest::addColumn<QString>("expected");
        // Each copied cell is followed by a space and each row by a line feed; with nothing
        // selected, one line feed remains.
        QTest::newRow("nothing selected") << QList<int>{} << "\n";
        QTest::newRow("one cell") << QList<int>{0, 1, 0, 1} << "30 \n";
        // Columns 15 and 16 are offsets 14 and 15 in row 0 and 30 and 31 in row 1. As byte i is
        // 0x30 + i, they read 3E 3F and 4E 4F.
        QTest::newRow("block over two rows") << QList<int>{0, 15, 1, 16} << "3E 3F \n4E 4F \n";
        QTest::newRow("whole row with address and text")
            << QList<int>{1, 0, 1, 17}
            << "00000010 40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F @ABCDEFGHIJKLMNO \n";
    }
    void copy() {
        QFETCH(QList<int>, area);
        QFETCH(QString, expected);
        QByteArray data;
        for (int i = 0; i < 32; ++i)
            data += char(0x30 + i);
        open(data);
        if (!area.isEmpty())
            selectCells(area[0], area[1], area[2], area[3]);
        panel_->actionPerformed(ActionEvent(panel_, "Copy"));
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void findSteps_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("ebcdic");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QList<int>>("rows"); // the rows of the hits, in order
        QByteArray spaced(64, '.');
        // The two hits are at offsets 0 and 40, which are rows 0 and 2 (40 / 16 = 2).
        spaced.replace(0, 2, "ab");
        spaced.replace(40, 2, "AB");
        QTest::newRow("hit at offset 0 and a later one") << spaced << false << "ab" << false << QList<int>{0, 2};
        QTest::newRow("case matters") << spaced << false << "AB" << true << QList<int>{2};
        // A key of 17 letters fits into 20 at offsets 0 to 3, giving four hits in row 0. Each
        // search must therefore go on one byte after the last hit, not after its end.
        QTest::newRow("overlapping occurrences") << QByteArray(20, 'a').append(QByteArray(20, '.')) << false
                                                 << "aaaaaaaaaaaaaaaaa" << false << QList<int>{0, 0, 0, 0};
        QByteArray utf8 = QByteArray(30, '.');
        utf8.replace(0, 10, QString::fromUtf8("ééééé").toUtf8()); // ten bytes, five characters
        // The key starts at byte 17, in row 1, but at character 12, which would be row 0. The row
        // has to be worked out from bytes.
        utf8.replace(17, 3, "key");
        QTest::newRow("row by bytes after multi-byte characters") << utf8 << false << "key" << false << QList<int>{1};
        // The last twelve bytes are ASCII although the panel displays the data as EBCDIC. The key
        // is found at byte 6, so the search looks at the stored bytes and not at the shown text.
        QTest::newRow("ebcdic shown, raw bytes searched")
            << QByteArray("\xC8\x85\x93\x93\x96 plain ascii", 17) << true << "plain" << false << QList<int>{0};
    }
    void findSteps() {
        QFETCH(QByteArray, payload);
        QFETCH(bool, ebcdic);
        QFETCH(QString, key);
        QFETCH(bool, caseSensitive);
        QFETCH(QList<int>, rows);
        open(payload, ebcdic);
        // This already makes the first search, so the loop begins by checking a hit.
        FindDialog* fd = startFind(key, caseSensitive);
        QVERIFY(fd);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(selectedRow(), rows[i]);
            QTRY_VERIFY(fd->isVisible());
            // No click after the last expected hit; the one below the loop is meant to run off the
            // end.
            if (i + 1 < rows.size())
                QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        }
        QVERIFY(!visibleBox());
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Find"), Qt::LeftButton);
        QTRY_VERIFY(visibleBox());
        QCOMPARE(tolvex::test::OpenBoxes::text(visibleBox()),
                 QStringLiteral("Bottom of the file reached. Search string not found."));
        // After the miss no position is kept.
        QCOMPARE(panel_->getCurrentFindPosition(), -1);
        QVERIFY(owner_.commands.isEmpty());
    }

    void findRunKeepsTheTypedTextAndColours() {
        open(QByteArray("Some Text here", 14));
        // Read before the search, because the find run changes the table's highlight colour.
        const QColor before = panel_->getHexTable()->palette().color(QPalette::Highlight);
        FindDialog* fd = startFind("TEXT");
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(panel_->getHexTable()->palette().color(QPalette::Highlight), HexEditorPanel::FIND_BACKGROUND);
        QTRY_VERIFY(fd->isVisible());
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(fd, "Cancel"), Qt::LeftButton);
        QTRY_VERIFY(panel_->getFindDialog() == nullptr);
        QCOMPARE(panel_->getHexTable()->palette().color(QPalette::Highlight), before);
        panel_->actionPerformed(ActionEvent(panel_, "Find"));
        QTRY_VERIFY(panel_->getFindDialog() && panel_->getFindDialog()->isVisible());
        // The new dialog offers the text as it was typed, "TEXT", and not the "Text" it matched.
        QCOMPARE(panel_->getFindDialog()->getSearchString(), QStringLiteral("TEXT"));
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(panel_->getFindDialog(), "Cancel"),
                          Qt::LeftButton);
    }

    // A run that found nothing keeps the find colours; cancelling the next run still brings back the
    // table's own colours, not the find colours that run started with.
    void coloursComeBackAfterARunThatFoundNothing() {
        open(QByteArray("Some Text here", 14));
        // A palette is held by value, so this copy keeps the table's own colours while the table's
        // palette changes.
        const QPalette before = panel_->getHexTable()->palette();
        startFind("absent");
        QTRY_VERIFY(visibleBox());
        visibleBox()->answer(0);
        QCOMPARE(panel_->getHexTable()->palette().color(QPalette::Highlight), HexEditorPanel::FIND_BACKGROUND);
        panel_->actionPerformed(ActionEvent(panel_, "Find"));
        QTRY_VERIFY(panel_->getFindDialog() && panel_->getFindDialog()->isVisible());
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(panel_->getFindDialog(), "Cancel"),
                          Qt::LeftButton);
        QTRY_VERIFY(panel_->getFindDialog() == nullptr);
        const QPalette after = panel_->getHexTable()->palette();
        QCOMPARE(after.color(QPalette::Highlight), before.color(QPalette::Highlight));
        QCOMPARE(after.color(QPalette::HighlightedText), before.color(QPalette::HighlightedText));
    }

    void popupCommands() {
        open(QByteArray(16, 'x'));
        // Close is last in the menu, and both uses of last() here depend on that.
        const QList<QAction*> actions = popupOf(panel_)->actions();
        QStringList texts;
        for (QAction* a : actions)
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, (QStringList{"Copy", "-", "Find", "-", "Close"}));
        actions.last()->trigger();
        // The command sent differs from the menu text: "Close" is shown, "CloseCmd" is sent.
        QCOMPARE(owner_.commands, QStringList{"CloseCmd"});
        // Without an owner's listener, Close does nothing.
        window_.reset();
        // The old panel went with its window, so neither panel_ nor the actions list may be used
        // from here on.
        window_ = std::make_unique<QWidget>();
        auto* alone = new HexEditorPanel(window_.get(), nullptr);
        alone->setByteData(QByteArray(4, 'y'), false);
        popupOf(alone)->actions().last()->trigger();
        // Still the single command from the first panel; the second one added nothing.
        QCOMPARE(owner_.commands, QStringList{"CloseCmd"});
        // An edit must work without a listener too and still mark the panel as changed.
        QVERIFY(alone->getHexTable()->model()->setData(alone->getHexTable()->model()->index(0, 1), "41"));
        QVERIFY(alone->isDirty());
    }

    void largePayloadOpensAtOnce() {
        const QByteArray big(32 * 1024 * 1024, 'z');
        // Started once the payload is built, so the limit covers opening, scrolling and drawing
        // but not the filling of 32 MB.
        QElapsedTimer timer;
        timer.start();
        open(big);
        QCOMPARE(model()->rowCount(), 2 * 1024 * 1024);
        panel_->getHexTable()->scrollToBottom();
        QCoreApplication::processEvents();
        // 32 MB is 0x2000000 bytes, so the last row of sixteen starts at 0x1FFFFF0, padded to
        // eight digits.
        QCOMPARE(model()->getValueAt(model()->rowCount() - 1, 0), QStringLiteral("01FFFFF0"));
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(3000), qPrintable(QString::number(timer.elapsed())));
    }
};

TOLVEX_TEST_MAIN_GUI(HexEditorPanelGuiTest)
#include "HexEditorPanelGuiTest.moc"
