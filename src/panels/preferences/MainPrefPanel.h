/*
 * Declares a settings page with its input checks, its dock controls and the listener for its image
 * chooser. The show boxes and position boxes are given out as two lists in matching order, so
 * equal indexes belong to the same dock. The caption lists kept here define the numbers that the
 * choice boxes store.
 */
#pragma once

#include "panels/preferences/PrefPanelAbstract.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QPointer>
#include <QStringList>

class MyJButtonWithImage;
class PrefChoiceBox;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The Main Window page: toolbar side, column size, background image, new-message handling, and which
// side docks are shown and where.
class MainPrefPanel : public PrefPanelAbstract {
    Q_OBJECT
public:
    // Both limits are inclusive and also appear in the field's caption, so changing them here
    // updates the text and the check together.
    static constexpr int MIN_COLUMN_SIZE = 10;
    static constexpr int MAX_COLUMN_SIZE = 1024;
    // The position of the user's picture in backGroundImage_CB; the two must change together, as
    // setState and validImage compare the box's value with it.
    static constexpr int BACKGROUND_USER = 1;

    MainPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget = nullptr);

    // Column size first, then the user's picture; every failed check shows its own box.
    bool validInput() override;

    // Broker, status, message header, message properties, in that order.
    QList<QCheckBox*> getShowBoxes() const { return {showQM, showStats, showMH, showMP}; }
    // Each box here is enabled only while the show box at the same index is checked.
    QList<PrefChoiceBox*> getPositionBoxes() const { return {brkrPos_CB, statsPos_CB, mhPos_CB, mpPos_CB}; }

protected:
    void pageAction(const ActionEvent& event) override;
    // Changes only what is enabled, no values.
    void setState() override;

private:
    class ImageChosen : public ActionListener {
    public:
        explicit ImageChosen(MainPrefPanel* page) : page_(page) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainPrefPanel* page_;
    };

    void buildRows();
    void buildDockRows();
    void bindSettings();
    // The four member pointers must belong to one dock; the compiler cannot notice a mix-up, as
    // the docks' accessors have the same types.
    void bindDock(QCheckBox* show, PrefChoiceBox* position, bool (UserPreferences::*isShown)() const,
                  void (UserPreferences::*setShown)(bool) const, int (UserPreferences::*getPos)() const,
                  void (UserPreferences::*setPos)(int) const, int defaultPos);
    PrefChoiceBox* choiceBox(const QStringList& entries, QSize size);
    QCheckBox* showBox(const char* key);
    bool validColumnSize();
    bool validImage();
    void handleBrowseButton();

    PrefChoiceBox* tbPos_CB = nullptr;
    QLineEdit* columnSize = nullptr;
    QCheckBox* autoScroll = nullptr;
    QRadioButton* ntmAtTop = nullptr;
    QRadioButton* ntmAtBottom = nullptr;
    PrefChoiceBox* bgImage_CB = nullptr;
    QLineEdit* imagePathAndFileName = nullptr;
    MyJButtonWithImage* browseButton = nullptr;
    QCheckBox* showQM = nullptr;
    QCheckBox* showStats = nullptr;
    QCheckBox* showMH = nullptr;
    QCheckBox* showMP = nullptr;
    PrefChoiceBox* brkrPos_CB = nullptr;
    PrefChoiceBox* statsPos_CB = nullptr;
    PrefChoiceBox* mhPos_CB = nullptr;
    PrefChoiceBox* mpPos_CB = nullptr;
    UserPreferences uP;
    GuiPreferences gP;
    QStringList positonToolBar_CB;
    QStringList backGroundImage_CB;
    QStringList positonPanels_CB;
    // Replaced on each browse, and null once the dialog is destroyed.
    QPointer<ShowFileChooserDialog> sfcd;
    ImageChosen chosen_{this};
};
