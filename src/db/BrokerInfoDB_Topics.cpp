// Favourite and discovered-topic operations of BrokerInfoDB.
#include "db/BrokerInfoDB.h"

#include "db/BrokerInfoDBPrivate.h"
#include "db/NameFilter.h"
#include "utils/handlers/Logger.h"

#include <QSqlQuery>

using brokerdb::DbError;

namespace {
// Placeholders are bound by position: broker id, topic, QoS, retained. addFavorite and
// saveAllFavorites both rely on this order, so a change here must be made in both.
const char* const INSERT_FAVORITE = "insert into Favorites (BrokerId, TopicString, QoS, Retained) values (?,?,?,?); ";
const char* const INSERT_DISCOVERED = "insert into DiscoveredTopics (BrokerId, TopicString) values (?,?); ";
} // namespace

// Returns 0 once the row is stored and -1 when the database reports an error. Nothing looks for an
// equal favourite first, and the table has no rule against one, so adding the same topic twice
// gives two rows.
int BrokerInfoDB::addFavorite(const OpenTopicAttributes& ota) {
    Logger::log(QString());
    try {
        run(QLatin1String(INSERT_FAVORITE), {ota.getBrkrId(), ota.getTopicString(), ota.getQoS(), ota.isRetained()});
        return 0;
    } catch (const DbError& e) {
        Logger::log(e.message());
        return -1;
    }
}

// An error is logged and not passed on. The caller then gets the rows read so far, so an empty
// list can mean either no favourites or a failed query.
QList<OpenTopicAttributes> BrokerInfoDB::getFavorites() {
    Logger::log(QString());
    QList<OpenTopicAttributes> favorites;
    try {
        // Both tables have an Id column, hence the alias FavId to sort by. The inner join drops a
        // favourite whose BrokerId matches no broker, so this list can be shorter than the number
        // getFavoritesCount returns.
        QSqlQuery rows =
            run(QStringLiteral("select * from (  select Favorites.Id as FavId, BrokerId, TopicString, QoS, "
                               "Retained, BrkrProfileName from Favorites  JOIN Brokers ON "
                               "Favorites.BrokerId=Brokers.Id ) order by FavId; "));
        while (rows.next()) {
            const int brokerId = rows.value("BrokerId").toInt();
            const QString profileName = rows.value("BrkrProfileName").toString();
            const QString topic = rows.value("TopicString").toString();
            // The two texts go in through one arg call, which fills both places in a single pass.
            // With chained calls, a profile named "a%3" would have its own "%3" replaced by the
            // topic.
            Logger::log(QStringLiteral("BrokerId = %1 : BrkrProfileName = %2 : TopicString = %3")
                            .arg(brokerId)
                            .arg(profileName, topic));
            favorites.append(OpenTopicAttributes(topic, profileName, brokerId, rows.value("QoS").toInt(),
                                                 rows.value("Retained").toInt() != 0));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return favorites;
}

// Counts the rows of Favorites alone, without the join to Brokers. Zero stands for an empty table
// as well as for a failed query.
int BrokerInfoDB::getFavoritesCount() {
    Logger::log(QString());
    int count = 0;
    try {
        QSqlQuery rows = run(QStringLiteral("select count(*) from Favorites; "));
        while (rows.next()) {
            count = rows.value(0).toInt();
            Logger::log(QStringLiteral("{1} Count = %1").arg(count));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
        return 0;
    }
    return count;
}

// Replaces the favourites of all brokers with the given list, so an empty list clears the table.
// Delete and inserts share one transaction, and a failing insert throws before commit is reached.
// The list order becomes the order getFavorites returns, because Ids rise with each insert.
bool BrokerInfoDB::saveAllFavorites(const QList<OpenTopicAttributes>& favorites) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        run(QStringLiteral("delete from Favorites; "));
        QSqlQuery insert(conn);
        if (!insert.prepare(QLatin1String(INSERT_FAVORITE)))
            throw DbError(insert.lastError());
        for (const OpenTopicAttributes& ota : favorites) {
            insert.bindValue(0, ota.getBrkrId());
            insert.bindValue(1, ota.getTopicString());
            insert.bindValue(2, ota.getQoS());
            insert.bindValue(3, ota.isRetained());
            if (!insert.exec())
                throw DbError(insert.lastError());
        }
        // Resets the statement so that it is no longer active when the transaction commits.
        insert.finish();
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    // The new rows are already committed here. Reading them back serves the log only, so an error
    // in this block doesn't turn the result into false.
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Favorites order by Id; "));
        while (rows.next())
            Logger::log(QStringLiteral("BrokerId = %1 : Id = %2 : TopicString = %3")
                            .arg(rows.value("BrokerId").toInt())
                            .arg(rows.value("Id").toInt())
                            .arg(rows.value("TopicString").toString()));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    handleOptimizeDB();
    return true;
}

// The mask is applied here to each row and not in the SQL. The query sets no order, so callers
// that need sorted topics must sort them.
QStringList BrokerInfoDB::getDiscoveredTopics(int brokerId, const QString& mask) {
    Logger::log(QString());
    const NameFilter filter(mask);
    QStringList topics;
    try {
        QSqlQuery rows = run(QStringLiteral("select * from DiscoveredTopics where BrokerId=?; "), {brokerId});
        while (rows.next()) {
            const QString topic = rows.value("TopicString").toString();
            if (filter.accept(topic))
                topics.append(topic);
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return topics;
}

// Lets DbError pass to the caller, unlike the public methods here, so that the caller's commit is
// skipped when one topic fails. Call it inside an open Transaction; an empty list inserts nothing.
void BrokerInfoDB::insertTopics(int brokerId, const QStringList& topics) {
    QSqlQuery insert(conn);
    if (!insert.prepare(QLatin1String(INSERT_DISCOVERED)))
        throw DbError(insert.lastError());
    for (const QString& topic : topics) {
        insert.bindValue(0, brokerId);
        insert.bindValue(1, topic);
        if (!insert.exec())
            throw DbError(insert.lastError());
    }
}

// Logs the rows of every broker, not just the one saved, and under the name saveDiscoveredTopics
// for both callers. It catches its own query errors, so a save that has been committed still
// returns 0.
void BrokerInfoDB::logAllDiscoveredTopics() {
    try {
        QSqlQuery rows = run(QStringLiteral("select * from DiscoveredTopics order by Id; "));
        while (rows.next())
            Logger::log(QStringLiteral("BrokerInfoDB"), QStringLiteral("saveDiscoveredTopics"),
                        QStringLiteral("BrokerId = %1 : Id = %2 : TopicString = %3")
                            .arg(rows.value("BrokerId").toInt())
                            .arg(rows.value("Id").toInt())
                            .arg(rows.value("TopicString").toString()));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    handleOptimizeDB();
}

// Adds to what is stored and removes nothing. With a and b stored, saving b and c leaves a, b, b,
// c, whereas saveAllDiscoveredTopics would leave b, c.
int BrokerInfoDB::saveDiscoveredTopics(int brokerId, const QStringList& topics) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        insertTopics(brokerId, topics);
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return -1;
    }
    logAllDiscoveredTopics();
    return 0;
}

int BrokerInfoDB::saveAllDiscoveredTopics(int brokerId, const QStringList& topics) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        // Limited to this broker, so the topics of others stay. It runs in the same transaction as
        // the inserts, so the old rows go only if the new ones are stored too.
        run(QStringLiteral("delete from DiscoveredTopics where BrokerId=?; "), {brokerId});
        insertTopics(brokerId, topics);
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return -1;
    }
    logAllDiscoveredTopics();
    return 0;
}
