/*
 * Declares the list page shared by CSV and FIX formats. FormatListPanel drives it through the
 * protected overrides, which translate a table row into a format and pick the store calls by
 * kind_.
 */
#pragma once

#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"
#include "utils/gui/dialogs/format/FormatListPanel.h"

class CSVFIXFormatModel;

// The manager's page of CSV or of FIX formats; CSVFormatPanel and FIXFormatPanel name the kind.
class DelimitedFormatPanel : public FormatListPanel {
    Q_OBJECT
public:
    using Kind = CSVFIXColumnDialog::Kind;

    DelimitedFormatPanel(Kind kind, UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager,
                         ActionListener* managerListener, LanguageBundle::Ptr labels);
    CSVFIXFormatModel* getModel() const { return model; }

protected:
    QAbstractTableModel* tableModel() const override;
    void reload() override;
    bool existsInTable(const QString& name) const override;
    QString formatNameAt(int row) const override;
    // Like deleteInStore, returns false when the store refuses, and the table is then unchanged.
    bool renameInStore(int row, const QString& name) override;
    bool deleteInStore(int row) override;
    // A row below 0 means a new format called newName.
    QDialog* makeEditor(int row, const QString& newName, const QString& title) override;
    const char* editorTitleKey() const override { return kind_ == Kind::CSV ? "dialog.csvlayout" : "dialog.fixlayout"; }

private:
    QList<CSVFIXFormatObject> storedFormats() const;

    Kind kind_;
    // Created in the constructor with the panel as its Qt parent, which deletes it.
    CSVFIXFormatModel* model = nullptr;
};
