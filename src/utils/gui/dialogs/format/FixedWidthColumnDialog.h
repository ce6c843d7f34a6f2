#pragma once

#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"
#include "utils/gui/dialogs/format/LayoutEditorDialog.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

#include <QComboBox>

class FixedWidthColumnModel;
class UserFormatsDB;

// Edits one fixed-width format: its fields (added and changed in the field dialog, or imported from a
// COBOL copybook while the layout is empty), the record separator, the first-row flag and the object
// names. Save warns about overlapping fields, stores the format and its fields, and sends
// "FixedWidthLayoutDialog"; a refused store shows its reason and keeps the edits unsaved.
class FixedWidthColumnDialog : public LayoutEditorDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FixedWidthColumnDialog";
    static constexpr const char* COMMAND = "FixedWidthLayoutDialog";
    static constexpr const char* Import = "Import";
    static constexpr int MIN_WIDTH = 760;
    static constexpr int MIN_HEIGHT = 600;

    FixedWidthColumnDialog(bool newFormat, const FixedWidthFormatObject& fwfo, UserFormatsDB* ufDB,
                           const GuiPreferences& gP, QWidget* parent, const QString& title, LanguageBundle::Ptr labels);
    ~FixedWidthColumnDialog() override;

    void actionPerformed(const ActionEvent& event) override;

    FixedWidthColumnModel* getModel() const { return model; }
    // The record separator choice is named "dialog.recordseparator".
    const FixedWidthFormatObject& getFormat() const { return fwfo; }
    bool isNewFormat() const { return newFormat; }
    // Appends the fields of a copybook as the import dialog's Load does; false (and a box) on failure.
    bool importCopybook(const QString& fileName, const QString& startColumn, const QString& endColumn,
                        const QString& prefixJoiner);

protected:
    int rowCount() const override;
    void removeRowAt(int row) override;
    void moveRowAt(int row, bool up) override;
    bool handleSave() override;
    void setButtonsAndItems() override;

private:
    class AddRow;
    class ImportRows;

    QTableView* buildTable();
    QWidget* buildChoices();
    void openFieldDialog(int row);
    void handleImportCopybook();
    void handleValidation();

    bool newFormat;
    UserFormatsDB* ufDB;
    FixedWidthFormatObject fwfo;
    QPointer<FixedWidthFieldDialog> fwfd;
    QPointer<ImportCobolCopybookDialog> iccd;
    FixedWidthColumnModel* model = nullptr;
    QComboBox* recordSeparator_CB = nullptr;
    std::unique_ptr<AddRow> addRow;
    std::unique_ptr<ImportRows> importRows_;
};
