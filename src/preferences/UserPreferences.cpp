/*
 * Gives typed access to the program-wide settings, each kept under a fixed key of the main node. A
 * getter supplies the default when nothing usable is stored and does not write that default back,
 * so an untouched setting follows its default. Limits are applied on reading, for the dock widths
 * and the message budget, while the setters store what they are given. Position and width defaults
 * also depend on the reading direction, and removePreferences returns the dock layout to those
 * defaults by deleting its keys.
 */
#include "preferences/UserPreferences.h"

#include "utils/lang/LocaleName.h"

#include <QDir>

#include <algorithm>

namespace {

int byDirection(int leftToRight, int rightToLeft) {
    return LocaleName::isDefaultRightToLeft() ? rightToLeft : leftToRight;
}

// A width outside the range is replaced by the default, not moved to the nearest limit: with a
// default of 21, a stored 9 or 33 reads as 21, while 10 and 32 are kept.
int dockWidth(const PreferenceNode& prefs, const char* key, int def) {
    const int width = prefs.getInt(key, def);
    return width < 10 || width > 32 ? def : width;
}

} // namespace

// The base class receives the same node that the static methods fetch for themselves through
// mainNode().
UserPreferences::UserPreferences() : NodePreferences(mainNode()) {}

QString UserPreferences::getSettingsDirectory() const {
    return prefs.get("SettingsDirectory", QDir::homePath() + "/Brantwick");
}
void UserPreferences::setSettingsDirectory(const QString& dir) const {
    prefs.put("SettingsDirectory", dir);
}
bool UserPreferences::isSeparateProcess() {
    // A static method has no prefs member to use, so the node is built anew for the call; this
    // costs just a path, as the node holds no values.
    return mainNode().getBoolean("SeparateProcess", false);
}
void UserPreferences::setSeparateProcess(bool value) {
    mainNode().putBoolean("SeparateProcess", value);
}
bool UserPreferences::isLogTrace() const {
    return prefs.getBoolean("LogTrace", false);
}
void UserPreferences::setLogTrace(bool value) const {
    prefs.putBoolean("LogTrace", value);
}
int UserPreferences::getColumnSize() const {
    return prefs.getInt("ColumnSize", 50);
}
void UserPreferences::setColumnSize(int size) const {
    prefs.putInt("ColumnSize", size);
}
qint64 UserPreferences::getHeldMessagesBudgetMB() const {
    // A negative stored number reads as 0, the same as a missing or unreadable one.
    return std::max<qint64>(0, prefs.getLong("HeldMessagesBudgetMB", 0));
}

bool UserPreferences::isShowBrkr() const {
    return prefs.getBoolean("ShowBroker", true);
}
void UserPreferences::setShowBrkr(bool value) const {
    prefs.putBoolean("ShowBroker", value);
}
bool UserPreferences::isShowStatus() const {
    return prefs.getBoolean("ShowStatus", true);
}
void UserPreferences::setShowStatus(bool value) const {
    prefs.putBoolean("ShowStatus", value);
}
bool UserPreferences::isShowMH() const {
    return prefs.getBoolean("ShowMH", true);
}
void UserPreferences::setShowMH(bool value) const {
    prefs.putBoolean("ShowMH", value);
}
bool UserPreferences::isShowMP() const {
    return prefs.getBoolean("ShowMP", true);
}
void UserPreferences::setShowMP(bool value) const {
    prefs.putBoolean("ShowMP", value);
}

int UserPreferences::getShowBrkrPosition() const {
    // The four position defaults form a full set of places in either direction: broker, status, MH
    // and MP get 0, 1, 2, 3 from left to right and 2, 3, 1, 0 from right to left. Changing one
    // default alone would give two docks the same place. Once a position is stored, it no longer
    // follows the direction.
    return prefs.getInt("PositionBroker", byDirection(0, 2));
}
void UserPreferences::setShowBrkrPosition(int pos) const {
    prefs.putInt("PositionBroker", pos);
}
int UserPreferences::getShowStatusPosition() const {
    return prefs.getInt("PositionStatus", byDirection(1, 3));
}
void UserPreferences::setShowStatusPosition(int pos) const {
    prefs.putInt("PositionStatus", pos);
}
int UserPreferences::getShowMHPosition() const {
    return prefs.getInt("PositionMH", byDirection(2, 1));
}
void UserPreferences::setShowMHPosition(int pos) const {
    prefs.putInt("PositionMH", pos);
}
int UserPreferences::getShowMPPosition() const {
    return prefs.getInt("PositionMP", byDirection(3, 0));
}
void UserPreferences::setShowMPPosition(int pos) const {
    prefs.putInt("PositionMP", pos);
}

int UserPreferences::getLeftDockWidth() const {
    // The left and right defaults trade places with the direction: 21 and 27 become 27 and 21.
    return dockWidth(prefs, "MainLeftDockWidth", byDirection(21, 27));
}
void UserPreferences::setLeftDockWidth(int width) const {
    prefs.putInt("MainLeftDockWidth", width);
}
int UserPreferences::getRightDockWidth() const {
    return dockWidth(prefs, "MainRightDockWidth", byDirection(27, 21));
}
void UserPreferences::setRightDockWidth(int width) const {
    prefs.putInt("MainRightDockWidth", width);
}

bool UserPreferences::isAutoScrollTable() const {
    return prefs.getBoolean("AutoScrollTable", true);
}
void UserPreferences::setAutoScrollTable(bool value) const {
    prefs.putBoolean("AutoScrollTable", value);
}
bool UserPreferences::isNewMessageAtTop() const {
    return prefs.getBoolean("NewMessageAtTop", true);
}
void UserPreferences::setNewMessageAtTop(bool value) const {
    prefs.putBoolean("NewMessageAtTop", value);
}
bool UserPreferences::isWarnOnEmpty() const {
    return prefs.getBoolean("WarnOnEmpty", true);
}
void UserPreferences::setWarnOnEmpty(bool value) const {
    prefs.putBoolean("WarnOnEmpty", value);
}
bool UserPreferences::isWrapTextInMsgEdit() const {
    return prefs.getBoolean("WrapTextInMsgEdit", true);
}
void UserPreferences::setWrapTextInMsgEdit(bool value) const {
    prefs.putBoolean("WrapTextInMsgEdit", value);
}
bool UserPreferences::isShowGutterInMsgEdit() const {
    return prefs.getBoolean("ShowGutterInMsgEdit", true);
}
void UserPreferences::setShowGutterInMsgEdit(bool value) const {
    prefs.putBoolean("ShowGutterInMsgEdit", value);
}

void UserPreferences::removePreferences() const {
    // These strings must match the keys used by the getters above, because a key missing here
    // would survive the reset. Settings outside the dock layout are not touched.
    for (const char* key : {"ShowBroker", "ShowStatus", "ShowMH", "ShowMP", "PositionBroker", "PositionStatus",
                            "PositionMH", "PositionMP", "MainLeftDockWidth", "MainRightDockWidth"})
        prefs.remove(key);
}
