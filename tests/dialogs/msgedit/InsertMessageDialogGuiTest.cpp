/*
 * Works the insert message dialog as a user would and checks the header and payload its opener
 * receives. Most tests open it on a fixed topic, fill the text area by typing, pasting or loading
 * a file, then publish and read both values during the listener's callback. Others cover the ways
 * of closing, the menus and toolbar, the focus rules and the size limits. Message boxes and the
 * file chooser do not block, so a test triggers them and then answers them in its next lines.
 * Closed dialogs are deleted later, which tests force by sending the posted delete events.
 */
#include "support/DialogHost.h"
#include "support/DockHolding.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"

#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <optional>

#include <functional>

using tolvex::test::DialogHost;
using tolvex::test::namedChild;
using tolvex::test::onlyChild;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;

using tolvex::test::allByteValues;

namespace {
// What the opener reads in its callback, as the topic view does.
struct HandedBack {
    MessageHeaderAndPropertyOnly header{QString()};
    QByteArray payload;
};

// The lookups here go by type or object name, so tests need no access to the dialog's private
// members. onlyChild suits panels of which the dialog has one.
PlainTextPanel* textPanel(const InsertMessageDialog* dialog) {
    return onlyChild<PlainTextPanel>(dialog);
}

MessageHeaderPanel* headerPanel(const InsertMessageDialog* dialog) {
    return onlyChild<MessageHeaderPanel>(dialog);
}

MyCButton* publishButton(const InsertMessageDialog* dialog) {
    return namedChild<MyCButton>(dialog, "SaveQ");
}

// The frame's content area carries its id.
DockContentArea* contentArea(const InsertMessageDialog* dialog) {
    return namedChild<DockContentArea>(dialog, QStringLiteral("base"));
}

} // namespace

class InsertMessageDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;
    // Lives as long as the test object, so files stay from one test to the next; writing a name
    // again replaces the old content.
    QTemporaryDir dir_;

    // The order is the one an opener uses: topic and listener first, then the window, its docks
    // and last the header. The profile is a default one, since no test here talks to a broker.
    QPointer<InsertMessageDialog> open(RecordingListener* recorder) {
        auto profile = std::make_shared<BrokerProfileObject>();
        auto* dialog =
            new InsertMessageDialog(profile, LanguageBundle::load(LanguageBundle::MAIN), host_->window(), QString());
        dialog->setOTA(OpenTopicAttributes("plant/line1", "P", 1, 0, false));
        dialog->setCallBackListener(recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        dialog->setMPData(MessageHeaderAndPropertyOnly(profile->timeZone));
        return dialog;
    }

    // What the opener reads in the callback that act causes.
    static std::optional<HandedBack> readBack(InsertMessageDialog* dialog, RecordingListener& recorder,
                                              const std::function<void()>& act) {
        // The optional leaves room for "nothing was read". Tests rule that out with QVERIFY(seen)
        // before using the values, because an empty payload is also a valid result and could not
        // tell the two cases apart.
        return recorder.readInCallback(act, [dialog] {
            return std::optional<HandedBack>(HandedBack{dialog->getMP(), dialog->getByteData()});
        });
    }
    // Publishes by the toolbar button. Tests that publish another way, by the menu item or by
    // answering a box, pass their own action to readBack.
    static std::optional<HandedBack> publish(InsertMessageDialog* dialog, RecordingListener& recorder) {
        return readBack(dialog, recorder, [dialog] { publishButton(dialog)->click(); });
    }

    static void type(InsertMessageDialog* dialog, const QString& text) {
        MyJTextArea* area = textPanel(dialog)->getMyJPanelForJTA()->getMyJTA();
        // The key events below go straight to the area, but focus is set as it would be for a user
        // who types there.
        area->setFocus();
        // Key events carrying the text, as a keyboard sends them (keyClicks takes Latin-1 only).
        for (const QChar ch : text) {
            // The key code says nothing about the character; the text area takes it from the
            // event's text. One event carries one QChar, so a character outside the basic plane
            // would arrive as two halves.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            // sendEvent() delivers at once and does not take ownership, so the event can live on
            // the stack.
            QApplication::sendEvent(area, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(area, &release);
        }
    }

    // Loads the file through the toolbar button and the file chooser, as a user does.
    static void loadThroughChooser(InsertMessageDialog* dialog, const QString& path) {
        namedChild<MyCButton>(dialog, "LoadFile")->click();
        // The click returns with the chooser still open, which is what lets the test find it and
        // choose a file.
        ShowFileChooserDialog* chooser = dialog->findChild<ShowFileChooserDialog*>();
        QVERIFY(chooser && chooser->isVisible());
        chooser->selectFile(path);
        // accept() is called through QDialog, where it is public; being virtual, it still runs the
        // chooser's own version.
        static_cast<QDialog*>(chooser)->accept();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        // An empty path tells the caller that the file could not be opened or was not written in
        // full.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Whether every menu item of the commands is in the given enabled state.
    static bool commandsAre(bool enabled, InsertMessageDialog* dialog, const QStringList& commands) {
        // Stops at the first item in the other state, so true means that all of them match.
        for (const QString& c : commands)
            if (dialog->menuItem(c)->isEnabled() != enabled)
                return false;
        return true;
    }

private slots:
    // Each test and each data row gets a new host window as the dialog's parent.
    void init() {
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    void buildsTitleDocksToolbarAndMenus() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        QCOMPARE(dialog->windowTitle(), QString("Insert Message"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(dialog->width() >= InsertMessageDialog::MIN_WIDTH);
        QVERIFY(dialog->height() >= InsertMessageDialog::MIN_HEIGHT);
        DockWorkingArea* work = dialog->getWorkingArea();
        QCOMPARE(work->count(), 2);
        QCOMPARE(work->dockableAt(0)->getTitleText(), QString("Message Data"));
        QCOMPARE(work->dockableAt(1)->getTitleText(), QString("Message Header"));
        // The data dock is in front although the header dock is added as well, so a user can type
        // straight away.
        QCOMPARE(work->currentDockable(), tolvex::test::dockHolding(textPanel(dialog)));
        // The data dock can be neither closed nor torn off, so the dialog cannot lose the area
        // that holds the payload.
        QVERIFY(!tolvex::test::dockHolding(textPanel(dialog))->isCloseable() &&
                !tolvex::test::dockHolding(textPanel(dialog))->isExternalizable());
        QToolBar* bar = contentArea(dialog)->getToolbar(dialog->getToolbarSide());
        QVERIFY(bar);
        QStringList tips;
        // Reads the toolbar as a list of tool tips in which an entry without a button, such as a
        // separator, becomes "-". One comparison then covers the order, the grouping and the
        // texts.
        for (QAction* a : bar->actions()) {
            const auto* button = qobject_cast<MyCButton*>(bar->widgetForAction(a));
            tips << (button ? button->toolTip() : QString("-"));
        }
        QCOMPARE(tips, (QStringList{"Load from File", "-", "Publish to Topic", "-", "Copy Message", "Paste Message",
                                    "-", "Find", "-", "Help"}));
        // The menu's check mark and the area's actual wrapping are compared separately, as one
        // could change without the other.
        QVERIFY(dialog->menuItem("Wrap")->isChecked());
        QVERIFY(textPanel(dialog)->getMyJPanelForJTA()->getMyJTA()->getLineWrap());
        QCOMPARE(dialog->menuItem("Find")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(dialog->menuItem("Help")->shortcut(), QKeySequence(Qt::Key_F1));
        // Undo and Redo start disabled and come on with the data dock, which starts in front.
        QVERIFY(dialog->menuItem("Undo")->isEnabled());
        dialog->close();
    }

    void typedTextIsHandedBackAsUtf8_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ascii") << QString("temperature=21.5");
        QTest::newRow("accented and other scripts") << QString::fromUtf8("Grüße €5 中文");
        // An empty payload that is not retained goes out without a question;
        // emptyRetainedMessageAsksFirst covers the case that asks.
        QTest::newRow("nothing typed") << QString();
    }
    void typedTextIsHandedBackAsUtf8() {
        QFETCH(QString, typed);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        type(dialog, typed);
        const std::optional<HandedBack> seen = publish(dialog, recorder);
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{ActionEvent::ACTION_PERFORMED});
        // The event's source is the dialog itself, so an opener can tell which dialog is handing
        // something back.
        QCOMPARE(recorder.sources.value(0).data(), static_cast<QObject*>(dialog.data()));
        QVERIFY(seen);
        QCOMPARE(seen->payload, typed.toUtf8());
        // Which of the two holds depends on whether the deletion has already run; either way
        // nothing is left on screen.
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        // Outside a running event loop the deferred deletion would stay pending, so it is sent by
        // hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void pastedTextIsHandedBack() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // The ü takes two bytes in UTF-8, so this also checks that pasted text is encoded like
        // typed text.
        QApplication::clipboard()->setText(QString::fromUtf8("{\"ok\": true, \"name\": \"Zürich\"}"));
        namedChild<MyCButton>(dialog, "Paste")->click();
        // the menu item publishes like the button
        const auto seen = readBack(dialog, recorder, [&] { dialog->menuItem("SaveQ")->trigger(); });
        QVERIFY(seen);
        QCOMPARE(seen->payload, QString::fromUtf8("{\"ok\": true, \"name\": \"Zürich\"}").toUtf8());
    }

    void loadedFileIsHandedBackByteIdentical_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Many of these bytes are not valid UTF-8, so they come back only if the dialog keeps the
        // file's bytes and does not encode the displayed text again.
        QTest::newRow("all byte values") << allByteValues();
        // Three kinds of line end in one file: an area that turns them all into one kind could not
        // give them back from its text.
        QTest::newRow("mixed line ends, no final one") << QByteArray("a\r\nb\nc\rd");
        QTest::newRow("windows text") << QByteArray("line 1\r\nline 2\r\n");
        QTest::newRow("utf-8 without final line end") << QString::fromUtf8("naïve").toUtf8();
        QTest::newRow("empty file") << QByteArray();
    }
    void loadedFileIsHandedBackByteIdentical() {
        QFETCH(QByteArray, bytes);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // Shows that loading replaces the text and does not add to it. With the empty file this
        // matters most: the payload must be empty, not the words typed before.
        type(dialog, "typed first, replaced by the file");
        const QString path = writeFile("payload.bin", bytes);
        QVERIFY(!path.isEmpty());
        loadThroughChooser(dialog, path);
        // None of these files may raise a box, not even the empty or the binary one.
        QVERIFY(OpenBoxes::all().isEmpty());
        const std::optional<HandedBack> seen = publish(dialog, recorder);
        QVERIFY(seen);
        QCOMPARE(seen->payload, bytes);
    }

    void textEditedAfterLoadingIsHandedBackAsText() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // 0xE9 is é in Latin-1, but at the end of a file it is not valid UTF-8, so the file is
        // read one byte to a character.
        loadThroughChooser(dialog, writeFile("latin1.txt", QByteArray("caf\xe9", 4)));
        MyJTextArea* area = textPanel(dialog)->getMyJPanelForJTA()->getMyJTA();
        // Position 4 is behind the é, so the typed character goes to the end. The edit also means
        // that the loaded bytes no longer match the text, and the payload has to be made from the
        // text again. In UTF-8 the result would be six bytes, with é as two; five are expected.
        area->setCaretPosition(4);
        type(dialog, "!");
        const std::optional<HandedBack> seen = publish(dialog, recorder);
        QVERIFY(seen);
        // Text read one byte per character goes back that way.
        QCOMPARE(seen->payload, QByteArray("caf\xe9!", 5));
    }

    void headerIsHandedBackAsChosen_data() {
        // The three rows use each QoS once and both values of each flag, so a control wired to the
        // wrong field shows up in at least one row.
        QTest::addColumn<int>("qos");
        QTest::addColumn<bool>("retained");
        QTest::addColumn<bool>("mutableFlag");
        QTest::newRow("qos 0 retained") << 0 << true << true;
        QTest::newRow("qos 1 not retained") << 1 << false << true;
        QTest::newRow("qos 2 retained not mutable") << 2 << true << false;
    }
    void headerIsHandedBackAsChosen() {
        QFETCH(int, qos);
        QFETCH(bool, retained);
        QFETCH(bool, mutableFlag);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        type(dialog, "on");
        MessageHeaderPanel* header = headerPanel(dialog);
        header->qosBox()->setCurrentIndex(qos);
        // Both flag boxes list true first, so index 0 is true and index 1 is false.
        header->retainedBox()->setCurrentIndex(retained ? 0 : 1);
        header->mutableBox()->setCurrentIndex(mutableFlag ? 0 : 1);
        const std::optional<HandedBack> seen = publish(dialog, recorder);
        QVERIFY(seen);
        QCOMPARE(seen->header.getQoS(), qos);
        QCOMPARE(seen->header.isRetained(), retained);
        QCOMPARE(seen->header.isMutable(), mutableFlag);
        // No properties were entered, so the header must come back without any.
        QVERIFY(!seen->header.getProperties());
        QCOMPARE(seen->payload, QByteArray("on"));
    }

    void newMessageIsNotRetainedByDefault() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // Read directly from the open dialog, without publishing, to see the values before a user
        // touches them.
        const MessageHeaderAndPropertyOnly header = dialog->getMP();
        QVERIFY(!header.isRetained());
        QCOMPARE(header.getQoS(), MessageHeaderAndPropertyOnly(QString()).getQoS()); // the new record's own
        QVERIFY(header.isMutable());
        dialog->close();
    }

    void emptyRetainedMessageAsksFirst() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // Nothing is typed, so the payload is empty; together with the retained flag that makes
        // the broker drop the message it holds for the topic, which is why the dialog asks.
        headerPanel(dialog)->retainedBox()->setCurrentIndex(0);
        publishButton(dialog)->click();
        QCOMPARE(OpenBoxes::all().size(), 1);
        QVERIFY(OpenBoxes::text(OpenBoxes::all().first()).contains("deletes the retained message"));
        // No only takes the box away: nothing is sent and the dialog stays open with its choices.
        OpenBoxes::all().first()->answer(OptionPaneDialog::NO_OPTION);
        QVERIFY(recorder.commands.isEmpty());
        QVERIFY(dialog->isVisible());

        // The earlier No is not remembered, so the question comes again. A count of one also shows
        // that the first box is gone.
        publishButton(dialog)->click();
        QCOMPARE(OpenBoxes::all().size(), 1);
        // The event now comes from the answer, not from the click on Publish, so the answer is the
        // action passed to readBack.
        const auto seen =
            readBack(dialog, recorder, [] { OpenBoxes::all().first()->answer(OptionPaneDialog::YES_OPTION); });
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QVERIFY(seen);
        QVERIFY(seen->payload.isEmpty());
        QVERIFY(seen->header.isRetained());
    }

    void unreadableOrOversizedFileIsRefusedWithABox_data() {
        QTest::addColumn<bool>("oversized");
        QTest::newRow("missing file") << false;
        QTest::newRow("larger than a message") << true;
    }
    void unreadableOrOversizedFileIsRefusedWithABox() {
        QFETCH(bool, oversized);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // This text must survive the refused load; the check at the end publishes it.
        type(dialog, "kept");
        QString path = dir_.filePath("missing.bin");
        if (oversized) {
            path = dir_.filePath("huge.bin");
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that has to be refused.
            QVERIFY(huge.resize(MsgPanelAbstract::MAX_PAYLOAD + 1)); // sparse: nothing is written
        }
        // Calls loadFile() directly, without the chooser, so that a path with no file behind it
        // can be given.
        QVERIFY(!textPanel(dialog)->getMyJPanelForJTA()->loadFile(path));
        QCOMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Error"));
        if (oversized)
            QVERIFY(OpenBoxes::text(OpenBoxes::all().first()).contains("268435455"));
        OpenBoxes::all().first()->answer(OptionPaneDialog::OK_OPTION);
        // Publishing still works after the box is answered, and it hands back the typed text, so a
        // failed load changes neither the text nor the payload.
        const std::optional<HandedBack> seen = publish(dialog, recorder);
        QVERIFY(seen);
        QCOMPARE(seen->payload, QByteArray("kept"));
        // The directory lasts until the test object goes, so the huge file is removed now.
        if (oversized)
            QFile::remove(path);
    }

    void closingSendsNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close item") << "CloseCmd";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close control") << "window";
        QTest::newRow("Esc") << "Esc";
    }
    void closingSendsNothing() {
        QFETCH(QString, how);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        type(dialog, "never sent");
        // Each way goes in by its own route: the window's close, a key press, the menu item, or
        // the bare command. All must end the same way: hidden at once, then deleted, with no event
        // to the listener.
        if (how == "window")
            dialog->close();
        else if (how == "Esc")
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        else if (how == "CloseCmd")
            dialog->menuItem("CloseCmd")->trigger();
        else
            dialog->actionPerformed(ActionEvent(nullptr, how));
        QVERIFY(!dialog->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(recorder.commands.isEmpty());
        // The dialog is window modal, so the host must not be left disabled once it has gone.
        QVERIFY(host_->window()->isEnabled());
    }

    void withoutListenerPublishingOnlyCloses() {
        // With no listener set, Publish has nobody to tell, but the dialog must still hide and
        // delete itself.
        QPointer<InsertMessageDialog> dialog = open(nullptr);
        type(dialog, "x");
        publishButton(dialog)->click();
        QVERIFY(!dialog->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void okCommandSendsItsOwnEvent() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // The OK route sends ImportMessageDialog, a different command from the EXPORTMESSAGEDIALOG
        // of Publish, so an opener can tell them apart.
        QVERIFY(dialog->handleOkButton());
        // Deletion waits for the event loop, so the dialog can still be called here. The list
        // compared next would show a second entry if this command got through.
        dialog->actionPerformed(ActionEvent(nullptr, "SaveQ")); // a finished dialog sends nothing more
        QCOMPARE(recorder.commands, QStringList{"ImportMessageDialog"});
    }

    void focusedDockDecidesTheTextCommands() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // Three groups: commands that need the text area, Copy and Find, which follow the focus
        // but are left alone by other states, and commands that work whichever dock has the focus.
        const QStringList textOnly{"LoadFile", "Paste", "Undo", "Redo", "Wrap", "SelectAll", "UnselectAll"};
        const QStringList copyAndFind{"Copy", "Find"};
        const QStringList always{"SaveQ", "Replace", "CloseCmd", "Help"};
        dialog->getControl()->setFocusedDockable(tolvex::test::dockHolding(headerPanel(dialog)));
        QVERIFY(commandsAre(false, dialog, textOnly + copyAndFind));
        // The toolbar buttons are checked apart from the menu items, because a command has one of
        // each and both must change together.
        for (MyCButton* b : {namedChild<MyCButton>(dialog, "LoadFile"), namedChild<MyCButton>(dialog, "Paste"),
                             namedChild<MyCButton>(dialog, "Copy"), namedChild<MyCButton>(dialog, "Find")})
            QVERIFY(!b->isEnabled());
        QVERIFY(commandsAre(true, dialog, always));
        QVERIFY(publishButton(dialog)->isEnabled() && namedChild<MyCButton>(dialog, "Help")->isEnabled());

        // Back to the data dock: everything that was switched off must come on again. It also
        // leaves Copy and Find enabled, which the checks on the other states below start from.
        dialog->getControl()->setFocusedDockable(tolvex::test::dockHolding(textPanel(dialog)));
        QVERIFY(commandsAre(true, dialog, textOnly + copyAndFind + always));
        for (MyCButton* b : {namedChild<MyCButton>(dialog, "LoadFile"), namedChild<MyCButton>(dialog, "Paste"),
                             namedChild<MyCButton>(dialog, "Copy"), namedChild<MyCButton>(dialog, "Find")})
            QVERIFY(b->isEnabled());

        // The other views' states leave Copy and Find as they are.
        dialog->handleButtonsAndMenuItems(700);
        QVERIFY(commandsAre(false, dialog, textOnly));
        QVERIFY(commandsAre(true, dialog, copyAndFind));
        // A second state gives the same result, so Copy and Find keep their state over repeated
        // calls too.
        dialog->handleButtonsAndMenuItems(42);
        QVERIFY(commandsAre(true, dialog, copyAndFind));
        QVERIFY(commandsAre(false, dialog, textOnly));
        dialog->close();
    }

    void textCommandsReachTheTextArea() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        MyJTextArea* area = textPanel(dialog)->getMyJPanelForJTA()->getMyJTA();
        type(dialog, "abc");
        // The selection has to come before Copy, which takes only the selected text to the
        // clipboard.
        dialog->menuItem("SelectAll")->trigger();
        QCOMPARE(area->getSelectedText(), QString("abc"));
        namedChild<MyCButton>(dialog, "Copy")->click();
        QCOMPARE(QApplication::clipboard()->text(), QString("abc"));
        // Wrap starts switched on, so the first use turns it off, both in the area and in the
        // menu's check mark.
        dialog->menuItem("Wrap")->trigger();
        QVERIFY(!area->getLineWrap());
        QVERIFY(!dialog->menuItem("Wrap")->isChecked());
        dialog->menuItem("Undo")->trigger();
        // How many characters one Undo takes back is left open, as typed characters may be joined
        // into one step; the text only has to differ.
        QVERIFY(area->getText() != QString("abc"));
        namedChild<MyCButton>(dialog, "Find")->click();
        // The find dialog does not block and belongs to the text panel, so it can be looked up
        // there right after the click.
        QVERIFY(textPanel(dialog)->findChild<FindReplaceDialog*>());
        textPanel(dialog)->findChild<FindReplaceDialog*>()->close();
        dialog->close();
    }

    void snapsBackToTheSmallestSize() {
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        dialog->resize(400, 900);
        // Only the side that is too small is corrected: the width goes up to its minimum and the
        // height stays 900. The check retries because the correction may come after resize() has
        // returned.
        QTRY_COMPARE(dialog->size(), QSize(InsertMessageDialog::MIN_WIDTH, 900));
        dialog->resize(900, 300);
        QTRY_COMPARE(dialog->size(), QSize(900, InsertMessageDialog::MIN_HEIGHT));
        dialog->close();
    }

    void toolbarSitsOnTheStoredSide_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("side");
        QTest::newRow("left") << 3 << int(DockToolbarLocation::Side::Left);
        QTest::newRow("right") << 1 << int(DockToolbarLocation::Side::Right);
        // A stored number that matches no side must still give a usable toolbar, at the top.
        QTest::newRow("out of range") << 7 << int(DockToolbarLocation::Side::Top);
    }
    void toolbarSitsOnTheStoredSide() {
        QFETCH(int, position);
        QFETCH(int, side);
        GuiPreferences prefs(UserPreferences::MAIN_CLASS);
        // Has to be stored before open(), because the dialog reads the position while it is built.
        prefs.setMainToolbarPosition(position);
        RecordingListener recorder;
        QPointer<InsertMessageDialog> dialog = open(&recorder);
        // Put back before the first check, since a failing check leaves the function at once and
        // the position would then stay stored for later tests.
        prefs.setMainToolbarPosition(0);
        QCOMPARE(int(dialog->getToolbarSide()), side);
        QToolBar* bar = contentArea(dialog)->getToolbar(DockToolbarLocation::Side(side));
        // Ten entries are the six buttons and four separators that buildsTitleDocksToolbarAndMenus
        // lists, so the toolbar is complete on every side.
        QVERIFY(bar && bar->actions().size() == 10);
        dialog->close();
    }
};

// The test class is declared in a source file and not in a header, so moc's output has to be
// included here for its signals and slots to link.
TOLVEX_TEST_MAIN_GUI(InsertMessageDialogGuiTest)
#include "InsertMessageDialogGuiTest.moc"
