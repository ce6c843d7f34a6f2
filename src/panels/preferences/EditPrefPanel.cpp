/*
 * Builds a settings page in two passes: the controls are laid out first, then each is bound to a
 * getter, a setter and a default. The wrap and line-number boxes work on uP, the CSV and FIX
 * settings on fP. Delimiters travel as signed bytes: byteBox stores them as entry values, and
 * bindByte passes the same values to and from the preferences. A box therefore has to be filled
 * before it is bound.
 */
#include "panels/preferences/EditPrefPanel.h"

#include "panels/preferences/PrefChoiceBox.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

EditPrefPanel::EditPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget)
    : PrefPanelAbstract(parent, std::move(labels), "dialog.editwindow", parentWidget),
      fP(QLatin1String(UserPreferences::MAIN_CLASS)) {
    QVBoxLayout* options = addSubPanel("dialog.options");
    wrapTextInMsgEdit = new QCheckBox(text("cb.wrapTextInMsgEdit"));
    showGutterInMsgEdit = new QCheckBox(text("cb.showgutterinmsgedit"));
    wrapTextInMsgEdit->setObjectName(QStringLiteral("cb.wrapTextInMsgEdit"));
    showGutterInMsgEdit->setObjectName(QStringLiteral("cb.showgutterinmsgedit"));
    options->addWidget(wrapTextInMsgEdit);
    options->addWidget(showGutterInMsgEdit);
    addParagraphGap();

    using C = UserFormatsConstants;
    useFirstRowForCSV = new QCheckBox(text("menu.usefirstrowforcolumnnames"));
    // The caption table and the byte table are read in parallel, so an entry added to one needs
    // its partner at the same position in the other.
    csvFieldDelimiter_CB = byteBox(C::CSV_FIELD_DELIMITER_LABELS, C::CSV_FIELD_DELIMITERS);
    csvRecordSeparator_CB = byteBox(C::CSV_RECORD_SEPARATOR_LABELS, C::CSV_RECORD_SEPARATORS);
    // The CSV and FIX rows share their captions, so they carry their settings' keys.
    useFirstRowForCSV->setObjectName(QStringLiteral("CSVUseFirstRow"));
    csvFieldDelimiter_CB->setObjectName(QStringLiteral("CSVFieldDelimiter"));
    csvRecordSeparator_CB->setObjectName(QStringLiteral("CSVRecordSeparator"));
    addViewer("tp.tabs.csvviewer", useFirstRowForCSV, csvFieldDelimiter_CB, csvRecordSeparator_CB);
    addParagraphGap();
    useFirstRowForFIX = new QCheckBox(text("menu.usefirstrowforcolumnnames"));
    fixFieldDelimiter_CB = byteBox(C::FIX_FIELD_DELIMITER_LABELS, C::FIX_FIELD_DELIMITERS);
    fixRecordSeparator_CB = byteBox(C::FIX_RECORD_SEPARATOR_LABELS, C::FIX_RECORD_SEPARATORS);
    useFirstRowForFIX->setObjectName(QStringLiteral("FIXUseFirstRow"));
    fixFieldDelimiter_CB->setObjectName(QStringLiteral("FIXFieldDelimiter"));
    fixRecordSeparator_CB->setObjectName(QStringLiteral("FIXRecordSeparator"));
    addViewer("tp.tabs.fixviewer", useFirstRowForFIX, fixFieldDelimiter_CB, fixRecordSeparator_CB);

    // In the order the settings are written.
    using F = FormatPreferences;
    // The lambdas capture this and read uP when they are called, not now. The last one supplies
    // the default, here wrapping switched on.
    bindCheck(
        wrapTextInMsgEdit, [this] { return uP.isWrapTextInMsgEdit(); }, [this](bool v) { uP.setWrapTextInMsgEdit(v); },
        [] { return true; });
    bindCheck(
        showGutterInMsgEdit, [this] { return uP.isShowGutterInMsgEdit(); },
        [this](bool v) { uP.setShowGutterInMsgEdit(v); }, [] { return true; });
    // The getter and setter are passed as member pointers, so one helper serves the four delimiter
    // boxes. A swapped CSV and FIX pair would still compile, as their signatures are the same.
    bindByte(csvFieldDelimiter_CB, &F::getCSVFieldDelimiter, &F::setCSVFieldDelimiter);
    bindCheck(
        useFirstRowForCSV, [this] { return fP.isUseFirstRowCSVInMsgEdit(); },
        [this](bool v) { fP.setUseFirstRowCSVInMsgEdit(v); }, [] { return false; });
    bindByte(csvRecordSeparator_CB, &F::getCSVRecordSeparator, &F::setCSVRecordSeparator);
    bindByte(fixFieldDelimiter_CB, &F::getFIXFieldDelimiter, &F::setFIXFieldDelimiter);
    bindCheck(
        useFirstRowForFIX, [this] { return fP.isUseFirstRowFIXInMsgEdit(); },
        [this](bool v) { fP.setUseFirstRowFIXInMsgEdit(v); }, [] { return false; });
    bindByte(fixRecordSeparator_CB, &F::getFIXRecordSeparator, &F::setFIXRecordSeparator);
    finishPage();
}

// N is deduced from both arrays, so tables of different lengths do not compile and the loop cannot
// run past either.
template <std::size_t N>
PrefChoiceBox* EditPrefPanel::byteBox(const std::array<const char*, N>& keys, const std::array<char, N>& bytes) {
    auto* box = new PrefChoiceBox(nullptr, QSize(70, 25));
    // The cast makes the entry value the same whether plain char is signed or not: byte 0x80
    // becomes -128, just as a signed char getter would return it. Without it, a stored high byte
    // could fail to match its entry.
    for (std::size_t i = 0; i < N; ++i)
        box->addEntry(text(keys[i]), static_cast<signed char>(bytes[i]));
    return box;
}

// Puts one viewer's three controls into a sub-panel of their own: the first-row box on top, both
// delimiters with their labels in one row below. The controls are made by the caller, which needs
// them again for binding.
void EditPrefPanel::addViewer(const char* captionKey, QCheckBox* firstRow, PrefChoiceBox* field,
                              PrefChoiceBox* record) {
    QVBoxLayout* panel = addSubPanel(captionKey);
    panel->addWidget(firstRow);
    addRow({label(text("dialog.fielddelimiter")), field,
            label(this->labels->getLabel(QLatin1String("dialog.recordseparator"))), record},
           panel);
}

// Binds a box made by byteBox to one byte setting. The box must already have its entries, because
// the default is taken from the first of them here, once.
void EditPrefPanel::bindByte(PrefChoiceBox* box, signed char (FormatPreferences::*get)() const,
                             void (FormatPreferences::*set)(signed char) const) {
    // The first entry is each list's built-in choice.
    const int first = box->itemData(0).toInt();
    // The int from the box is narrowed back to signed char for the setter. Nothing is lost, as
    // byteBox adds only values of that range.
    bindChoice(
        box, [this, get] { return int((fP.*get)()); }, [this, set](int v) { (fP.*set)(static_cast<signed char>(v)); },
        [first] { return first; }, [this](int value) { return byteText(value); });
}

// Writes the byte as two upper-case hex digits: 9 gives "09", and -2 becomes 254 through quint8
// and gives "FE". Without that cast a negative value would not be shown as its byte.
QString EditPrefPanel::byteText(int value) const {
    return labels->format("cb.delimier.byte", {QString("%1").arg(quint8(value), 2, 16, QChar('0')).toUpper()});
}
