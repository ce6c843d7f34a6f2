#pragma once

#include <QObject>
#include <QPointer>

class BrkrGroupPanel;
class BrkrJList;
class FoldPanel;

// Mouse handler on a section's list: a left click picks the profile, a right press selects the row
// under the pointer, and a secondary or double click opens the profile menu for it.
class JL_MouseHandler : public QObject {
    Q_OBJECT
public:
    JL_MouseHandler(BrkrGroupPanel* chooser, FoldPanel* foldPanel, BrkrJList* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BrkrGroupPanel* chooser_;
    QPointer<FoldPanel> foldPanel;
    BrkrJList* list_;
};
