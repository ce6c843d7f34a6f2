#pragma once

#include <functional>

#include "utils/gui/dockingframes/DockColorMap.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class DockController;
class DockWorkingArea;
#include <QDockWidget>
#include <QWidget>

// One dock of a docking window: a titled page with a 16-pixel icon, its own tab colours and the options
// that lock it (not closeable, not floatable, not minimisable, not maximisable). It is shown either on a
// side of the content area (placed by a DockGrid) or as a tab of a working area. The dock owns its
// component; the controller owns the dock once added. Focus and state changes arrive as signals.
class Dockable : public QObject {
    Q_OBJECT
public:
    enum class Kind { Single, Multiple };
    // Where the dock is shown now.
    enum class Side { None, Left, Right, Top, Bottom, Work };

    static constexpr const char* MY_NAME = "Dockable";
    static constexpr const char* PAGE_PROPERTY = "tolvexDockable";

    ~Dockable() override;

    Kind getKind() const { return kind_; }
    bool isSingle() const { return kind_ == Kind::Single; }
    QString getUniqueId() const { return id_; }

    QString getTitleText() const { return title_; }
    void setTitleText(const QString& text);
    QIcon getTitleIcon() const { return icon_; }
    void setTitleIcon(const QIcon& icon);
    QString getTitleToolTip() const { return toolTip_; }
    void setTitleToolTip(const QString& text);
    // What a tab shows when the whole title does not fit (elided in the middle as it must); the title.
    QString getShortTitleText() const { return shortTitle_.isEmpty() ? title_ : shortTitle_; }
    void setShortTitleText(const QString& text);

    // The component shown in the dock; setting one replaces (and deletes) the previous one.
    void add(QWidget* component);
    QWidget* getComponent() const { return component_; }
    // Hands the component back to the caller, who owns it from then on (e.g. to delete it later).
    QWidget* takeComponent();
    // The page that holds the component (what a tab or a side dock shows).
    QWidget* getPage() const { return page_; }

    DockColorMap& getColors() { return colors_; }
    const DockColorMap& getColors() const { return colors_; }

    bool isCloseable() const { return closeable_; }
    void setCloseable(bool on);
    bool isExternalizable() const { return externalizable_; }
    void setExternalizable(bool on);
    bool isMinimizable() const { return minimizable_; }
    void setMinimizable(bool on) { minimizable_ = on; }
    bool isMaximizable() const { return maximizable_; }
    void setMaximizable(bool on) { maximizable_ = on; }
    bool isStackable() const { return stackable_; }
    void setStackable(bool on) { stackable_ = on; }
    // Cannot be closed, floated, minimised or maximised.
    void setLocked();
    // A closed multiple dock leaves the controller and is deleted (the default for multiple docks).
    bool isRemoveOnClose() const { return removeOnClose_; }
    void setRemoveOnClose(bool on) { removeOnClose_ = on; }

    DockController* getControl() const { return control_; }
    // The working area the dock is shown in as a tab; nullptr for a side dock.
    DockWorkingArea* getWorkingArea() const;
    void setWorkingArea(DockWorkingArea* area);

    // Shows the dock at its place, or closes it: hiding a visible dock sends closing, then closed.
    void setVisible(bool visible);
    // Asked before the dock's own close control closes it; false keeps the dock (an unsaved document).
    using CloseGuard = std::function<bool(Dockable*)>;
    void setCloseGuard(CloseGuard guard) { closeGuard_ = std::move(guard); }
    // Closes the dock unless its guard refuses; true when it is closed.
    bool requestClose();
    bool isVisible() const { return visible_; }
    // Visible and not hidden behind another tab.
    bool isShowing() const;
    // Makes the dock the front tab of its stack and gives it the focus.
    void toFront();
    bool hasFocus() const;

    Side getSide() const;
    // The dock's share of the content area's width, 0.0 to 1.0; 0.0 while it is not shown.
    double getRelativeWidth() const;

    // Set by the content area that shows this dock on a side.
    void setDockWidget(QDockWidget* widget);
    // Kept by the content area: a side dock behind another tab is not showing.
    void setSideShowing(bool showing) { sideShowing_ = showing; }
    QDockWidget* getDockWidget() const { return dockWidget_; }
    // Set by the controller when the dock is added or removed.
    void setControl(DockController* control) { control_ = control; }

signals:
    void focusGained(Dockable* dock);
    void focusLost(Dockable* dock);
    void visibilityChanged(Dockable* dock, bool visible);
    void closing(Dockable* dock);
    void closed(Dockable* dock);
    void titleChanged(Dockable* dock);

protected:
    Dockable(Kind kind, const QString& id, const QString& title, const QIcon& icon, QWidget* component);

private:
    friend class DockController;
    void updateDockWidgetFeatures();

    Kind kind_;
    QString id_;
    QString title_;
    QString shortTitle_;
    QString toolTip_;
    QIcon icon_;
    DockColorMap colors_;
    QPointer<QWidget> page_;
    QPointer<QWidget> component_;
    QPointer<QDockWidget> dockWidget_;
    DockController* control_ = nullptr;
    QPointer<DockWorkingArea> workingArea_;
    bool closeable_ = false;
    bool externalizable_ = false;
    bool minimizable_ = false;
    bool maximizable_ = false;
    bool stackable_ = true;
    bool removeOnClose_ = false;
    CloseGuard closeGuard_;
    bool visible_ = false;
    bool sideShowing_ = false;
};
