#pragma once

#include <QSqlDatabase>

// All statements between construction and commit() take effect together or not at all; a transaction not
// committed is rolled back when it goes out of scope. The write lock is taken at the start, where the busy
// timeout waits for other connections; a transaction that reads first and then wants to write while
// another connection commits would be refused by SQLite at once.
class SqlTransaction {
public:
    // Throws SqlError when the transaction cannot begin.
    explicit SqlTransaction(QSqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // Throws SqlError when the commit fails; the destructor then rolls back.
    void commit();

private:
    QSqlDatabase& db;
    bool committed_ = false;
};
