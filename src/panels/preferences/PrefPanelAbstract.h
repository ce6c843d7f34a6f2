#pragma once

#include "panels/preferences/PrefSetting.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QGroupBox>
#include <QList>

#include <functional>

class MyJButtonWithImage;
class PrefButtonPanel;
class PrefChoiceBox;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// The frame every preference page shares: the titled border, rows of labels and widgets, the dialog's
// button row at the bottom trailing corner, and the page protocol over the page's bound settings.
// A page builds its rows, binds each widget to its stored setting and calls finishPage.
class PrefPanelAbstract : public QGroupBox, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* DEFAULT_COMMAND = "Default";

    // parent: the dialog, which takes Save and Cancel.
    PrefPanelAbstract(ActionListener* parent, LanguageBundle::Ptr labels, const QString& captionKey,
                      QWidget* parentWidget = nullptr);

    // Fills the widgets from the store.
    virtual void loadPref();
    // True when the input may be stored; a page that refuses has shown its error box.
    virtual bool validInput() { return true; }
    // Writes the settings whose widget changed since loading.
    virtual void saveIt();
    // The page's built-in values into the widgets; nothing is stored.
    virtual void setDefaults();
    void actionPerformed(const ActionEvent& event) override;

    QString getCaption() const { return caption_; }

    // The lower-cased operating-system name ("os.name").
    static QString osName();

protected:
    // Reactions to the page's own widgets besides Set Defaults.
    virtual void pageAction(const ActionEvent&) {}
    // Enabling rules that follow other widgets; run after loading, Set Defaults and each change.
    virtual void setState() {}

    QString text(const char* key) const;
    QLabel* label(const QString& text) const;
    QVBoxLayout* rows() const { return rows_; }
    // A row of the widgets in order, leading-aligned.
    QBoxLayout* addRow(std::initializer_list<QWidget*> widgets, QBoxLayout* into = nullptr);
    // A row whose first widget grows across the page.
    QBoxLayout* addGrowingRow(std::initializer_list<QWidget*> widgets);
    // A grid of label and widget pairs that keeps the widgets in one column.
    QGridLayout* addGrid(QBoxLayout* into = nullptr);
    static void addPair(QGridLayout* grid, QWidget* label, QWidget* widget);
    void addSeparator(const char* key);
    void addParagraphGap(QBoxLayout* into = nullptr);
    // A captioned sub-panel with the page's border; its rows go into the returned layout.
    QVBoxLayout* addSubPanel(const char* key);
    // The button row, then the first load; the last call of a page's constructor.
    void finishPage();

    using Default = std::function<QVariant()>;
    void bind(PrefSetting setting);
    void bindCheck(QCheckBox* box, std::function<bool()> get, std::function<void(bool)> set, Default def);
    // The first radio button selected stands for true.
    void bindRadios(QRadioButton* first, QRadioButton* second, std::function<bool()> get, std::function<void(bool)> set,
                    Default def);
    void bindText(QLineEdit* field, std::function<QString()> get, std::function<void(const QString&)> set, Default def);
    // extraText captions a stored value that no entry holds.
    void bindChoice(PrefChoiceBox* box, std::function<int()> get, std::function<void(int)> set, Default def,
                    std::function<QString(int)> extraText);
    QString storedValueText(int value) const;

    // The Browse button (command "Browse") and the size that the page's short choice boxes share with it.
    QSize browseSize() const;
    MyJButtonWithImage* browseButtonFor();
    // The error box of a refused input, over the dialog.
    void showError(const char* key) const;

    ActionListener* parent;
    LanguageBundle::Ptr labels;

private:
    QString caption_;
    QVBoxLayout* rows_ = nullptr;
    PrefButtonPanel* buttonPanel_ = nullptr;
    QList<PrefSetting> settings_;
};
