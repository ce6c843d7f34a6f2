/*
 * Decides which commands are enabled by turning a numeric code into one of six columns and reading
 * that column in a fixed table of commands. A caller takes the names from changes() and asks
 * isOn() about each; codeOfView() supplies the code when the caller starts from a view's name. The
 * table is constant, so the calls need no order.
 */
#include "dialogs/msgedit/MessageEditCommandState.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QHash>

namespace {

enum Column { Text, Xml, Json, Hex, Table, Dock, None };

// Several codes share a column: 400, 500 and 600 all give Table, 1101 and 1102 both give Dock. The
// enum order must match the cells of Row::on, because the value is used as their index. None is 6,
// one past the last cell, so isOn() tests for it before indexing.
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
    {CmdsConstants::LoadFile, {true, false, false, false, false, false}},
    {CmdsConstants::SaveFile, {true, false, false, false, false, false}},
    {CmdsConstants::Cut, {true, false, false, false, false, false}},
    {CmdsConstants::Copy, {true, true, true, true, false, false}},
    {CmdsConstants::Paste, {true, true, true, true, false, false}},
    {CmdsConstants::Find, {true, true, true, true, false, false}},
    {CmdsConstants::Replace, {true, false, true, false, false, false}},
    {CmdsConstants::Undo, {true, false, false, false, false, false}},
    {CmdsConstants::Redo, {true, false, false, false, false, false}},
    {CmdsConstants::SelectAll, {true, false, false, false, false, false}},
    {CmdsConstants::UnselectAll, {true, false, false, false, false, false}},
    {CmdsConstants::Wrap, {true, true, true, true, true, true}},
    {CmdsConstants::FormatXML, {false, true, true, false, false, false}},
    {CmdsConstants::ExpandAll, {false, true, false, false, false, false}},
    {CmdsConstants::CollapseAll, {false, true, false, false, false, false}},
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

// For an unlisted code such as 5, isOn() is false for all three names returned here, so the caller
// disables those and leaves the other twelve commands as they were.
QStringList MessageEditCommandState::changes(int code) {
    if (columnOf(code) != None)
        return commands();
    return {CmdsConstants::FormatXML, CmdsConstants::ExpandAll, CmdsConstants::CollapseAll};
}

int MessageEditCommandState::codeOfView(const QString& viewCommand) {
    static const QHash<QString, int> codes{
        {"String", TEXT},   {"XMLViewer", XML}, {"JSONViewer", JSON}, {"FixedWidthViewer", FIXED_WIDTH},
        {"CSVViewer", CSV}, {"FIXViewer", FIX}, {"HEXEDIT", HEX}};
    return codes.value(viewCommand, TEXT);
}
