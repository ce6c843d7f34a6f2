#pragma once

#include "handlers/ToolCommand.h"

#include <QList>
#include <QStringList>

// A window's commands, each named once: its menus, toolbar and popup are built from layouts (lists of
// command names, SEPARATOR between groups) over this table, and its dispatcher calls the row's handler.
// A layout name that is not in the table is a programming error: require() logs it and keeps it for
// absentFromLayouts(), which the windows' tests read.
class CommandTable {
public:
    static constexpr const char* SEPARATOR = "-";

    // A second row of the same name replaces nothing: it is logged and refused (a test sees it).
    void add(ToolCommand row);
    const ToolCommand* find(const QString& name) const;
    const QList<ToolCommand>& rows() const { return rows_; }
    QStringList namesNeedingDocument() const;

    // The layout's names (separators aside) that have no row.
    QStringList missing(const QStringList& layout) const;
    // Logs and keeps each missing name (who: the window's name for the log); true when none is missing.
    bool require(const QStringList& layout, const QString& who) const;
    // Every name require() found missing so far.
    const QStringList& absentFromLayouts() const { return absent_; }

    // Calls the row's handler; false for a name without a row or handler.
    bool dispatch(const QString& name, const ActionEvent& event) const;

private:
    QList<ToolCommand> rows_;
    mutable QStringList absent_;
};
