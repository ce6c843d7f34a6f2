#include "preferences/PreferenceStore.h"

#include <memory>

QSettings& PreferenceStore::settings() {
    // Destroyed at thread exit, which also writes what is still pending.
    thread_local std::unique_ptr<QSettings> store =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, ORGANIZATION, APPLICATION);
    return *store;
}

void PreferenceStore::flush() {
    settings().sync();
}

QString PreferenceStore::fileName() {
    return settings().fileName();
}
