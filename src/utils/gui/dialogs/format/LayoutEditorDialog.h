#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <initializer_list>
#include <memory>
#include <vector>

class MyJButtonWithImage;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QTableView;

// What the fixed-width, CSV and FIX layout editors share: the row table with its column of buttons and
// popup, the first-row flag, the object names with Update, Move Up, Move Down and Delete of rows, and
// Close, which asks before unsaved edits are lost and stays open when the save it was told to do failed.
class LayoutEditorDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    struct ButtonSpec {
        const char* key;
        const char* icon;
        const char* command;
        int gapAbove;
    };

    ~LayoutEditorDialog() override;

    void setCallBackListener(ActionListener* listener) { cbl = listener; }

    // Object name of the table of columns; the check box and the field below it carry their label's key.
    static constexpr const char* TABLE_NAME = "layouteditor.table";
    static constexpr const char* Update = "Update";

    MyJButtonWithImage* getButton(const QString& command) const { return buttons_.value(command); }
    bool hasUnsavedChanges() const { return madeChange; }

protected:
    LayoutEditorDialog(const GuiPreferences& gP, QWidget* parent, LanguageBundle::Ptr labels, const char* myName,
                       int minWidth, int minHeight);

    // Lays the window out: the table and the buttons, the first-row flag, the kind's choices, the
    // object names with Update, the popup items (positions in buttonSpecs, -1 a separator).
    void buildWindow(QTableView* rows, const std::vector<ButtonSpec>& buttonSpecs,
                     std::initializer_list<const char*> widthKeys, std::initializer_list<int> popupItems,
                     bool removeFirst, const QString& targets, QWidget* choices);
    // Add, Edit, Delete, Move Up, Move Down, Save and Close, in that order, Add gapAbove below what precedes.
    static std::vector<ButtonSpec> rowButtons(int gapAbove);
    void setButton(const char* command, bool on);
    // Move Up, Move Down, Edit, Delete and Save by the rows and the selection.
    void setRowButtons();
    void markChanged(const QString& what = QString());
    int selected() const;
    // The commands every editor has; false for any other.
    bool handleCommonCommand(const QString& command);
    void showSelectItem();
    void showSaveFailed(const QString& reason);
    // After a stored save: tell the caller, nothing is unsaved any more.
    void saved(const char* command);
    void dialogCleanUp();
    void reject() override { handleClose(); }

    virtual int rowCount() const = 0;
    virtual void removeRowAt(int row) = 0;
    virtual void moveRowAt(int row, bool up) = 0;
    // Stores the format and its rows; true when nothing is left unsaved.
    virtual bool handleSave() = 0;
    virtual void setButtonsAndItems() { setRowButtons(); }

    const char* myName_;
    ActionListener* cbl = nullptr;
    bool madeChange = false;
    int extraWidth = 0;
    GuiPreferences gP;
    LanguageBundle::Ptr labels;
    QTableView* table = nullptr;
    QCheckBox* removeFirstRow = nullptr;
    QLineEdit* objectNames = nullptr;

private:
    class HandleSave;
    class OkToSave;

    void handleDelete();
    void handleMove(int by);
    void handleUpdateObjectNames();
    void handleClose();

    QHash<QString, MyJButtonWithImage*> buttons_;
    QHash<QString, QAction*> popupItems_;
    QMenu* shortPopup = nullptr;
    std::unique_ptr<ShowConfirmDialog> scd;
    QPointer<UpdateListDialog> uld;
    std::unique_ptr<HandleSave> handleSaveCallback_;
    std::unique_ptr<OkToSave> okToSave_;
};
