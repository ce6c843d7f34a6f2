/*
 * Gives a test an empty store: an old database file goes first, then the store creates its own and
 * opens it; failed creation yields nullptr.
 */
#include "support/FreshUserFormatsStore.h"

#include <QDir>
#include <QFile>

namespace tolvex::test {

std::unique_ptr<UserFormatsDB> freshUserFormatsStore(const QString& directory) {
    QFile::remove(QDir(directory).filePath(QString::fromLatin1(UserFormatsDB::USER_FORMATS_DB_NAME)));
    auto store = std::make_unique<UserFormatsDB>(directory);
    if (!store->createNewDB()) {
        qWarning("the user-formats store could not be created: %s", qPrintable(store->getLastError()));
        return nullptr;
    }
    store->openDB();
    return store;
}

} // namespace tolvex::test
