/*
 * Builds the page, binds its controls to the settings and checks the input. In the choice boxes an
 * entry's position is the stored value, so the order of the caption lists is part of the settings'
 * meaning. Changing the background choice or a dock's show box leads to setState, which enables
 * only the controls that matter for the current choice. Browsing opens an image chooser whose
 * answer lands in the path field. validInput covers the column size and the image, the two entries
 * that can be wrong.
 */
#include "panels/preferences/MainPrefPanel.h"

#include "panels/preferences/PrefChoiceBox.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/lang/LocaleName.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
// Shared by the four show boxes; pageAction needs no more, as setState looks at all of them
// anyway.
constexpr const char* SHOW_DOCK_COMMAND = "ShowDock";
}

MainPrefPanel::MainPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget)
    : PrefPanelAbstract(parent, std::move(labels), "dialog.mainwindow", parentWidget),
      gP(QLatin1String(UserPreferences::MAIN_CLASS)) {
    // These lists must be filled before buildRows and buildDockRows turn them into boxes.
    // Reordering them would change what stored numbers mean: 1 is right for the toolbar, the
    // user's picture for the background and bottom left for a dock.
    positonToolBar_CB = {text("cb.top"), text("cb.right"), text("cb.bottom"), text("cb.left")};
    backGroundImage_CB = {text("lbl.default"), text("cd.user"), text("radio.none")};
    positonPanels_CB = {text("cb.topleft"), text("cb.bottomleft"), text("cb.topright"), text("cb.bottomright")};
    buildRows();
    buildDockRows();
    bindSettings();
    finishPage();
}

// Gives each entry its index as value, so a box made from three entries yields 0, 1 or 2.
PrefChoiceBox* MainPrefPanel::choiceBox(const QStringList& entries, QSize size) {
    auto* box = new PrefChoiceBox(nullptr, size);
    for (int i = 0; i < entries.size(); ++i)
        box->addEntry(entries[i], i);
    return box;
}

void MainPrefPanel::buildRows() {
    QGridLayout* grid = addGrid();
    tbPos_CB = choiceBox(positonToolBar_CB, browseSize());
    tbPos_CB->setObjectName(QStringLiteral("dialog.position.maintoolbar"));
    addPair(grid, label(text("dialog.position.maintoolbar")), tbPos_CB);

    columnSize = new QLineEdit("50");
    columnSize->setObjectName(QStringLiteral("dialog.columnsizelabel"));
    // Nine average characters plus 12 pixels leave room for the four digits of the largest size.
    columnSize->setFixedWidth(columnSize->fontMetrics().averageCharWidth() * 9 + 12);
    columnSize->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    addPair(grid,
            label(text("dialog.columnsizelabel") + QString(" (%1-%2) ").arg(MIN_COLUMN_SIZE).arg(MAX_COLUMN_SIZE)),
            columnSize);

    bgImage_CB = choiceBox(backGroundImage_CB, browseSize());
    bgImage_CB->setObjectName(QStringLiteral("lbl.backgroundimage"));
    addPair(grid, label(this->labels->getLabel(QLatin1String("lbl.backgroundimage"))), bgImage_CB);
    // Connected after the entries were added, so building the box tells the page nothing.
    QObject::connect(bgImage_CB, &QComboBox::currentIndexChanged, this, [this] { setState(); });

    imagePathAndFileName = new QLineEdit;
    // No caption of its own: the field carries its setting's key.
    imagePathAndFileName->setObjectName(QStringLiteral("UserSelectedImage"));
    // The path is set by the chooser or the bound setting, not typed; validImage still checks it,
    // as the file may have gone since.
    imagePathAndFileName->setReadOnly(true);
    imagePathAndFileName->setMinimumWidth(imagePathAndFileName->fontMetrics().averageCharWidth() * 40);
    browseButton = browseButtonFor();
    addGrowingRow({imagePathAndFileName, browseButton});
    addParagraphGap();

    addSeparator("dialog.newmessages");
    autoScroll = new QCheckBox(text("lbl.autoscrolltable"));
    autoScroll->setObjectName(QStringLiteral("lbl.autoscrolltable"));
    addRow({autoScroll});
    QVBoxLayout* placement = addSubPanel("lbl.newmessageplacement");
    ntmAtTop = new QRadioButton(text("dialog.topofthetable"));
    ntmAtBottom = new QRadioButton(text("dialog.bottomofthetable"));
    ntmAtTop->setObjectName(QStringLiteral("dialog.topofthetable"));
    ntmAtBottom->setObjectName(QStringLiteral("dialog.bottomofthetable"));
    // A button group is exclusive by default, so checking one placement clears the other. It is no
    // widget of the layout, and the page owns it as its parent.
    auto* group = new QButtonGroup(this);
    group->addButton(ntmAtTop);
    group->addButton(ntmAtBottom);
    placement->addWidget(ntmAtTop);
    placement->addWidget(ntmAtBottom);
    addParagraphGap();
}

QCheckBox* MainPrefPanel::showBox(const char* key) {
    auto* box = new QCheckBox(text(key));
    // The command is what pageAction compares with, so a box without it would switch without
    // updating its position box.
    ActionCommand::set(box, SHOW_DOCK_COMMAND);
    ActionCommand::connect(box, this);
    addRow({box});
    return box;
}

void MainPrefPanel::buildDockRows() {
    addSeparator("dialog.displaydocks");
    showQM = showBox("cb.showBrkrMain");
    showStats = showBox("cb.showStatusMain");
    showMH = showBox("cb.showMHMain");
    showMP = showBox("cb.showMPMain");
    addParagraphGap();

    addSeparator("dialog.positionofdocks");
    QGridLayout* grid = addGrid();
    const QSize size = browseSize();
    // The four boxes offer the same corners, and nothing here stops two docks from being given the
    // same one.
    brkrPos_CB = choiceBox(positonPanels_CB, size);
    statsPos_CB = choiceBox(positonPanels_CB, size);
    mhPos_CB = choiceBox(positonPanels_CB, size);
    mpPos_CB = choiceBox(positonPanels_CB, size);
    addPair(grid, label(text("dialog.position.brkrs")), brkrPos_CB);
    addPair(grid, label(text("dialog.position.status")), statsPos_CB);
    addPair(grid, label(text("dialog.position.mh")), mhPos_CB);
    addPair(grid, label(text("dialog.position.mp")), mpPos_CB);
}

void MainPrefPanel::bindSettings() {
    const auto stored = [this](int value) { return storedValueText(value); };
    // The default depends on the locale's direction: 1, the right side, for right-to-left,
    // otherwise 0, the top.
    bindChoice(
        tbPos_CB, [this] { return gP.getMainToolbarPosition(); }, [this](int v) { gP.setMainToolbarPosition(v); },
        [] { return LocaleName::isDefaultRightToLeft() ? 1 : 0; }, stored);
    // toInt yields 0 for text that is no number; validColumnSize is the check that refuses such
    // text.
    bindText(
        columnSize, [this] { return QString::number(uP.getColumnSize()); },
        [this](const QString& v) { uP.setColumnSize(v.toInt()); }, [] { return QString("50"); });
    bindChoice(
        bgImage_CB, [this] { return gP.getBackGroundImageSelection(); },
        [this](int v) { gP.setBackGroundImageSelection(v); }, [] { return 0; }, stored);
    bindText(
        imagePathAndFileName, [this] { return gP.getUserSelectedImage(); },
        [this](const QString& v) { gP.setUserSelectedImage(v); }, [] { return QString(); });
    bindCheck(
        autoScroll, [this] { return uP.isAutoScrollTable(); }, [this](bool v) { uP.setAutoScrollTable(v); },
        [] { return true; });
    // One flag stands for both buttons, and its default, true, means the top of the table.
    bindRadios(
        ntmAtTop, ntmAtBottom, [this] { return uP.isNewMessageAtTop(); }, [this](bool v) { uP.setNewMessageAtTop(v); },
        [] { return true; });
    using U = UserPreferences;
    // The defaults 0 to 3 give each dock its own corner: top left, bottom left, top right and
    // bottom right, in the order of positonPanels_CB.
    bindDock(showQM, brkrPos_CB, &U::isShowBrkr, &U::setShowBrkr, &U::getShowBrkrPosition, &U::setShowBrkrPosition, 0);
    bindDock(showStats, statsPos_CB, &U::isShowStatus, &U::setShowStatus, &U::getShowStatusPosition,
             &U::setShowStatusPosition, 1);
    bindDock(showMH, mhPos_CB, &U::isShowMH, &U::setShowMH, &U::getShowMHPosition, &U::setShowMHPosition, 2);
    bindDock(showMP, mpPos_CB, &U::isShowMP, &U::setShowMP, &U::getShowMPPosition, &U::setShowMPPosition, 3);
}

// Binds a dock's show box and its position box together. The member pointers and defaultPos are
// captured by value, so the lambdas can be called long after this method has returned.
void MainPrefPanel::bindDock(QCheckBox* show, PrefChoiceBox* position, bool (UserPreferences::*isShown)() const,
                             void (UserPreferences::*setShown)(bool) const, int (UserPreferences::*getPos)() const,
                             void (UserPreferences::*setPos)(int) const, int defaultPos) {
    bindCheck(
        show, [this, isShown] { return (uP.*isShown)(); }, [this, setShown](bool v) { (uP.*setShown)(v); },
        [] { return true; });
    bindChoice(
        position, [this, getPos] { return (uP.*getPos)(); }, [this, setPos](int v) { (uP.*setPos)(v); },
        [defaultPos] { return defaultPos; }, [this](int value) { return storedValueText(value); });
}

// Works out the enabled state afresh from the current values, so it can be called at any time once
// buildDockRows has made the show boxes; before that their pointers are null. A disabled box keeps
// its value, so hiding a dock does not lose its position.
void MainPrefPanel::setState() {
    const bool user = bgImage_CB->value() == BACKGROUND_USER;
    imagePathAndFileName->setEnabled(user);
    browseButton->setEnabled(user);
    brkrPos_CB->setEnabled(showQM->isChecked());
    statsPos_CB->setEnabled(showStats->isChecked());
    mhPos_CB->setEnabled(showMH->isChecked());
    mpPos_CB->setEnabled(showMP->isChecked());
}

// Commands other than these two are ignored.
void MainPrefPanel::pageAction(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    if (command == SHOW_DOCK_COMMAND)
        setState();
    else if (command == QLatin1String(CmdsConstants::Browse))
        handleBrowseButton();
}

bool MainPrefPanel::validInput() {
    // Both results are taken before they are combined. Calling the checks directly inside the &&
    // would skip the image check, and its message, after a bad column size.
    const bool columnOk = validColumnSize();
    const bool imageOk = validImage();
    return columnOk && imageOk;
}

bool MainPrefPanel::validColumnSize() {
    // Blanks are not trimmed: " 50" is refused like letters.
    static const QRegularExpression decimal("^[+-]?[0-9]+$");
    const QString typed = columnSize->text();
    // The pattern checks the form, toInt the range of an int: "99999999999" matches but overflows,
    // so ok turns false and it is reported as no number. "+50" passes as 50, while "-5" is a
    // number and fails the limits below.
    bool ok = decimal.match(typed).hasMatch();
    const int size = ok ? typed.toInt(&ok) : 0;
    if (!ok) {
        showError("popup.invalidnumber");
        return false;
    }
    // Both limits are allowed: 10 and 1024 pass, 9 and 1025 do not.
    if (size < MIN_COLUMN_SIZE || size > MAX_COLUMN_SIZE) {
        showError("popup.invalidnumbercolumnsize");
        return false;
    }
    return true;
}

bool MainPrefPanel::validImage() {
    // With the default picture or none, the path is not looked at, so a stale one does not block
    // the page.
    if (bgImage_CB->value() != BACKGROUND_USER)
        return true;
    const QString file = imagePathAndFileName->text();
    if (file.isEmpty()) {
        showError("popup.emptyfield");
        return false;
    }
    // isFile is false for a directory too, so one is refused with the same message as a missing
    // file.
    if (!QFileInfo(file).isFile()) {
        showError("popup.error.filedoesnotexist");
        return false;
    }
    return true;
}

void MainPrefPanel::handleBrowseButton() {
    Logger::log("MainPrefPanel: handleBrowseButton");
    if (sfcd)
        sfcd->deleteLater();
    sfcd = new ShowFileChooserDialog(window(), &chosen_);
    // The setting is used here, not the text in the field. When it is empty, no directory or file
    // is preset and the chooser keeps its own starting place.
    const QString current = gP.getUserSelectedImage();
    if (!current.isEmpty()) {
        sfcd->setCurrentDirectory(QFileInfo(current).absolutePath());
        sfcd->setSelectedFile(current);
    }
    sfcd->setFileFilter(text("dialog.filter.images") + " (*.gif *.png *.jpg *.jpeg)");
}

void MainPrefPanel::ImageChosen::actionPerformed(const ActionEvent&) {
    // Guards against an answer arriving after the dialog is gone; the field then keeps its text.
    if (page_->sfcd)
        page_->imagePathAndFileName->setText(page_->sfcd->getSelectedFile());
}
