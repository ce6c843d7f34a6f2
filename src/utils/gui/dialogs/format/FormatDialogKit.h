#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;
class QTableView;

// What the user-format windows share: button sizes measured from their labels, the message boxes
// they raise and the look of their tables.
class FormatDialogKit {
public:
    // 25 pixels high, as wide as the widest label plus 55, at least minimumWidth.
    static QSize buttonSize(const LanguageBundle& labels, std::initializer_list<const char*> keys, int minimumWidth);
    // afterDismiss runs once the user has closed the box.
    static void showError(QWidget* parent, const LanguageBundle& labels, const QString& text,
                          std::function<void()> afterDismiss = {});
    static void showWarning(QWidget* parent, const LanguageBundle& labels, const QString& text,
                            std::function<void()> afterDismiss = {});
    static void showInformation(QWidget* parent, const LanguageBundle& labels, const QString& text);
    // One row selectable, no editing, header not movable and centred, odd rows in light grey, the
    // leading column's text in the locale's reading direction and the others centred.
    static void styleTable(QTableView* table, int leadingColumn);
    // What a column needs for its title in the language in use: the header's margins, the room of the
    // sort arrow and the bold the title takes while its row is selected.
    static int titleWidth(const QTableView* table, int column);
    static int selectedRow(const QTableView* table);
    static void selectRow(QTableView* table, int row);
};
