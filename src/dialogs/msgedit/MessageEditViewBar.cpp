/*
 * Builds a vertical bar of checkable buttons, one per message view, from a single static table
 * that also supplies the label keys, icons and commands. A click leaves the bar as viewChosen with
 * the button's command, while select moves the check mark from code without sending that signal.
 * The exclusive button group holds the current choice, and selectedCommand reads it back from
 * there.
 */
#include "dialogs/msgedit/MessageEditViewBar.h"

#include "images/Anchor.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/Logger.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QVBoxLayout>

// Table order is button order, and the first entry is both the initially checked view and the
// fallback of viewOf.
const QList<MessageEditViewBar::View>& MessageEditViewBar::views() {
    static const QList<View> all{
        {"popup.messagedata", "String", "text.png"},
        {"tp.tabs.xmlviewer", "XMLViewer", "tree.png"},
        {"tp.tabs.jsonviewer", "JSONViewer", "json.png"},
        {"tp.tabs.fixedwidthviewer", "FixedWidthViewer", "distribute-horizontal-equal.png"},
        {"tp.tabs.csvviewer", "CSVViewer", "table.png"},
        {"tp.tabs.fixviewer", "FIXViewer", "fix.png"},
        {"tp.tabs.hexdata", "HEXEDIT", "binary.png"},
    };
    return all;
}

const MessageEditViewBar::View& MessageEditViewBar::viewOf(const QString& command) {
    for (const View& view : views())
        if (command == QLatin1String(view.command))
            return view;
    // An unknown command yields the "String" entry, so callers get a valid reference, whereas
    // button returns nullptr.
    return views().first();
}

MessageEditViewBar::MessageEditViewBar(const LanguageBundle::Ptr& labels, QWidget* parent)
    : QWidget(parent), bar_(new ButtonBar(Qt::Vertical)), group_(new QButtonGroup(this)) {
    bar_->setUI(GreenishButtonBarUI::createUI(bar_));
    // Exclusive means clicking the checked button leaves it checked, yet it still emits clicked,
    // so viewChosen can repeat the current command.
    group_->setExclusive(true);
    for (const View& view : views()) {
        auto* button =
            new ButtonBarButton(labels->getString(view.key), Anchor::getIcon(QStringLiteral("images/") + view.icon));
        button->setCheckable(true);
        ActionCommand::set(button, view.command);
        bar_->add(button);
        group_->addButton(button);
        buttons_.append(button);
        if (!group_->checkedButton()) {
            button->setChecked(true);
            if (buttons_.size() > 1)
                Logger::log(MY_NAME, "addButton", "addButton - showIt");
        }
        const QString command = view.command;
        // Listens to clicked rather than toggled, because setChecked emits only the latter.
        connect(button, &QAbstractButton::clicked, this, [this, command] { emit viewChosen(command); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    layout->addStretch(1);
}

ButtonBarButton* MessageEditViewBar::button(const QString& command) const {
    for (ButtonBarButton* b : buttons_)
        if (ActionCommand::get(b) == command)
            return b;
    return nullptr;
}

QString MessageEditViewBar::selectedCommand() const {
    QAbstractButton* checked = group_->checkedButton();
    return checked ? ActionCommand::get(checked) : QString();
}

// An unknown command leaves the current choice as it was.
void MessageEditViewBar::select(const QString& command) {
    if (ButtonBarButton* b = button(command))
        b->setChecked(true);
}

// Measures label text only, without icon or padding: advances of 60, 95 and 80 pixels give 95.
int MessageEditViewBar::widestText(const LanguageBundle& labels, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const View& view : views()) {
        widest = std::max(widest, metrics.horizontalAdvance(labels.getString(view.key)));
    }
    return widest;
}
