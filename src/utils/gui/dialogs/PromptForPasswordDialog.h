#pragma once

#include "utils/handlers/StandardBoxes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

// Asks for the user id and password of a broker connection at connect time, showing which profile and
// connection ask. Modal: exec() returns when the dialog has closed. OK is taken only with a non-empty
// user id and password (both trimmed); every other way out leaves the result at 0.
class PromptForPasswordDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "PromptForPasswordDialog";
    static constexpr const char* OK = "OK";

    PromptForPasswordDialog(const QString& title, LanguageBundle::Ptr labels, QWidget* parent);

    void actionPerformed(const ActionEvent& event) override;
    QString getPassword() const;
    int getResult() const { return result_; }
    QString getUserID() const;
    void setData(const QString& userId, const QString& brokerName, const QString& connectionName);
    void dialogCleanUp();

    // Builds, fills and runs the prompt on the GUI thread. From a worker thread the worker waits for the
    // answer while the GUI thread keeps running (the prompt is opened without a nested event loop);
    // on the GUI thread it runs there directly. The request's cancellation closes it with result 0 and
    // frees a waiting worker at once, whatever the GUI thread is doing.
    static StandardBoxes::PasswordAnswer ask(const StandardBoxes::PasswordRequest& request);

    // The buttons carry their text's key as object name: "button.ok", "button.cancel".

protected:
    void reject() override;

private:
    static StandardBoxes::PasswordAnswer askOnGuiThread(const StandardBoxes::PasswordRequest& request);
    static StandardBoxes::PasswordAnswer askFromWorker(const StandardBoxes::PasswordRequest& request);
    StandardBoxes::PasswordAnswer answer() const;
    void handleOkButton();
    void handleCancelButton();
    bool validInput() const;

    QLineEdit* userID = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* brkrName = nullptr;
    QLineEdit* conName = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int result_ = 0;
    QPointer<QWidget> parent;
    LanguageBundle::Ptr labels;
};
