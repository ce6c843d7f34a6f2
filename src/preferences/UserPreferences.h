#pragma once

#include "preferences/NodePreferences.h"

#include "preferences/PreferenceNode.h"

#include <QString>

// The program's general settings in the main preference node: settings directory, tool start-up,
// message-table behaviour, the four side docks and the message editor. Nothing is cached.
class UserPreferences : public NodePreferences {
public:
    // The main class whose node holds the program-wide settings.
    static constexpr const char* MAIN_CLASS = "Tolvex";
    static PreferenceNode mainNode() { return PreferenceNode::forClass(MAIN_CLASS); }

    UserPreferences();

    QString getSettingsDirectory() const;
    void setSettingsDirectory(const QString& dir) const;
    // Static, so a launcher can ask without an object (calls through an object work as well).
    static bool isSeparateProcess();
    static void setSeparateProcess(bool value);
    // Trace records of the log (one per message or row); off unless set.
    bool isLogTrace() const;
    void setLogTrace(bool value) const;
    int getColumnSize() const;
    // A lower bound for the memory held messages may take, in MB, set by hand in the INI file; 0: none.
    qint64 getHeldMessagesBudgetMB() const;
    void setColumnSize(int size) const;

    bool isShowBrkr() const;
    void setShowBrkr(bool value) const;
    bool isShowStatus() const;
    void setShowStatus(bool value) const;
    bool isShowMH() const;
    void setShowMH(bool value) const;
    bool isShowMP() const;
    void setShowMP(bool value) const;

    // Defaults follow the reading direction of the default locale at each read.
    int getShowBrkrPosition() const;
    void setShowBrkrPosition(int pos) const;
    int getShowStatusPosition() const;
    void setShowStatusPosition(int pos) const;
    int getShowMHPosition() const;
    void setShowMHPosition(int pos) const;
    int getShowMPPosition() const;
    void setShowMPPosition(int pos) const;
    // Percent of the docking grid; a stored value outside 10..32 reads as the default.
    int getLeftDockWidth() const;
    void setLeftDockWidth(int width) const;
    int getRightDockWidth() const;
    void setRightDockWidth(int width) const;

    bool isAutoScrollTable() const;
    void setAutoScrollTable(bool value) const;
    bool isNewMessageAtTop() const;
    void setNewMessageAtTop(bool value) const;
    bool isWarnOnEmpty() const;
    void setWarnOnEmpty(bool value) const;
    bool isWrapTextInMsgEdit() const;
    void setWrapTextInMsgEdit(bool value) const;
    bool isShowGutterInMsgEdit() const;
    void setShowGutterInMsgEdit(bool value) const;

    // Forgets the dock layout (which docks are shown, their places and the two widths).
    void removePreferences() const;
};
