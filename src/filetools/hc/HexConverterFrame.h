#pragma once

#include "handlers/CommandTable.h"
#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QMainWindow>

class MyJMenuLanguage;
class QComboBox;
class QMenu;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;

// The hex converter: one form that turns text into hex digits and hex digits back into text. A plain
// window (no tabs, no files); its settings live in the node of HC. GUI thread only.
class HexConverterFrame : public QMainWindow, public ActionListener {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "HexConverterFrame";
    enum Type { HexToCharacter = 0, CharacterToHex = 1 };

    HexConverterFrame();
    ~HexConverterFrame() override;

    void actionPerformed(const ActionEvent& event) override;

    // Its commands (rows of commandTable(); menu items and the button carry them as object name).
    const CommandTable& commandTable() const { return commands_; }
    // The last conversion's result itself (the field shows control characters as pictures).
    QString outputText() const { return output_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setMyLang(const QLocale& locale);
    void buildCommands();
    void buildMenuBar();
    void addMenuItems(QMenu* menu, const QStringList& layout);
    QPushButton* commandButton(const char* name, QWidget* parent);
    void addComponentsToMainWindow();
    void resetDisplayForLanguage();
    void handleConvertCommand();
    void handleConvert();
    void handlePaste();
    void handleResetView();
    void handleAbout();
    void setOutput(const QString& text);
    void warn(const char* key, const char* titleKey, int type);
    void saveWindowSettings();
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    MyJMenuLanguage* languages_ = nullptr;
    CommandTable commands_;
    QComboBox* convertSelector = nullptr;
    QLineEdit* inputValue = nullptr;
    QPlainTextEdit* outputValue = nullptr;
    QString output_;
    bool firstPaintReported_ = false;
};
