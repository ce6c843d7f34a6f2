/*
 * Switches the toolkit's texts to another language: follow sets the layout direction, takes out
 * the previous translator and installs the file that fileFor finds.
 */
#include "utils/lang/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Owns the translator in use. Qt does not take ownership of an installed translator, so it has to
// live here until it is removed.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString QtTranslations::fileFor(const QLocale& locale) {
    // The toolkit's source texts are English already.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return {};
    QTranslator probe;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // load falls back to less specific names by itself, so filePath is what tells which file
    // matched.
    if (probe.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return probe.filePath();
    // The program's own, built from utils/lang/toolkit, for the languages the toolkit ships none for.
    if (probe.load(locale, QStringLiteral("tolvex_qtbase"), QStringLiteral("_"), QStringLiteral(":/toolkit")))
        return probe.filePath();
    return {};
}

bool QtTranslations::follow(const QLocale& locale) {
    // Every window mirrors for a right-to-left language, also where the toolkit has no translation.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gui->setLayoutDirection(locale.textDirection());
    auto& current = installed();
    if (current) {
        // Removed before the search, so a locale without a translation shows English and not the
        // previous language.
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString file = fileFor(locale);
    if (file.isEmpty())
        return false;
    auto next = std::make_unique<QTranslator>();
    if (!next->load(file) || !QCoreApplication::installTranslator(next.get()))
        return false;
    current = std::move(next);
    return true;
}
