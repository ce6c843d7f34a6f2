/*
 * Keeps the setting keys apart from the numbers and patterns used as their values. Code that
 * writes a setting and code that reads it must use the same key, and the numeric codes must keep
 * their meaning for as long as values holding them are in use.
 */
#pragma once

// Keys, defaults and codes of the window settings.
class GUIConstants {
public:
    GUIConstants() = delete;

    // Changing a key's text makes values stored under the old text unreachable by the new key. The
    // text need not follow the constant's name: KEY_POSITION_TOOLBAR_MAIN is
    // "MainToolbarPosition".
    static constexpr const char* KEY_LARGE_FONT = "LargeFont";
    static constexpr const char* KEY_LAST_USER_DIR = "LastUserDir";
    static constexpr const char* KEY_LAST_REPORT_DIR = "LastReportDir";
    static constexpr const char* KEY_POSITION_TOOLBAR_MAIN = "MainToolbarPosition";
    static constexpr const char* KEY_MAIN_WINDOW_HEIGHT = "MainWindowHeight";
    static constexpr const char* KEY_MAIN_WINDOW_WIDTH = "MainWindowWidth";
    static constexpr const char* KEY_MAIN_WINDOW_POSX = "MainWindowPosX";
    static constexpr const char* KEY_MAIN_WINDOW_POSY = "MainWindowPosY";
    static constexpr const char* KEY_BACKGROUND_IMAGE_SELECTION = "BackGroundImageSelection";
    static constexpr const char* KEY_USER_SELECTED_IMAGE = "UserSelectedImage";
    static constexpr const char* KEY_EDIT_WINDOW_HEIGHT = "EditWindowHeight";
    static constexpr const char* KEY_EDIT_WINDOW_WIDTH = "EditWindowWidth";
    static constexpr const char* KEY_DATE_PATTERN = "DatePattern";
    static constexpr const char* KEY_TIME_PATTERN = "TimePattern";
    static constexpr const char* KEY_FONT_FIXED_WIDTH_SIZE = "FontFixedWidthSize";
    static constexpr const char* KEY_FONT_VARIABLE_WIDTH_SIZE = "FontVariableWidthSize";
    static constexpr const char* KEY_RECENT_FILES = "RecentFiles";
    // This key begins with the whole of KEY_RECENT_FILES, so a lookup by prefix would match both.
    static constexpr const char* KEY_RECENT_FILES_COUNT = "RecentFilesCount";
    static constexpr const char* KEY_FILE_NAME = "FileName";
    static constexpr const char* KEY_LOCALE = "Locale";

    // The defaults repeat the position codes below: 0 is the top, and 1, for right-to-left
    // layouts, is the right. Renumbering those codes means changing these too.
    static constexpr int DEFAULT_TOOLBAR_POSITION = 0;
    static constexpr int DEFAULT_TOOLBAR_POSITION_RTL = 1;
    static constexpr int DEFAULT_FONT_SIZE = 12;
    // Letter case matters in the patterns: MM is the month here, while mm in the time pattern is
    // the minutes.
    static constexpr const char* DEFAULT_DATE_PATTERN = "yyyy/MM/dd";
    static constexpr const char* DEFAULT_TIME_PATTERN = "HH:mm:ss.SSS";

    // The codes run clockwise from the top, 0 to 3.
    static constexpr int TOOLBAR_TOP_POSITION = 0;
    static constexpr int TOOLBAR_RIGHT_POSITION = 1;
    static constexpr int TOOLBAR_BOTTOM_POSITION = 2;
    static constexpr int TOOLBAR_LEFT_POSITION = 3;

    // Entry indexes of the background choice: Default, User, None.
    static constexpr int BACKGROUND_IMAGE_DEFAULT = 0;
    static constexpr int BACKGROUND_IMAGE_USER = 1;
    static constexpr int BACKGROUND_IMAGE_NONE = 2;

    // Yes and enabled are 0, so these codes must not be used as truth values: converted to bool,
    // YES_SELECTION is false and NO_SELECTION is true.
    static constexpr int YES_SELECTION = 0;
    static constexpr int NO_SELECTION = 1;
    static constexpr int ENABLED_SELECTION = 0;
    static constexpr int DISABLED_SELECTION = 1;
    // Positions count from zero, one less than the word says: the fifth entry is 4.
    static constexpr int FIRST_SELECTION = 0;
    static constexpr int SECOND_SELECTION = 1;
    static constexpr int THIRD_SELECTION = 2;
    static constexpr int FOURTH_SELECTION = 3;
    static constexpr int FIFTH_SELECTION = 4;
};
