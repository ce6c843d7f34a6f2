#pragma once

#include "preferences/PreferenceNode.h"

#include <QString>

// Default delimiters and header-row flags of the CSV and FIX payload views, in the node of the class
// given (the program passes the main class). Nothing is cached.
class FormatPreferences {
public:
    static constexpr const char* MY_NAME = "FormatPreferences";

    explicit FormatPreferences(const QString& qualifiedClassName);

    // One byte each; nothing or an empty value stored gives the default.
    signed char getCSVFieldDelimiter() const;
    void setCSVFieldDelimiter(signed char value) const;
    signed char getCSVRecordSeparator() const;
    void setCSVRecordSeparator(signed char value) const;
    signed char getFIXFieldDelimiter() const;
    void setFIXFieldDelimiter(signed char value) const;
    signed char getFIXRecordSeparator() const;
    void setFIXRecordSeparator(signed char value) const;

    bool isUseFirstRowCSVInMsgEdit() const;
    void setUseFirstRowCSVInMsgEdit(bool value) const;
    bool isUseFirstRowFIXInMsgEdit() const;
    void setUseFirstRowFIXInMsgEdit(bool value) const;

    int getHandler(const QString& key, int def) const { return prefs.getInt(key, def); }
    qint64 getHandler(const QString& key, qint64 def) const { return prefs.getLong(key, def); }
    QString getHandler(const QString& key, const QString& def) const { return prefs.get(key, def); }
    void setHandler(const QString& key, int value) const { prefs.putInt(key, value); }
    void setHandler(const QString& key, qint64 value) const { prefs.putLong(key, value); }
    void setHandler(const QString& key, const QString& value) const { prefs.put(key, value); }
    void remove(const QString& key) const { prefs.remove(key); }

    // The layout reset keeps these settings: only logged.
    void removePreferences() const;

private:
    signed char getByte(const char* key, signed char def) const;
    void setByte(const char* key, signed char value) const;

    PreferenceNode prefs;
};
