#pragma once

#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/format/LayoutEditorDialog.h"
#include "utils/objects/format/CSVFIXColumnObject.h"
#include "utils/objects/format/CSVFIXFormatObject.h"

#include <QComboBox>
#include <QLineEdit>

class CSVFIXColumnModel;
class UserFormatsDB;

// Edits one CSV or FIX format: its ordered columns (name and type for table sorting), field delimiter,
// record separator, first-row flag and object names. A column name is accepted only when the store
// would accept it: unique in the table and not used by another format of the kind. Save stores the
// format and its columns and sends the kind's command; a refused store shows its reason and keeps the
// edits unsaved. CSVColumnDialog and FIXColumnDialog differ only in their kind.
class CSVFIXColumnDialog : public LayoutEditorDialog {
    Q_OBJECT
public:
    enum class Kind { CSV, FIX };
    static constexpr int MIN_WIDTH = 725;
    static constexpr int MIN_HEIGHT = 600;

    CSVFIXColumnDialog(Kind kind, bool newFormat, const CSVFIXFormatObject& cffo, UserFormatsDB* ufDB,
                       const GuiPreferences& gP, QWidget* parent, const QString& title, LanguageBundle::Ptr labels);
    ~CSVFIXColumnDialog() override;

    void actionPerformed(const ActionEvent& event) override;

    CSVFIXColumnModel* getModel() const { return model; }
    // The choices and the fields of the column box carry their label's key as object name.
    const CSVFIXFormatObject& getFormat() const { return cffo; }
    bool isNewFormat() const { return newFormat; }
    const char* command() const { return kind_ == Kind::CSV ? "CSVLayoutDialog" : "FIXLayoutDialog"; }

protected:
    int rowCount() const override;
    void removeRowAt(int row) override;
    void moveRowAt(int row, bool up) override;
    bool handleSave() override;

private:
    class OkToAdd;

    QTableView* buildTable();
    QWidget* buildChoices();
    void openColumnBox(const QString& name, int typePosition, int row);
    void answerColumnBox(int row);
    QString refusal(const QString& name, int row) const;

    // The store operations of the kind.
    QList<CSVFIXColumnObject> storedColumns(int formatId) const;
    QList<CSVFIXFormatObject> storedFormats() const;
    bool storeFormat(CSVFIXFormatObject& format);
    bool storeColumns(int formatId, const QList<CSVFIXColumnObject>& columns);

    Kind kind_;
    bool newFormat;
    UserFormatsDB* ufDB;
    CSVFIXFormatObject cffo;
    QPointer<ShowOptionDialog> sod;
    CSVFIXColumnModel* model = nullptr;
    QComboBox* fieldDelimiter_CB = nullptr;
    QComboBox* recordSeparator_CB = nullptr;
    QPointer<QLineEdit> columnName_JTF;
    QPointer<QComboBox> displayTypeCB;
    std::unique_ptr<ActionListener> boxCallback_;
};
