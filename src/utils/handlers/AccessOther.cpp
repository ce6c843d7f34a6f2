/*
 * Opens files, web addresses and mail URIs in two stages. Each public opener rejects a null text,
 * then tries desktopOpens and, if that reports failure, falls back to openWithRuntime. Mail goes
 * through mailUri first, so the address is encoded before either stage sees it. No state is kept
 * between calls, and failures are logged and returned as false.
 */
#include "utils/handlers/AccessOther.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include <cstdio>

namespace {

// The desktop services need a GUI application; without one the fallback is used.
bool desktopOpens(const QUrl& url) {
    // The cast also gives null when there is no application object at all, so the call is possible
    // in a console program.
    if (!url.isValid() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace

bool AccessOther::openFile(const QString& fileName) {
    if (fileName.isNull()) {
        Logger::log(MY_NAME, "openFile", "Error: The fileName cannot be null.");
        return false;
    }
    const QFileInfo file(fileName);
    // An empty but non-null name passes the check above and is stopped here.
    if (!file.exists()) {
        Logger::log(MY_NAME, "openFile", "Error: The file does not exist - " + fileName);
        return false;
    }
    // An absolute path can never be taken for an option of the open command.
    const QString path = file.absoluteFilePath();
    if (desktopOpens(QUrl::fromLocalFile(path)))
        return true;
    return openWithRuntime(path);
}

bool AccessOther::openWebPage(const QString& url) {
    if (url.isNull()) {
        Logger::log(MY_NAME, "openWebPage", "Error: The url cannot be null.");
        return false;
    }
    // Strict parsing makes a malformed address an invalid URL, which desktopOpens turns down
    // without calling the desktop.
    if (desktopOpens(QUrl(url, QUrl::StrictMode)))
        return true;
    return openWithRuntime(url);
}

QString AccessOther::mailUri(const QString& emailStr) {
    QString address = emailStr;
    // The prefix is cut off in any letter case and added again below, so it is neither doubled nor
    // encoded. Its length is 7.
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        address.remove(0, 7);
    // For example, "a b@c?d" becomes "mailto:a%20b@c%3Fd", where the question mark no longer
    // starts a query. The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
}

bool AccessOther::createEmail(const QString& emailStr) {
    if (emailStr.isNull()) {
        Logger::log(MY_NAME, "createEmail", "Error: The emailStr cannot be null.");
        return false;
    }
    return openMailUri(mailUri(emailStr));
}

// The address "a@b" with the subject "x&y" gives "mailto:a@b?subject=x%26y"; the ampersand stays
// part of the subject instead of starting another field.
QString AccessOther::mailUri(const QString& emailStr, const QString& subject) {
    return mailUri(emailStr) + QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

bool AccessOther::openMailUri(const QString& uri) {
    // The URI is already percent-encoded, so it is parsed as such; encoding it again would turn
    // "%20" into "%2520".
    if (desktopOpens(QUrl::fromEncoded(uri.toLatin1(), QUrl::StrictMode)))
        return true;
    return openWithRuntime(uri);
}

bool AccessOther::openWithRuntime(const QString& target) {
    const QString os = SystemProperties::getProperty(QStringLiteral("os.name")).toLower();
    QString program;
    QStringList arguments;
    if (os.contains(QStringLiteral("win"))) {
        program = QStringLiteral("rundll32");
        // The DLL with its entry point is one argument and the target the next.
        arguments = {QStringLiteral("url.dll,FileProtocolHandler"), target};
    } else if (os.contains(QStringLiteral("mac"))) {
        program = QStringLiteral("open");
        arguments = {target};
    } else if (os.contains(QStringLiteral("nix")) || os.contains(QStringLiteral("nux"))) {
        program = QStringLiteral("xdg-open");
        arguments = {target};
    } else {
        Logger::log(MY_NAME, "openWithRuntime", "Unknown operating system: " + os + " : cannot open web page.");
        return false;
    }
    // Started detached: the open command may run as long as its viewer, and the caller (often the GUI
    // thread) must not wait for it.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The detached command must not read from this program's standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    // Success means only that the command was started; whether it could open the target is not
    // known here.
    if (!process.startDetached()) {
        const QString message = "Exception: Error: " + process.errorString();
        Logger::log(MY_NAME, "openWithRuntime", message);
        std::fprintf(stdout, "%s\n", message.toLocal8Bit().constData());
        return false;
    }
    return true;
}
