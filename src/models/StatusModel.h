#pragma once

#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <optional>

// Field and value of the connection facts of the focused topic tab (the "Status" side dock).
class StatusModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int TOPIC_ROW_COUNT = 7;
    static constexpr int COLUMN_COUNT = 2;

    explicit StatusModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);

    int getColumnCount() const { return COLUMN_COUNT; }
    // No value for a column beyond 1.
    QVariant getColumnName(int col) const;
    // One more row while the focused tab has stopped receiving, saying why.
    int getRowCount() const { return TOPIC_ROW_COUNT + (stopNote_.isEmpty() ? 0 : 1); }
    // Column 0 the row title, column 1 its value; no value outside the table.
    QVariant getValueAt(int row, int col) const;
    std::optional<QPair<QString, QVariant>> getRowData(int row) const;
    void setTableData(const InquireTopicAtrributes& ita);
    void setStopNote(const QString& note);
    void removeAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void setColumnOneNames();
    void setColumnHeaderNames();
    void announceValues();

    QStringList columnNames;
    QStringList columnOneTopic;
    QList<QVariant> tableData;
    LanguageBundle::Ptr labels;
    QString stopNote_;
};
