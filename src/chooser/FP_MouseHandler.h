#pragma once

#include <QObject>
#include <QPointer>

class BrkrGroupPanel;
class FoldPanel;

// Mouse handler on a section's title bar: a secondary click opens the group menu.
class FP_MouseHandler : public QObject {
    Q_OBJECT
public:
    FP_MouseHandler(BrkrGroupPanel* chooser, FoldPanel* foldpanel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BrkrGroupPanel* chooser_;
    QPointer<FoldPanel> foldpanel;
};
