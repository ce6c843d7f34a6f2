#pragma once

#include <QString>
#include <QStringList>

// Which commands of the message edit dialog are available for a view or dock code: 0 and 1 the text
// view, 200 XML, 300 JSON, 400 fixed width, 500 CSV, 600 FIX, 700 hex, 1101 header dock, 1102 property
// dock. Publish to Topic is not one of them: only a change enables it.
class MessageEditCommandState {
public:
    static constexpr int TEXT = 1;
    static constexpr int XML = 200;
    static constexpr int JSON = 300;
    static constexpr int FIXED_WIDTH = 400;
    static constexpr int CSV = 500;
    static constexpr int FIX = 600;
    static constexpr int HEX = 700;
    static constexpr int HEADER_DOCK = 1101;
    static constexpr int PROPERTY_DOCK = 1102;

    // The commands this table switches.
    static const QStringList& commands();
    // Whether a command is on for the code; false for a command the table does not switch. A code outside
    // the table turns Format, Expand All and Collapse All off and leaves the rest (changes() says which).
    static bool isOn(int code, const QString& command);
    // The commands the code switches: all for a known code, the last three rows for any other.
    static QStringList changes(int code);
    // The code of a view command ("String", "XMLViewer" ...); TEXT for an unknown one.
    static int codeOfView(const QString& viewCommand);
};
