/*
 * Runs the format manager window around one open store and three pages that work on it.
 * Construction opens the store, makes the pages with a raw pointer to it, then hangs them on the
 * button bar. A failure on the way leaves neither store nor bar, and the accessors then return
 * null. An index from 0 to 2 means the same page in PAGES, pages_ and the bar, so their order must
 * change together. Closing goes through dialogCleanUp, which closes the store and schedules the
 * window's deletion.
 */
#include "utils/gui/dialogs/format/UserFormatsDialog.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/buttonbar/BlueButtonBarUI.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/dialogs/format/CSVFormatPanel.h"
#include "utils/gui/dialogs/format/FIXFormatPanel.h"
#include "utils/gui/dialogs/format/FixedWidthFormatPanel.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QHBoxLayout>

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
    // Centring uses this window's own rect, so it has to follow the sizing done in initCommon.
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
}

UserFormatsDialog::~UserFormatsDialog() {
    // On a normal close dialogCleanUp has closed the store before this runs; the call here covers
    // a window destroyed directly, for instance along with its owner.
    if (ufDB)
        ufDB->closeDB();
}

// Replaces the bundle for later lookups; texts already set on the window keep their language.
void UserFormatsDialog::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

void UserFormatsDialog::initCommon() {
    setMyLang(QLocale());
    setWindowTitle(labels->getString(QStringLiteral("menu.userformats")));
    const int width = gP.getMyLocale().toString() == QLatin1String("ja_JP") ? 675 : 650;
    const int height = gP.isLargeFont() ? 650 : 625;
    setMinimumSize(width, height);
    // Returning here leaves ufDB null, so isUsable is false and no page exists.
    if (!FileDescriptors::checkRoom(*labels, parentWidget()))
        return;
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
        // A page constructor may throw after the store was opened, so the pointer is dropped to
        // make isUsable false.
        ufDB.reset();
        return;
    }
    buildPageSelector();
    setWindowModality(Qt::WindowModal);
    // Takes the larger value per dimension: a hint of 700 by 500 against a minimum of 650 by 625
    // gives 700 by 625.
    resize(minimumSize().expandedTo(sizeHint()));
}

// The blue bar of three page buttons on the leading side; the manager always opens on fixed width.
void UserFormatsDialog::buildPageSelector() {
    auto* bar = new ButtonBar(Qt::Vertical);
    bar->setObjectName(QStringLiteral("userFormatsButtonBar"));
    bar->setUI(BlueButtonBarUI::createUI(bar)); // blue on every platform, unlike the green paged dialogs
    pageSelector_ = new ButtonBarPanel(bar);
    pages_ = {fwfp, cfp, ffp};
    for (int i = 0; i < 3; ++i) {
        pages_[i]->setObjectName(QLatin1String(PAGES[i].titleKey));
        pageSelector_->addButton(labels->getString(QString::fromLatin1(PAGES[i].titleKey)),
                                 QString::fromLatin1(PAGES[i].icon), pages_[i]);
    }
    pageSelector_->fitBarWidth(24, 90, 300);
    // Leading side: Qt puts the bar at the right in a right-to-left locale.
    setLayoutDirection(QLocale().textDirection());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageSelector_);
}

QAbstractButton* UserFormatsDialog::getPageButton(int index) const {
    if (!pageSelector_ || index < 0 || index >= pageSelector_->getButtonBar()->buttons().size())
        return nullptr;
    return pageSelector_->getButtonBar()->buttons().at(index);
}

QWidget* UserFormatsDialog::currentPage() const {
    return pageSelector_ ? pageSelector_->getCurrentComponent() : nullptr;
}

void UserFormatsDialog::showPage(int index) {
    if (!pageSelector_ || index < 0 || index >= pages_.size())
        return;
    // setChecked emits no clicked signal, so the page itself is shown by a separate call.
    if (QAbstractButton* b = getPageButton(index))
        b->setChecked(true);
    pageSelector_->showIt(pages_[index]);
}

void UserFormatsDialog::actionPerformed(const ActionEvent& event) {
    Logger::log(MY_NAME, "actionPerformed", QStringLiteral("actionCmd=") + event.getActionCommand());
    if (event.getActionCommand() == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
}

void UserFormatsDialog::dialogCleanUp() {
    if (ufDB)
        ufDB->closeDB();
    hide();
    // Deferred deletion lets a button handler that led here return before its page is destroyed.
    // The window must therefore live on the heap.
    deleteLater();
}

void UserFormatsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    dialogCleanUp();
}
