#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QMainWindow>

class MyJMenuLanguage;
class QAction;
class QComboBox;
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

    QLineEdit* input() const { return inputValue; }
    QComboBox* selector() const { return convertSelector; }
    QPlainTextEdit* output() const { return outputValue; }
    // The last conversion's result itself (the field shows control characters as pictures).
    QString outputText() const { return output_; }
    QAction* copyAction() const { return copyItem; }
    QAction* pasteAction() const { return pasteItem; }
    const GuiPreferences& preferences() const { return guiDB; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setMyLang(const QLocale& locale);
    void buildMenuBar();
    void addComponentsToMainWindow();
    void resetDisplayForLanguage();
    void handleConvert();
    void setOutput(const QString& text);
    void warn(const char* key, const char* titleKey, int type);
    void saveWindowSettings();
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    MyJMenuLanguage* languages_ = nullptr;
    QAction* copyItem = nullptr;
    QAction* pasteItem = nullptr;
    QComboBox* convertSelector = nullptr;
    QLineEdit* inputValue = nullptr;
    QPlainTextEdit* outputValue = nullptr;
    QString output_;
    bool firstPaintReported_ = false;
};
