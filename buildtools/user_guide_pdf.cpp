// Build step: turns the user guide's Markdown into the PDF that "Help" opens.
// Usage: user_guide_pdf <guide.md> <output.pdf>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// The text width of an A4 page less the 2 cm margins printing adds, in the document's 96 dots per inch.
constexpr double TEXT_WIDTH = (210.0 - 40.0) / 25.4 * 96.0;

// Scales every picture down to the text width; a picture that cannot be read fails the build.
bool fitPictures(QTextDocument& document, const QString& dir) {
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append(
                    {it.fragment().position(), it.fragment().length(), it.fragment().charFormat().toImageFormat()});
    for (Picture& p : pictures) {
        const QImage picture(dir + QLatin1Char('/') + p.format.name());
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read the picture %s\n", qPrintable(p.format.name()));
            return false;
        }
        // Printing lays out a copy of the document, which finds the picture only among its resources.
        document.addResource(QTextDocument::ImageResource, QUrl(p.format.name()), picture);
        const double width = std::min(double(picture.width()), TEXT_WIDTH);
        p.format.setWidth(width);
        p.format.setHeight(width * picture.height() / picture.width());
        QTextCursor cursor(&document);
        cursor.setPosition(p.position);
        cursor.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p.format);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: user_guide_pdf <guide.md> <output.pdf>\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QTextDocument document;
    // Pictures ("images/main_window.png") are found beside the guide.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args.at(1)).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    document.setDefaultFont(font);

    if (!fitPictures(document, QFileInfo(args.at(1)).absolutePath()))
        return 1;

    QPdfWriter writer(args.at(2));
    writer.setTitle(QStringLiteral("Tolvex User Guide"));
    writer.setCreator(QStringLiteral("Tolvex"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Printing adds margins of 2 cm of its own.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    document.print(&writer);
    return QFile::exists(args.at(2)) ? 0 : 1;
}
