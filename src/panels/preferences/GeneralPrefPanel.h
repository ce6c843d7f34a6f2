/*
 * Declares a settings page that owns its two preference objects and a small listener through which
 * the directory chooser answers. The controls are plain pointers set in the constructor, while the
 * chooser is made on each browse and held by a guarded pointer.
 */
#pragma once

#include "panels/preferences/PrefPanelAbstract.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QPointer>

class MyJButtonWithImage;
class PrefChoiceBox;
class QCheckBox;
class QLineEdit;

// The General page: tools in a separate process, the settings directory, the two font sizes.
class GeneralPrefPanel : public PrefPanelAbstract {
    Q_OBJECT
public:
    // Shown as the pattern of the chooser's file filter, so the directory holding this file can be
    // recognised while browsing.
    static constexpr const char* BROKER_DB_NAME = "BrokerInfo.db";

    GeneralPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget = nullptr);

    static const QList<int>& fontSizes();

protected:
    void pageAction(const ActionEvent& event) override;

private:
    // The chooser's answer: its current directory, not the file chosen in it.
    class SettingsDirectoryChosen : public ActionListener {
    public:
        explicit SettingsDirectoryChosen(GeneralPrefPanel* page) : page_(page) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        GeneralPrefPanel* page_;
    };

    PrefChoiceBox* fontSizeBox();
    void handleBrowseButton();

    QCheckBox* separateProcess = nullptr;
    QLineEdit* settingsDirectory = nullptr;
    MyJButtonWithImage* browseButton = nullptr;
    PrefChoiceBox* fontFixedWidthSize_CB = nullptr;
    PrefChoiceBox* fontVariableWidthSize_CB = nullptr;
    UserPreferences uP;
    GuiPreferences gP;
    // Becomes null by itself when the dialog is destroyed, so both users can test it before use.
    QPointer<ShowFileChooserDialog> sfcd;
    // Stores only the page's address, so passing this during construction is fine.
    SettingsDirectoryChosen chosen_{this};
};
