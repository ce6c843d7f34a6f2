/*
 * Builds a hex table over a byte payload and handles copying and searching in it. setByteArray()
 * creates the model and table and turns the model's change signals into the dirty flag and an
 * event for the owner. A search starts in handleFindText(), which needs a table and opens the
 * dialog with two handler objects. The OK handler picks a text or a byte search, and both keep the
 * last hit in currentFindPosition so that the next OK continues after it. The highlight colours
 * set for the search stay until the cancel handler calls endFind().
 */
#include "utils/gui/panels/editors/HexEditorPanel.h"

#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/models/HexByteTableModel.h"
#include "utils/handlers/ByteSearch.h"
#include "utils/handlers/HexConversion.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/HexByteArray.h"
#include "utils/objects/HexByteArrayEBCDIC.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>

namespace {

// One code point of UTF-8 at pos; an invalid or cut sequence counts as one byte standing for U+FFFD.
char32_t nextCodePoint(const QByteArray& bytes, qsizetype pos, int& length) {
    const auto b = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = b(pos);
    // Set before any test, so that every failing return below makes the caller advance by exactly
    // one byte.
    length = 1;
    if (lead < 0x80)
        return lead;
    int need = -1;
    // C0, C1 and F5 upwards never start a valid sequence, so need stays -1 for them, as it does
    // for stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        need = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        need = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        need = 3;
    if (need < 0 || pos + need >= bytes.size())
        return 0xFFFD;
    // The mask keeps the value bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0x3F >> need);
    for (int k = 1; k <= need; ++k) {
        if ((b(pos + k) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (b(pos + k) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if ((need == 2 && cp < 0x800) || (need == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    length = need + 1;
    return cp;
}

} // namespace

// The widget starts without a Qt parent; parentWindow is remembered as the owner for dialogs.
// labels must be loaded before addPopup() reads the menu texts.
HexEditorPanel::HexEditorPanel(QWidget* parentWindow, ActionListener* listener)
    : QWidget(nullptr), parent(parentWindow), parentAL(listener), labels(LanguageBundle::load(LanguageBundle::UTILS)),
      okFindMessage_(new OkFindMessage(this)), cancelFindMessage_(new CancelFindMessage(this)) {
    Logger::log(MY_NAME, "<init>", QString());
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
    addPopup();
    setLayoutDirection(QLocale().textDirection());
}

HexEditorPanel::~HexEditorPanel() {
    // The dialog goes first, because it was given the two handlers deleted below, and they point
    // back to this panel.
    if (fd)
        delete fd.data();
    delete okFindMessage_;
    delete cancelFindMessage_;
}

FindDialog* HexEditorPanel::getFindDialog() const {
    return fd;
}

// Later message boxes use the new language; menu items already built keep their text.
void HexEditorPanel::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

void HexEditorPanel::setByteData(const QByteArray& data, bool ebcdic) {
    Logger::log(MY_NAME, "setByteData",
                "size=" + QString::number(data.size()) + " ebcdic=" + (ebcdic ? "true" : "false"));
    if (ebcdic)
        setByteArray(std::make_shared<HexByteArrayEBCDIC>(data));
    else
        setByteArray(std::make_shared<HexByteArray>(data));
}

void HexEditorPanel::setPopup(QMenu* menu) {
    // Passing the current menu again must not delete it. A null menu is accepted: the right-click
    // handler then shows nothing.
    if (shortPopup != menu)
        delete shortPopup;
    shortPopup = menu;
}

void HexEditorPanel::setByteArray(std::shared_ptr<HexByteArrayAbstract> data) {
    hba = std::move(data);
    model = new HexByteTableModel(hba);
    delete hexTable;
    hexTable = new HexTable(model, this);
    // The table now owns the model, so deleting the table on a later call takes the old model with
    // it.
    model->setParent(hexTable);
    hexTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    hexTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    hexTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hexTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (shortPopup)
            shortPopup->popup(hexTable->viewport()->mapToGlobal(at));
    });
    const auto changed = [this](const char* type) {
        Logger::log(MY_NAME, "hexTable: tableChanged", QStringLiteral("e.getType()=") + type);
        _dirty = true;
        if (parentAL)
            parentAL->actionPerformed(ActionEvent(model, CmdsConstants::EnableSaveQ));
    };
    connect(model, &QAbstractItemModel::dataChanged, this, [changed](const QModelIndex& from, const QModelIndex&) {
        // One edit reports the byte cell and then the row's text; only the byte cell is the change.
        if (from.column() != HexByteTableModel::TEXT_COLUMN)
            changed("UPDATE");
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [changed] { changed("INSERT"); });
    connect(model, &HexByteTableModel::editRefused, this, [this](const QString& message, const QString& title) {
        ShowMessageDialog(parent, message, title, StandardBoxes::ERROR_MESSAGE, nullptr);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [changed] { changed("DELETE"); });
    layout()->addWidget(hexTable);
}

QByteArray HexEditorPanel::getByteData() const {
    return hba ? hba->getHexByteArray() : QByteArray();
}

bool HexEditorPanel::isDirty() const {
    return _dirty || (hba && hba->isDirty());
}

// Copy and Find name this panel as their listener, while Close goes straight to the owner, since
// actionPerformed() here has no branch for it.
void HexEditorPanel::addPopup() {
    shortPopup = new QMenu(this);
    shortPopup->setObjectName(QLatin1String(POPUP_NAME));
    shortPopup->addAction(
        MyMenuItem::createMenuItemWithIcon(labels->getString("menu.copy"), QStringLiteral("images/16/copy.png"), this,
                                           QLatin1String(CmdsConstants::Copy), 0, 0, true, shortPopup));
    shortPopup->addSeparator();
    shortPopup->addAction(
        MyMenuItem::createMenuItemWithIcon(labels->getString("menu.find"), QStringLiteral("images/16/find.gif"), this,
                                           QLatin1String(CmdsConstants::Find), 0, 0, true, shortPopup));
    shortPopup->addSeparator();
    shortPopup->addAction(MyMenuItem::createMenuItemWithIcon(labels->getString("menu.close"), QString(), parentAL,
                                                             QLatin1String(CmdsConstants::CloseCmd), 0, 0, true,
                                                             shortPopup));
    shortPopup->setLayoutDirection(QLocale().textDirection());
}

void HexEditorPanel::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    try {
        if (command == QLatin1String(CmdsConstants::Copy))
            handleCopy();
        else if (command == QLatin1String(CmdsConstants::Find))
            handleFindText(true);
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "actionPerformed", "Error: " + QString::fromUtf8(e.what()));
    }
}

// Copies the selection as text: each selected cell is followed by a space and each row by a line
// feed, so cells 41 and 42 in one row give "41 42 " and a line feed. With nothing selected, the
// clipboard receives a lone line feed.
void HexEditorPanel::handleCopy() {
    QString text;
    const QItemSelectionModel* selection = hexTable ? hexTable->selectionModel() : nullptr;
    const QModelIndexList cells = selection ? selection->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty()) {
        text = QStringLiteral("\n");
    } else {
        // selectedIndexes() promises no order, so the enclosing rectangle is found first and then
        // walked row by row; isSelected() skips cells inside it that are not part of the
        // selection.
        int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
        for (const QModelIndex& c : cells) {
            top = std::min(top, c.row());
            bottom = std::max(bottom, c.row());
            left = std::min(left, c.column());
            right = std::max(right, c.column());
        }
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c)
                if (selection->isSelected(model->index(r, c)))
                    text += model->getValueAt(r, c) + u' ';
            text += u'\n';
        }
    }
    QApplication::clipboard()->setText(text);
}

QString HexEditorPanel::searchText(const QByteArray& bytes, bool lower) {
    QString text;
    // UTF-16 never needs more units than UTF-8 needs bytes, so one unit per byte is enough.
    text.reserve(bytes.size());
    for (qsizetype pos = 0; pos < bytes.size();) {
        int length = 1;
        const char32_t cp = nextCodePoint(bytes, pos, length);
        pos += length;
        if (QChar::requiresSurrogates(cp)) {
            text += QChar(QChar::highSurrogate(cp));
            text += QChar(QChar::lowSurrogate(cp));
        } else {
            // Lower-casing one QChar gives exactly one QChar, whereas QString::toLower() may
            // lengthen the text and shift the offsets that byteOffsetOf() has to map back.
            const QChar c{char16_t(cp)};
            text += lower ? c.toLower() : c;
        }
    }
    return text;
}

// Walks the bytes with the same decoder as searchText(), so both count alike: one per character,
// two for a surrogate pair. For C3 A9 61, offset 1 is byte 2, where the "a" starts. An offset past
// the end gives the size of the data.
qint64 HexEditorPanel::byteOffsetOf(const QByteArray& bytes, qint64 charOffset) {
    qsizetype pos = 0;
    for (qint64 chars = 0; pos < bytes.size() && chars < charOffset;) {
        int length = 1;
        chars += QChar::requiresSurrogates(nextCodePoint(bytes, pos, length)) ? 2 : 1;
        pos += length;
    }
    return pos;
}

void HexEditorPanel::handleFindText(bool) {
    if (!hexTable)
        return;
    // Makes the next OK search from the very start instead of after the last hit.
    firstFind = true;
    currentFindPosition = 0;
    hexTable->clearSelection();
    QPalette p = hexTable->palette();
    // A run that found nothing left the find colours on: the table's own colours are still the saved ones.
    if (!findColoursOn_) {
        currentBGColor = p.color(QPalette::Highlight);
        currentFGColor = p.color(QPalette::HighlightedText);
        findColoursOn_ = true;
    }
    p.setColor(QPalette::Highlight, FIND_BACKGROUND);
    p.setColor(QPalette::HighlightedText, FIND_FOREGROUND);
    hexTable->setPalette(p);
    if (fd)
        fd->deleteLater();
    // searchString still holds the previous term, which is handed to the new dialog.
    fd = FindDialog::open(parent ? parent.data() : this, searchString, okFindMessage_, cancelFindMessage_, findsBytes_);
}

// key must already be lower-cased when caseSensitive is false, as only the payload is folded here.
// The payload is read anew on each call, so edits made between two hits are searched too.
void HexEditorPanel::findTextonHexDataTab(const QString& key, bool caseSensitive) {
    // One past the last hit, so overlapping matches count: "aa" in "aaa" is found at 0 and then at
    // 1. After a miss the position is -1, which makes the next search start at 0 again.
    const qint64 start = firstFind ? 0 : currentFindPosition + 1;
    const QByteArray bytes = getByteData();
    const QString text = searchText(bytes, !caseSensitive);
    currentFindPosition = text.indexOf(key, start);
    firstFind = false;
    if (currentFindPosition < 0) {
        showNotFound();
        return;
    }
    // The row of the byte where the hit starts, whatever the characters before it took.
    selectHit(byteOffsetOf(bytes, currentFindPosition));
}

// Takes the same course as the text search, but its positions are byte offsets already, so the row
// follows from them without conversion.
void HexEditorPanel::findBytesOnHexDataTab(const QByteArray& key, bool caseSensitive) {
    const qint64 start = firstFind ? 0 : currentFindPosition + 1;
    currentFindPosition = ByteSearch::indexOf(getByteData(), key, start, caseSensitive);
    firstFind = false;
    if (currentFindPosition < 0) {
        showNotFound();
        return;
    }
    selectHit(currentFindPosition);
}

void HexEditorPanel::selectHit(qint64 byteOffset) {
    // With 16 bytes to a row, offset 37 lies in row 2, counted from 0.
    const int row = int(byteOffset / 16);
    const QModelIndex cell = model->index(row, HexByteTableModel::TEXT_COLUMN);
    hexTable->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollToCenter(hexTable, row, 0);
    if (fd)
        fd->showDialog();
}

void HexEditorPanel::scrollToCenter(HexTable* table, int row, int column) {
    if (table && table->model())
        table->scrollTo(table->model()->index(row, column), QAbstractItemView::PositionAtCenter);
}

// Gives the table its own colours back and clears findColoursOn_, so that the next
// handleFindText() saves them afresh.
void HexEditorPanel::endFind() {
    if (hexTable) {
        QPalette p = hexTable->palette();
        p.setColor(QPalette::Highlight, currentBGColor);
        p.setColor(QPalette::HighlightedText, currentFGColor);
        hexTable->setPalette(p);
        findColoursOn_ = false;
    }
    // Deletion is deferred, because this runs in answer to the dialog's own cancel action.
    if (fd)
        fd->deleteLater();
    fd = nullptr;
}

void HexEditorPanel::showNotFound() {
    ShowMessageDialog(parent ? parent.data() : this, labels->getString("popup.bottomreachnotfound"),
                      labels->getString("popup.findnofoundtitle"), 1, nullptr);
}

void HexEditorPanel::OkFindMessage::actionPerformed(const ActionEvent&) {
    if (!panel_->fd)
        return;
    panel_->searchString = panel_->fd->getSearchString();
    const bool caseSensitive = panel_->fd->isCaseSensitive();
    if (panel_->findsBytes_) {
        if (!panel_->fd->isHex()) {
            panel_->findBytesOnHexDataTab(panel_->searchString.toUtf8(), caseSensitive);
            return;
        }
        const HexConversion::Result typed = HexConversion::hexToText(panel_->searchString);
        if (typed.error != HexConversion::Error::None) {
            ShowMessageDialog(panel_->parent ? panel_->parent.data() : panel_,
                              panel_->labels->getString("popup.findhexdigits"),
                              panel_->labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
            // A bad entry starts no search and leaves the last position alone; the dialog comes
            // back so that the digits can be corrected.
            panel_->fd->showDialog();
            return;
        }
        panel_->findBytesOnHexDataTab(typed.bytes, caseSensitive);
        return;
    }
    // The key passes through the same folding as the payload, so both sides change by the same
    // rules; QString::toLower() could turn one letter into two, which the payload text would not
    // contain.
    const QString key =
        caseSensitive ? panel_->searchString : HexEditorPanel::searchText(panel_->searchString.toUtf8(), true);
    panel_->findTextonHexDataTab(key, caseSensitive);
}

void HexEditorPanel::CancelFindMessage::actionPerformed(const ActionEvent&) {
    panel_->endFind();
}
