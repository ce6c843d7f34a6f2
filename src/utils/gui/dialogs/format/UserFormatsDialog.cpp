#include "utils/gui/dialogs/format/UserFormatsDialog.h"

#include "images/Anchor.h"
#include "utils/gui/db/UserFormatsDB.h"
#include "utils/gui/dialogs/format/CSVFormatPanel.h"
#include "utils/gui/dialogs/format/FIXFormatPanel.h"
#include "utils/gui/dialogs/format/FixedWidthFormatPanel.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QStackedWidget>
#include <QToolButton>

namespace {
struct PageSpec {
    const char* titleKey;
    const char* icon;
};
constexpr PageSpec PAGES[] = {
    {"dialog.fixedwidth", "images/distribute-horizontal-equal.png"},
    {"dialog.csv", "images/table.png"},
    {"dialog.fix", "images/fix.png"},
};
} // namespace

UserFormatsDialog::UserFormatsDialog(const QString& settingsDirectory, const GuiPreferences& gP, QWidget* owner)
    : QDialog(owner), settingsDirectory(settingsDirectory), gP(gP) {
    Logger::log(MY_NAME, "<init>", QString());
    initCommon();
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
}

UserFormatsDialog::~UserFormatsDialog() {
    if (ufDB)
        ufDB->closeDB();
}

void UserFormatsDialog::setMyLang(const QLocale& locale) { labels = LanguageBundle::load(LanguageBundle::UTILS, locale); }

void UserFormatsDialog::initCommon() {
    setMyLang(QLocale());
    setWindowTitle(labels->getString(QStringLiteral("menu.userformats")));
    const int width = gP.getMyLocale().toString() == QLatin1String("ja_JP") ? 675 : 650;
    const int height = gP.isLargeFont() ? 650 : 625;
    setMinimumSize(width, height);
    try {
        ufDB = std::make_unique<UserFormatsDB>(settingsDirectory);
        ufDB->openDB();
        fwfp = new FixedWidthFormatPanel(ufDB.get(), gP, this, this, labels);
        cfp = new CSVFormatPanel(ufDB.get(), gP, this, this, labels);
        ffp = new FIXFormatPanel(ufDB.get(), gP, this, this, labels);
    } catch (const std::exception& e) {
        const QString text = labels->format(QStringLiteral("popup.userformatsdbfailed"), {QString::fromUtf8(e.what())});
        Logger::log(MY_NAME, "initCommon", QStringLiteral("Error: ") + text);
        FormatDialogKit::showError(parentWidget(), *labels, text);
        ufDB.reset();
        return;
    }
    // The bar leads: Qt puts it at the right in a right-to-left locale.
    setLayoutDirection(QLocale().textDirection());
    auto* row = new QHBoxLayout(this);
    pages = new QStackedWidget;
    pages->addWidget(fwfp);
    pages->addWidget(cfp);
    pages->addWidget(ffp);
    row->addWidget(buildButtonBar());
    row->addWidget(pages, 1);
    showPage(0);
    setWindowModality(Qt::WindowModal);
    resize(minimumSize().expandedTo(sizeHint()));
}

QWidget* UserFormatsDialog::buildButtonBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("userFormatsButtonBar"));
    // The blue bar: white titles, the chosen page's button light with dark text.
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QStringLiteral("#userFormatsButtonBar { background: #5a7db5; }"
                                      "QToolButton { color: white; border: none; padding: 4px; }"
                                      "QToolButton:checked { color: #1a2a40; background: #dfe7f3; border-radius: 4px; }"));
    auto* column = new QVBoxLayout(bar);
    pageButtons = new QButtonGroup(this);
    const QFontMetrics metrics(QToolButton().font());
    int widest = 0;
    for (const PageSpec& p : PAGES)
        widest = std::max(widest, metrics.horizontalAdvance(labels->getString(QString::fromLatin1(p.titleKey))));
    const int barWidth = std::max(90, widest + 24);
    bar->setFixedWidth(barWidth);
    int index = 0;
    for (const PageSpec& p : PAGES) {
        auto* button = new QToolButton;
        button->setText(labels->getString(QString::fromLatin1(p.titleKey)));
        button->setIcon(Anchor::getIcon(QString::fromLatin1(p.icon)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedWidth(barWidth - 12);
        pageButtons->addButton(button, index++);
        column->addWidget(button);
    }
    column->addStretch();
    connect(pageButtons, &QButtonGroup::idClicked, this, [this](int id) { showPage(id); });
    return bar;
}

QAbstractButton* UserFormatsDialog::getPageButton(int index) const {
    return pageButtons ? pageButtons->button(index) : nullptr;
}

QWidget* UserFormatsDialog::currentPage() const { return pages ? pages->currentWidget() : nullptr; }

void UserFormatsDialog::showPage(int index) {
    if (!pages)
        return;
    pages->setCurrentIndex(index);
    if (QAbstractButton* b = getPageButton(index))
        b->setChecked(true);
}

void UserFormatsDialog::actionPerformed(const ActionEvent& event) {
    Logger::log(MY_NAME, "actionPerformed", QStringLiteral("actionCmd=") + event.getActionCommand());
    if (event.getActionCommand() == QLatin1String("CloseCmd"))
        dialogCleanUp();
}

void UserFormatsDialog::dialogCleanUp() {
    if (ufDB)
        ufDB->closeDB();
    hide();
    deleteLater();
}

void UserFormatsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    dialogCleanUp();
}
