#pragma once

#include "utils/gui/dialogs/AboutBoxLinkOpener.h"
#include "utils/gui/dialogs/AboutBoxSettings.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QColor>
#include <QDialog>
#include <QLocale>

#include <memory>

class QGridLayout;
class QLabel;
class QToolButton;

// The About window of the main program and of every file tool: product icon, name, version, release,
// copyright, the maker, a web and a support mail link, and the system values support asks for. It is
// built fresh each time and shown by the caller (window-modal over its owner); Close, Esc and the close
// control hide it.
class AboutBoxDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "AboutBoxDialog";
    static inline const QColor lightBlue{114, 176, 234};

    // settingsDirectory may be empty: the box then has no settings-directory row.
    AboutBoxDialog(QWidget* owner, const QString& productName, const QString& version, const QString& releaseDate,
                   const QString& copyrightYears, const QString& iconPath, const QString& settingsDirectory,
                   const AboutBoxSettings& settings = {});
    ~AboutBoxDialog() override;

    void showDialog();
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);
    void actionPerformed(const ActionEvent& event) override;

    // Replaces the desktop as the target of the links (the box does not own it).
    void setLinkOpener(AboutBoxLinkOpener* opener);
    QString getProductName() const { return productName_; }
    // Object names of the web and the mail link.
    static constexpr const char* WEB_LINK_NAME = "about.weblink";
    static constexpr const char* MAIL_LINK_NAME = "about.maillink";
    QString getMailUri() const;
    bool hasSettingsDirectoryRow() const { return settingsRow_ != nullptr; }
    // The link colour for the current panel background.
    static QColor linkColor(const QColor& panelBackground);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build(const QString& version, const QString& releaseDate, const QString& copyrightYears,
               const QString& iconPath, const QString& settingsDirectory);
    QLabel* addText(const QString& text, bool bold, bool paragraphAfter);
    QToolButton* addLink(const QString& text, const QString& iconPath, const QString& toolTip, bool paragraphAfter);
    void addParagraphGap();

    QString productName_;
    LanguageBundle::Ptr labels_;
    AboutBoxSettings settings_;
    std::unique_ptr<AboutBoxLinkOpener> desktop_;
    AboutBoxLinkOpener* opener_;
    QGridLayout* grid_ = nullptr;
    int row_ = 0;
    QToolButton* webLink_ = nullptr;
    QToolButton* mailLink_ = nullptr;
    QLabel* settingsRow_ = nullptr;
};
