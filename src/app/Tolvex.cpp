/*
 * Carries the program from a tool name to an open window or an early end. The constructor runs the
 * whole start-up in order: language first, because labels supplies the text of later boxes, then
 * the hooks, folders, log, look and databases, and finally dispatch(). The folder, database and
 * dispatch steps turn a std::exception into a box, while the look step only logs it. The outcome
 * stays in windowOpened_ and exitStatus_, to be read once the constructor has returned.
 */
#include "app/Tolvex.h"

#include "app/MainTableFrame.h"
#include "app/StartupBox.h"
#include "app/StartupDatabases.h"
#include "db/BrokerStoreCheck.h"
#include "dock/BrokerDockCommands.h"
#include "filetools/HC.h"
#include "filetools/HE.h"
#include "filetools/TE.h"
#include "filetools/TF.h"
#include "filetools/VD.h"
#include "filetools/XE.h"
#include "filetools/handlers/ToolLauncher.h"
#include "filetools/launch/FileToolWindows.h"
#include "frames/DiscoverTopicsFrame.h"
#include "images/Anchor.h"
#include "images/IconTheme.h"
#include "models/HeldMessageBudget.h"
#include "mqtt/ClientIdCounter.h"
#include "preferences/FormatPreferences.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "tools/BSM.h"
#include "tools/PS.h"
#include "tools/SS.h"
#include "tools/launch/MQTTToolWindows.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/MyOptionPane.h"
#include "utils/gui/components/DisplayProgressMonitor.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/OwnerOnlyFiles.h"
#include "utils/handlers/StringUtils.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/lang/QtTranslations.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProxyStyle>
#include <QRandomGenerator>
#include <QStyle>
#include <QThreadPool>

#include <atomic>
#include <exception>

// Null until setMyLang() has run. showError(), setUpLook() and resetGui() dereference it without a
// check, so the language has to be set before any of them.
LanguageBundle::Ptr Tolvex::labels;

namespace {

// Lower-cased so that callers can compare prefixes such as "windows" and "mac" whatever the
// property's case.
QString osName() {
    return SystemProperties::getProperty(QStringLiteral("os.name")).toLower();
}

// The look in use: the program's box icons wrap the desktop's style, whose name counts.
QString styleName() {
    // A QProxyStyle is unwrapped one level to reach the style beneath it; any other style is named
    // directly.
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style ? style->name().toLower() : QString();
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Keys must be upper case, because toolNameOf() upper-cases the argument before the lookup. The
// values are the names dispatch() and the launchers compare, so changing one here means changing
// it there too.
const QHash<QString, QString>& Tolvex::abbrv2Name() {
    static const QHash<QString, QString> table = {
        {"HC", "HexConverter"},
        {"HE", "HexEditor"},
        {"TF", "TailFile"},
        {"TE", "TextEditor"},
        {"VD", "CompareFileToFile"},
        {"XE", "XMLEditor"},
        {"HELP", "Help"},
        {"RG", "ResetGUI"},
        {"TOLVEX", "TOLVEX"},
        {"SUB", "SubscribeServer"},
        {"PUB", "PublishServer"},
        {"BSM", "BrokerStatusMonitor"},
        {"PB", "PingBroker"},
        {"VMC", "VisualMessageCount"},
        {"MMA", "MessageMovingAverage"},
        {"FDRM", "FindDeleteRetainedMessages"},
        {"VMD", "VisualizeMessageData"},
    };
    return table;
}

QString Tolvex::toolNameOf(const QStringList& arguments) {
    if (arguments.isEmpty())
        return QString();
    // For example, "he" becomes "HE" and gives "HexEditor". An unknown code such as "zz" gives a
    // null string, which dispatch() treats like no argument at all.
    return abbrv2Name().value(arguments.first().toUpper());
}

int Tolvex::getClientIdIndex() {
    return ClientIdCounter::next();
}

int Tolvex::getdiscoverTopicsInstance() {
    return DiscoverTopicsFrame::nextInstance();
}

// Needs an existing QApplication, since fonts, the style and message boxes are used here. The work
// runs to its end before the object can be asked for its result.
Tolvex::Tolvex(const QString& toolName) {
    // The icon theme's folders are read while start-up goes on; the first window needs them.
    QThreadPool::globalInstance()->start([] { IconTheme::instance(); });
    const GuiPreferences gP(UserPreferences::MAIN_CLASS);
    // So is the default background picture: its first text also loads the fonts, the largest part of
    // building the window, while settings, log and databases are read here.
    if (gP.getBackGroundImageSelection() == 0)
        Anchor::prefetch(QString::fromLatin1(MainTableFrame::DEFAULT_BACKGROUND));
    // Comes before anything that may show a box or open the log, as both use labels.
    setMyLang(gP.getMyLocale().toQLocale());
    // The low 32 bits of the clock seed the generator, and bounded(12345) gives a start from 0 to
    // 12344. Two starts at different times therefore usually begin at different numbers, though
    // nothing guarantees it.
    ClientIdCounter::seed(
        static_cast<int>(QRandomGenerator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())).bounded(12345)));
    const MQTTPreferences mqttP;
    const UserPreferences uP;
    const FormatPreferences fP(UserPreferences::MAIN_CLASS);
    const QString settingsDir = uP.getSettingsDirectory();
    const QString reportDir = gP.getLastReportDir();

    setProcessProperties(gP);
    MyOptionPane::setIconsForSystemDialogs();
    WindowFit::keepWindowsOnScreen();
    GuiStandardBoxes::install();
    DisplayProgressMonitor::install();
    BrokerDockCommands::install();
    MQTTToolWindows::install();
    FileToolWindows::install();
    // Set before the log is opened, so that a failure box raised while opening it already goes
    // through StartupBox.
    StartupBox::installForLogger();
    // The settings folder has to exist before the next step opens the log file inside it.
    prepareDirectories(settingsDir, reportDir);
    Logger::setupLogFile(LOG_FILE, settingsDir, false, labels.get());
    Logger::setTracing(uP.isLogTrace());
    try {
        // Drops the error log of an earlier run. A missing file only makes remove() return false,
        // so the first run passes here as well.
        QFile::remove(settingsDir + QDir::separator() + "Tolvex" + "_error.log");
        const QString dir = QCoreApplication::applicationDirPath();
        // openUserGuide() reads this property later. The guide is expected beside the executable,
        // or in the current directory when the application's folder is unknown.
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_USER_GUIDE,
                                      (dir.isEmpty() ? QDir::currentPath() : dir) + QDir::separator() + USER_GUIDE);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    printValues(toolName);
    Logger::log("Getting hostname and canonical hostnames values.");
    SystemUtils::loadHNAndCHNasProperties();
    Logger::log("Both are now loaded as system properties.");
    printPreferences(mqttP, uP, gP, fP);
    setUpLook(gP);
    Logger::log("lafName=" + styleName());
    Logger::log("isLargeFont()=" + flag(gP.isLargeFont()));
    // Runs before the dispatch, so the stores have been created or upgraded before a window opens.
    // A store that fails shows its box, and start-up goes on.
    openDatabases(settingsDir);
    try {
        dispatch(toolName);
    } catch (const std::exception& e) {
        Logger::log("Error: " + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
        // With no window counted as open the caller has no reason to run the event loop, and the
        // program can end with status 1.
        windowOpened_ = false;
        exitStatus_ = 1;
    }
}

// Besides labels, this changes the default locale of the whole process, so QLocale objects built
// later without an argument follow the chosen language.
void Tolvex::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    QtTranslations::follow(locale);
    labels = LanguageBundle::load(LanguageBundle::MAIN, locale);
}

void Tolvex::setProcessProperties(const GuiPreferences& gP) {
    // Only a property that is still null is filled from the preferences, so a value set earlier
    // wins. An empty but non-null value counts as set.
    if (SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE).isNull())
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE,
                                      QString::number(gP.getFontFixedWidthSize()));
    if (SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME).isNull())
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME,
                                      osName().startsWith(QStringLiteral("windows")) ? QStringLiteral("Lucida Console")
                                                                                     : QStringLiteral("Monospaced"));
}

void Tolvex::prepareDirectories(const QString& settingsDir, const QString& reportDir) {
    try {
        // A creation the system refuses leaves the folder missing; the log falls back by itself.
        OwnerOnlyFiles::makeFolder(settingsDir);
        // Done before the report folder, so a failure there cannot leave the preference file
        // untreated.
        makePreferenceFilePrivate();
        if (!reportDir.isEmpty())
            QDir().mkpath(reportDir);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void Tolvex::makePreferenceFilePrivate() {
    const QString file = PreferenceStore::fileName();
    // Made before the store first writes it, so no version of it is readable by others; the store's
    // later writes keep the file's mode.
    if (OwnerOnlyFiles::makeFolder(QFileInfo(file).path()))
        OwnerOnlyFiles::createFile(file);
    // Runs even when the folder or file could not be made, which also covers a file left by an
    // earlier run.
    OwnerOnlyFiles::tighten(file);
}

void Tolvex::setUpLook(const GuiPreferences& gP) {
    try {
        // The display name is set on macOS alone; elsewhere Qt keeps its default.
        if (osName().startsWith(QStringLiteral("mac")))
            QApplication::setApplicationDisplayName(labels->getString("tolvex.name"));
        setUpFonts(gP);
    } catch (const std::exception& e) {
        // A failure here costs only the appearance, so it is logged without a box and start-up
        // continues.
        Logger::log("Exception: " + QString::fromUtf8(e.what()));
    }
}

void Tolvex::setUpFonts(const GuiPreferences& gP) {
    // The desktop's own style stays; bold text in the default font is switched off, and every window's
    // text gets the stored size (12 points unless the user chose another).
    QFont font = QApplication::font();
    font.setBold(false);
    // Set before the size adjustment below, which may be skipped; the switch away from bold must
    // hold in either case.
    QApplication::setFont(font);
    const bool isWindows = osName().startsWith(QStringLiteral("windows"));
    // Skipped only on Windows with both sizes at 12. Windows with a variable width size of 10
    // calls it with 10, and another system with 12 and 12 calls it with 12.
    if (!(isWindows && gP.getFontVariableWidthSize() == 12 && gP.getFontFixedWidthSize() == 12))
        FontUtils::handleAdjustFontRemoveBold(gP.getFontVariableWidthSize());
}

// Each store has its own try block, so a broker store that throws does not keep the formats store
// from being prepared.
void Tolvex::openDatabases(const QString& settingsDir) {
    try {
        const auto [problem, file] = StartupDatabases::prepareBrokerDB();
        const QString reason = BrokerStoreCheck::describe(*labels, problem, file);
        // Read-only gets a warning, as the program can go on using the store. Any other problem
        // with a description is shown as an error, and an empty description means there is nothing
        // to tell.
        if (problem == BrokerStoreCheck::Problem::ReadOnly)
            StartupBox::showWarning(labels->getString("popup.warning"),
                                    reason + QLatin1Char('\n') + labels->getString("popup.brokerstorereadonlyuse"));
        else if (!reason.isEmpty())
            showError(reason + QLatin1Char('\n') + labels->getString("popup.brokerstoreleftasis"));
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    try {
        StartupDatabases::prepareUserFormatsDB(settingsDir);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void Tolvex::dispatch(const QString& toolName) {
    // Null means no tool was asked for. An empty but non-null name does not match here and is
    // decided by the branches below.
    if (toolName.isNull()) {
        (new MainTableFrame())->setAttribute(Qt::WA_DeleteOnClose);
        // Nothing keeps a pointer to the frame: WA_DeleteOnClose makes it delete itself when the
        // user closes it.
        windowOpened_ = true;
    } else if (toolName == QLatin1String("Help")) {
        // Leaves windowOpened_ false, so the program ends after handing over the guide, with the
        // status set in openUserGuide().
        openUserGuide();
    } else if (MQTTToolLauncher::launchIt(false, toolName, true) || ToolLauncher::launchIt(false, toolName, true)) {
        // The file tool launcher is asked only when the MQTT one returns false, so at most one of
        // them accepts the name.
        windowOpened_ = true;
    } else if (toolName == QLatin1String("ResetGUI")) {
        resetGui();
    } else {
        (new MainTableFrame())->setAttribute(Qt::WA_DeleteOnClose);
        // A name that no branch above accepts still gives the user the main window rather than an
        // error.
        windowOpened_ = true;
    }
}

void Tolvex::openUserGuide() {
    const QString guide = SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE);
    // Checked separately from the opening below, so the user learns whether the file is absent or
    // merely could not be opened. Both cases end with status 1.
    if (!QFile::exists(guide)) {
        Logger::log("Error: The user guide does not exist - " + guide);
        showError(labels->format("popup.userguidemissing", {guide}));
        exitStatus_ = 1;
        return;
    }
    if (!AccessOther::openFile(guide)) {
        showError(labels->format("popup.userguidenotopened", {guide}));
        exitStatus_ = 1;
    }
}

void Tolvex::resetGui() {
    Logger::log("Resetting GUI preferences.");
    MQTTPreferences().removePreferences();
    GuiPreferences(UserPreferences::MAIN_CLASS).removePreferences();
    UserPreferences().removePreferences();
    // The window classes named here are cleared one by one, in addition to the main class above. A
    // new tool window with its own stored layout has to be added to this list, or a reset will
    // leave that layout behind.
    for (const char* windowClass : {BSM::CLASS_NAME, PS::CLASS_NAME, SS::CLASS_NAME, HC::CLASS_NAME, HE::CLASS_NAME,
                                    TE::CLASS_NAME, TF::CLASS_NAME, VD::CLASS_NAME, XE::CLASS_NAME})
        removeGuiPreferences(windowClass);
    Logger::closeLogFile();
    const QString text = labels->getString("popup.resetpreferences");
    StartupBox::showInformation(text, text);
}

void Tolvex::removeGuiPreferences(const QString& windowClass) {
    GuiPreferences(windowClass).removePreferences();
}

void Tolvex::showError(const QString& text) {
    StartupBox::showError(labels->getString("popup.error"), text);
}

void Tolvex::printValues(const QString& toolName) {
    Logger::log("Starting Tolvex v" + QString::fromLatin1(VERSION) + " ----------");
    Logger::log("Release Date: " + QString::fromLatin1(RELEASE_DATE));
    // A null name is written as "null", which keeps it apart from an empty one in the log.
    Logger::log("Post translation : argCmd=" + (toolName.isNull() ? QStringLiteral("null") : toolName));
    Logger::log("clientIdIndex=" + QString::number(ClientIdCounter::current()));
    Logger::log("Held messages budget=" + QString::number(HeldMessageBudget::instance().limitMegabytes()) + " MB");
}

void Tolvex::printPreferences(const MQTTPreferences& mqttP, const UserPreferences& uP, const GuiPreferences& gP,
                              const FormatPreferences& fP) {
    // The label carries the opening quote and this adds the closing one: "QoS='" with 1 is logged
    // as QoS='1'. A label without its opening quote would leave the line unbalanced.
    const auto line = [](const char* label, const QString& value) {
        Logger::log(QString::fromLatin1(label) + value + "'");
    };
    // Delimiters may be unprintable, so they are logged as hex codes; the labels that use this
    // supply the 0x themselves.
    const auto hex = [](signed char value) { return StringUtils::byteToHex(value); };
    Logger::log("++++++++++ Preferences ++++++++++");
    Logger::log("--- General ---");
    line("Seperate Process='", flag(UserPreferences::isSeparateProcess()));
    line("Settings Directory='", uP.getSettingsDirectory());
    line("Log Trace='", flag(uP.isLogTrace()));
    line("Font Fixed Width Size='", QString::number(gP.getFontFixedWidthSize()));
    line("Font Variable Width Size='", QString::number(gP.getFontVariableWidthSize()));
    Logger::log("--- Main Window ---");
    line("Toolbar Position='", QString::number(gP.getMainToolbarPosition()));
    line("Column Size='", QString::number(uP.getColumnSize()));
    line("Show Broker Dock='", flag(uP.isShowBrkr()));
    line("Show Status Dock='", flag(uP.isShowStatus()));
    line("Show MP Dock='", flag(uP.isShowMP()));
    line("Position of Broker Dock='", QString::number(uP.getShowBrkrPosition()));
    line("Position of Status Dock='", QString::number(uP.getShowStatusPosition()));
    line("Position of MP Dock='", QString::number(uP.getShowMPPosition()));
    Logger::log("--- Edit Window ---");
    line("Wrap Text='", flag(uP.isWrapTextInMsgEdit()));
    line("Show Line Numbers='", flag(uP.isShowGutterInMsgEdit()));
    line("CSV: Use first row for column names='", flag(fP.isUseFirstRowCSVInMsgEdit()));
    line("CSV: Field Delimiter='0x", hex(fP.getCSVFieldDelimiter()));
    line("CSV: Record Separator='0x", hex(fP.getCSVRecordSeparator()));
    line("FIX: Use first row for column names='", flag(fP.isUseFirstRowFIXInMsgEdit()));
    line("FIX: Field Delimiter='0x", hex(fP.getFIXFieldDelimiter()));
    line("FIX: Record Separator='0x", hex(fP.getFIXRecordSeparator()));
    Logger::log("--- Topic ---");
    line("QoS='", QString::number(mqttP.getTopicQoS()));
    line("Retained='", flag(mqttP.isTopicRetained()));
    line("Each message to a seperate file='", flag(mqttP.isEachMessageSeparateFile()));
    line("Append trailer text='", flag(mqttP.isAppendTrailerText()));
    // The trailer is logged as stored, so the closing quote shows where it ends, including any
    // trailing spaces.
    line("Trailer text='", mqttP.getTrailerText());
}
