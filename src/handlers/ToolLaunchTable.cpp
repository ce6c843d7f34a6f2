/*
 * Opens a tool by name, either as a second process of this executable or as a window in this one.
 * The name is looked up in a fixed list of entries, while window makers and instance numbers sit
 * in two hashes keyed by the same name. A launch checks the list, tries the detached process when
 * the conditions for it hold, and otherwise ends in the in-process path, which needs a maker
 * registered beforehand.
 */
#include "handlers/ToolLaunchTable.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <stdexcept>

// textBundle is kept as a bare pointer, so its text must outlive the table, as a string literal
// does.
ToolLaunchTable::ToolLaunchTable(QList<ToolEntry> entries, QString failurePrefix, const char* textBundle)
    : entries_(std::move(entries)), failurePrefix_(std::move(failurePrefix)), textBundle_(textBundle) {}

QString ToolLaunchTable::codeOf(const QString& toolName) const {
    for (const ToolEntry& entry : entries_)
        if (entry.name == toolName)
            return entry.code;
    // Null rather than just empty: contains() and launchIt() recognise an unknown name by
    // isNull().
    return QString();
}

QString ToolLaunchTable::displayNameOf(const QString& toolName) const {
    for (const ToolEntry& entry : entries_)
        if (entry.name == toolName)
            return LanguageBundle::load(QLatin1String(textBundle_))->getString(entry.textKey);
    return toolName;
}

void ToolLaunchTable::setWindowFactory(const QString& toolName, WindowFactory factory) {
    factories_.insert(toolName, std::move(factory));
}

bool ToolLaunchTable::isAvailable(const QString& toolName) const {
    return static_cast<bool>(factories_.value(toolName));
}

bool ToolLaunchTable::launchIt(bool separate, const QString& toolName, bool standAlone) {
    const QString code = codeOf(toolName);
    if (code.isNull())
        return false;
    const bool master = !SystemProperties::getProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM).isNull();
    if (!separate || !master)
        return startInProcess(toolName, standAlone);
    // Only this executable is ever started: never a name looked up on PATH or taken from a setting.
    const QString executable = QCoreApplication::applicationFilePath();
    if (executable.isEmpty())
        return startInProcess(toolName, standAlone);
    // A failed start has already been logged by startNative, and the user still gets a window
    // here.
    if (startNative(executable, code))
        return true;
    return startInProcess(toolName, standAlone);
}

bool ToolLaunchTable::startInProcess(const QString& toolName, bool standAlone) {
    if (!contains(toolName))
        return false;
    const WindowFactory factory = factories_.value(toolName);
    if (!factory) {
        const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
        throw std::runtime_error(labels->format("popup.toolnotavailable", {displayNameOf(toolName)}).toStdString());
    }
    const int instance = instances_.value(toolName, 1);
    // Counted before the maker runs, so a maker that throws has still used up its number.
    instances_.insert(toolName, instance + 1);
    QWidget* window = factory(instance, standAlone);
    if (window && standAlone) {
        // Alone in its process: the process ends once its last window has closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        QApplication::setQuitOnLastWindowClosed(true);
    }
    return true;
}

bool ToolLaunchTable::startNative(const QString& executable, const QString& code) const {
    QProcess process;
    process.setProgram(executable);
    process.setArguments({code});
    process.setStandardInputFile(QProcess::nullDevice());
    // True means that the process was started; how it fares afterwards is not noticed here.
    if (process.startDetached())
        return true;
    Logger::log(failurePrefix_ + process.errorString());
    return false;
}
