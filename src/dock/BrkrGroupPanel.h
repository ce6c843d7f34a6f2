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
class FoldContainer;
class FoldPanel;
class ListOfDiscoveredTopicsDialog;
class OrganizeDiscoveredTopicsDialog;
class MTFAbstract;
class QMenu;

// The chooser of broker profiles: one folding section per group, each with the group's profiles. The
// store is lent by the owner; every stored change is told to the owner as "RebuildBrkrDock", queued, so
// that the owner may replace this chooser without a handler running inside a deleted object.
class BrkrGroupPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* DEFAULT_GROUP_NAME = "default";
    static constexpr int DEFAULT_MAX_WIDTH = 155;

    BrkrGroupPanel(BrokerInfoDB* biDB, MTFAbstract* myParent, bool launchFromMF, ActionListener* popupAL, int maxWidth,
                   const LanguageBundle::Ptr& labels, QWidget* parent = nullptr);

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

    // The flows behind the menus, public so that the owner's commands and tests reach them.
    void handleAddBrokerProfile(FoldPanel* section);
    void openGroupMenu(FoldPanel* section, const QPoint& globalPos);
    void openProfileMenu(FoldPanel* section, const QPoint& globalPos);
    QMenu* buildGroupMenu(FoldPanel* section);
    QMenu* buildProfileMenu(FoldPanel* section, const BrokerProfileObject& profile);
    void profilePicked(FoldPanel* section);

    ListOfDiscoveredTopicsDialog* listDiscoveredTopics(FoldPanel* section, const BrokerProfileObject& profile);
    OrganizeDiscoveredTopicsDialog* organizeDiscoveredTopics(const BrokerProfileObject& profile);
    void editProfile(FoldPanel* section, const BrokerProfileObject& profile);
    void renameProfile(FoldPanel* section, const BrokerProfileObject& profile);
    void moveProfile(FoldPanel* section, const BrokerProfileObject& profile, const QString& target);
    void deleteProfile(FoldPanel* section, const BrokerProfileObject& profile);
    void renameGroup(FoldPanel* section);
    void deleteGroup(FoldPanel* section);
    // The name rules of profiles and groups; a refusal is shown and answers false.
    bool nameAccepted(const QString& name, const char* emptyKey, const char* takenKey, bool isGroup);

private:
    class OpenFromList;
    class UpdateDB;
    FoldPanel* buildSection(const QString& name, BrkrJList* list);
    bool stored(bool ok);
    void remember(FoldPanel* section, const QString& profileName);
    void moveRecentTopics(const QString& oldName, const QString& newName);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }
    QString dots(const char* key) const { return text(key) + QStringLiteral("..."); }

    QPointer<MTFAbstract> myParent;
    ActionListener* popupAL;
    BrokerInfoDB* biDB;
    bool launchFromMF;
    FoldContainer* foldcontainer;
    int maxWidth = DEFAULT_MAX_WIDTH;
    LanguageBundle::Ptr labels;
    MQTTPreferences mqttPrefs;
};
