#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// Searches a text area forwards or backwards, optionally for whole words only and optionally ignoring case,
// and replaces one hit or every hit from the caret on. Two tabs, Find and Replace, share the search text and
// the options. It does not block; while it is shown its owner takes no input. Closing only hides it, so
// the same dialog serves its owner again.
class FindReplaceDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FindReplaceDialog";

    FindReplaceDialog(QPlainTextEdit* area, QWidget* owner, bool replaceTab);

    void resetFRDialog(QPlainTextEdit* area, bool replaceTab);
    void actionPerformed(const ActionEvent& event) override;
    // One search step: 1 hit (selected, or replaced with the replacement selected), 0 none, -1 refused.
    int findNext(bool doReplace, bool showWarnings);
    // Replaces every further hit and reports how many.
    int handleReplaceAll();
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);

    // Object names: the tab widget and its two pages. Below each page the fields carry their label's key
    // and the buttons their command.
    static constexpr const char* TABS_NAME = "findreplace.tabs";
    static constexpr const char* FIND_TAB_NAME = "findreplace.findtab";
    static constexpr const char* REPLACE_TAB_NAME = "findreplace.replacetab";

protected:
    bool event(QEvent* event) override;
    void reject() override { dialogCleanUp(); }

private:
    void dialogInit();
    // Enter on a search field or a button runs what the button (or the field's tab) stands for.
    void handleEnter(QObject* watched);
    QWidget* buildTab(bool replace);
    void showBox(const QString& text, const QString& title, int messageType);
    void selectInArea(int start, int end);
    void replaceInArea(const QString& text);
    static QString fold(const QString& text);

    QPointer<QPlainTextEdit> currentJTA_;
    QPointer<QWidget> owner_;
    QTabWidget* tbP_ = nullptr;
    QLineEdit* txtFind1_ = nullptr;
    QLineEdit* txtFind2_ = nullptr;
    QLineEdit* replaceJT_ = nullptr;
    QCheckBox* word1_ = nullptr;
    QCheckBox* word2_ = nullptr;
    QCheckBox* case1_ = nullptr;
    QCheckBox* case2_ = nullptr;
    QRadioButton* up1_ = nullptr;
    QRadioButton* up2_ = nullptr;
    QRadioButton* down1_ = nullptr;
    QRadioButton* down2_ = nullptr;
    QList<QPushButton*> buttons_;
    int searchIndex = -1;
    bool searchUp = false;
    bool searchCase_ = false;
    QString searchData;
    QString searchText_; // the area's whole text when the snapshot was taken, for word boundaries
    LanguageBundle::Ptr labels_;
    bool syncing_ = false;
};
