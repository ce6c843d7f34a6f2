#pragma once

#include <QWidget>

class ButtonBar;
class ButtonBarButton;
class QButtonGroup;
class QStackedWidget;

// A page selector with its pages: a vertical button bar on the leading side and the chosen page beside
// it, one page at a time; the first button added is selected and its page shown. The paged dialogs
// (profile, preferences, user formats) build on it.
class ButtonBarPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ButtonBarPanel";

    explicit ButtonBarPanel(ButtonBar* bar, QWidget* parent = nullptr);

    // A toggle button with the title and the icon of the path; pressing it shows the page.
    ButtonBarButton* addButton(const QString& title, const QString& iconPath, QWidget* page);
    void showIt(QWidget* page);
    QWidget* getCurrentComponent() const { return current_; }

    ButtonBar* getButtonBar() const { return bar_; }
    QButtonGroup* getGroup() const { return group_; }
    // The bar as wide as its widest caption plus extra, at least minimum; preferred height as given.
    void fitBarWidth(int extra = 24, int minimum = 90, int height = 300);

signals:
    void pageShown(QWidget* page);

private:
    ButtonBar* bar_;
    QButtonGroup* group_;
    QStackedWidget* pages_;
    QWidget* current_ = nullptr;
};
