// The toolkit's own texts in languages Debian ships no translation for (the file chooser, a Yes/No box
// of the XML editor, the print and page set-up dialogs), the report's title page in scripts that join words
// differently, the Import File dialog's captions in a language whose texts once ended in a colon, and the Languages
// menu.
#include "dialogs/ImportFileDialog.h"
#include "mqtt/helpers/ReportMessageFormatter.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "support/Screenshot.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/lang/MyJMenuLanguage.h"
#include "utils/handlers/document/HtmlDocumentWriter.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/lang/QtTranslations.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

using tolvex::test::namedChild;

namespace {

// Moves the default locale and the toolkit's own translations together. It has to run before a
// dialog is built, because widgets take their texts when they are created.
void useLanguage(const QLocale& locale) {
    QLocale::setDefault(locale);
    QtTranslations::follow(locale);
}

// Takes four shots for one language: file chooser, question box, page set-up and print. The folder
// must already hold the files that the chooser is to list.
int shootToolkit(const char* code, const QString& folder) {
    const QLocale locale(QString::fromLatin1(code));
    useLanguage(locale);
    const QString tag = locale.name().section(QLatin1Char('_'), 0, 0);
    int failures = 0;
    {
        ShowFileChooserDialog chooser(nullptr, nullptr);
        // Of the two files shoot puts in the folder, line2.vovuri passes this filter and notes.txt
        // does not.
        chooser.setFileFilter(QStringLiteral("Backup files (*.vovuri)"));
        chooser.setCurrentDirectory(folder);
        chooser.resize(720, 440);
        failures += !tolvex::shot::save(&chooser, QStringLiteral("language_%1_file_chooser").arg(tag));
    }
    {
        const auto labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
        // Two sources of text meet here: the title and question come from the program's bundle,
        // while the Yes and No captions come from the toolkit, so a language missing in either one
        // shows in this box.
        QMessageBox box(QMessageBox::Question, labels->getString(QStringLiteral("xmleditor")),
                        labels->format(QStringLiteral("popup.deletenodequestion"), {QStringLiteral("sensor")}),
                        QMessageBox::Yes | QMessageBox::No);
        failures += !tolvex::shot::save(&box, QStringLiteral("language_%1_yes_no_box").arg(tag));
    }
    {
        // Both dialogs keep a pointer to this printer. It is declared first and so destroyed last,
        // after them.
        QPrinter printer;
        QPageSetupDialog pageSetup(&printer);
        failures += !tolvex::shot::save(&pageSetup, QStringLiteral("language_%1_page_setup").arg(tag));
        QPrintDialog print(&printer);
        failures += !tolvex::shot::save(&print, QStringLiteral("language_%1_print").arg(tag));
    }
    return failures;
}

// Writes a report's title page to an HTML file, reads it back and shows it in a text browser. The
// result is 0 or 1, ready to be added to the count.
int shootReportHeader(const char* code, const QString& folder) {
    const QLocale locale(QString::fromLatin1(code));
    useLanguage(locale);
    auto profile = std::make_shared<BrokerProfileObject>();
    profile->brkrProfileName = QStringLiteral("Line 2 broker");
    const QString file = folder + QStringLiteral("/report.html");
    {
        ReportMessageFormatter formatter(profile, ReportObject(), LanguageBundle::load(LanguageBundle::MAIN, locale),
                                         nullptr);
        // The document owns the writer. Both it and the formatter end with this block, so nothing
        // holds the file when it is read below.
        ReportDocument document(std::make_unique<HtmlDocumentWriter>(file));
        // The order matters: the metadata is added before open, the title page between open and
        // close.
        formatter.addMetaData(document, QStringLiteral("factory/line2/temp"));
        document.open();
        formatter.addTitlePage(document, QStringLiteral("factory/line2/temp"));
        document.close();
    }
    QFile html(file);
    // Without the file there is nothing to show, and the missing shot counts as one failure.
    if (!html.open(QIODevice::ReadOnly))
        return 1;
    QTextBrowser page;
    page.setHtml(QString::fromUtf8(html.readAll()));
    page.resize(760, 420);
    return tolvex::shot::save(&page, QStringLiteral("language_%1_report_header").arg(locale.name().section('_', 0, 0)))
               ? 0
               : 1;
}

int shootImportCaptions() {
    useLanguage(QLocale(QStringLiteral("az_AZ")));
    ImportFileDialog dialog(std::make_shared<BrokerProfileObject>(), nullptr);
    // Shown before the click, so that the change made by the radio button reaches a visible
    // dialog; the events run next let its layout settle before the shot.
    dialog.show();
    namedChild<QRadioButton>(&dialog, "radio.delimiterfile")->click();
    QCoreApplication::processEvents();
    return tolvex::shot::save(&dialog, QStringLiteral("language_az_import_file")) ? 0 : 1;
}

// Fills a plain QMenu as the view menu would be filled, then looks for one group among its
// submenus. The listener is only there to receive the menu's actions.
int shootLanguagesMenu() {
    useLanguage(QLocale(QStringLiteral("sw_TZ")));
    tolvex::test::RecordingListener listener;
    MyJMenuLanguage languages(&listener, QLatin1String(UserPreferences::MAIN_CLASS));
    QMenu view;
    languages.addMenuLanguageItems(&view);
    int failures = 0;
    // The group is recognised by its 15 entries, not by its title, which changes with the
    // language. When a language joins or leaves that group, this number must change with it.
    for (const QAction* group : view.actions())
        if (group->menu() && group->menu()->actions().size() == 15)
            failures += !tolvex::shot::save(group->menu(), QStringLiteral("language_sw_languages_menu_eastern"));
    return failures;
}

} // namespace

// The steps share one temporary folder, which is removed on return. Each of them sets its own
// language first, so their order is free, except that the return to English comes last.
static int shoot() {
    QTemporaryDir dir;
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. Only the names matter, for the chooser's list.
    QFile(dir.filePath("line2.vovuri")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    int failures = 0;
    for (const char* code : {"sw_TZ", "am_ET", "pt_PT"})
        failures += shootToolkit(code, dir.path());
    for (const char* code : {"hi_IN", "ar_SA"})
        failures += shootReportHeader(code, dir.path());
    failures += shootImportCaptions() + shootLanguagesMenu();
    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
