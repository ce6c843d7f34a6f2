/*
 * Drives a real file chooser over a host window: sets its type, mode, filter and selection, ends
 * it by approving, cancelling or closing, and checks what it then reports. Events go to a
 * RecordingListener, while chosen paths are read back from the chooser itself, which still answers
 * after it is hidden. Qt Test runs init and cleanup around each test and each data row, so the
 * host window is new every time. The temporary directory belongs to the test object instead, so
 * files made by one test are still there for the next.
 */
#include "support/TestMain.h"

#include "support/DialogHost.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::RecordingListener;

// The host sits in an optional so that it can be destroyed and built again between tests while the
// test object lives on.
class ShowFileChooserDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;
    // Deleted with its contents when the test object goes, which is QTemporaryDir's default.
    QTemporaryDir dir_;

    // Makes an empty file, emptying one that already has the name, and returns its absolute path.
    // If the file cannot be opened the result is a null string, not a test failure.
    QString touch(const QString& name) {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        return QFileInfo(f).absoluteFilePath();
    }

private slots:
    // When a check fails in init, Qt Test skips the test function, so the tests use host_ without
    // testing it first.
    void init() {
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    // Choosers held as locals are destroyed when their test returns, so the window they were
    // opened over goes after them.
    void cleanup() { host_.reset(); }

    // Nothing here calls show() or open(): the constructor alone must bring the dialog up.
    void shownAtOnceOpenByDefault() {
        RecordingListener recorder;
        ShowFileChooserDialog chooser(host_->window(), &recorder);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.windowModality(), Qt::WindowModal);
        QCOMPARE(chooser.windowTitle(), QString("Open"));
        QCOMPARE(chooser.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(chooser.fileMode(), QFileDialog::ExistingFile);
        chooser.reject();
        QVERIFY(!chooser.isVisible());
    }

    // Only 1 means Save. The 7 row shows that an unknown number falls back to Open, just as 0
    // does.
    void dialogType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("acceptMode");
        QTest::newRow("save") << 1 << "Save" << int(QFileDialog::AcceptSave);
        QTest::newRow("open") << 0 << "Open" << int(QFileDialog::AcceptOpen);
        QTest::newRow("other value") << 7 << "Open" << int(QFileDialog::AcceptOpen);
    }
    void dialogType() {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(int, acceptMode);
        ShowFileChooserDialog chooser(host_->window(), nullptr);
        chooser.setDialogType(type);
        QCOMPARE(chooser.windowTitle(), title);
        QCOMPARE(int(chooser.acceptMode()), acceptMode);
        chooser.reject();
    }

    // A chooser given no filter shows the one it uses, not an empty box; a given one comes first.
    void filesOfTypeShowsTheFilterInUse() {
        ShowFileChooserDialog chooser(host_->window(), nullptr);
        // The child is found by the object name Qt gives it in its widget-based file dialog, so
        // the lookup relies on that dialog and not a native one.
        auto* types = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QVERIFY(!types->currentText().isEmpty());
        QCOMPARE(chooser.nameFilters().size(), 1);
        QCOMPARE(types->currentText(), chooser.nameFilters().first());
        chooser.setFileFilter(QStringLiteral("Backup files (*.vovuri)"));
        QCOMPARE(types->currentText(), QStringLiteral("Backup files (*.vovuri)"));
        // The given filter joins the default one instead of replacing it: 1 + 1 = 2 entries.
        QCOMPARE(types->count(), 2);
        chooser.reject();
    }

    // A path typed into the name field and approved with Enter leaves no completion popup behind: the
    // next key goes to the window the user is back in.
    void typedPathLeavesNoPopupBehind() {
        // All three names start with "alp", so the completer has something to offer. Once "ha.txt"
        // is added, only alpha.txt still matches.
        for (const char* name : {"alpha.txt", "alphabet.txt", "alpine.txt"})
            touch(name);
        // Stands for the place the user returns to; its text shows at the end whether the key
        // arrived.
        auto* field = new QLineEdit(host_->window());
        host_->window()->setCentralWidget(field);
        RecordingListener recorder;
        auto* chooser = new ShowFileChooserDialog(host_->window(), &recorder);
        chooser->setCurrentDirectory(dir_.path());
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        // Keyboard focus takes effect only in the active window, so the chooser is activated
        // before its name field is focused.
        QApplication::setActiveWindow(chooser);
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, dir_.filePath(QStringLiteral("alp")));
        QCompleter* completer = name->completer();
        QVERIFY(completer);
        // The folder is read in the background, so the popup is waited for instead of checked at
        // once.
        QTRY_VERIFY(completer->popup()->isVisible());
        QTest::keyClicks(name, QStringLiteral("ha.txt"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(recorder.commands, QStringList{"SHOWFILECHOOSERDIALOG"});
        QCOMPARE(chooser->getSelectedFile(), dir_.filePath(QStringLiteral("alpha.txt")));
        QTest::qWait(300); // the folder's listing may still arrive and ask the completer again
        QVERIFY(!completer->popup()->isVisible());
        QApplication::setActiveWindow(host_->window());
        field->setFocus();
        // Sent to whichever widget has the focus, not straight to field, so that misplaced focus
        // shows up as missing text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        QCOMPARE(field->text(), QStringLiteral("q"));
        delete chooser;
    }

    void approvingSendsOnce() {
        const QString file = touch("a.txt");
        RecordingListener recorder;
        ShowFileChooserDialog chooser(host_->window(), &recorder);
        chooser.setCurrentDirectory(dir_.path());
        chooser.setSelectedFile(file);
        // QFileDialog makes accept() protected but QDialog has it public. The cast gets past that,
        // and the virtual call still reaches the chooser's own version.
        static_cast<QDialog&>(chooser).accept(); // what the Open or Save button does
        QCOMPARE(recorder.commands, QStringList{"SHOWFILECHOOSERDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.getSelectedFile(), file);
        // Both sides are made canonical because the temporary directory may be reached through a
        // symbolic link, which gives two spellings of one folder.
        QCOMPARE(QDir(chooser.getCurrentDirectory()).canonicalPath(), QDir(dir_.path()).canonicalPath());
    }

    void multiSelection() {
        const QString a = touch("m1.txt");
        const QString b = touch("m2.txt");
        RecordingListener recorder;
        ShowFileChooserDialog chooser(host_->window(), &recorder);
        chooser.setMultiSelectionEnabled(true);
        QCOMPARE(chooser.fileMode(), QFileDialog::ExistingFiles);
        chooser.setCurrentDirectory(dir_.path());
        // Quoted names separated by a space stand for several files. They carry no folder, so the
        // current directory has to be set first.
        chooser.selectFile("\"m1.txt\" \"m2.txt\"");
        static_cast<QDialog&>(chooser).accept(); // what the Open or Save button does
        QCOMPARE(recorder.commands.size(), 1);
        QStringList chosen = chooser.getSelectedFiles();
        // Sorting makes the comparison independent of the order in which the files are returned.
        chosen.sort();
        QCOMPARE(chosen, (QStringList{a, b}));
    }

    void cancelAndCloseSendNothing_data() {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("cancel") << false;
        QTest::newRow("close control") << true;
    }
    void cancelAndCloseSendNothing() {
        QFETCH(bool, byClose);
        RecordingListener recorder;
        ShowFileChooserDialog chooser(host_->window(), &recorder);
        if (byClose)
            chooser.close();
        else
            chooser.reject();
        QVERIFY(!chooser.isVisible());
        QVERIFY(recorder.commands.isEmpty());
        // A modal dialog left behind would keep the host window blocked.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The result depends on both numbers. Type 1 with mode 0 gives AnyFile, since a file to be
    // saved need not exist yet.
    void selectionModes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("directories") << 0 << 1 << int(QFileDialog::Directory);
        QTest::newRow("save file") << 1 << 0 << int(QFileDialog::AnyFile);
        QTest::newRow("files and directories") << 0 << 2 << int(QFileDialog::AnyFile);
    }
    void selectionModes() {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, fileMode);
        ShowFileChooserDialog chooser(host_->window(), nullptr);
        chooser.setDialogType(type);
        chooser.setFileSelectionMode(mode);
        QCOMPARE(int(chooser.fileMode()), fileMode);
        chooser.reject();
    }

    void noOverwriteQuestion() {
        const QString existing = touch("exists.txt");
        RecordingListener recorder;
        ShowFileChooserDialog chooser(host_->window(), &recorder);
        chooser.setDialogType(1);
        // Without this option QFileDialog asks about an existing file in a message box with its
        // own event loop, and the accept() below would wait there for an answer nobody gives.
        QVERIFY(chooser.testOption(QFileDialog::DontConfirmOverwrite));
        chooser.setCurrentDirectory(dir_.path());
        chooser.setSelectedFile(existing);
        static_cast<QDialog&>(chooser).accept(); // what the Open or Save button does
        QCOMPARE(recorder.commands.size(), 1);
        QCOMPARE(chooser.getSelectedFile(), existing);
    }

    void rightToLeftLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
        ShowFileChooserDialog chooser(host_->window(), nullptr);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave Hebrew as the default for later tests. The direction must therefore be settled
        // during construction.
        QLocale::setDefault(saved);
        QCOMPARE(chooser.layoutDirection(), Qt::RightToLeft);
        chooser.reject();
    }
};

TOLVEX_TEST_MAIN_GUI(ShowFileChooserDialogGuiTest)
#include "ShowFileChooserDialogGuiTest.moc"
