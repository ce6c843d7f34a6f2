#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class MyJButtonWithImage;
class QAbstractTableModel;
class QAction;
class QDialog;
class QMenu;
class QTableView;
class ShowConfirmDialog;
class ShowInputDialog;
class UserFormatsDB;

// One page of the user-formats manager: the formats of one kind with Add, Edit, Rename, Delete and
// Close. Rename and Delete change the table only after the store accepted the change; a refusal shows
// the store's reason. Add and Edit open the kind's layout editor, whose saves reload the list.
class FormatListPanel : public QWidget, public ActionListener {
    Q_OBJECT
public:
    FormatListPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager, ActionListener* managerListener,
                    LanguageBundle::Ptr labels, const char* myName);
    ~FormatListPanel() override;

    void actionPerformed(const ActionEvent& event) override;

    // Object names of the list and its popup menu.
    static constexpr const char* TABLE_NAME = "formatlist.table";
    static constexpr const char* POPUP_NAME = "formatlist.popup";
    static constexpr const char* RenameRow = "RenameRow";

    MyJButtonWithImage* getButton(const QString& command) const { return buttons_.value(command); }

protected:
    // Builds the page; the subclass calls it once its model exists.
    void build();
    virtual QAbstractTableModel* tableModel() const = 0;
    virtual void reload() = 0;
    virtual bool existsInTable(const QString& name) const = 0;
    virtual QString formatNameAt(int row) const = 0;
    // Store first; the model follows only when the store accepted.
    virtual bool renameInStore(int row, const QString& name) = 0;
    virtual bool deleteInStore(int row) = 0;
    // The kind's layout editor for a new format of that name (row -1) or for the row's format.
    virtual QDialog* makeEditor(int row, const QString& newName, const QString& title) = 0;
    virtual const char* editorTitleKey() const = 0;

    UserFormatsDB* ufDB;
    GuiPreferences gP;
    QWidget* manager_;
    LanguageBundle::Ptr labels;
    ActionListener* updateTableNotification() const;

private:
    class OkToAdd;
    class OkToRename;
    class OkToDelete;
    class UpdateTableNotification;

    void sizeOutColumns();
    void addPopup();
    void setRowButtons(bool enabled);
    int selectedRow() const;
    void handleAdd(const QString& initial = QString());
    void handleEdit();
    void handleRename(const QString& initial = QString());
    void handleDelete();
    // The answer of a name prompt: the trimmed name, or empty when it was refused (the prompt comes back).
    QString checkedName(std::function<void(const QString&)> again);
    void openEditor(int row, const QString& name);
    void showStoreError();

    const char* myName_;
    ActionListener* managerListener_;
    QTableView* table = nullptr;
    QHash<QString, MyJButtonWithImage*> buttons_;
    QMenu* shortPopup = nullptr;
    std::unique_ptr<ShowInputDialog> sid;
    std::unique_ptr<ShowConfirmDialog> scd;
    std::unique_ptr<ActionListener> promptCallback_;
    std::unique_ptr<UpdateTableNotification> notification_;
    QPointer<QDialog> editor_;
};
