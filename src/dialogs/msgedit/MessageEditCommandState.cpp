#include "dialogs/msgedit/MessageEditCommandState.h"

#include <QHash>

namespace {

enum Column { Text, Xml, Json, Hex, Table, Dock, None };

Column columnOf(int code) {
    switch (code) {
    case 0:
    case MessageEditCommandState::TEXT:
        return Text;
    case MessageEditCommandState::XML:
        return Xml;
    case MessageEditCommandState::JSON:
        return Json;
    case MessageEditCommandState::HEX:
        return Hex;
    case MessageEditCommandState::FIXED_WIDTH:
    case MessageEditCommandState::CSV:
    case MessageEditCommandState::FIX:
        return Table;
    case MessageEditCommandState::HEADER_DOCK:
    case MessageEditCommandState::PROPERTY_DOCK:
        return Dock;
    default:
        return None;
    }
}

// One row per command, in the order commands() lists them: on in text, XML, JSON, hex, table views,
// header and property docks.
struct Row {
    const char* command;
    bool on[6];
};

constexpr Row ROWS[] = {
    {"LoadFile", {true, false, false, false, false, false}},
    {"SaveFile", {true, false, false, false, false, false}},
    {"Cut", {true, false, false, false, false, false}},
    {"Copy", {true, true, true, true, false, false}},
    {"Paste", {true, true, true, true, false, false}},
    {"Find", {true, true, true, true, false, false}},
    {"Replace", {true, false, true, false, false, false}},
    {"Undo", {true, false, false, false, false, false}},
    {"Redo", {true, false, false, false, false, false}},
    {"SelectAll", {true, false, false, false, false, false}},
    {"UnselectAll", {true, false, false, false, false, false}},
    {"Wrap", {true, true, true, true, true, true}},
    {"FormatXML", {false, true, true, false, false, false}},
    {"ExpandAll", {false, true, false, false, false, false}},
    {"CollapseAll", {false, true, false, false, false, false}},
};

} // namespace

const QStringList& MessageEditCommandState::commands() {
    static const QStringList all = [] {
        QStringList names;
        for (const Row& row : ROWS)
            names << QLatin1String(row.command);
        return names;
    }();
    return all;
}

bool MessageEditCommandState::isOn(int code, const QString& command) {
    const Column column = columnOf(code);
    if (column == None)
        return false;
    for (const Row& row : ROWS)
        if (command == QLatin1String(row.command))
            return row.on[column];
    return false;
}

QStringList MessageEditCommandState::changes(int code) {
    if (columnOf(code) != None)
        return commands();
    return {"FormatXML", "ExpandAll", "CollapseAll"};
}

int MessageEditCommandState::codeOfView(const QString& viewCommand) {
    static const QHash<QString, int> codes{
        {"String", TEXT},   {"XMLViewer", XML}, {"JSONViewer", JSON}, {"FixedWidthViewer", FIXED_WIDTH},
        {"CSVViewer", CSV}, {"FIXViewer", FIX}, {"HEXEDIT", HEX}};
    return codes.value(viewCommand, TEXT);
}
