/*
 * Tries the safe save first and falls back to writing in place only after a folder refusal and an
 * explicit yes. Only FolderRefused is caught; other exceptions, including those of the in-place
 * write, pass to the caller.
 */
#include "filetools/handlers/FileToolSave.h"

#include "filetools/dialogs/WaitedAnswer.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeSave.h"

bool FileToolSave::save(QWidget* owner, const LanguageBundle::Ptr& labels, const QString& path,
                        const QByteArray& bytes) {
    try {
        SafeSave::save(path, bytes);
        return true;
    } catch (const SafeSave::FolderRefused& refused) {
        Logger::log("FileToolSave", "save", "safe save refused: " + QString::fromUtf8(refused.what()));
        const int answer = WaitedAnswer::of([&](ActionListener* wait) {
            auto* box = new ShowOptionDialog(
                owner, labels->format(QStringLiteral("popup.saveinplace"), {path, refused.folder(), refused.reason()}),
                labels->getString(QStringLiteral("popup.warning")), OptionPaneDialog::YES_NO_OPTION,
                ShowOptionDialog::WARNING_MESSAGE, wait);
            box->setObjectName(QLatin1String(QUESTION_NAME));
            return box;
        });
        // Closing the question without an answer counts as a no, and the file is left as it was.
        if (answer != OptionPaneDialog::YES_OPTION)
            return false;
        SafeSave::saveInPlace(path, bytes);
        return true;
    }
}
