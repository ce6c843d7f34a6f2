/*
 * Keeps the delimiter bytes and first-row flags in the preference node chosen at construction. The
 * four delimiters share getByte and setByte, which hold a value as a byte array; the two flags go
 * to the node directly as booleans. Defaults live in the getters and are not written back, so
 * changing one affects users who never stored that setting.
 */
#include "preferences/FormatPreferences.h"

#include "utils/handlers/Logger.h"

FormatPreferences::FormatPreferences(const QString& qualifiedClassName)
    : NodePreferences(PreferenceNode::forClass(qualifiedClassName)) {
    Logger::log(MY_NAME, "<init>", QString());
}

// Only the first byte counts; longer stored arrays are cut to it. The test is on length, not on
// value, so a stored zero byte comes back as 0 and not as def.
signed char FormatPreferences::getByte(const char* key, signed char def) const {
    const QByteArray bytes = prefs.getByteArray(key, QByteArray());
    return bytes.isEmpty() ? def : static_cast<signed char>(bytes.at(0));
}

// Writes an array of length one, which getByte needs to tell a value from a missing one. Values
// above 127 survive as negatives: byte 0xE9 is passed as -23 and read back as -23.
void FormatPreferences::setByte(const char* key, signed char value) const {
    prefs.putByteArray(key, QByteArray(1, static_cast<char>(value)));
}

signed char FormatPreferences::getCSVFieldDelimiter() const {
    return getByte("CSVFieldDelimiter", 0x2C);
}
void FormatPreferences::setCSVFieldDelimiter(signed char value) const {
    setByte("CSVFieldDelimiter", value);
}
signed char FormatPreferences::getCSVRecordSeparator() const {
    return getByte("CSVRecordSeparator", 0x0A);
}
void FormatPreferences::setCSVRecordSeparator(signed char value) const {
    setByte("CSVRecordSeparator", value);
}
signed char FormatPreferences::getFIXFieldDelimiter() const {
    return getByte("FIXFieldDelimiter", 0x01);
}
void FormatPreferences::setFIXFieldDelimiter(signed char value) const {
    setByte("FIXFieldDelimiter", value);
}
signed char FormatPreferences::getFIXRecordSeparator() const {
    return getByte("FIXRecordSeparator", 0x0A);
}
void FormatPreferences::setFIXRecordSeparator(signed char value) const {
    setByte("FIXRecordSeparator", value);
}

bool FormatPreferences::isUseFirstRowCSVInMsgEdit() const {
    return prefs.getBoolean("CSVUseFirstRow", false);
}
void FormatPreferences::setUseFirstRowCSVInMsgEdit(bool value) const {
    prefs.putBoolean("CSVUseFirstRow", value);
}
bool FormatPreferences::isUseFirstRowFIXInMsgEdit() const {
    return prefs.getBoolean("FIXUseFirstRow", false);
}
void FormatPreferences::setUseFirstRowFIXInMsgEdit(bool value) const {
    prefs.putBoolean("FIXUseFirstRow", value);
}

void FormatPreferences::removePreferences() const {
    Logger::log(MY_NAME, "removePreferences", QString());
}
