/*
 * Lets the user choose files and compares a message or a first file with a second file in a
 * background job. Menu items, the cancel button and the steps of the choosing sequence are sent as
 * commands through actionPerformed(), which looks them up in one table. A chosen first file leads
 * to the second chooser, and a chosen second file starts the job, whose stage and result callbacks
 * update the status bar and end in a message box or the shown difference. An empty file1ToCompare
 * means that the message is the first side. Starting a new job, or destroying the window, first
 * disposes of the job before it.
 */
#include "filetools/vd/VisualDiffFrame.h"

#include "filetools/VD.h"
#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/ToolLauncher.h"
#include "filetools/objects/VisualDiffCommands.h"
#include "filetools/vd/DiffLinesModel.h"
#include "handlers/CommandMenuItems.h"
#include "handlers/FirstPaintReport.h"
#include "handlers/MenuIcons.h"
#include "handlers/UserGuide.h"
#include "images/Anchor.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/ScrollBarSynchronizer.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/lang/MyJMenuLanguage.h"
#include "utils/gui/renderers/ComplexCellRenderer.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

// The answer of the first or the second file chooser.
class VisualDiffFrame::FileChoice : public ActionListener {
public:
    // "which" is 1 or 2 and says which side of the comparison the answer fills.
    FileChoice(VisualDiffFrame& frame, int which) : frame_(frame), which_(which) {}
    void actionPerformed(const ActionEvent& event) override {
        // The chooser that sent the event is preferred; the frame's current one serves when the
        // source is something else. With neither, the answer is dropped.
        auto* chooser = qobject_cast<ShowFileChooserDialog*>(event.getSource());
        if (!chooser)
            chooser = frame_.sfcd;
        if (chooser)
            frame_.fileChosen(which_, chooser->getSelectedFile(), chooser->getCurrentDirectory());
    }

private:
    VisualDiffFrame& frame_;
    int which_;
};

namespace {
// Closes the window once the box about an unreadable file has been answered.
class CloseOnAnswer : public ActionListener {
public:
    explicit CloseOnAnswer(QWidget* window) : window_(window) {}
    void actionPerformed(const ActionEvent&) override {
        if (window_)
            window_->close();
    }

private:
    // The window may be gone before the box is answered; the pointer is null then and nothing is
    // closed.
    QPointer<QWidget> window_;
};
} // namespace

VisualDiffFrame::VisualDiffFrame(QWidget* parent) : QMainWindow(parent), guiDB(QLatin1String(VD::CLASS_NAME)) {
    commonInit();
}

// Keeps the message bytes as the first side; they are used when a comparison starts without a
// first file.
VisualDiffFrame::VisualDiffFrame(const QByteArray& message, QWidget* parent)
    : QMainWindow(parent), guiDB(QLatin1String(VD::CLASS_NAME)), messageData(message) {
    commonInit();
}

VisualDiffFrame::~VisualDiffFrame() {
    job_.reset(); // cancels and waits for the job's thread
    if (sfcd)
        sfcd->dialogCleanUp();
}

// Shared by both constructors. The order counts: the language is loaded before the first text()
// call, and the commands are registered before the menus and the cancel button look them up.
void VisualDiffFrame::commonInit() {
    // Closing the window deletes it, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // The listeners live as long as the window, because choosers and message boxes are given plain
    // pointers to them.
    firstChoice_ = std::make_unique<FileChoice>(*this, 1);
    secondChoice_ = std::make_unique<FileChoice>(*this, 2);
    closeOnAnswer_ = std::make_unique<CloseOnAnswer>(this);
    setMyLang(guiDB.getMyLocale().toQLocale());
    resize(800, 600);
    move(guiDB.getMainWindowLocation(75, 0));
    setWindowTitle(text("jframe.visualdifference"));
    setWindowIcon(Anchor::getIcon(QStringLiteral("images/comparemsg.gif")));
    buildCommands();
    buildMenuBar();
    buildProgressBar();
    showLogo();
    setLayoutDirection(QLocale().textDirection());
    show();
}

void VisualDiffFrame::setMyLang(const QLocale& locale) {
    // Sets the default locale of the whole process, not only of this window. The layout directions
    // taken from QLocale() later depend on it.
    QLocale::setDefault(locale);
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

QString VisualDiffFrame::text(const char* key) const {
    return labels->getString(QLatin1String(key));
}

void VisualDiffFrame::buildCommands() {
    using namespace VisualDiffCommands;
    // Turns a member function without parameters into a command handler that ignores the event, so
    // each row needs only the method's address.
    const auto on = [this](void (VisualDiffFrame::*handle)()) {
        return [this, handle](const ActionEvent&) { (this->*handle)(); };
    };
    const ToolCommand rows[] = {
        // Comparing a message starts from a topic view; here the item only shows the mode.
        {MsgToFile, "menu.msgtofile", "images/16/comparemsg.gif", nullptr, 0, false, false,
         on(&VisualDiffFrame::handleMsgToFile), nullptr, false, 0, true},
        {FileToFile, "menu.filetofile", "images/16/comparefile.gif", nullptr, 0, false, false,
         on(&VisualDiffFrame::handleFileToFile)},
        {FileCommands::Exit, "menu.exit", "images/16/exit.gif", nullptr, 0, false, false,
         on(&VisualDiffFrame::dismiss)},
        {FileCommands::Help, "menu.help", "images/16/help.gif", nullptr, 0, false, true,
         [](const ActionEvent&) { UserGuide::open(LanguageBundle::load(LanguageBundle::MAIN)); }, nullptr, false,
         Qt::Key_F1},
        {FileCommands::About, "menu.about", "images/16/comparemsg.gif", nullptr, 0, false, true,
         on(&VisualDiffFrame::handleAbout)},
        {CancelCompare, "button.cancel", nullptr, nullptr, 0, false, false, on(&VisualDiffFrame::cancelCompare)},
        // Sent by the windows that open this one and by its file choosers.
        {GetFile1, nullptr, nullptr, nullptr, 0, false, false, on(&VisualDiffFrame::handleGetFileName1)},
        {GetFile2, nullptr, nullptr, nullptr, 0, false, false, on(&VisualDiffFrame::handleGetFileName2)},
        {PerformCompare, nullptr, nullptr, nullptr, 0, false, false, on(&VisualDiffFrame::performCompare)},
        {Close, nullptr, nullptr, nullptr, 0, false, false, on(&VisualDiffFrame::dismiss)},
    };
    for (const ToolCommand& row : rows)
        commands_.add(row);
}

void VisualDiffFrame::addMenuItems(QMenu* menu, const QStringList& layout) {
    CommandMenuItems::add(menu, commands_, layout, *labels, this, QLatin1String(MY_NAME));
}

void VisualDiffFrame::buildMenuBar() {
    using namespace VisualDiffCommands;
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(text("menu.file"));
    addMenuItems(file, {MsgToFile, FileToFile, CommandTable::SEPARATOR, FileCommands::Exit});
    MenuIcons::loadOnShow(file);

    QMenu* view = bar->addMenu(text("menu.view"));
    // The menu is told this window's class name, the same key under which guiDB is opened.
    languages_ = new MyJMenuLanguage(this, QLatin1String(VD::CLASS_NAME), this);
    languages_->addMenuLanguageItems(view->addMenu(text("menu.languages")));

    QMenu* tools = bar->addMenu(text("menu.tools"));
    CreateToolsMenu().createIt(tools, this);
    MenuIcons::loadOnShow(tools);

    QMenu* help = bar->addMenu(text("menu.help"));
    addMenuItems(help, {FileCommands::Help, CommandTable::SEPARATOR, FileCommands::About});
    MenuIcons::loadOnShow(help);
    bar->setLayoutDirection(QLocale().textDirection());
}

void VisualDiffFrame::buildProgressBar() {
    progress_ = new QWidget(this);
    auto* row = new QHBoxLayout(progress_);
    row->setContentsMargins(6, 2, 6, 2);
    stageLabel_ = new QLabel(progress_);
    stageLabel_->setObjectName(QLatin1String(STAGE_NAME));
    stageLabel_->setTextFormat(Qt::PlainText);
    progressBar_ = new QProgressBar(progress_);
    progressBar_->setRange(0, 0); // the search's length is not known beforehand
    progressBar_->setMaximumWidth(200);
    // The button takes its label and command name from the table row, so that row must already be
    // registered: the result is used without a null test.
    const ToolCommand* cancel = commands_.find(QLatin1String(VisualDiffCommands::CancelCompare));
    cancelButton_ = new QPushButton(text(cancel->textKey), progress_);
    cancelButton_->setObjectName(cancel->name);
    // The click takes the same way as a menu command, so it is logged and its exceptions are
    // caught in one place.
    connect(cancelButton_, &QPushButton::clicked, this,
            [this] { actionPerformed(ActionEvent(cancelButton_, cancelButton_->objectName())); });
    row->addWidget(stageLabel_, 1);
    row->addWidget(progressBar_);
    row->addWidget(cancelButton_);
    statusBar()->addWidget(progress_, 1);
    // Hidden until startJob() shows it; jobDone() hides it again.
    statusBar()->hide();
}

void VisualDiffFrame::showLogo() {
    auto* split = new QSplitter(Qt::Horizontal, this);
    for (const char* image : {"images/shaggy.gif", "images/shaggy2.gif"}) {
        auto* panel = new QLabel(split);
        panel->setAutoFillBackground(true);
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
        panel->setAlignment(Qt::AlignCenter);
        panel->setPixmap(Anchor::getPixmap(QLatin1String(image)));
        split->addWidget(panel);
    }
    // Equal stretch factors keep the two halves sharing the width when the window is resized; the
    // sizes below are the starting split.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({400, 400});
    // Taking the old widget out first hands its ownership back, so it can be deleted at once. On
    // the first call there is none, and deleting null does nothing.
    delete takeCentralWidget();
    jspltp = split;
    setCentralWidget(jspltp);
}

void VisualDiffFrame::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    try {
        // The window's own commands come first, and only a name they do not handle is offered to
        // the tool launcher. A name that neither knows is just logged.
        if (commands_.dispatch(command, event) || ToolLauncher::launchIt(true, command))
            return;
        // Reached only when both lookups refused the command.
        Logger::log(MY_NAME, "actionPerformed", "unknown : actionCmd=" + command);
    } catch (const std::exception& e) {
        // Exceptions from handlers end here as an error box, because they must not pass through
        // Qt's event loop.
        Logger::log(MY_NAME, "actionPerformed", "Error: " + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
}

// Decides by the first path alone, so the handlers that begin a new choice must clear it.
void VisualDiffFrame::performCompare() {
    if (!file1ToCompare.isEmpty())
        loadFileDataAndFileData();
    else
        loadMsgDataAndFileData();
}

// Goes straight to the second chooser. The first path stays empty, which makes performCompare()
// use the message.
void VisualDiffFrame::handleMsgToFile() {
    file1ToCompare.clear();
    file2ToCompare.clear();
    handleGetFileName2();
}

// Begins the full sequence: first chooser, GetFile2, second chooser, PerformCompare. Clearing both
// paths keeps an earlier choice from entering the new comparison.
void VisualDiffFrame::handleFileToFile() {
    file1ToCompare.clear();
    file2ToCompare.clear();
    handleGetFileName1();
}

void VisualDiffFrame::cancelCompare() {
    if (job_)
        job_->cancel();
    // Disabled so that one job is cancelled only once; startJob() enables it for the next one.
    cancelButton_->setEnabled(false);
}

void VisualDiffFrame::handleGetFileName1() {
    openChooser(firstChoice_.get(), "dialog.selectfirstfile");
}

void VisualDiffFrame::handleGetFileName2() {
    openChooser(secondChoice_.get(), "dialog.selectsecondfile");
}

void VisualDiffFrame::openChooser(ActionListener* choice, const char* titleKey) {
    // An earlier chooser still open is cleaned up first, so at most one is tracked. The pointer is
    // cleared before the check below, which can return without opening a new one.
    if (sfcd)
        sfcd->dialogCleanUp();
    sfcd = nullptr;
    if (!FileDescriptors::checkRoom(*labels, this))
        return;
    sfcd = new ShowFileChooserDialog(this, choice);
    // Starts in the folder of the last successful choice, which fileChosen() stores.
    sfcd->setCurrentDirectory(guiDB.getLastUserDir());
    sfcd->setDialogType(ShowFileChooserDialog::OPEN_DIALOG);
    sfcd->setMultiSelectionEnabled(false);
    sfcd->setWindowTitle(text(titleKey));
}

void VisualDiffFrame::fileChosen(int which, const QString& path, const QString& directory) {
    // The chooser has given its answer, so it is forgotten here; otherwise the next openChooser()
    // or the destructor would clean it up again.
    sfcd = nullptr;
    // An empty path means that nothing was chosen: the sequence ends here, and neither the stored
    // folder nor the paths change.
    if (path.isEmpty())
        return;
    guiDB.setLastUserDir(directory);
    if (which == 1) {
        file1ToCompare = path;
        // The next step is sent as a command rather than called, so it gets the same logging and
        // error box as a menu choice.
        actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, VisualDiffCommands::GetFile2));
    } else {
        setWindowTitle(text("jframe.visualdifference"));
        file2ToCompare = path;
        actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, VisualDiffCommands::PerformCompare));
    }
}

void VisualDiffFrame::loadFileDataAndFileData() {
    // No message bytes are given, so the first side is read from its path.
    startJob({file1ToCompare, std::nullopt, file2ToCompare});
}

void VisualDiffFrame::loadMsgDataAndFileData() {
    // The first path is empty and the bytes stand in for it. A window opened without a message
    // compares an empty one.
    startJob({QString(), messageData.value_or(QByteArray()), file2ToCompare});
}

void VisualDiffFrame::startJob(VisualDiffJob::Input input) {
    // The earlier job is ended before the new one is made; otherwise its callbacks could still
    // write to the status bar or show an outdated result.
    job_.reset();
    cancelButton_->setEnabled(true);
    statusBar()->show();
    // Both callbacks capture this window, so the job must not outlive it. That is why the
    // destructor resets job_ before anything else.
    job_ = std::make_unique<VisualDiffJob>(
        std::move(input), this, [this](VisualDiffJob::Stage stage) { showStage(stage); },
        [this](const VisualDiffJob::Result& result) { jobDone(result); });
}

void VisualDiffFrame::showStage(VisualDiffJob::Stage stage) {
    switch (stage) {
    case VisualDiffJob::Stage::ReadingFirst:
        // A first side without a path is the message, so a general text takes the place of the
        // file name.
        stageLabel_->setText(
            labels->format("sl.readingfile", {file1ToCompare.isEmpty() ? text("popup.messagedata") : file1ToCompare}));
        break;
    case VisualDiffJob::Stage::ReadingSecond:
        stageLabel_->setText(labels->format("sl.readingfile", {file2ToCompare}));
        break;
    case VisualDiffJob::Stage::Comparing:
        stageLabel_->setText(text("sl.comparing"));
        break;
    }
}

void VisualDiffFrame::jobDone(const VisualDiffJob::Result& result) {
    job_.reset();
    statusBar()->hide();
    // The order of the tests decides what is told. Running out of file descriptors has its own
    // box, so it comes before the general error; cancellation comes before the equality test,
    // because a cancelled job has no comparison to report.
    if (FileDescriptors::isExhausted(result.errorNumber)) {
        FileDescriptors::tellExhausted(*labels, this);
    } else if (!result.error.isEmpty()) {
        // This box gets the closing listener, so the window closes once the error is answered. The
        // box for equal files gets none and leaves the window open for another choice.
        ShowMessageDialog(this, result.error, text("popup.error"), StandardBoxes::INFORMATION_MESSAGE,
                          closeOnAnswer_.get());
    } else if (result.cancelled) {
        Logger::log(MY_NAME, "jobDone", QStringLiteral("comparison cancelled"));
    } else if (result.equal) {
        ShowMessageDialog(this, text("popup.nodifffileandfile"), text("popup.warning"),
                          StandardBoxes::INFORMATION_MESSAGE, nullptr);
    } else {
        showData(result);
    }
}

void VisualDiffFrame::handleAbout() {
    auto* about =
        new AboutBoxDialog(this, text("jframe.visualdifference"), QLatin1String(_version), QLatin1String(_releaseDate),
                           QLatin1String(_copyrightDate), QStringLiteral("images/comparemsg.gif"), QString());
    // The dialog is not kept in a member, so it deletes itself when closed.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->showDialog();
}

// Used for exceptions from commands; without a listener the window stays open after the answer.
void VisualDiffFrame::showError(const QString& message) {
    ShowMessageDialog(this, message, text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}

void VisualDiffFrame::saveWindowSettings() {
    // Negative values are stored as 0: a window pushed partly off the left edge, at x = -40, is
    // saved at x = 0.
    guiDB.setMainWindowSize(qMax(0, width()), qMax(0, height()));
    guiDB.setMainWindowLocation(qMax(0, x()), qMax(0, y()));
}

void VisualDiffFrame::dismiss() {
    // Going through close() makes the exit commands pass closeEvent(), so the settings are saved
    // as they are for the title bar's close button.
    close();
}

void VisualDiffFrame::closeEvent(QCloseEvent* event) {
    saveWindowSettings();
    // Cancelling now gives the job time to stop before the destructor has to wait for its thread.
    if (job_)
        job_->cancel();
    event->accept();
}

void VisualDiffFrame::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (firstPaintReported_)
        return;
    // Set before the report is written, so that a later repaint does not write it a second time.
    firstPaintReported_ = true;
    // The close is queued for the event loop, because closing deletes the window and that must not
    // happen inside its own paint event.
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}
