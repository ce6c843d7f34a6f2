/*
 * Shows product and system facts in a grid, with two links and a close button. The constructor
 * loads the labels, lets build create the content from them, and then fixes direction and size.
 * build goes from top to bottom: addText, addLink and addParagraphGap each advance the shared
 * row_, so the order of the calls is the order on screen. The close command and a window close
 * both end in dialogCleanUp, which hides the box without destroying it.
 */
#include "utils/gui/dialogs/AboutBoxDialog.h"

#include "images/Anchor.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/lang/LocaleName.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSysInfo>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The opener the dialog owns and starts with; it keeps no state and forwards to AccessOther.
class DesktopOpener : public AboutBoxLinkOpener {
public:
    void openWebPage(const QString& url) override { AccessOther::openWebPage(url); }
    void openMail(const QString& uri) override { AccessOther::openMailUri(uri); }
};

constexpr int PARAGRAPH_GAP = 12;

QFont boxFont(bool bold) {
    QFont font(QStringLiteral("Helvetica"), 12);
    font.setBold(bold);
    return font;
}
} // namespace

// opener_ is initialized from desktop_, which works because desktop_ is declared before it in the
// class. Swapping the two declarations would read a pointer not yet constructed.
AboutBoxDialog::AboutBoxDialog(QWidget* owner, const QString& productName, const QString& version,
                               const QString& releaseDate, const QString& copyrightYears, const QString& iconPath,
                               const QString& settingsDirectory, const AboutBoxSettings& settings)
    : QDialog(owner), productName_(productName), settings_(settings), desktop_(std::make_unique<DesktopOpener>()),
      opener_(desktop_.get()) {
    Logger::log(MY_NAME, "AboutBoxDialog", "in");
    // Has to come first: the title and the rows in build read labels_.
    setMyLang(LocaleName::getDefault().toQLocale());
    setWindowTitle(labels_->getString("menu.about"));
    setModal(false);
    setWindowModality(Qt::WindowModal); // the owner takes no input while the box is up; never disabled
    setAttribute(Qt::WA_DeleteOnClose, false);
    build(version, releaseDate, copyrightYears, iconPath, settingsDirectory);
    setLayoutDirection(LocaleName::isDefaultRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // layout() is null until build has installed the outer layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize); // not resizable, sized to its content
}

AboutBoxDialog::~AboutBoxDialog() = default;

// Affects later lookups only. Rows already built keep their texts, while getMailUri formats its
// subject on each call and so follows the new language.
void AboutBoxDialog::setMyLang(const QLocale& locale) {
    labels_ = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

// Null switches back to the dialog's own opener. A replacement must live for as long as the links
// can be clicked.
void AboutBoxDialog::setLinkOpener(AboutBoxLinkOpener* opener) {
    opener_ = opener ? opener : desktop_.get();
}

QString AboutBoxDialog::getMailUri() const {
    return AccessOther::mailUri(settings_.supportEmail, labels_->format("dialog.supportsubject", {productName_}));
}

// Lightness runs from 0 to 255: a background of (43, 43, 43) has 43 and gets the light blue, one
// of (240, 240, 240) gets the dark blue.
QColor AboutBoxDialog::linkColor(const QColor& panelBackground) {
    // On a dark panel the usual dark link blue cannot be read.
    return panelBackground.lightness() < 100 ? lightBlue : QColor(0, 0, 178);
}

void AboutBoxDialog::build(const QString& version, const QString& releaseDate, const QString& copyrightYears,
                           const QString& iconPath, const QString& settingsDirectory) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 10);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(14);
    grid_->setVerticalSpacing(2);
    // The grid joins the dialog's layout before it is filled, so widgets made without a parent are
    // owned by the dialog once they are added.
    outer->addLayout(grid_);

    auto* iconFrame = new QFrame;
    iconFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* iconLayout = new QVBoxLayout(iconFrame);
    iconLayout->setContentsMargins(5, 5, 5, 5);
    auto* icon = new QLabel;
    icon->setPixmap(Anchor::getPixmap(iconPath));
    iconLayout->addWidget(icon);
    // The icon spans the first three text rows, so its height does not stretch the name row alone.
    // Texts and links go into column 1.
    grid_->addWidget(iconFrame, 0, 0, 3, 1, Qt::AlignTop);

    const auto t = [this](const char* key) { return labels_->getString(QLatin1String(key)); };
    addText(productName_, true, false);
    addText(labels_->getLabel(QLatin1String("dialog.version")) + u' ' + version, true, false);
    addText(labels_->getLabel(QLatin1String("dialog.released")) + u' ' + releaseDate, false, false);
    addText(labels_->getLabel(QLatin1String("dialog.copyright")) + u' ' + copyrightYears, false, true);
    addText(settings_.makerName, false, false);
    addText(settings_.addressLine1, false, false);
    addText(settings_.addressLine2, false, false);
    webLink_ = addLink(settings_.webAddress, "images/16/homepage.png", settings_.webAddress, true);
    webLink_->setObjectName(QLatin1String(WEB_LINK_NAME));
    addText(labels_->getLabel(QLatin1String("dialog.support")) + u' ', true, false);
    mailLink_ = addLink(settings_.supportEmail, "images/16/email-go.png", "mailto:" + settings_.supportEmail, true);
    mailLink_->setObjectName(QLatin1String(MAIL_LINK_NAME));
    addText(t("dialog.runtime") + " Qt " + QString::fromLatin1(qVersion()) + " (" + QSysInfo::buildAbi() + ")", false,
            false);
    addText(labels_->format(QStringLiteral("dialog.by"), {QStringLiteral("The Qt Company")}), false, true);
    addText("user.name=" + SystemUtils::getSystemUserName(), false, false);
    addText("user.home=" + QDir::homePath(), false, false);
    addText(t("sys.hostname") + "=" + SystemProperties::getProperty(UtilsConstants::BRANTWICK_PROGRAM_HOSTNAME), false,
            false);
    // The paragraph gap belongs after the last fact: after this row when there is no settings
    // directory, otherwise after the settings row.
    addText(t("sys.canonicalhostname") + "=" +
                SystemProperties::getProperty(UtilsConstants::BRANTWICK_PROGRAM_CANONICAL_HOSTNAME),
            false, settingsDirectory.isEmpty());
    if (!settingsDirectory.isEmpty())
        settingsRow_ = addText(t("dialog.settingsdirectory") + "=" + settingsDirectory, false, true);

    auto* close = new MyJButtonWithImage(t("button.close"), this, "images/16/document-close-3.png", true,
                                         CmdsConstants::CloseCmd);
    close->setFont(boxFont(false));
    // Measured after setFont, since the width depends on the font. A text 50 pixels wide gives
    // 105; one of 20 gives 75, which is raised to 90.
    const int width = std::max(close->fontMetrics().horizontalAdvance(close->text()) + 55, 90);
    close->setPreferredSize(QSize(width, 25));
    auto* buttons = new DialogButtonRow;
    buttons->add(close, DialogButtonRow::RejectRole);
    close->setDefault(true); // the box's one button: Enter closes it
    outer->addWidget(buttons);
    // The lambdas read opener_ at the click, so setLinkOpener still takes effect although these
    // connections are made during construction.
    connect(webLink_, &QToolButton::clicked, this, [this] { opener_->openWebPage(settings_.webAddress); });
    // The tool tip shows the bare address, while the click uses getMailUri, which adds a subject
    // naming the product.
    connect(mailLink_, &QToolButton::clicked, this, [this] { opener_->openMail(getMailUri()); });
}

QLabel* AboutBoxDialog::addText(const QString& text, bool bold, bool paragraphAfter) {
    auto* label = new QLabel(text);
    // Forced, so that a path or name containing markup characters is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setFont(boxFont(bold));
    grid_->addWidget(label, row_++, 1);
    if (paragraphAfter)
        addParagraphGap();
    return label;
}

QToolButton* AboutBoxDialog::addLink(const QString& text, const QString& iconPath, const QString& toolTip,
                                     bool paragraphAfter) {
    auto* link = new QToolButton;
    link->setText(text);
    link->setIcon(Anchor::getIcon(iconPath));
    link->setIconSize(QSize(16, 16));
    link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    link->setAutoRaise(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(toolTip);
    link->setFont(boxFont(false));
    // The colour is chosen from the palette at the time the link is built and is then fixed in the
    // style sheet.
    link->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; color: %1; }")
                            .arg(linkColor(palette().color(QPalette::Window)).name()));
    // The alignment keeps the button at its own width instead of filling the column, and puts it
    // on the side where reading starts.
    grid_->addWidget(link, row_++, 1, Qt::AlignLeading);
    if (paragraphAfter)
        addParagraphGap();
    return link;
}

void AboutBoxDialog::addParagraphGap() {
    grid_->setRowMinimumHeight(row_++, PARAGRAPH_GAP);
}

void AboutBoxDialog::showDialog() {
    if (QWidget* owner = parentWidget()) {
        // The size must be settled before it is used for centring. An owner centred at (500, 400)
        // and a box of 300 by 200 give a corner at (350, 300). Without an owner the position is
        // left to the platform.
        adjustSize();
        const QPoint centre = owner->frameGeometry().center();
        move(centre - QPoint(width() / 2, height() / 2));
    }
    show();
}

void AboutBoxDialog::dialogCleanUp() {
    Logger::log(MY_NAME, "dialogCleanUp", "in");
    hide();
}

// Receives the close button's command; other commands are ignored.
void AboutBoxDialog::actionPerformed(const ActionEvent& event) {
    if (event.getActionCommand() == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
}

// Ignoring the event stops Qt's own closing, so close() answers false although the box disappears;
// it can be shown again later.
void AboutBoxDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    dialogCleanUp();
}
