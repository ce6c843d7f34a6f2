/*
 * Routes the button and the menu items through one command table: actionPerformed looks the
 * command up and runs its handler, or passes it to the tool launcher. A conversion reads the input
 * field and ends in setOutput, which keeps the exact result apart from its displayed form. The
 * commands are built once, before the menus and the form that look them up; a view reset throws
 * away the menus and form and builds them anew in the current language.
 */
#include "filetools/hc/HexConverterFrame.h"

#include "filetools/FileToolFrame.h"
#include "filetools/HC.h"
#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/ToolLauncher.h"
#include "filetools/objects/HexConverterCommands.h"
#include "handlers/CommandMenuItems.h"
#include "handlers/FirstPaintReport.h"
#include "handlers/MenuIcons.h"
#include "handlers/UserGuide.h"
#include "images/Anchor.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/handlers/ScreenPlacement.h"
#include "utils/gui/lang/MyJMenuLanguage.h"
#include "utils/handlers/HexConversion.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

HexConverterFrame::HexConverterFrame() : guiDB(QLatin1String(HC::CLASS_NAME)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMyLang(guiDB.getMyLocale().toQLocale());
    setWindowTitle(text("jframe.hexconverter") + QStringLiteral(" v") + QLatin1String(FileToolFrame::VERSION));
    buildCommands();
    buildMenuBar();
    addComponentsToMainWindow();
    setWindowIcon(Anchor::getIcon(QStringLiteral("images/hexconvert.gif")));
    setLayoutDirection(QLocale().textDirection());
    // Sized before it is shown: a resize after the window manager placed it may shift it up by its title bar.
    adjustSize();
    // The position is checked against the window's final size, so this has to follow adjustSize.
    move(ScreenPlacement::visibleTopLeft(guiDB.getMainWindowLocation(100, 0), size()));
    show();
}

HexConverterFrame::~HexConverterFrame() = default;

// Changes the default locale of the whole process, not just of this window; later QLocale() calls
// here, such as those for text direction, depend on it.
void HexConverterFrame::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

void HexConverterFrame::buildCommands() {
    using namespace HexConverterCommands;
    // Wraps a member function without parameters as a command handler; the event itself is
    // dropped.
    const auto on = [this](void (HexConverterFrame::*handle)()) {
        return [this, handle](const ActionEvent&) { (this->*handle)(); };
    };
    // The rows hold text keys rather than translated texts, so the same table serves after the
    // language changes. The copy command takes output_, not the field's text, so the clipboard
    // gets real control characters instead of their pictures.
    const ToolCommand rows[] = {
        {Convert, "jframe.convert", nullptr, nullptr, 0, false, false, on(&HexConverterFrame::handleConvertCommand)},
        {FileCommands::Exit, "menu.exit", "images/16/exit.gif", nullptr, 0, false, false,
         [this](const ActionEvent&) { close(); }},
        {CopyFromOutputValue, "menu.copyfromoutputvalue", nullptr, nullptr, 0, false, false,
         [this](const ActionEvent&) { QApplication::clipboard()->setText(output_); }},
        {PasteToInputValue, "menu.pastetoinputvalue", nullptr, nullptr, 0, false, false,
         on(&HexConverterFrame::handlePaste)},
        {FileCommands::ResetView, "menu.resetgui", nullptr, nullptr, 0, false, false,
         on(&HexConverterFrame::handleResetView)},
        {FileCommands::Help, "menu.help", "images/16/help.gif", nullptr, 0, false, true,
         [](const ActionEvent&) { UserGuide::open(LanguageBundle::load(LanguageBundle::MAIN)); }, nullptr, false,
         Qt::Key_F1},
        {FileCommands::About, "menu.about", "images/16/hexconvert.gif", nullptr, 0, false, true,
         on(&HexConverterFrame::handleAbout)},
    };
    for (const ToolCommand& row : rows)
        commands_.add(row);
}

void HexConverterFrame::addMenuItems(QMenu* menu, const QStringList& layout) {
    CommandMenuItems::add(menu, commands_, layout, *labels, this, QLatin1String(MY_NAME));
}

void HexConverterFrame::buildMenuBar() {
    using namespace HexConverterCommands;
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(text("menu.file"));
    addMenuItems(file, {FileCommands::Exit});
    MenuIcons::loadOnShow(file);
    QMenu* edit = bar->addMenu(text("menu.edit"));
    addMenuItems(edit, {CopyFromOutputValue, PasteToInputValue});
    QMenu* view = bar->addMenu(text("menu.view"));
    // The menu bar is built again after a view reset, and the helper of the previous build has to
    // go first. On the first build the pointer is null and the delete does nothing.
    delete languages_;
    languages_ = new MyJMenuLanguage(this, QLatin1String(HC::CLASS_NAME), this);
    languages_->addMenuLanguageItems(view->addMenu(text("menu.languages")));
    addMenuItems(view, {CommandTable::SEPARATOR, FileCommands::ResetView});
    QMenu* tools = bar->addMenu(text("menu.tools"));
    CreateToolsMenu().createIt(tools, this);
    MenuIcons::loadOnShow(tools);
    QMenu* help = bar->addMenu(text("menu.help"));
    addMenuItems(help, {FileCommands::Help, CommandTable::SEPARATOR, FileCommands::About});
    MenuIcons::loadOnShow(help);
    bar->setLayoutDirection(QLocale().textDirection());
}

// The name must belong to a row that buildCommands has added, since the row is used without a
// check. The button's object name becomes the command sent to actionPerformed, just as for a menu
// item.
QPushButton* HexConverterFrame::commandButton(const char* name, QWidget* parent) {
    const ToolCommand* row = commands_.find(QLatin1String(name));
    auto* button = new QPushButton(text(row->textKey), parent);
    button->setObjectName(row->name);
    connect(button, &QPushButton::clicked, this,
            [this, button] { actionPerformed(ActionEvent(button, button->objectName())); });
    return button;
}

void HexConverterFrame::addComponentsToMainWindow() {
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(10, 0, 10, 15);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    const auto label = [this, form](const char* key) {
        auto* l = new QLabel(labels->getLabel(QLatin1String(key)), form);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        return l;
    };
    // The fields are at least as wide as sixty letters x in the window's font, so the form grows
    // with the font.
    const int sixtyColumns = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) * 60;
    grid->addWidget(label("jframe.inputvalue"), 1, 0, 1, 2, Qt::AlignLeft);
    inputValue = new QLineEdit(form);
    inputValue->setObjectName(QStringLiteral("jframe.inputvalue"));
    inputValue->setMinimumWidth(sixtyColumns);
    grid->addWidget(inputValue, 2, 0, 1, 5);
    grid->addWidget(label("jframe.conversiontype"), 3, 0, 1, 2, Qt::AlignLeft);
    convertSelector = new QComboBox(form);
    convertSelector->setObjectName(QStringLiteral("jframe.conversiontype"));
    convertSelector->addItems({text("jframe.converthextocharacter"), text("jframe.convertcharactertohex")});
    convertSelector->setCurrentIndex(HexToCharacter);
    convertSelector->setMinimumWidth(170);
    grid->addWidget(convertSelector, 4, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(commandButton(HexConverterCommands::Convert, form), 4, 2, 1, 1, Qt::AlignLeft);
    grid->addWidget(label("jframe.output"), 7, 0, 1, 1, Qt::AlignLeft);
    // Several lines, so a line feed in the result is seen as one rather than lost.
    outputValue = new QPlainTextEdit(form);
    outputValue->setObjectName(QStringLiteral("jframe.output"));
    outputValue->setReadOnly(true);
    outputValue->setMinimumWidth(sixtyColumns);
    outputValue->setFixedHeight(QFontMetrics(font()).lineSpacing() * 4 + 12);
    grid->addWidget(outputValue, 8, 0, 1, 5);
    for (int row : {1, 3, 7})
        grid->setRowMinimumHeight(row, 30);
    setCentralWidget(form);
}

// The window's own commands are tried first; a name they don't know is offered to the launcher,
// which is asked for a separate process. A name neither accepts is only logged. Standard
// exceptions from handlers end in an error box here, because they must not escape into Qt's event
// loop.
void HexConverterFrame::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    try {
        if (commands_.dispatch(command, event) || ToolLauncher::launchIt(true, command))
            return;
        Logger::log(MY_NAME, "actionPerformed", command + " - NOT defined!!!");
    } catch (const std::exception& e) {
        ShowMessageDialog(this, QString::fromUtf8(e.what()), text("popup.error"), StandardBoxes::ERROR_MESSAGE,
                          nullptr);
    }
}

// Input made only of spaces counts as empty in both directions, so a lone space is not converted
// to hex. The old result is cleared as well, so it can't be taken for the answer to the new input.
void HexConverterFrame::handleConvertCommand() {
    if (inputValue->text().trimmed().isEmpty()) {
        warn("popup.inputvalueisempty", "popup.warning", StandardBoxes::WARNING_MESSAGE);
        setOutput(QString());
    } else {
        handleConvert();
    }
}

void HexConverterFrame::handlePaste() {
    const QString pasted = QApplication::clipboard()->text();
    // The text is null when the clipboard holds no text, for instance an image; the input then
    // stays as it was.
    if (!pasted.isNull())
        inputValue->setText(pasted);
}

// The stored settings are removed before the rebuild, and the message comes last so that it uses
// the freshly loaded labels.
void HexConverterFrame::handleResetView() {
    guiDB.removePreferences();
    resetDisplayForLanguage();
    ShowMessageDialog(this, text("popup.resetpreferences"), text("popup.resetpreferences"),
                      StandardBoxes::INFORMATION_MESSAGE, nullptr);
}

void HexConverterFrame::handleAbout() {
    auto* about =
        new AboutBoxDialog(this, text("jframe.hexconverter"), QLatin1String(FileToolFrame::VERSION),
                           QLatin1String(FileToolFrame::RELEASE_DATE), QLatin1String(FileToolFrame::COPYRIGHT_YEARS),
                           QStringLiteral("images/hexconvert.gif"), QString());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->showDialog();
}

void HexConverterFrame::handleConvert() {
    const QString input = inputValue->text();
    // Text is converted exactly as typed, with leading and trailing spaces included; this
    // direction has no error case.
    if (convertSelector->currentIndex() == CharacterToHex) {
        setOutput(HexConversion::textToHex(input));
        return;
    }
    const HexConversion::Result result = HexConversion::hexToText(input);
    // Success returns from within the switch; each failure warns and then falls out to the line
    // that empties the output.
    switch (result.error) {
    case HexConversion::Error::None:
        setOutput(result.text());
        return;
    case HexConversion::Error::Empty:
        warn("popup.inputvalueisempty", "popup.warning", StandardBoxes::WARNING_MESSAGE);
        break;
    case HexConversion::Error::OddDigits:
        warn("popup.inputvaluemustevennumberdigits", "popup.warning", StandardBoxes::WARNING_MESSAGE);
        break;
    case HexConversion::Error::InvalidDigit:
        warn("popup.invalidhexadecimaldigit", "popup.error", StandardBoxes::ERROR_MESSAGE);
        break;
    }
    setOutput(QString());
}

// Both forms are set together so that they can't drift apart: output_ is what gets copied, the
// field is what is seen.
void HexConverterFrame::setOutput(const QString& converted) {
    output_ = converted;
    outputValue->setPlainText(HexConversion::visible(converted));
}

void HexConverterFrame::warn(const char* key, const char* titleKey, int type) {
    ShowMessageDialog(this, text(key), text(titleKey), type, nullptr);
}

// Deleting the central widget leaves the field pointers dangling until addComponentsToMainWindow
// sets them again, so nothing may touch the fields in between. The labels must be reloaded before
// the rebuild, which reads them. The command table survives, but typed input does not.
void HexConverterFrame::resetDisplayForLanguage() {
    hide();
    delete takeCentralWidget();
    delete menuBar();
    setMyLang(QLocale());
    setWindowTitle(text("jframe.hexconverter") + QStringLiteral(" v") + QLatin1String(FileToolFrame::VERSION));
    buildMenuBar();
    addComponentsToMainWindow();
    // The new output field is empty, and the stored result has to match it.
    output_.clear();
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    show();
}

// Negative values are stored as 0: a window at x = -20 is saved at the left edge.
void HexConverterFrame::saveWindowSettings() {
    guiDB.setMainWindowSize(qMax(0, width()), qMax(0, height()));
    guiDB.setMainWindowLocation(qMax(0, x()), qMax(0, y()));
}

void HexConverterFrame::closeEvent(QCloseEvent* event) {
    saveWindowSettings();
    event->accept();
}

void HexConverterFrame::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (firstPaintReported_)
        return;
    // Set before the report, so that later paints skip it.
    firstPaintReported_ = true;
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}
