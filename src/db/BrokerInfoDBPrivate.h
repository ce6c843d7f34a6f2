#pragma once

// Shared by the source files of BrokerInfoDB only.

#include "db/BrokerInfoDB.h"

#include "db/SqlError.h"
#include "db/SqlTransaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace brokerdb {
using DbError = SqlError;
} // namespace brokerdb

class BrokerInfoDB::Transaction : public SqlTransaction {
public:
    using SqlTransaction::SqlTransaction;
};
