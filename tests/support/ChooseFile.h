#pragma once

#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace tolvex::test {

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

} // namespace tolvex::test
