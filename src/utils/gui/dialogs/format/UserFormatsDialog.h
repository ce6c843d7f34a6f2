#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class CSVFormatPanel;
class FIXFormatPanel;
class FixedWidthFormatPanel;
class QAbstractButton;
class ButtonBarPanel;
class UserFormatsDB;

// The window in which the user keeps the fixed-width, CSV and FIX formats: a bar of three page buttons
// and the page chosen. It holds one open store for its pages and editors while it is open and hands
// nothing back. When the store cannot be opened it says why and does not open.
class UserFormatsDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "UserFormatsDialog";

    UserFormatsDialog(const QString& settingsDirectory, const GuiPreferences& gP, QWidget* owner);
    ~UserFormatsDialog() override;

    void actionPerformed(const ActionEvent& event) override;
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);
    // False when the store could not be opened: the caller then does not show the window.
    bool isUsable() const { return ufDB != nullptr; }

    // The pages carry their title's key as object name: "dialog.fixedwidth", "dialog.csv", "dialog.fix".
    QAbstractButton* getPageButton(int index) const;
    QWidget* currentPage() const;
    void showPage(int index);
    UserFormatsDB* getStore() const { return ufDB.get(); }

protected:
    // Escape and the window's close control close the manager the same way its Close buttons do.
    void reject() override { dialogCleanUp(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void initCommon();
    void buildPageSelector();

    QString settingsDirectory;
    GuiPreferences gP;
    std::unique_ptr<UserFormatsDB> ufDB;
    FixedWidthFormatPanel* fwfp = nullptr;
    CSVFormatPanel* cfp = nullptr;
    FIXFormatPanel* ffp = nullptr;
    ButtonBarPanel* pageSelector_ = nullptr;
    QList<QWidget*> pages_;
    LanguageBundle::Ptr labels;
};
