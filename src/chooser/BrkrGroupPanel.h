#pragma once

#include "objects/BrokerProfileObject.h"
#include "preferences/MQTTPreferences.h"
#include "utils/lang/LanguageBundle.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ActionListener;
class BrkrJList;
class BrokerInfoDB;
class ChooserCommands;
class FoldContainer;
class FoldPanel;
class MTFAbstract;

// The chooser of broker profiles that the broker dock, the open-topic dialog and the tool selection
// dialogs embed: one folding section per group, each with the group's profiles, and the selection.
// The store is lent by the owner; every stored change is told to the owner as "RebuildBrkrDock",
// queued, so that the owner may replace this chooser without a handler running inside a deleted
// object. Its menus run the commands the program installed (setCommands); without any, a secondary
// click only selects.
class BrkrGroupPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* DEFAULT_GROUP_NAME = "default";
    static constexpr int DEFAULT_MAX_WIDTH = 155;

    BrkrGroupPanel(BrokerInfoDB* biDB, MTFAbstract* myParent, bool launchFromMF, ActionListener* popupAL, int maxWidth,
                   const LanguageBundle::Ptr& labels, QWidget* parent = nullptr);

    // The commands of every chooser's menus in this program; GUI thread, before the first window.
    static void setCommands(ChooserCommands* commands);
    static ChooserCommands* commands();

    void addBrokerProfile(bool launchFromMF);
    void addGroup(const QString& name);
    void clearSelection();
    QStringList getFoldPanelTitles() const;
    int getFoldPanelsCount() const;
    std::optional<BrokerProfileObject> getSelectedBPO() const;
    FoldPanel* getSelectedFoldPanel() const;
    bool isBPOSelected() const;
    void setSelection();
    void notifyMainTableFrame();

    FoldContainer* getFoldContainer() const { return foldcontainer; }
    FoldPanel* section(const QString& title, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    static BrkrJList* listOf(FoldPanel* section);
    static QString titleOf(FoldPanel* section);
    // A section of a group the store holds, filled from the store, in its sorted place.
    FoldPanel* addStoredSection(const QString& name);
    // Takes the section out and deletes it later.
    void removeSection(FoldPanel* section);

    // What the mouse handlers ask for.
    void openGroupMenu(FoldPanel* section, const QPoint& globalPos);
    void openProfileMenu(FoldPanel* section, const QPoint& globalPos);
    void profilePicked(FoldPanel* section);

    // Stores the profile and its section's group as the last used.
    void remember(FoldPanel* section, const QString& profileName);
    // The name rules of profiles and groups; a refusal is shown and answers false.
    bool nameAccepted(const QString& name, const char* emptyKey, const char* takenKey, bool isGroup);
    // Passes the answer of a store write on; a refusal is shown.
    bool stored(bool ok);
    // Why the store refused the last change (it is read-only, or SQLite's words), or empty;
    // throwRefusalReason throws it, if any.
    QString refusalReason() const;
    void throwRefusalReason() const;

    BrokerInfoDB* store() const { return biDB; }
    // The window told of every stored change; the parent of the chooser's prompts and dialogs.
    MTFAbstract* owner() const;
    bool isLaunchedFromMF() const { return launchFromMF; }
    const LanguageBundle::Ptr& bundle() const { return labels; }

private:
    FoldPanel* buildSection(const QString& name, BrkrJList* list);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    QPointer<MTFAbstract> myParent;
    ActionListener* popupAL;
    BrokerInfoDB* biDB;
    bool launchFromMF;
    FoldContainer* foldcontainer;
    int maxWidth = DEFAULT_MAX_WIDTH;
    LanguageBundle::Ptr labels;
    MQTTPreferences mqttPrefs_;
};
