#pragma once

#include "preferences/PreferenceNode.h"
#include "utils/lang/LocaleName.h"

#include <QMetaObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The settings of one window class, in that class's node: geometry, toolbar side, font sizes, language,
// date and time patterns, last directories, the empty work area's background and the recent files.
// The main window and start-up use the main class, so each tool keeps settings of its own.
class GuiPreferences {
public:
    static constexpr const char* MY_NAME = "GuiPreferences";

    // qualifiedClassName as "Tolvex" or "a.b.Tool"; see PreferenceNode::forClass.
    explicit GuiPreferences(const QString& qualifiedClassName);
    explicit GuiPreferences(const QMetaObject& windowClass);

    QSize getMainWindowSize(int defaultWidth, int defaultHeight) const;
    void setMainWindowSize(int width, int height) const;
    QPoint getMainWindowLocation(int defaultX, int defaultY) const;
    void setMainWindowLocation(int x, int y) const;
    QSize getEditWindowSize(int defaultWidth, int defaultHeight) const;
    void setEditWindowSize(int width, int height) const;

    // 0 top, 1 right, 2 bottom, 3 left; the default is 1 while the default locale reads right to left.
    int getMainToolbarPosition() const;
    void setMainToolbarPosition(int pos) const;

    int getFontFixedWidthSize() const;
    void setFontFixedWidthSize(int size) const;
    int getFontVariableWidthSize() const;
    int getFontVariableWidthSize(int def) const;
    void setFontVariableWidthSize(int size) const;
    // The stored flag; never stored: a proportional size above 15 or a screen of 105 dots per inch or more.
    bool isLargeFont() const;
    bool isLargeFont(int screenDotsPerInch) const;

    // The stored language (default: the process's default locale).
    LocaleName getMyLocale() const;
    void setMyLocale(const QString& locale) const;

    QString getDatePattern() const;
    void setDatePattern(const QString& pattern) const;
    QString getTimePattern() const;
    void setTimePattern(const QString& pattern) const;
    QString getLastUserDir() const;
    void setLastUserDir(const QString& dir) const;
    QString getLastReportDir() const;
    void setLastReportDir(const QString& dir) const;

    int getBackGroundImageSelection() const;
    void setBackGroundImageSelection(int selection) const;
    QString getUserSelectedImage() const;
    void setUserSelectedImage(const QString& fileName) const;

    // At most 10 places, filled from the start; places not filled are null.
    QStringList getRecentFiles() const;
    // Stores at most 10 names, skipping empty ones.
    void setRecentFiles(const QStringList& fileNames) const;

    qint64 getHandler(const QString& key, qint64 def) const { return prefs.getLong(key, def); }
    QString getHandler(const QString& key, const QString& def) const { return prefs.get(key, def); }
    void setHandler(const QString& key, qint64 value) const { prefs.putLong(key, value); }
    void setHandler(const QString& key, const QString& value) const { prefs.put(key, value); }
    void remove(const QString& key) const { prefs.remove(key); }

    // Forgets the window layout and the language.
    void removePreferences() const;
    // Forgets the window layout, keeps the language.
    void removePreferences2() const;

    const PreferenceNode& node() const { return prefs; }

private:
    void removeLayout() const;

    PreferenceNode prefs;
};
