#pragma once

#include "support/ShownChild.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <functional>

namespace tolvex::test {

// The chooser shown over owner's window, or none.
inline ShowFileChooserDialog* shownChooser(const QWidget* owner) {
    return shownChild<ShowFileChooserDialog>(owner->window());
}

// Waits for the chooser the getter gives to be shown, then chooses path in it as the user would (a
// name that does not exist is accepted as typed). False when no chooser was shown in time.
inline bool chooseFile(const std::function<ShowFileChooserDialog*()>& chooser, const QString& path,
                       int timeoutMs = 5000) {
    if (!QTest::qWaitFor([&] { return chooser() && chooser()->isVisible(); }, timeoutMs))
        return false;
    ShowFileChooserDialog* dialog = chooser();
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->QDialog::accept();
    return true;
}

inline bool chooseFile(const QWidget* owner, const QString& path, int timeoutMs = 5000) {
    return chooseFile([owner] { return shownChooser(owner); }, path, timeoutMs);
}

} // namespace tolvex::test
