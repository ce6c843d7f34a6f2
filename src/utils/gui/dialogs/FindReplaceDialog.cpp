/*
 * Searches a text area step by step and can replace what it finds. Two tabs with mirrored fields
 * lead through actionPerformed or handleEnter to findNext, which does the work for Find, Replace
 * and Replace All. It searches a snapshot: searchText_ is the whole text, searchData the part in
 * the search direction and searchIndex the caret offset where it was taken, with -1 meaning that
 * none is valid. Whatever makes the snapshot stale, such as a replacement or a change of window
 * focus, has to set searchIndex to -1, and the next step reads the area again.
 */
#include "utils/gui/dialogs/FindReplaceDialog.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/DialogLayout.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StringUtils.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
constexpr int ERROR_MESSAGE = 0;
constexpr int INFORMATION_MESSAGE = 1;
constexpr int WARNING_MESSAGE = 2;

// Index n in the result has to be cursor position n, because hits found in this text are selected
// in the area by offset; swapping a paragraph separator for one newline keeps that.
QString documentText(QPlainTextEdit* area) {
    if (auto* mine = qobject_cast<MyJTextArea*>(area))
        return mine->getDocumentText();
    QString raw = area->document()->toRawText();
    raw.chop(1); // the document's closing separator
    raw.replace(QChar::ParagraphSeparator, '\n');
    return raw;
}
} // namespace

FindReplaceDialog::FindReplaceDialog(QPlainTextEdit* area, QWidget* owner, bool replaceTab)
    : QDialog(owner), owner_(owner) {
    Logger::log(MY_NAME, "<init>", qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame");
    labels_ = LanguageBundle::load(LanguageBundle::UTILS);
    dialogInit();
    searchIndex = -1;
    searchUp = false;
    currentJTA_ = area;
    setWindowTitle(labels_->getString("dialog.findreplacetitle"));
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    tbP_->setCurrentIndex(replaceTab ? 1 : 0);
    setWindowModality(Qt::WindowModal); // the owner takes no input while the dialog is up
}

QString FindReplaceDialog::fold(const QString& text) {
    // One character for one, so offsets in the folded text are offsets in the area.
    QString out = text;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

QWidget* FindReplaceDialog::buildTab(bool replace) {
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(replace ? REPLACE_TAB_NAME : FIND_TAB_NAME));
    auto* layout = new QVBoxLayout(tab);
    auto* left = new QVBoxLayout;

    auto* fields = new QWidget;
    auto* form = new DialogLayout(20, 5);
    fields->setLayout(form);
    form->setContentsMargins(5, 8, 0, 8);
    auto* findField = new QLineEdit;
    findField->setObjectName(QStringLiteral("dialog.findwhat"));
    // DialogLayout pairs by index, so each label has to be added directly before its field.
    form->addWidget(new QLabel(labels_->getString("dialog.findwhat")));
    form->addWidget(findField);
    if (replace) {
        txtFind2_ = findField;
        replaceJT_ = new QLineEdit;
        replaceJT_->setObjectName(QStringLiteral("menu.replace"));
        form->addWidget(new QLabel(labels_->getLabel("menu.replace")));
        form->addWidget(replaceJT_);
    } else {
        txtFind1_ = findField;
    }
    left->addWidget(fields);

    auto* options = new QGroupBox(labels_->getString("dialog.options"));
    auto* grid = new QGridLayout(options);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    auto* word = new QCheckBox(labels_->getString("dialog.wholewordsonly"));
    auto* up = new QRadioButton(labels_->getString("dialog.backward"));
    auto* matchCase = new QCheckBox(labels_->getString("dialog.findcasesensitive"));
    auto* down = new QRadioButton(labels_->getString("dialog.forward"));
    word->setObjectName(QStringLiteral("dialog.wholewordsonly"));
    up->setObjectName(QStringLiteral("dialog.backward"));
    matchCase->setObjectName(QStringLiteral("dialog.findcasesensitive"));
    down->setObjectName(QStringLiteral("dialog.forward"));
    down->setChecked(true);
    auto* group = new QButtonGroup(options);
    group->addButton(up);
    group->addButton(down);
    grid->addWidget(word, 0, 0);
    grid->addWidget(up, 0, 1);
    grid->addWidget(matchCase, 1, 0);
    grid->addWidget(down, 1, 1);
    left->addWidget(options);
    left->addStretch();
    (replace ? word2_ : word1_) = word;
    (replace ? case2_ : case1_) = matchCase;
    (replace ? up2_ : up1_) = up;
    (replace ? down2_ : down1_) = down;

    auto* row = new DialogButtonRow;
    const auto addButton = [&](const char* key, const char* command, DialogButtonRow::ButtonRole role) {
        auto* button = new QPushButton(ActionCommand::escapeMnemonics(labels_->getString(key)));
        row->add(button, role);
        // Enter acts on what has the focus (handleEnter): no default button besides.
        button->setAutoDefault(false);
        // DialogButtonRow::add has just switched auto-default on and may have made this button the
        // default, so both are cleared after it, not before.
        button->setDefault(false);
        ActionCommand::set(button, command);
        button->setObjectName(QLatin1String(command));
        ActionCommand::connect(button, this);
        button->setProperty("tab", replace ? 1 : 0);
        buttons_.append(button);
    };
    if (replace) {
        addButton("menu.replace", CmdsConstants::Replace, DialogButtonRow::AcceptRole);
        addButton("dialog.replaceall", CmdsConstants::ReplaceAll, DialogButtonRow::ActionRole);
    } else {
        addButton("menu.findnext", CmdsConstants::Find, DialogButtonRow::AcceptRole);
    }
    addButton("button.close", CmdsConstants::CloseCmd, DialogButtonRow::RejectRole);
    layout->addLayout(left, 1);
    layout->addWidget(row);
    return tab;
}

void FindReplaceDialog::dialogInit() {
    tbP_ = new QTabWidget;
    tbP_->setObjectName(QLatin1String(TABS_NAME));
    tbP_->addTab(buildTab(false), labels_->getString("menu.find"));
    tbP_->addTab(buildTab(true), labels_->getString("menu.replace"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbP_);

    // The two tabs show one search text and one set of options.
    const auto mirrorText = [this](QLineEdit* from, QLineEdit* to) {
        connect(from, &QLineEdit::textChanged, this, [this, to](const QString& text) {
            // setText makes the other field report back; that echo is stopped here, so the field
            // being typed in is not set again and keeps its caret.
            if (syncing_ || to->text() == text)
                return;
            syncing_ = true;
            to->setText(text);
            syncing_ = false;
        });
    };
    mirrorText(txtFind1_, txtFind2_);
    mirrorText(txtFind2_, txtFind1_);
    // The comparison ends the echo between the two. For the radio buttons, switching one on makes
    // its group switch the other off, so the pair on the other tab follows.
    const auto mirror = [this](QAbstractButton* a, QAbstractButton* b) {
        connect(a, &QAbstractButton::toggled, b, [b](bool on) {
            if (b->isChecked() != on)
                b->setChecked(on);
        });
        connect(b, &QAbstractButton::toggled, a, [a](bool on) {
            if (a->isChecked() != on)
                a->setChecked(on);
        });
    };
    mirror(word1_, word2_);
    mirror(case1_, case2_);
    mirror(up1_, up2_);
    mirror(down1_, down2_);

    auto* keys = new DialogKeyFilter(
        this, [this] { dialogCleanUp(); }, [this](QObject* watched) { handleEnter(watched); });
    keys->watch({txtFind1_, replaceJT_});
    for (QPushButton* button : std::as_const(buttons_))
        keys->watch({button});

    adjustSize();
    setFixedSize(sizeHint());
    setLayoutDirection(QLocale().textDirection());
}

void FindReplaceDialog::resetFRDialog(QPlainTextEdit* area, bool replaceTab) {
    Logger::log(MY_NAME, "resetFRDialog", "");
    currentJTA_ = area;
    // Set before show, because event() picks the field to focus from the current tab.
    tbP_->setCurrentIndex(replaceTab ? 1 : 0);
    setLayoutDirection(QLocale().textDirection());
    setWindowModality(Qt::WindowModal); // the owner takes no input while the dialog is up
    show();
    activateWindow();
    // A snapshot of the previous area would yield offsets that mean nothing in this one.
    searchIndex = -1;
}

void FindReplaceDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    if (command == QLatin1String(CmdsConstants::Find))
        findNext(false, true);
    else if (command == QLatin1String(CmdsConstants::Replace))
        findNext(true, true);
    else if (command == QLatin1String(CmdsConstants::ReplaceAll))
        handleReplaceAll();
    else if (command == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
}

void FindReplaceDialog::showBox(const QString& text, const QString& title, int messageType) {
    ShowMessageDialog(this, text, title, messageType, nullptr);
}

void FindReplaceDialog::selectInArea(int start, int end) {
    QTextCursor cursor = currentJTA_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    currentJTA_->setTextCursor(cursor);
}

void FindReplaceDialog::replaceInArea(const QString& text) {
    if (auto* mine = qobject_cast<MyJTextArea*>(currentJTA_.data())) {
        mine->replaceSelection(text);
        return;
    }
    QTextCursor cursor = currentJTA_->textCursor();
    cursor.insertText(text);
    currentJTA_->setTextCursor(cursor);
}

// Returns 1 for a hit, 0 for none and -1 when it could not search: no area, an empty key, or a
// separator in a whole-word key. With doReplace it finds the next hit and replaces it in the same
// step. A false showWarnings silences only the not-found box; the illegal-character box appears
// regardless.
int FindReplaceDialog::findNext(bool doReplace, bool showWarnings) {
    Logger::log(MY_NAME, "findNext", QString("doReplace=%1").arg(doReplace));
    if (!currentJTA_)
        return -1;
    const QTextCursor sel = currentJTA_->textCursor();
    // While the direction stays the same, a step starts past the last hit: from its end going
    // down, from its start going up. The selection is dropped at once, so a miss leaves just a
    // caret.
    const int pos = searchUp ? sel.selectionStart() : sel.selectionEnd();
    selectInArea(pos, pos);

    // The options are read from the first tab only; the mirroring in dialogInit keeps the second
    // one equal.
    if (up1_->isChecked() != searchUp) {
        searchUp = up1_->isChecked();
        searchIndex = -1;
    }
    const bool matchCase = case1_->isChecked();
    if (matchCase != searchCase_) { // a snapshot folded for the other setting would give wrong hits
        searchCase_ = matchCase;
        searchIndex = -1;
    }
    // A caret moved out of the searched text by the program: the snapshot would not cover it.
    if (searchIndex != -1 && (searchUp ? pos > searchIndex : pos < searchIndex))
        searchIndex = -1;
    // With 100 characters and the caret at 30, a downward snapshot holds offsets 30 to 99 and an
    // upward one 0 to 29. Later steps reuse it with a moving pos while searchIndex stays.
    if (searchIndex == -1) {
        searchText_ = documentText(currentJTA_);
        searchData = searchUp ? searchText_.left(pos) : searchText_.mid(pos);
        searchIndex = pos;
    }
    QString key = txtFind1_->text();
    if (key.isEmpty())
        return -1;
    if (!matchCase) {
        searchData = fold(searchData);
        key = fold(key);
    }
    const bool wholeWord = word1_->isChecked();
    // A key with a separator inside could not pass as one word, so the search is refused with a
    // box.
    if (wholeWord) {
        for (char16_t separator : StringUtils::WORD_SEPARATORS) {
            if (key.contains(QChar(separator))) {
                showBox(labels_->format("popup.illegalcharacter", {QString(QChar(separator))}),
                        labels_->getString("popup.findnofoundtitle"), WARNING_MESSAGE);
                return -1;
            }
        }
    }
    const QString replacement = doReplace ? replaceJT_->text() : QString();

    const qsizetype keyLength = key.size();
    // Going down with searchIndex 30, a hit at 15 in the snapshot starts at 45 in the area; an
    // upward snapshot begins at 0 and needs no shift.
    const qsizetype shift = searchUp ? 0 : searchIndex; // snapshot offset -> area offset
    // Looks in searchText_, not searchData, so the character before a downward snapshot is seen
    // too: with the caret at 3 in "bobcat", the hit "cat" at snapshot offset 0 is rejected because
    // of the b before it.
    const auto isWord = [&](qsizetype s) {
        const qsizetype start = s + shift;
        const qsizetype end = start + keyLength;
        const bool startOk = start == 0 || StringUtils::isSeparator(searchText_.at(start - 1));
        const bool endOk = end >= searchText_.size() || StringUtils::isSeparator(searchText_.at(end));
        return startOk && endOk;
    };
    // Qt counts a negative start from the end of the string, so at pos 0 an upward search without
    // the guard could wrap round to the last hit. The loop below guards its own step back in the
    // same way.
    qsizetype s = searchUp ? (pos - 1 >= 0 ? searchData.lastIndexOf(key, pos - 1) : -1)
                           : searchData.indexOf(key, pos - searchIndex);
    while (s >= 0 && wholeWord && !isWord(s)) {
        if (searchUp)
            s = s > 0 ? searchData.lastIndexOf(key, s - 1) : -1;
        else
            s = s + keyLength < searchData.size() ? searchData.indexOf(key, s + keyLength) : -1;
    }
    if (s < 0) {
        if (showWarnings)
            showBox(labels_->getString(searchUp ? "popup.topreachnotfound" : "popup.bottomreachnotfound"),
                    labels_->getString("popup.findnofoundtitle"), WARNING_MESSAGE);
        return 0;
    }
    const int start = int(s + shift);
    const int end = int(start + keyLength);
    selectInArea(start, end);
    if (doReplace) {
        replaceInArea(replacement);
        // Selecting the inserted text puts the next start outside it, and the snapshot is dropped
        // because the text has changed.
        selectInArea(start, start + int(replacement.size()));
        searchIndex = -1;
    }
    return 1;
}

// Works from the caret in the chosen direction and stops at the edge of the text, without wrapping
// round. Going down in "a b a" with the caret at 0, replacing a by aa gives "aa b a", goes on from
// 2 and ends with "aa b aa" and a count of 2; inserted text is not searched again. A step of -1
// ends it without a count box.
int FindReplaceDialog::handleReplaceAll() {
    Logger::log(MY_NAME, "handleReplaceAll", "");
    int count = 0;
    for (;;) {
        const int step = findNext(true, false);
        if (step == -1)
            return -1;
        if (step == 0)
            break;
        ++count;
    }
    showBox(labels_->format("popup.replacecount", {QString::number(count)}), labels_->getString("popup.success"),
            INFORMATION_MESSAGE);
    return count;
}

void FindReplaceDialog::dialogCleanUp() {
    Logger::log(MY_NAME, "dialogCleanUp", "");
    hide();
}

void FindReplaceDialog::setMyLang(const QLocale& locale) {
    labels_ = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

// The focus decides what Enter does: a button runs its own command, the first tab's search field
// finds and the replacement field replaces. The "tab" property is set on this dialog's own
// buttons, so other objects, such as the dialog itself, do not match by command.
void FindReplaceDialog::handleEnter(QObject* watched) {
    const QString command = ActionCommand::get(watched);
    if (watched->property("tab").isValid() && command == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
    else if (watched == txtFind1_ ||
             (watched->property("tab").isValid() && command == QLatin1String(CmdsConstants::Find)))
        findNext(false, true);
    else if (watched == replaceJT_ ||
             (watched->property("tab").isValid() && command == QLatin1String(CmdsConstants::Replace)))
        findNext(true, true);
    else if (watched->property("tab").isValid() && command == QLatin1String(CmdsConstants::ReplaceAll))
        handleReplaceAll();
}

// The text may have changed while another window was active, so coming back starts afresh. A box
// from showBox can also set this off in the middle of findNext, which therefore only returns after
// showing one.
bool FindReplaceDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        searchIndex = -1;
        (tbP_->currentIndex() == 0 ? txtFind1_ : txtFind2_)->setFocus();
    } else if (event->type() == QEvent::WindowDeactivate) {
        searchData.clear();
        searchIndex = -1; // the next step takes a fresh snapshot instead of searching the dropped one
    }
    return QDialog::event(event);
}
