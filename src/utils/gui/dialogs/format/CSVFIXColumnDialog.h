#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/gui/objects/format/CSVFIXColumnObject.h"
#include "utils/gui/objects/format/CSVFIXFormatObject.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QHash>
#include <QPointer>

#include <memory>
#include <vector>

class CSVFIXColumnModel;
class MyJButtonWithImage;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QTableView;
class ShowConfirmDialog;
class ShowOptionDialog;
class UpdateListDialog;
class UserFormatsDB;

// Edits one CSV or FIX format: its ordered columns (name and type for table sorting), field delimiter,
// record separator, first-row flag and object names. A column name is accepted only when the store
// would accept it: unique in the table and not used by another format of the kind. Save stores the
// format and its columns and sends the kind's command; a refused store shows its reason and keeps the
// edits unsaved. CSVColumnDialog and FIXColumnDialog differ only in their kind.
class CSVFIXColumnDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    enum class Kind { CSV, FIX };
    static constexpr int MIN_WIDTH = 725;
    static constexpr int MIN_HEIGHT = 600;

    CSVFIXColumnDialog(Kind kind, bool newFormat, const CSVFIXFormatObject& cffo, UserFormatsDB* ufDB,
                       const GuiPreferences& gP, QWidget* parent, const QString& title, LanguageBundle::Ptr labels);
    ~CSVFIXColumnDialog() override;

    void actionPerformed(const ActionEvent& event) override;
    void setCallBackListener(ActionListener* listener) { cbl = listener; }

    CSVFIXColumnModel* getModel() const { return model; }
    QTableView* getTable() const { return table; }
    MyJButtonWithImage* getButton(const QString& command) const { return buttons.value(command); }
    QCheckBox* getRemoveFirstRow() const { return removeFirstRow; }
    QComboBox* getFieldDelimiterChoice() const { return fieldDelimiter_CB; }
    QComboBox* getRecordSeparatorChoice() const { return recordSeparator_CB; }
    QLineEdit* getObjectNames() const { return objectNames; }
    ShowOptionDialog* getOptionDialog() const { return sod; }
    ShowConfirmDialog* getConfirmDialog() const { return scd.get(); }
    QLineEdit* getColumnNameField() const { return columnName_JTF; }
    QComboBox* getDisplayTypeChoice() const { return displayTypeCB; }
    const CSVFIXFormatObject& getFormat() const { return cffo; }
    bool hasUnsavedChanges() const { return madeChange; }
    bool isNewFormat() const { return newFormat; }
    const char* myName() const { return kind == Kind::CSV ? "CSVColumnDialog" : "FIXColumnDialog"; }
    const char* command() const { return kind == Kind::CSV ? "CSVLayoutDialog" : "FIXLayoutDialog"; }

protected:
    // Escape goes the same way as the Close or Cancel button.
    void reject() override { handleClose(); }

private:
    class OkToAdd;
    class OkToEdit;
    class OkToSave;
    class HandleSave;

    void buildTable();
    void buildButtons(QLayout* column);
    QWidget* buildLowerPanel();
    void addPopup();
    void setButtonsAndItems();
    void markChanged(const QString& what = QString());
    int selected() const;
    void openColumnBox(const QString& name, int typePosition, int row);
    void answerColumnBox(int row);
    QString refusal(const QString& name, int row) const;
    void handleDelete();
    void handleMove(int by);
    void handleUpdateObjectNames();
    bool handleSave();
    void handleClose();
    void dialogCleanUp();

    // The store operations of the kind.
    QList<CSVFIXColumnObject> storedColumns(int formatId) const;
    QList<CSVFIXFormatObject> storedFormats() const;
    bool storeFormat(CSVFIXFormatObject& format);
    bool storeColumns(int formatId, const QList<CSVFIXColumnObject>& columns);

    Kind kind;
    bool newFormat;
    UserFormatsDB* ufDB;
    CSVFIXFormatObject cffo;
    ActionListener* cbl = nullptr;
    std::unique_ptr<ShowConfirmDialog> scd;
    QPointer<ShowOptionDialog> sod;
    QPointer<UpdateListDialog> uld;
    CSVFIXColumnModel* model = nullptr;
    bool madeChange = false;
    int extraWidth = 0;
    std::vector<char> fieldDelimiters;
    std::vector<char> recordSeparators;
    GuiPreferences gP;
    LanguageBundle::Ptr labels;

    QTableView* table = nullptr;
    QCheckBox* removeFirstRow = nullptr;
    QComboBox* fieldDelimiter_CB = nullptr;
    QComboBox* recordSeparator_CB = nullptr;
    QLineEdit* objectNames = nullptr;
    QHash<QString, MyJButtonWithImage*> buttons;
    QHash<QString, QAction*> popupItems;
    QMenu* shortPopup = nullptr;
    QPointer<QLineEdit> columnName_JTF;
    QPointer<QComboBox> displayTypeCB;
    std::unique_ptr<ActionListener> boxCallback;
    std::unique_ptr<HandleSave> handleSaveCallback;
    std::unique_ptr<OkToSave> okToSave;
};
