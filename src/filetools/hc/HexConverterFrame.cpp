#include "filetools/hc/HexConverterFrame.h"

#include "filetools/FileToolFrame.h"
#include "filetools/HC.h"
#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/ToolLauncher.h"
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
    buildMenuBar();
    addComponentsToMainWindow();
    setWindowIcon(Anchor::getIcon(QStringLiteral("images/hexconvert.gif")));
    setLayoutDirection(QLocale().textDirection());
    // Sized before it is shown: a resize after the window manager placed it may shift it up by its title bar.
    adjustSize();
    move(ScreenPlacement::visibleTopLeft(guiDB.getMainWindowLocation(100, 0), size()));
    show();
}

HexConverterFrame::~HexConverterFrame() = default;

void HexConverterFrame::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

void HexConverterFrame::buildMenuBar() {
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const QString& label, const char* icon, const char* command) {
        QAction* action = MyMenuItem::createMenuItem(label, this, QLatin1String(command), 0, 0, true, menu);
        MenuIcons::setLater(action, icon ? QLatin1String(icon) : QString());
        menu->addAction(action);
        return action;
    };
    QMenu* file = bar->addMenu(text("menu.file"));
    item(file, text("menu.exit"), "images/16/exit.gif", "Exit");
    MenuIcons::loadOnShow(file);
    QMenu* edit = bar->addMenu(text("menu.edit"));
    copyItem = item(edit, text("menu.copyfromoutputvalue"), nullptr, "CopyFromOutputValue");
    pasteItem = item(edit, text("menu.pastetoinputvalue"), nullptr, "PasteToInputValue");
    QMenu* view = bar->addMenu(text("menu.view"));
    delete languages_;
    languages_ = new MyJMenuLanguage(this, QLatin1String(HC::CLASS_NAME), this);
    languages_->addMenuLanguageItems(view->addMenu(text("menu.languages")));
    view->addSeparator();
    item(view, text("menu.resetgui"), nullptr, "ResetView");
    QMenu* tools = bar->addMenu(text("menu.tools"));
    CreateToolsMenu().createIt(tools, this);
    MenuIcons::loadOnShow(tools);
    QMenu* help = bar->addMenu(text("menu.help"));
    item(help, text("menu.help") + QStringLiteral("..."), "images/16/help.gif", "Help")
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    item(help, text("menu.about") + QStringLiteral("..."), "images/16/hexconvert.gif", "About");
    MenuIcons::loadOnShow(help);
    bar->setLayoutDirection(QLocale().textDirection());
}

void HexConverterFrame::addComponentsToMainWindow() {
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(10, 0, 10, 15);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    const auto label = [this, form](const char* key) {
        auto* l = new QLabel(text(key) + u':', form);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        return l;
    };
    const int sixtyColumns = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) * 60;
    grid->addWidget(label("jframe.inputvalue"), 1, 0, 1, 2, Qt::AlignLeft);
    inputValue = new QLineEdit(form);
    inputValue->setMinimumWidth(sixtyColumns);
    grid->addWidget(inputValue, 2, 0, 1, 5);
    grid->addWidget(label("jframe.conversiontype"), 3, 0, 1, 2, Qt::AlignLeft);
    convertSelector = new QComboBox(form);
    convertSelector->addItems({text("jframe.converthextocharacter"), text("jframe.convertcharactertohex")});
    convertSelector->setCurrentIndex(HexToCharacter);
    convertSelector->setMinimumWidth(170);
    grid->addWidget(convertSelector, 4, 0, 1, 2, Qt::AlignLeft);
    auto* convert = new QPushButton(text("jframe.convert"), form);
    connect(convert, &QPushButton::clicked, this,
            [this, convert] { actionPerformed(ActionEvent(convert, QStringLiteral("Convert"))); });
    grid->addWidget(convert, 4, 2, 1, 1, Qt::AlignLeft);
    grid->addWidget(label("jframe.output"), 7, 0, 1, 1, Qt::AlignLeft);
    // Several lines, so a line feed in the result is seen as one rather than lost.
    outputValue = new QPlainTextEdit(form);
    outputValue->setReadOnly(true);
    outputValue->setMinimumWidth(sixtyColumns);
    outputValue->setFixedHeight(QFontMetrics(font()).lineSpacing() * 4 + 12);
    grid->addWidget(outputValue, 8, 0, 1, 5);
    for (int row : {1, 3, 7})
        grid->setRowMinimumHeight(row, 30);
    setCentralWidget(form);
}

void HexConverterFrame::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    try {
        const QObject* source = event.getSource();
        if (command == QLatin1String("Convert")) {
            if (inputValue->text().trimmed().isEmpty()) {
                warn("popup.inputvalueisempty", "popup.warning", StandardBoxes::WARNING_MESSAGE);
                setOutput(QString());
            } else {
                handleConvert();
            }
        } else if (source && source == copyItem) {
            QApplication::clipboard()->setText(output_);
        } else if (source && source == pasteItem) {
            const QString pasted = QApplication::clipboard()->text();
            if (!pasted.isNull())
                inputValue->setText(pasted);
        } else if (command == QLatin1String("ResetView")) {
            guiDB.removePreferences();
            resetDisplayForLanguage();
            ShowMessageDialog(this, text("popup.resetpreferences"), text("popup.resetpreferences"),
                              StandardBoxes::INFORMATION_MESSAGE, nullptr);
        } else if (command == QLatin1String("About")) {
            auto* about = new AboutBoxDialog(this, text("jframe.hexconverter"), QLatin1String(FileToolFrame::VERSION),
                                             QLatin1String(FileToolFrame::RELEASE_DATE),
                                             QLatin1String(FileToolFrame::COPYRIGHT_YEARS),
                                             QStringLiteral("images/hexconvert.gif"), QString());
            about->setAttribute(Qt::WA_DeleteOnClose);
            about->showDialog();
        } else if (ToolLauncher::launchIt(true, command)) {
            return;
        } else if (command == QLatin1String("Help")) {
            UserGuide::open(LanguageBundle::load(LanguageBundle::MAIN));
        } else if (command == QLatin1String("Exit")) {
            close();
        } else {
            Logger::log(MY_NAME, "actionPerformed", command + " - NOT defined!!!");
        }
    } catch (const std::exception& e) {
        ShowMessageDialog(this, QString::fromUtf8(e.what()), text("popup.error"), StandardBoxes::ERROR_MESSAGE,
                          nullptr);
    }
}

void HexConverterFrame::handleConvert() {
    const QString input = inputValue->text();
    if (convertSelector->currentIndex() == CharacterToHex) {
        setOutput(HexConversion::textToHex(input));
        return;
    }
    const HexConversion::Result result = HexConversion::hexToText(input);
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

void HexConverterFrame::setOutput(const QString& converted) {
    output_ = converted;
    outputValue->setPlainText(HexConversion::visible(converted));
}

void HexConverterFrame::warn(const char* key, const char* titleKey, int type) {
    ShowMessageDialog(this, text(key), text(titleKey), type, nullptr);
}

void HexConverterFrame::resetDisplayForLanguage() {
    hide();
    delete takeCentralWidget();
    delete menuBar();
    setMyLang(QLocale());
    setWindowTitle(text("jframe.hexconverter") + QStringLiteral(" v") + QLatin1String(FileToolFrame::VERSION));
    buildMenuBar();
    addComponentsToMainWindow();
    output_.clear();
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    show();
}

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
    firstPaintReported_ = true;
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}
