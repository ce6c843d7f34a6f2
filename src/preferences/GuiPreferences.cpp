/*
 * Maps window settings to keys of a single preference node, which the constructor picks from a
 * class name. Getters read the node at each call and supply the default when a key is absent;
 * setters write without checking ranges. The large-font answer is the one value that may be
 * computed, from the stored proportional size and the screen density. The two reset methods share
 * removeLayout and differ in whether the language goes too.
 */
#include "preferences/GuiPreferences.h"

#include "preferences/PreferenceList.h"
#include "utils/handlers/Logger.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// Works without a GUI: the cast gives null when there is no application object or only a
// QCoreApplication, and the primary screen can be null as well. Both cases fall back to 96, which
// is below the large-font limit of 105. Rounding matters at that limit: 104.6 becomes 105 and
// counts as large.
int screenDotsPerInch() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

} // namespace

GuiPreferences::GuiPreferences(const QString& qualifiedClassName)
    : prefs(PreferenceNode::forClass(qualifiedClassName)) {
    Logger::log(MY_NAME, "<init>", QString());
}

// Takes the name from the meta-object, so a window class needs its own Q_OBJECT to get its own
// node; without it, the name of the nearest base class that has one is used.
GuiPreferences::GuiPreferences(const QMetaObject& windowClass)
    : GuiPreferences(QString::fromLatin1(windowClass.className())) {}

// Width and height fall back separately. With only a width of 900 stored and defaults of 1024 by
// 768, the result is 900 by 768. The location and the edit window size work the same way.
QSize GuiPreferences::getMainWindowSize(int defaultWidth, int defaultHeight) const {
    return {prefs.getInt("MainWindowWidth", defaultWidth), prefs.getInt("MainWindowHeight", defaultHeight)};
}
void GuiPreferences::setMainWindowSize(int width, int height) const {
    prefs.putInt("MainWindowWidth", width);
    prefs.putInt("MainWindowHeight", height);
}
QPoint GuiPreferences::getMainWindowLocation(int defaultX, int defaultY) const {
    return {prefs.getInt("MainWindowPosX", defaultX), prefs.getInt("MainWindowPosY", defaultY)};
}
void GuiPreferences::setMainWindowLocation(int x, int y) const {
    prefs.putInt("MainWindowPosX", x);
    prefs.putInt("MainWindowPosY", y);
}
QSize GuiPreferences::getEditWindowSize(int defaultWidth, int defaultHeight) const {
    return {prefs.getInt("EditWindowWidth", defaultWidth), prefs.getInt("EditWindowHeight", defaultHeight)};
}
void GuiPreferences::setEditWindowSize(int width, int height) const {
    prefs.putInt("EditWindowWidth", width);
    prefs.putInt("EditWindowHeight", height);
}

// The default is worked out at each call and not stored, so until a position is set the toolbar
// side follows a change of the default locale.
int GuiPreferences::getMainToolbarPosition() const {
    return prefs.getInt("MainToolbarPosition", LocaleName::isDefaultRightToLeft() ? 1 : 0);
}
void GuiPreferences::setMainToolbarPosition(int pos) const {
    prefs.putInt("MainToolbarPosition", pos);
}

int GuiPreferences::getFontFixedWidthSize() const {
    return prefs.getInt("FontFixedWidthSize", 12);
}
void GuiPreferences::setFontFixedWidthSize(int size) const {
    prefs.putInt("FontFixedWidthSize", size);
}
int GuiPreferences::getFontVariableWidthSize() const {
    return getFontVariableWidthSize(12);
}
int GuiPreferences::getFontVariableWidthSize(int def) const {
    return prefs.getInt("FontVariableWidthSize", def);
}
void GuiPreferences::setFontVariableWidthSize(int size) const {
    prefs.putInt("FontVariableWidthSize", size);
}

bool GuiPreferences::isLargeFont() const {
    return isLargeFont(screenDotsPerInch());
}

// A stored flag wins outright, even a stored false on a dense screen, which is why contains is
// asked first. Otherwise either condition is enough: size 12 at 105 dots per inch gives true, size
// 15 at 96 gives false, size 16 at 96 gives true.
bool GuiPreferences::isLargeFont(int screenDotsPerInch) const {
    if (prefs.contains("LargeFont"))
        return prefs.getBoolean("LargeFont", false);
    return getFontVariableWidthSize() > 15 || screenDotsPerInch >= 105;
}

// The default locale is turned into text so that stored and default values take the same path
// through fromString.
LocaleName GuiPreferences::getMyLocale() const {
    return LocaleName::fromString(prefs.get("Locale", LocaleName::getDefault().toString()));
}
void GuiPreferences::setMyLocale(const QString& locale) const {
    prefs.put("Locale", locale);
}

QString GuiPreferences::getDatePattern() const {
    return prefs.get("DatePattern", QStringLiteral("yyyy/MM/dd"));
}
void GuiPreferences::setDatePattern(const QString& pattern) const {
    prefs.put("DatePattern", pattern);
}
// The letters SSS are not Qt's notation for milliseconds, which is zzz, so this pattern cannot go
// to QTime::toString unchanged.
QString GuiPreferences::getTimePattern() const {
    return prefs.get("TimePattern", QStringLiteral("HH:mm:ss.SSS"));
}
void GuiPreferences::setTimePattern(const QString& pattern) const {
    prefs.put("TimePattern", pattern);
}
QString GuiPreferences::getLastUserDir() const {
    return prefs.get("LastUserDir", QDir::homePath());
}
void GuiPreferences::setLastUserDir(const QString& dir) const {
    prefs.put("LastUserDir", dir);
}
// Only builds the path; the directory is not created here and may not exist yet.
QString GuiPreferences::getLastReportDir() const {
    return prefs.get("LastReportDir", QDir::homePath() + "/Brantwick/reports");
}
void GuiPreferences::setLastReportDir(const QString& dir) const {
    prefs.put("LastReportDir", dir);
}

int GuiPreferences::getBackGroundImageSelection() const {
    return prefs.getInt("BackGroundImageSelection", 0);
}
void GuiPreferences::setBackGroundImageSelection(int selection) const {
    prefs.putInt("BackGroundImageSelection", selection);
}
QString GuiPreferences::getUserSelectedImage() const {
    return prefs.get("UserSelectedImage", QString());
}
void GuiPreferences::setUserSelectedImage(const QString& fileName) const {
    prefs.put("UserSelectedImage", fileName);
}

// The list, count and entry names must match those in setRecentFiles, or stored names are no
// longer found.
QStringList GuiPreferences::getRecentFiles() const {
    return PreferenceList::readNames(prefs, "RecentFiles", "RecentFilesCount", "FileName");
}
void GuiPreferences::setRecentFiles(const QStringList& fileNames) const {
    PreferenceList::writeNames(prefs, "RecentFiles", "RecentFilesCount", "FileName", fileNames);
}

// FontVariableWidthSize is not in this list and survives both resets. Once LargeFont is gone,
// isLargeFont computes its answer again, so a kept size of 16 still gives true.
void GuiPreferences::removeLayout() const {
    for (const char* key :
         {"EditWindowWidth", "EditWindowHeight", "LargeFont", "FontFixedWidthSize", "MainToolbarPosition",
          "MainWindowHeight", "MainWindowWidth", "MainWindowPosX", "MainWindowPosY"})
        prefs.remove(key);
}

// With the Locale key gone, getMyLocale returns the process's default locale again.
void GuiPreferences::removePreferences() const {
    Logger::log(MY_NAME, "removePreferences", QString());
    removeLayout();
    prefs.remove("Locale");
}

void GuiPreferences::removePreferences2() const {
    Logger::log(MY_NAME, "removePreferences2", QString());
    removeLayout();
}
