/*
 * Maps a file name to an icon through a small extension table, ignoring case. Only the name is
 * examined; the file is not opened.
 */
#include "filetools/handlers/TabIcon.h"

#include "images/Anchor.h"

#include <QDir>

QString TabIcon::iconPath(const QString& path) {
    static const char* const table[][2] = {
        {"bat", "bat.gif"},        {"c", "c.gif"},     {"cpp", "cpp.gif"},
        {"cs", "cs.gif"},          {"h", "h.gif"},     {"htm", "html.gif"},
        {"html", "html.gif"},      {"ini", "ini.gif"}, {"java", "java.gif"},
        {"json", "json.png"},      {"log", "log.gif"}, {"pdf", "pdf.gif"},
        {"properties", "ini.gif"}, {"pl", "pl.gif"},   {"sas", "sas.gif"},
        {"sh", "sh.gif"},          {"txt", "txt.gif"}, {"xml", "xml.gif"},
    };
    // Without a separator lastIndexOf gives -1, so the whole path is taken as the name.
    const QString name = path.mid(path.lastIndexOf(QDir::separator()) + 1);
    // Only the last dot counts: "a.tar.gz" yields "gz" and the unknown icon, while "README" and
    // "name." yield the empty one.
    const qsizetype dot = name.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (extension.isEmpty())
        return QStringLiteral("images/16/empty.gif");
    for (const auto& row : table)
        if (extension.compare(QLatin1String(row[0]), Qt::CaseInsensitive) == 0)
            return QStringLiteral("images/16/") + QLatin1String(row[1]);
    return QStringLiteral("images/16/unknown.gif");
}

QIcon TabIcon::getIcon(const QString& path) {
    return Anchor::getIcon(iconPath(path));
}
