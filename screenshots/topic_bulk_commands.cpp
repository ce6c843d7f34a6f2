// The file and bulk commands as opened from a topic tab that receives from a local broker: the backup,
// export, report and import dialogs, the restore chooser, the find dialog over its highlighted hit, the
// question for a concrete topic in a wildcard tab, and the progress window during a large backup.
#include "app/MyJPanel.h"
#include "app/TopicBulkCommands.h"
#include "dialogs/BackupDialog.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/ReportDialog.h"
#include "models/MessageModel.h"
#include "mqttcmn/MQTTBackupTopic.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/BulkDialogParts.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TextQuestion.h"
#include "support/TopicViewDocks.h"
#include "utils/gui/components/DisplayProgressMonitor.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using tolvex::test::namedChild;

namespace {

// Runs a local broker, opens topic tabs on it and drives the commands through the view's own
// handlers, saving each window that comes up. A handler is called first, then the dialog it opened
// is looked up below the tab's window, saved and closed, so that the next lookup finds the next
// dialog. The tab for a concrete topic serves most commands, while the wildcard tab is needed for
// the import question. Each step returns a number of failures; a window that did not appear counts
// as one, and the run goes on.
struct Tab {
    Tab(QMainWindow& window, const QString& topic, quint16 port, const LanguageBundle::Ptr& labels) : docks(labels) {
        // The topic is copied first because replace() changes the string in place.
        // "factory/line1/temp" gives the name "shot_factory_line1_temp", so the two tabs get
        // different names on the same broker.
        auto profile = tolvex::test::testProfile(port, 5, QStringLiteral("shot_") + QString(topic).replace('/', '_'));
        profile->appendNumToClientId = true;
        profile->brkrProfileName = QStringLiteral("Local Broker");
        view = new MyJPanel(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 1, false), *profile, nullptr,
                            &docks.mhm, &docks.mpm, &docks.sm, labels, &window, nullptr);
        // The window takes ownership of the view, so Tab never deletes it. The wait that follows
        // gives the view up to ten seconds to report a client id. Its result is dropped, so a
        // timeout does not end the run here.
        window.setCentralWidget(view);
        (void)QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 10000);
    }
    tolvex::test::TopicViewDocks docks;
    MyJPanel* view;
};

// Accepts null, so callers can pass the result of a lookup without checking it. A missing window
// is named on stderr and counted as one failure.
int save(QWidget* widget, const QString& name) {
    if (!widget) {
        std::fprintf(stderr, "%s: no window\n", qPrintable(name));
        return 1;
    }
    return tolvex::shot::save(widget, QStringLiteral("topic_bulk_commands_") + name) ? 0 : 1;
}

// The newest shown dialog of the type over the tab's window.
template <class T> T* shown(MyJPanel& view) {
    return tolvex::test::shownChild<T>(view.window());
}

// The picture is taken before Cancel is clicked, because the dialog has to be open for it. A null
// dialog is counted by save() and then left alone.
int saveAndCancel(BulkDialog* dialog, const QString& name) {
    const int failures = save(dialog, name);
    if (dialog)
        tolvex::test::cancelButton(dialog)->click();
    return failures;
}

// The handlers must return while their dialog is still open, since the lookup follows on the next
// line. The restore chooser is not a BulkDialog, so it is closed with reject() and not through
// saveAndCancel().
int dialogs(MyJPanel& view) {
    int failures = 0;
    view.selectAll();
    view.handleBackup();
    failures += saveAndCancel(shown<BackupDialog>(view), "backup");
    view.handleExportMessage();
    failures += saveAndCancel(shown<ExportMessageDialog>(view), "export");
    view.handleReportMessage();
    failures += saveAndCancel(shown<ReportDialog>(view), "report");
    view.handleRestore();
    ShowFileChooserDialog* chooser = shown<ShowFileChooserDialog>(view);
    failures += save(chooser, "restore_chooser");
    if (chooser)
        chooser->reject();
    return failures;
}

int find(QMainWindow& window, MyJPanel& view) {
    view.handleFindText(true);
    FindDialog* dialog = shown<FindDialog>(view);
    // Passing the null pointer on to save() prints the name and yields the failure count of 1.
    if (!dialog)
        return save(dialog, "find_dialog");
    namedChild<QLineEdit>(dialog, "dialog.findwhat")->setText(QStringLiteral("21.5"));
    // The search text occurs in only one of the three published readings, 21.4, 21.5 and 21.7, so
    // the hit is unambiguous. Events are processed after the click so that the highlight is
    // painted before the window is saved. Both pictures are taken before Cancel closes the dialog.
    namedChild<MyJButtonWithImage>(dialog, "Find")->click();
    QCoreApplication::processEvents();
    int failures = save(&window, "find_hit");
    failures += save(dialog, "find_dialog");
    namedChild<MyJButtonWithImage>(dialog, "Cancel")->click();
    return failures;
}

int import(MyJPanel& view, const QString& file) {
    view.handleImportMessage();
    ShowFileChooserDialog* chooser = shown<ShowFileChooserDialog>(view);
    if (!chooser)
        return save(chooser, "import");
    chooser->selectFile(file);
    // The qualified name calls QDialog's accept() directly and bypasses any override in the
    // chooser class. The dialog ends as accepted with the file set by selectFile(), and the import
    // dialog is looked up right after.
    static_cast<QDialog*>(chooser)->QDialog::accept();
    ImportFileDialog* dialog = shown<ImportFileDialog>(view);
    int failures = save(dialog, "import");
    if (!dialog)
        return failures;
    // The command is sent to the dialog as an action, without a button click. The question it
    // leads to is then awaited for up to three seconds, and null after that counts as a failure.
    dialog->actionPerformed(ActionEvent(nullptr, QStringLiteral("SaveQ")));
    OptionPaneDialog* question = tolvex::test::waitForTextQuestion(3000);
    if (question)
        namedChild<QLineEdit>(question, OptionPaneDialog::TEXT_NAME)->setText(QStringLiteral("factory/line1/temp"));
    failures += save(question, "concrete_topic");
    // The question is answered only after its picture is taken, and with Cancel, so the topic
    // typed into it is not confirmed.
    if (question)
        question->answer(OptionPaneDialog::CANCEL_OPTION);
    return failures;
}

// A backup large enough to watch: the window is grabbed while the worker writes.
int progress(QMainWindow& window, const QString& file) {
    MQTTBackupTopic::Messages messages;
    // The number of messages sets how long the worker writes. With far fewer, the backup could end
    // before the wait below catches its window.
    for (int i = 0; i < 400000; ++i)
        messages.append(std::make_shared<MyMqttMessage>("factory/line1/temp", QByteArray("21.5 C"), 1, false, 0, false,
                                                        "UTC", QDateTime::currentDateTimeUtc()));
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    MQTTBackupTopic backup(tolvex::test::testProfile(1, 5, "p"), messages, file, false, labels, &window);
    backup.start();
    QProgressDialog* dialog = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // Accepts a visible progress window only once it is more than a third done: with a
            // maximum of 100, 33 gives 99 and is refused, while 34 gives 102 and is taken. The
            // wait keeps processing events between checks, so the bar can move.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible() && p->value() * 3 > p->maximum())
                    dialog = p;
            return dialog != nullptr;
        },
        30000);
    const int failures = save(dialog, "progress");
    // The worker must have finished before backup, a local object, is destroyed. The wait is also
    // needed when no progress window was found.
    backup.wait();
    return failures;
}

int shoot() {
    QTemporaryDir dir;
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        std::fprintf(stderr, "broker: %s\n", qPrintable(broker.error()));
        return 1;
    }
    DisplayProgressMonitor::install();
    GuiStandardBoxes::install();
    // Both directories are set before the first dialog opens, so the sample files made below lie
    // in the folder stored as the last one used.
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir.path());
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastReportDir(dir.path());
    // The temporary QFile is destroyed at the end of the statement, which closes it and leaves an
    // empty file in the folder for the chooser.
    QFile(dir.filePath("sample.vovuri")).open(QIODevice::WriteOnly);
    QFile sample(dir.filePath("readings.txt"));
    sample.open(QIODevice::WriteOnly);
    sample.write("21.5\n21.7\n21.6\n");
    // Closing writes out the buffered text, so the import further down reads the complete file.
    sample.close();
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    QMainWindow window;
    window.resize(900, 420);
    window.show();
    Tab tab(window, QStringLiteral("factory/line1/temp"), broker.plainPort(), labels);
    // The messages are published without the retain option, so the broker does not keep them for
    // later subscribers. The tab must therefore be open first; its constructor has already waited
    // for the connection.
    for (const char* reading :
         {"{\"t\": 21.4, \"unit\": \"C\"}", "{\"t\": 21.5, \"unit\": \"C\"}", "{\"t\": 21.7, \"unit\": \"C\"}"})
        broker.publish({"-t", "factory/line1/temp", "-q", "1", "-m", QString::fromLatin1(reading)});
    (void)QTest::qWaitFor([&] { return tab.view->getModel()->rowCount() == 3; }, 5000);
    // C++ does not fix which operand of the sum is evaluated first, so neither function may rely
    // on what the other leaves behind.
    int failures = dialogs(*tab.view) + find(window, *tab.view);

    QMainWindow wildWindow;
    wildWindow.resize(900, 420);
    wildWindow.show();
    // The "+" stands for exactly one topic level. MQTT does not allow a message to be published to
    // such a filter, which is why the import has to ask for a concrete topic here.
    Tab wild(wildWindow, QStringLiteral("factory/+/temp"), broker.plainPort(), labels);
    failures += import(*wild.view, dir.filePath("readings.txt"));
    failures += progress(window, dir.filePath("large.vovuri"));
    return failures;
}

} // namespace

TOLVEX_SHOT_MAIN(shoot)
