#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class OpenList;
class QCheckBox;
class QLabel;
class QPlainTextEdit;

// Chooses family, size and style for one text area, with a preview; window-modal over its owner. OK
// applies the font to the area only (nothing is stored); sizes lie within the size list's range.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "FontDialog";

    FontDialog(QPlainTextEdit* area, QWidget* owner);

    void updatePreview();
    void handleOK();
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);

    // The chosen font, or none while the size field holds no usable size.
    std::optional<QFont> chosenFont() const;
    static int clampSize(int size);

protected:
    void reject() override { dialogCleanUp(); }

private:
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    QPointer<QPlainTextEdit> currentJTA;
    OpenList* fontName_LB;
    OpenList* fontSize_LB;
    QCheckBox* bold_CB;
    QCheckBox* italic_CB;
    QLabel* preview;
    LanguageBundle::Ptr labels;
};
