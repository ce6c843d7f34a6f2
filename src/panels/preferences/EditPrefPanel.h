#pragma once

#include "panels/preferences/PrefPanelAbstract.h"
#include "preferences/FormatPreferences.h"
#include "preferences/UserPreferences.h"

#include <array>

class PrefChoiceBox;
class QCheckBox;

// The Edit Window page: wrap and line numbers of the message editor, and the CSV and FIX viewers'
// first-row flag, field delimiter and record separator.
class EditPrefPanel : public PrefPanelAbstract {
    Q_OBJECT
public:
    EditPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget = nullptr);

private:
    // One entry per byte of the table, named by the label key at the same position.
    template <std::size_t N>
    PrefChoiceBox* byteBox(const std::array<const char*, N>& keys, const std::array<char, N>& bytes);
    void addViewer(const char* captionKey, QCheckBox* firstRow, PrefChoiceBox* field, PrefChoiceBox* record);
    void bindByte(PrefChoiceBox* box, signed char (FormatPreferences::*get)() const,
                  void (FormatPreferences::*set)(signed char) const);
    QString byteText(int value) const;

    QCheckBox* wrapTextInMsgEdit = nullptr;
    QCheckBox* showGutterInMsgEdit = nullptr;
    QCheckBox* useFirstRowForCSV = nullptr;
    PrefChoiceBox* csvFieldDelimiter_CB = nullptr;
    PrefChoiceBox* csvRecordSeparator_CB = nullptr;
    QCheckBox* useFirstRowForFIX = nullptr;
    PrefChoiceBox* fixFieldDelimiter_CB = nullptr;
    PrefChoiceBox* fixRecordSeparator_CB = nullptr;
    UserPreferences uP;
    FormatPreferences fP;
};
