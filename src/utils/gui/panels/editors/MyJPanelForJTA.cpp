/*
 * Wraps a text area with an optional line number margin, a status line and a popup menu, and
 * carries out the edit, find, file and print commands sent to actionPerformed(). Loading and
 * saving run in two steps: a command opens a file chooser, and the chooser's listener, Load_FC or
 * Save_FC, later calls loadFile() or saveFile(). Loading notes the file's encoding, and saving
 * uses it again. In read-only mode cut, paste and load are left out of the menu and refused as
 * commands.
 */
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include "utils/gui/components/LineNumberView.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {
// These two are the message kinds handed to ShowMessageDialog.
constexpr int ERROR_MESSAGE = 0;
constexpr int INFORMATION_MESSAGE = 1;

// Writes UTF-8 whatever the locale, and flushes so that the line appears at once.
void console(const QString& text) {
    const QByteArray bytes = (text + '\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
} // namespace

MyJPanelForJTA::MyJPanelForJTA(bool readOnly, bool showLineNumbers, bool showStatusLine, LanguageBundle::Ptr labels,
                               const QString& settingsClass, QWidget* parent)
    : QWidget(parent), readOnly_(readOnly), labels_(std::move(labels)), myParent_(parent), gpDB_(settingsClass) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    statusLine_ = new QLabel;
    statusLine_->setObjectName(QLatin1String(STATUS_LINE_NAME));
    // QLabel would otherwise take text that looks like HTML for rich text.
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Where the window is narrower than the line (a long language), it goes on in a second line.
    statusLine_->setWordWrap(true);
    statusLine_->setFrameShape(QFrame::StyledPanel);
    statusLine_->setFrameShadow(QFrame::Sunken);
    QPalette palette = statusLine_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 70, 213));
    statusLine_->setPalette(palette);

    // The area is given the status label, so the label is created even when it is not to be shown.
    myJTA_ = new MyJTextArea(statusLine_, labels_);
    myJTA_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    myJTA_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pane = new QHBoxLayout;
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    if (showLineNumbers)
        pane->addWidget(new LineNumberView(myJTA_));
    pane->addWidget(myJTA_, 1);
    layout->addLayout(pane, 1);
    layout->addWidget(statusLine_);
    // Comes only after addWidget() has given the label a parent: showing it earlier would open it
    // as a window of its own.
    statusLine_->setVisible(showStatusLine);

    addPopup();
    // Focus waits for the event loop, after construction is done. myJTA_ is also the timer's
    // context, so the call is dropped if the area is gone by then.
    QTimer::singleShot(0, myJTA_, [area = myJTA_] { area->setFocus(); });
    setLayoutDirection(QLocale().textDirection());
}

MyJPanelForJTA::~MyJPanelForJTA() {
    // The chooser was given a pointer to loadFC_ or saveFC_, which are members of this panel, so
    // it must not outlive them.
    if (sfcd_)
        delete sfcd_.data();
}

void MyJPanelForJTA::setLineWrap(bool wrap) {
    myJTA_->setLineWrap(wrap);
}

void MyJPanelForJTA::addMouseListenerToJTA(QObject* filter) {
    // Mouse events of a scroll area arrive at its viewport, so a filter on the area itself would
    // miss them. The filter stays the caller's to delete.
    myJTA_->viewport()->installEventFilter(filter);
}

void MyJPanelForJTA::addPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName(QLatin1String(POPUP_NAME));
    const auto item = [this](const char* key, const char* icon, const char* command) {
        popup_->addAction(
            MyMenuItem::createMenuItemWithIcon(labels_->getString(key), icon, this, command, 0, 0, true, popup_));
    };
    if (!readOnly_)
        item("menu.cut", "images/16/cut.png", CmdsConstants::Cut);
    item("menu.copy", "images/16/copy.png", CmdsConstants::Copy);
    if (!readOnly_)
        item("menu.paste", "images/16/paste.png", CmdsConstants::Paste);
    popup_->addSeparator();
    item("menu.find", "images/16/find.gif", CmdsConstants::Find);
    popup_->addSeparator();
    if (!readOnly_)
        item("menu.loadfromfile", "images/16/loadfromdisk.png", CmdsConstants::LoadFile);
    item("menu.savetofile", "images/16/savetodisk.png", CmdsConstants::SaveFile);
    popup_->setLayoutDirection(QLocale().textDirection());
    myJTA_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(myJTA_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(myJTA_->viewport()->mapToGlobal(at)); });
}

// Commands also come from outside the popup, which has no entry for Undo or Print, so read-only is
// checked here as well. A refused Cut, Paste or LoadFile fails its condition and drops to the last
// branch, which merely reports it on the console.
void MyJPanelForJTA::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    if (command == QLatin1String(CmdsConstants::Copy)) {
        myJTA_->copy();
    } else if (command == QLatin1String(CmdsConstants::Cut) && !readOnly_) {
        myJTA_->cut();
    } else if (command == QLatin1String(CmdsConstants::Paste) && !readOnly_) {
        myJTA_->paste();
    } else if (command == QLatin1String(CmdsConstants::Find)) {
        openFindReplace(false);
    } else if (command == QLatin1String(CmdsConstants::Replace)) {
        openFindReplace(true);
    } else if (command == QLatin1String(CmdsConstants::Wrap)) {
        myJTA_->setLineWrap(!myJTA_->getLineWrap());
    } else if (command == QLatin1String(CmdsConstants::Undo)) {
        myJTA_->myUndo();
    } else if (command == QLatin1String(CmdsConstants::Redo)) {
        myJTA_->myRedo();
    } else if (command == QLatin1String(CmdsConstants::SelectAll)) {
        myJTA_->setFocus();
        myJTA_->selectAllText();
    } else if (command == QLatin1String(CmdsConstants::UnselectAll)) {
        myJTA_->setFocus();
        myJTA_->select(0, 0);
    } else if (command == QLatin1String(CmdsConstants::LoadFile) && !readOnly_) {
        handleLoadFromDisk();
    } else if (command == QLatin1String(CmdsConstants::SaveFile)) {
        handleSaveToDisk();
    } else if (command == QLatin1String(CmdsConstants::Print)) {
        handlePrint();
    } else {
        const QObject* source = event.getSource();
        console(QString("MyJPanelForJTA source=") + (source ? source->metaObject()->className() : "null") +
                " : actionCmd=" + command);
    }
}

// One dialog serves both tabs: the first call creates it, and later calls point it at the area and
// the wanted tab.
void MyJPanelForJTA::openFindReplace(bool replaceTab) {
    if (!frD_) {
        frD_ = new FindReplaceDialog(myJTA_, myParent_ ? myParent_.data() : window(), replaceTab);
        frD_->show();
        return;
    }
    frD_->resetFRDialog(myJTA_, replaceTab);
}

void MyJPanelForJTA::handleLoadFromDisk() {
    if (readOnly_)
        return;
    // Load and save share sfcd_, so a new command drops the chooser of an earlier one; deleting
    // null does nothing. No file is read here: that waits until the chooser calls loadFC_.
    delete sfcd_.data();
    sfcd_ = new ShowFileChooserDialog(myParent_ ? myParent_.data() : window(), &loadFC_);
    sfcd_->setCurrentDirectory(gpDB_.getLastUserDir());
}

// Differs from loading in the listener, which decides what happens to the chosen file, and in the
// dialog type. Read-only panels may save too.
void MyJPanelForJTA::handleSaveToDisk() {
    delete sfcd_.data();
    sfcd_ = new ShowFileChooserDialog(myParent_ ? myParent_.data() : window(), &saveFC_);
    sfcd_->setCurrentDirectory(gpDB_.getLastUserDir());
    sfcd_->setDialogType(ShowFileChooserDialog::SAVE_DIALOG);
}

void MyJPanelForJTA::Load_FC::actionPerformed(const ActionEvent&) {
    if (panel_->readOnly_ || !panel_->sfcd_)
        return;
    // The directory is stored before the file is loaded, so it is remembered even when reading
    // fails.
    const QString path = panel_->sfcd_->getSelectedFile();
    panel_->gpDB_.setLastUserDir(panel_->sfcd_->getCurrentDirectory());
    panel_->loadFile(path);
    // Deletion is deferred, because the chooser is still in the middle of notifying this listener.
    panel_->sfcd_->deleteLater();
    panel_->sfcd_ = nullptr;
}

void MyJPanelForJTA::Save_FC::actionPerformed(const ActionEvent&) {
    if (!panel_->sfcd_)
        return;
    const QString path = panel_->sfcd_->getSelectedFile();
    panel_->gpDB_.setLastUserDir(panel_->sfcd_->getCurrentDirectory());
    panel_->saveFile(path);
    panel_->sfcd_->deleteLater();
    panel_->sfcd_ = nullptr;
}

// Turns file bytes into editor text and notes what they looked like. The bytes "a", CR LF, "b",
// CR, "c" come out as three lines, each closed by a line feed; empty text stays empty.
MyJPanelForJTA::FileText MyJPanelForJTA::decode(const QByteArray& bytes) {
    FileText out;
    out.utf8 = PayloadText::isUtf8(bytes);
    QString text = PayloadText::toText(bytes, out.utf8);
    // Must run before the line ends are unified, or the file's own separator would be lost.
    out.lineSeparator = MyJTextArea::lineSeparatorOf(text);
    // Every line ends with a line feed, the last one too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Lone carriage returns come second; replacing them first would turn each CR LF into two line
    // feeds.
    text.replace('\r', '\n');
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    out.text = text;
    return out;
}

// Deals with the encoding alone; line separators are not touched here.
QByteArray MyJPanelForJTA::encode(const QString& text, bool utf8) {
    return PayloadText::toBytes(text, utf8);
}

bool MyJPanelForJTA::loadFile(const QString& path) {
    // A fileLoader_ replaces everything below, error reporting included.
    if (fileLoader_)
        return fileLoader_(path);
    try {
        // Reading and decoding come before any change to the area, so a file that cannot be read
        // leaves the text as it was.
        const FileText file = decode(IO::readFile(path));
        // saveFile() encodes with this flag, so the encoding of the file loaded last decides how
        // the text is written.
        fileUtf8_ = file.utf8;
        myJTA_->setLineSeparator(file.lineSeparator);
        const int caret = myJTA_->getCaretPosition();
        // The file goes in place of the selection, not of the whole content, and the caret is put
        // back to the position it had before.
        myJTA_->replaceSelection(file.text);
        myJTA_->setCaretPosition(caret);
        return true;
    } catch (const std::exception& e) {
        showError("readFile: Exception: " + QString::fromUtf8(e.what()));
        return false;
    }
}

bool MyJPanelForJTA::saveFile(const QString& path) {
    try {
        // A fileBytes_ supplier takes precedence over the area's text. It runs inside the try
        // block, so a standard exception from it is reported like a failed write.
        IO::writeFile(path, fileBytes_ ? fileBytes_() : encode(myJTA_->getText(), fileUtf8_), false);
        ShowMessageDialog(myParent_ ? myParent_.data() : window(), labels_->getString("popup.filesuccessfullysaved"),
                          labels_->getString("popup.success"), INFORMATION_MESSAGE, nullptr);
        return true;
    } catch (const std::exception& e) {
        showError("HandleSaveToDisk: Exception: " + QString::fromUtf8(e.what()));
        return false;
    }
}

void MyJPanelForJTA::showError(const QString& text) {
    console(text);
    Logger::log(MY_NAME, "showError", "Error: " + text);
    ShowMessageDialog(myParent_ ? myParent_.data() : window(), text, labels_->getString("popup.error"), ERROR_MESSAGE,
                      nullptr);
}

void MyJPanelForJTA::handlePrint() {
    delete printable_.data();
    // Printing works on a separate hidden widget with the area's text and font. It is kept until
    // the next print replaces it or the panel, its parent, is destroyed.
    printable_ = new SimplePrintableJTextArea(myJTA_->getText(), this);
    printable_->hide();
    printable_->setFont(myJTA_->font());
    printable_->print("MQ Message");
}
