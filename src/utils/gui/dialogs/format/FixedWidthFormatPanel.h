/*
 * Declares the fixed-width variant of the format list, which supplies the model, the database
 * calls and the editor that the base class asks for through its virtual methods.
 */
#pragma once

#include "utils/gui/dialogs/format/FormatListPanel.h"

class FixedWidthFormatModel;

// The manager's page of fixed-width formats.
class FixedWidthFormatPanel : public FormatListPanel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FixedWidthFormatPanel";

    FixedWidthFormatPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager,
                          ActionListener* managerListener, LanguageBundle::Ptr labels);
    FixedWidthFormatModel* getModel() const { return model; }

protected:
    QAbstractTableModel* tableModel() const override;
    void reload() override;
    bool existsInTable(const QString& name) const override;
    QString formatNameAt(int row) const override;
    bool renameInStore(int row, const QString& name) override;
    bool deleteInStore(int row) override;
    QDialog* makeEditor(int row, const QString& newName, const QString& title) override;
    const char* editorTitleKey() const override { return "dialog.fixedwidthlayout"; }

private:
    // Created in the constructor with the panel as its Qt parent, which frees it. It is null until
    // then, so the overrides that use it must not be called earlier.
    FixedWidthFormatModel* model = nullptr;
};
