#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/StringIntObject.h"
#include "utils/objects/format/FixedWidthColumnObject.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

#include <QDialog>
#include <QList>

class FixedWidthColumnModel;
class MyJButtonWithImage;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks for one field of a fixed-width format: name, type, byte order, start, length and type for table
// sorting. A numeric type fixes the length to its size and is the only kind with a byte order. OK sends
// "FixedWidthFieldsDialog" to the callback while the dialog is open, then closes it; the dialog stores
// nothing. Window-modal over the layout editor.
class FixedWidthFieldDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FixedWidthFieldDialog";
    static constexpr const char* COMMAND = "FixedWidthFieldsDialog";
    static constexpr int MIN_WIDTH = 300;
    static constexpr int MIN_HEIGHT = 300;

    FixedWidthFieldDialog(const FixedWidthFormatObject& fwfo, const FixedWidthColumnObject& fwco, int rowPtr,
                          const FixedWidthColumnModel* model, const QList<StringIntObject>& fieldTypes, QWidget* parent,
                          const QString& title, LanguageBundle::Ptr labels);

    void actionPerformed(const ActionEvent& event) override;
    FixedWidthColumnObject getFixedWidthColumnObject() const;
    void setCallBackListener(ActionListener* listener) { cbl = listener; }

    // The fields carry their label's key as object name, the buttons their command ("Ok", "CloseCmd").

protected:
    // Escape goes the same way as the Close or Cancel button.
    void reject() override { dialogCleanUp(); }

private:
    void layOut(const QList<StringIntObject>& fieldTypes);
    void fill(const FixedWidthColumnObject& fwco);
    void handleSettingEndiannessState();
    void handleSettingLength();
    void handleOk();
    void dialogCleanUp();
    bool nameTaken(const QString& name) const;
    static bool readNumber(const QLineEdit* field, int& value);

    int formatId;
    int rowPtr;
    const FixedWidthColumnModel* model;
    ActionListener* cbl = nullptr;
    MyJButtonWithImage* okButton = nullptr;
    MyJButtonWithImage* cancelButton = nullptr;
    QLineEdit* nameJTF = nullptr;
    QComboBox* typeCB = nullptr;
    QLabel* endiannessLbl = nullptr;
    QComboBox* endiannessCB = nullptr;
    QLineEdit* startJTF = nullptr;
    QLineEdit* lengthJTF = nullptr;
    QComboBox* displayTypeCB = nullptr;
    LanguageBundle::Ptr labels;
};
