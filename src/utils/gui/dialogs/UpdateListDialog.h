#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>
#include <QStringListModel>

#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QListView;
class QMenu;
class MyJButtonWithImage;
class ShowConfirmDialog;
class ShowOptionDialog;

// Edits a short list of values kept as one text joined by ";": add, edit, delete and reorder, then Save
// joins them again and sends "UpdateListDialog-Done"; Cancel or closing the window drops the changes. It does
// not block; while it is shown its owner takes no input.
class UpdateListDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "UpdateListDialog";
    static constexpr const char* DONE = "UpdateListDialog-Done";

    // labelText is the list's caption as shown, punctuation included.
    UpdateListDialog(QWidget* owner, const QString& values, const QString& title, const QString& labelText,
                     QWidget* placeNear = nullptr);
    ~UpdateListDialog() override;

    void addCallBackListener(ActionListener* listener) { callback_AL = listener; }
    // The joined values after Save; none when the dialog ended otherwise.
    std::optional<QString> getListValues() const { return newValues; }

    void actionPerformed(const ActionEvent& event) override;
    void createList(const QString& values);
    void setButtonsAndItems();
    void handleAddEdit(bool edit);
    void handleDelete();
    void handleSave();
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);

    QStringList values() const { return model_.stringList(); }
    int selectedIndex() const;
    void select(int index);
    // Object names of the list and of the value field in the add and edit question.
    static constexpr const char* LIST_NAME = "updatelist.list";
    static constexpr const char* VALUE_NAME = "tbl.value";
    MyJButtonWithImage* getButton(const QString& command) const;
    QAction* getPopupItem(const QString& command) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { dialogCleanUp(); }

private:
    void initCommon(const QString& values, const QString& title, const QString& labelText);
    void addPopup();
    void move(int from, int to);

    class OkToAddEdit;
    class OkToDelete;

    ActionListener* callback_AL = nullptr;
    QStringListModel model_;
    QListView* list_ = nullptr;
    QList<MyJButtonWithImage*> buttons_;
    QMenu* shortPopup_ = nullptr;
    std::optional<QString> newValues;
    std::unique_ptr<ShowConfirmDialog> scd_;
    std::unique_ptr<ShowOptionDialog> sod_;
    std::unique_ptr<ActionListener> pending_;
    QLineEdit* valueField_ = nullptr;
    LanguageBundle::Ptr labels_;
};
