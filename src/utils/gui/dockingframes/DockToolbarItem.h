#pragma once

#include "utils/gui/dockingframes/DockToolbarLocation.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DockController;
#include <QAction>
#include <QWidget>

// One entry of a docking window's toolbar row: a button (any widget) or a separator, under an id that is
// unique within its controller ("But_3", "Sep_4"), at a location. The controller owns added items; the
// item owns its widget.
class DockToolbarItem : public QObject {
    Q_OBJECT
public:
    explicit DockToolbarItem(const QString& id);
    ~DockToolbarItem() override;

    QString getUniqueId() const { return id_; }
    QString getTitleText() const { return title_; }
    void setTitleText(const QString& text) { title_ = text; }

    void setItem(QWidget* widget);
    void setSeparator();
    bool isSeparator() const { return separator_; }
    QWidget* getItem() const { return widget_; }

    void setLocation(const DockToolbarLocation& location);
    DockToolbarLocation getLocation() const { return location_; }
    bool hasLocation() const { return hasLocation_; }

    void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Kept by the content area while the item is in one of its toolbars.
    QAction* getToolbarAction() const { return action_; }
    void setToolbarAction(QAction* action) { action_ = action; }
    void setControl(DockController* control) { control_ = control; }

private:
    QString id_;
    QString title_;
    QPointer<QWidget> widget_;
    bool separator_ = false;
    DockToolbarLocation location_;
    bool hasLocation_ = false;
    bool visible_ = false;
    QPointer<QAction> action_;
    DockController* control_ = nullptr;
};
