#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One row of a tools menu and launcher: the tool name (also the menu command), the command-line code,
// the menu text key and the 16-pixel menu icon.
struct ToolEntry {
    QString name;
    QString code;
    QString textKey;
    QString icon;
};

// What the MQTT-tool and file-tool launchers share: the tool table, the in-process window makers and
// instance numbers, and the choice between a new process of this executable and a window here.
class ToolLaunchTable {
public:
    // Makes and shows the tool's window; the number counts the tool's windows in this process.
    using WindowFactory = std::function<QWidget*(int instance, bool standAlone)>;

    // failurePrefix starts the log record of a process that could not be started; textBundle is the
    // language bundle that holds the entries' text keys.
    ToolLaunchTable(QList<ToolEntry> entries, QString failurePrefix, const char* textBundle);

    const QList<ToolEntry>& entries() const { return entries_; }
    // The code of a tool name (compared exactly); null for a name not in the table.
    QString codeOf(const QString& toolName) const;
    bool contains(const QString& toolName) const { return !codeOf(toolName).isNull(); }
    // The name users know the tool by (its menu text); the tool name itself for one not in the table.
    QString displayNameOf(const QString& toolName) const;

    // A tool has a window once its maker is registered; until then its menu item is disabled.
    void setWindowFactory(const QString& toolName, WindowFactory factory);
    bool isAvailable(const QString& toolName) const;

    // False for a name not in the table. A separate process only while the main window runs here
    // ("Brantwick.Master.Program") and this executable's path is known; else, or when it cannot be
    // started, a window in this process.
    bool launchIt(bool separate, const QString& toolName, bool standAlone);
    // Throws std::runtime_error for a tool whose window does not exist yet.
    bool startInProcess(const QString& toolName, bool standAlone);
    // Starts executable with the code as its only argument, neither waiting for it nor reading it.
    bool startNative(const QString& executable, const QString& code) const;

    // The number the next in-process window of the tool gets (the first is 1).
    int peekInstance(const QString& toolName) const { return instances_.value(toolName, 1); }

private:
    QList<ToolEntry> entries_;
    QString failurePrefix_;
    const char* textBundle_;
    QHash<QString, WindowFactory> factories_;
    QHash<QString, int> instances_;
};
