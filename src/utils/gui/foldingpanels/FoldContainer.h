#pragma once

#include <QList>
#include <QWidget>

class FoldPanel;

// A vertical stack of fold panels (the broker dock: one per profile group). The display order is the
// order of the panel list, not the order in which the widgets were added.
class FoldContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FoldContainer";

    explicit FoldContainer(QWidget* parent = nullptr);

    void addFoldPanel(FoldPanel* panel);
    // Before the first panel whose title is greater (case-sensitive, by character code); else at the end.
    void addFoldPanelToBeSorted(FoldPanel* panel);
    // Takes the panel out; it is the caller's again (parentless).
    void removeFoldPanel(FoldPanel* panel);
    int getCount() const { return int(children_.size()); }
    // A copy: changing it does not change the container.
    QList<FoldPanel*> getFoldPanels() const { return children_; }

private:
    void insertAt(qsizetype index, FoldPanel* panel);
    void relayout();

    QList<FoldPanel*> children_;
};
