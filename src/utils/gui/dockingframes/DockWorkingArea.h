#pragma once

#include "utils/gui/dockingframes/DockController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DockTabBar;
class Dockable;
class QStackedWidget;

// The central area of a docking window (id "work"): its docks are tabs of one stack. While it holds no
// tab it paints the installed background (the main window's logo).
class DockWorkingArea : public QWidget {
    Q_OBJECT
public:
    using BackgroundPainter = std::function<void(QPainter& painter, QWidget* area)>;

    DockWorkingArea(DockController* control, const QString& id, QWidget* parent = nullptr);

    QString getUniqueId() const { return id_; }
    DockController* getControl() const { return control_; }

    // Adds the dock to the controller when needed and shows it as a tab here (the last tab).
    void show(Dockable* dock);

    int count() const;
    Dockable* dockableAt(int index) const;
    int indexOf(const Dockable* dock) const;
    Dockable* currentDockable() const;
    void setCurrentDockable(Dockable* dock);
    QList<Dockable*> dockables() const;

    void setBackgroundPainter(BackgroundPainter painter);
    void removeBackgroundPainter();
    bool hasBackgroundPainter() const { return bool(background_); }

    // Used by the controller.
    void addTab(Dockable* dock);
    void removeTab(Dockable* dock);
    Q_SLOT void refreshTab(Dockable* dock);

signals:
    void currentDockableChanged(Dockable* now, Dockable* before);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateEmptyState();
    void onCurrentChanged(int index);

    QPointer<DockController> control_; // the controller may go first
    QString id_;
    DockTabBar* tabBar_;
    QStackedWidget* pages_;
    QList<QPointer<Dockable>> docks_;
    QPointer<Dockable> current_;
    BackgroundPainter background_;
};
