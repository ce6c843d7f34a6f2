#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/gui/objects/format/FixedWidthFormatObject.h"
#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>

class FixedWidthColumnModel;
class FixedWidthFieldDialog;
class GuiPreferences;
class ImportCobolCopybookDialog;
class MyJButtonWithImage;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QTableView;
class ShowConfirmDialog;
class UpdateListDialog;
class UserFormatsDB;

// Edits one fixed-width format: its fields (added and changed in the field dialog, or imported from a
// COBOL copybook while the layout is empty), the record separator, the first-row flag and the object
// names. Save warns about overlapping fields, stores the format and its fields, and sends
// "FixedWidthLayoutDialog"; a refused store shows its reason and keeps the edits unsaved.
class FixedWidthColumnDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FixedWidthColumnDialog";
    static constexpr const char* COMMAND = "FixedWidthLayoutDialog";
    static constexpr int MIN_WIDTH = 760;
    static constexpr int MIN_HEIGHT = 600;

    FixedWidthColumnDialog(bool newFormat, const FixedWidthFormatObject& fwfo, UserFormatsDB* ufDB,
                           const GuiPreferences& gP, QWidget* parent, const QString& title, LanguageBundle::Ptr labels);
    ~FixedWidthColumnDialog() override;

    void actionPerformed(const ActionEvent& event) override;
    void setCallBackListener(ActionListener* listener) { cbl = listener; }

    // For tests and screenshots.
    FixedWidthColumnModel* getModel() const { return model; }
    QTableView* getTable() const { return table; }
    MyJButtonWithImage* getButton(const QString& command) const { return buttons.value(command); }
    QCheckBox* getRemoveFirstRow() const { return removeFirstRow; }
    QComboBox* getRecordSeparatorChoice() const { return recordSeparator_CB; }
    QLineEdit* getObjectNames() const { return objectNames; }
    FixedWidthFieldDialog* getFieldDialog() const { return fwfd; }
    ImportCobolCopybookDialog* getImportDialog() const { return iccd; }
    ShowConfirmDialog* getConfirmDialog() const { return scd.get(); }
    UpdateListDialog* getListDialog() const { return uld; }
    const FixedWidthFormatObject& getFormat() const { return fwfo; }
    bool hasUnsavedChanges() const { return madeChange; }
    bool isNewFormat() const { return newFormat; }
    // Appends the fields of a copybook as the import dialog's Load does; false (and a box) on failure.
    bool importCopybook(const QString& fileName, const QString& startColumn, const QString& endColumn,
                        const QString& prefixJoiner);

protected:
    // Escape goes the same way as the Close or Cancel button.
    void reject() override { handleClose(); }

private:
    class AddRow;
    class EditRow;
    class ImportRows;
    class HandleSave;
    class OkToSave;

    void buildTable();
    void buildButtons(QLayout* column);
    QWidget* buildLowerPanel();
    void addPopup();
    void setButtonsAndItems();
    void markChanged(const char* what = nullptr);
    int selected() const;
    void handleAdd();
    void handleEdit();
    void handleDelete();
    void handleMove(int by);
    void handleImportCopybook();
    void handleUpdateObjectNames();
    void handleValidation();
    bool handleSave();
    void handleClose();
    void dialogCleanUp();

    bool newFormat;
    UserFormatsDB* ufDB;
    FixedWidthFormatObject fwfo;
    ActionListener* cbl = nullptr;
    QPointer<FixedWidthFieldDialog> fwfd;
    QPointer<ImportCobolCopybookDialog> iccd;
    QPointer<UpdateListDialog> uld;
    std::unique_ptr<ShowConfirmDialog> scd;
    FixedWidthColumnModel* model = nullptr;
    bool madeChange = false;
    int extraWidth = 0;
    GuiPreferences gP;
    LanguageBundle::Ptr labels;

    QTableView* table = nullptr;
    QCheckBox* removeFirstRow = nullptr;
    QComboBox* recordSeparator_CB = nullptr;
    QLineEdit* objectNames = nullptr;
    QHash<QString, MyJButtonWithImage*> buttons;
    QHash<QString, QAction*> popupItems;
    QMenu* shortPopup = nullptr;
    std::unique_ptr<AddRow> addRow;
    std::unique_ptr<EditRow> editRow;
    std::unique_ptr<ImportRows> importRows;
    std::unique_ptr<HandleSave> handleSaveCallback;
    std::unique_ptr<OkToSave> okToSave;
};
