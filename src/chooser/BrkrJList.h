#pragma once

#include "objects/BrokerProfileObject.h"
#include "utils/gui/models/SortedListModel.h"

#include <QListView>

#include <optional>

class BrokerInfoDB;

// The profiles of one group, sorted by name, single selection.
class BrkrJList : public QListView {
    Q_OBJECT
public:
    using Model = SortedListModel<BrokerProfileObject>;

    explicit BrkrJList(int maxWidth, QWidget* parent = nullptr);
    BrkrJList(BrokerInfoDB* biDB, const QString& groupName, int maxWidth, QWidget* parent = nullptr);

    Model* model() const { return model_; }
    std::optional<BrokerProfileObject> selectedProfile() const;
    // Selects the first profile of that name and scrolls to it; false when there is none.
    bool selectProfile(const QString& name);
    bool removeProfile(const QString& name);
    void addProfile(const BrokerProfileObject& profile) { model_->addElement(profile); }

    QSize sizeHint() const override;

private:
    void init();

    Model* model_;
    int maxWidth_;
};
