/*
 * Builds and removes the windows a dialog test needs: setUp() must come first because open() uses
 * the owner, and tearDown() ends the cycle.
 */
#pragma once

#include "support/OpenBoxes.h"
#include "support/SettingsFileReader.h"

#include "panels/preferences/PreferencesDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <QTest>

// An owner window shown offscreen over a fresh settings file, and the preferences dialog opened on it.
struct PreferencesTestWindow {
    QMainWindow* owner = nullptr;
    QPointer<PreferencesDialog> dialog;

    bool setUp() {
        tolvex::test::clearSettingsFile();
        owner = new QMainWindow;
        owner->resize(900, 850);
        owner->show();
        return QTest::qWaitForWindowExposed(owner);
    }
    void tearDown() {
        tolvex::test::OpenBoxes::closeAll();
        // The dialog goes before the owner it was opened on. If it has already been deleted, the
        // guarded pointer is null and this does nothing.
        delete dialog;
        delete owner;
    }
    PreferencesDialog* open(ActionListener* listener = nullptr, std::function<int()> openTopics = {}) {
        dialog =
            PreferencesDialog::open(LanguageBundle::load(LanguageBundle::MAIN), owner, listener, std::move(openTopics));
        return dialog;
    }
};
