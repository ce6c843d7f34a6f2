/*
 * Keeps command rows in the order they were added and finds them by a linear search on the name.
 * Menus check their layouts against it, and dispatch() runs a row's handler.
 */
#include "handlers/CommandTable.h"

#include "utils/handlers/Logger.h"

void CommandTable::add(ToolCommand row) {
    if (find(row.name)) {
        Logger::log("CommandTable", "add", row.name + " - named twice!!!");
        return;
    }
    rows_.append(std::move(row));
}

// The pointer leads into rows_, so it holds only until the next add(), which may move the rows.
const ToolCommand* CommandTable::find(const QString& name) const {
    for (const ToolCommand& row : rows_)
        if (row.name == name)
            return &row;
    return nullptr;
}

QStringList CommandTable::namesNeedingDocument() const {
    QStringList names;
    for (const ToolCommand& row : rows_)
        if (row.needsDocument)
            names.append(row.name);
    return names;
}

QStringList CommandTable::missing(const QStringList& layout) const {
    QStringList names;
    for (const QString& name : layout)
        if (name != QLatin1String(SEPARATOR) && !find(name))
            names.append(name);
    return names;
}

bool CommandTable::require(const QStringList& layout, const QString& who) const {
    const QStringList absent = missing(layout);
    for (const QString& name : absent)
        Logger::log(who, "layout", name + " - NOT in the command table!!!");
    // Accumulates over calls: a layout checked twice lists its missing names twice.
    absent_ += absent;
    return absent.isEmpty();
}

// False means nothing ran, so a caller can try another dispatcher.
bool CommandTable::dispatch(const QString& name, const ActionEvent& event) const {
    const ToolCommand* row = find(name);
    if (!row || !row->handler)
        return false;
    row->handler(event);
    return true;
}
