#include "preferences/PreferenceStore.h"

#include <memory>

namespace {
std::unique_ptr<QSettings> openStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, PreferenceStore::ORGANIZATION,
                                       PreferenceStore::APPLICATION);
}

std::unique_ptr<QSettings>& threadStore() {
    // Destroyed at thread exit, which also writes what is still pending.
    thread_local std::unique_ptr<QSettings> store = openStore();
    return store;
}
} // namespace

QSettings& PreferenceStore::settings() {
    return *threadStore();
}

void PreferenceStore::flush() {
    settings().sync();
}

bool PreferenceStore::flushChecked() {
    // An error of an earlier write would otherwise answer for this one.
    if (settings().status() != QSettings::NoError)
        threadStore() = openStore();
    settings().sync();
    return settings().status() == QSettings::NoError;
}

QString PreferenceStore::fileName() {
    return settings().fileName();
}
