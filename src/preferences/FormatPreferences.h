#pragma once

#include "preferences/NodePreferences.h"

#include "preferences/PreferenceNode.h"

#include <QString>

// Default delimiters and header-row flags of the CSV and FIX payload views, in the node of the class
// given (the program passes the main class). Nothing is cached.
class FormatPreferences : public NodePreferences {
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

    // The layout reset keeps these settings: only logged.
    void removePreferences() const;

private:
    signed char getByte(const char* key, signed char def) const;
    void setByte(const char* key, signed char value) const;
};
