#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QSize>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class MyJButtonWithImage;

// Asks for a search text and whether case matters. It does not block: while shown its owner takes no
// input; Find (with a non-empty text) sends "FIND_OK_DIALOG", Cancel, Escape or closing the window send
// "FIND_CANCEL_DIALOG". The caller's callback does the search; the pointer location is the caller's own
// memo of where the last hit was.
class FindDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FindDialog";
    static constexpr const char* FIND_OK_DIALOG = "FIND_OK_DIALOG";
    static constexpr const char* FIND_CANCEL_DIALOG = "FIND_CANCEL_DIALOG";

    explicit FindDialog(QWidget* owner, const QString& title = QString());

    // Builds a dialog for owner with the previous search text and both callbacks, and shows it.
    static FindDialog* open(QWidget* owner, const QString& searchString, ActionListener* onFind,
                            ActionListener* onCancel, bool hexOption = false);

    void setSearchString(const QString& text);
    QString getSearchString() const;
    bool isCaseSensitive() const;
    // The "hex digits" box, shown only where a search can be typed as bytes.
    void setHexOptionShown(bool shown);
    bool isHex() const;
    void setCurrentPtrLocation(QSize location) { currentPtrLocation_ = location; }
    QSize getCurrentPtrLocation() const { return currentPtrLocation_; }
    void setCallBackListener(ActionListener* listener) { al_ = listener; }
    void setCallBackListenerForCancel(ActionListener* listener) { alCancel_ = listener; }

    void showDialog();
    bool handleOkButton();
    void handleCancelButton();
    void dialogCleanUp();
    bool validInput();
    void setMyLang(const QLocale& locale);

    void actionPerformed(const ActionEvent& event) override;

    // The buttons carry their command as object name: "Find", "Cancel".

protected:
    void reject() override;

private:
    void send(ActionListener* listener, const char* command);

    ActionListener* al_ = nullptr;
    ActionListener* alCancel_ = nullptr;
    QWidget* pane3_ = nullptr;
    QSize currentPtrLocation_;
    QLabel* findWhatLabel_ = nullptr;
    QLineEdit* findWhat_ = nullptr;
    QString searchString_;
    QCheckBox* caseSensitive_ = nullptr;
    QCheckBox* hex_ = nullptr;
    MyJButtonWithImage* findButton_ = nullptr;
    MyJButtonWithImage* cancelButton_ = nullptr;
    LanguageBundle::Ptr labels_;
};
