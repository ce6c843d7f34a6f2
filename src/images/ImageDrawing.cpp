/*
 * Paints the pictures that need no image file: lettered badges, the logo, wide pictures and the
 * brand strip, on transparent canvases measured in pixels. Colours and initials are derived from
 * the name alone, so a name keeps its look at different sizes and between runs. Text goes through
 * drawFitted, which gets a font size from fittedPixels and remembers it in a table. That table has
 * its own mutex, because drawings may run on pool threads as well as on the GUI thread.
 */
#include "images/ImageDrawing.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without the fill, parts that are not painted would
    // show leftovers.
    image.fill(Qt::transparent);
    return image;
}

bool fits(const QFont& font, int pixels, const QString& text, const QSizeF& box) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    const QFontMetricsF metrics(sized);
    // The font's height includes room above and below the letters, so it may exceed the box by a
    // quarter: a box 20 high takes a height up to 25. fittedPixels tests the start size by the
    // same rule, and the two must stay equal.
    return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() * 1.25;
}

} // namespace

// Text grows with the size, so one measurement at the start gives the size by scaling, and a step or two
// either side confirms it, instead of a font lookup for every half pixel down from the start.
int ImageDrawing::fittedPixels(const QFont& font, const QString& text, const QSizeF& box, qreal startPixels) {
    const int largest = qRound(startPixels);
    // Four pixels is the floor, returned even if the text does not fit at that size.
    if (largest <= 4)
        return 4;
    QFont sized = font;
    sized.setPixelSize(largest);
    const QFontMetricsF metrics(sized);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    if (width <= box.width() && height <= box.height() * 1.25)
        return largest;
    // Keeps the range of the clamp below valid: with largest at 5 it would run from 5 down to 4,
    // which std::clamp does not allow.
    if (largest - 1 < 5)
        return 4;
    // The tighter direction decides. Text 80 wide at 40 pixels in a box 50 wide gives 0.625, so
    // the search starts at 25 pixels.
    const qreal scale =
        std::min(width > 0 ? box.width() / width : 1.0, height > 0 ? box.height() * 1.25 / height : 1.0);
    int pixels = std::clamp(int(largest * scale), 5, largest - 1);
    if (fits(font, pixels, text, box)) {
        // Font widths do not grow quite evenly, so the estimate may be a little small. The climb
        // stops below largest, which is already known not to fit.
        while (pixels + 1 < largest && fits(font, pixels + 1, text, box))
            ++pixels;
        return pixels;
    }
    while (--pixels >= 5)
        if (fits(font, pixels, text, box))
            return pixels;
    return 4;
}

namespace {

// Writes text into box (centred unless told), in the largest bold size up to startPixels that fits. The
// same few labels are drawn at the same few sizes for every icon, so the size found is kept.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, qreal startPixels,
                Qt::Alignment alignment = Qt::AlignCenter) {
    QFont font = painter.font();
    font.setBold(true);
    static QMutex mutex;
    static QHash<QString, int> sizes;
    // Holds what the fitted size depends on: font, text, box and start size. The alignment is left
    // out because it moves the text without changing its size.
    const QString key = font.key() + u'\n' + text + u'\n' + QString::number(box.width()) + u'x' +
                        QString::number(box.height()) + u'@' + QString::number(startPixels);
    int pixels;
    {
        const QMutexLocker lock(&mutex);
        pixels = sizes.value(key, -1);
    }
    // Measuring happens outside the lock. Two threads may measure the same text at once, but both
    // store the same number.
    if (pixels < 0) {
        pixels = ImageDrawing::fittedPixels(font, text, box.size(), startPixels);
        const QMutexLocker lock(&mutex);
        sizes.insert(key, pixels);
    }
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.drawText(box, alignment, text);
}

} // namespace

QColor ImageDrawing::colorFor(const QString& name) {
    // FNV-1a over the UTF-16 code units: stable across runs, unlike the seeded qHash.
    quint32 hash = 2166136261u;
    for (const QChar c : name) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    // Hue, saturation and value use different bits of the hash, so they vary separately.
    // Saturation stays within 150 to 219 and value within 150 to 209, which keeps the colours
    // strong but not glaring. The name "a" hashes to 0xE40C292C and gives hue 340, saturation 170
    // and value 180. Changing a constant here recolours the drawn icons.
    const int hue = int(hash % 360);
    const int saturation = 150 + int((hash >> 9) % 70);
    const int value = 150 + int((hash >> 17) % 60);
    return QColor::fromHsv(hue, saturation, value);
}

// Makes up to two capital letters: "edit-copy" gives "EC", and "a1_aa_brkr.png" loses its
// extension and group prefix and gives "BR". Words that begin with a digit are passed over, so
// "view-2-find" gives "VF".
QString ImageDrawing::initials(const QString& name) {
    static const QRegularExpression groupPrefix(QStringLiteral("^(a[1-9a]_)(aa_)?"));
    static const QRegularExpression separators(QStringLiteral("[-_ .]+"));
    QString stem = name.section(QLatin1Char('/'), -1);
    // Only a dot after the first character ends the stem, so a name that begins with its only dot
    // is not cut down to nothing.
    stem = stem.left(stem.lastIndexOf(QLatin1Char('.')) > 0 ? stem.lastIndexOf(QLatin1Char('.')) : stem.size());
    stem.remove(groupPrefix);
    QStringList words;
    for (const QString& word : stem.split(separators, Qt::SkipEmptyParts))
        if (!word.front().isDigit())
            words << word;
    // Reached when the words were all dropped for their digits; a stem of "24" then still gives
    // "24".
    if (words.isEmpty())
        return stem.left(2).toUpper();
    if (words.size() == 1)
        return words.first().left(2).toUpper();
    return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
}

QImage ImageDrawing::badge(const QString& name, const QString& label, int size) {
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor base = colorFor(name);
    // The half-pixel inset puts the centre of the 1-pixel border on pixel centres, so its straight
    // edges stay sharp under antialiasing.
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base.darker(115));
    painter.setPen(QPen(base.darker(150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, size * 0.22, size * 0.22);
    painter.setPen(Qt::white);
    const QString text = label.isEmpty() ? initials(name) : label;
    // Leaves the border free: a 16-pixel badge has 13 x 13 for its text and starts the fitting at
    // 9.92, rounded to 10 pixels.
    drawFitted(painter, box.adjusted(1, 1, -1, -1), text, size * 0.62);
    return image;
}

QImage ImageDrawing::logo(int size) {
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF box(0.5, 0.5, s - 1, s - 1);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(38, 166, 154));
    fill.setColorAt(1, QColor(21, 101, 192));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, s * 0.24, s * 0.24);

    // A broker dot sending waves to the upper right: the program's mark.
    const QPointF centre(s * 0.32, s * 0.68);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, s * 0.09, s * 0.09);
    painter.setBrush(Qt::NoBrush);
    // The waves stay at least one pixel thick, which matters for sizes below 12.
    painter.setPen(QPen(Qt::white, qMax(1.0, s * 0.085), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 2; ++i) {
        // The radii are 0.37 and 0.54 of the size, about 24 and 35 pixels in a 64-pixel logo. Qt
        // counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // each arc runs from 5 to 85 degrees.
        const qreal r = s * (0.2 + 0.17 * i);
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 5 * 16, 80 * 16);
    }
    return image;
}

QImage ImageDrawing::picture(const QString& name, int width) {
    // Anchor::sizeOf repeats this division to tell the size without drawing; change both together.
    const int height = width * 3 / 4;
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor base = colorFor(name);
    const QRectF box(0.5, 0.5, width - 1.0, height - 1.0);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, base.lighter(170));
    fill.setColorAt(1, base.lighter(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, width * 0.06, width * 0.06);

    // A few soft circles so large areas do not look flat.
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(width * 0.82, height * 0.2), width * 0.22, width * 0.22);
    painter.drawEllipse(QPointF(width * 0.12, height * 0.9), width * 0.18, width * 0.18);

    painter.setPen(base.darker(160));
    drawFitted(painter, box.adjusted(width * 0.1, height * 0.15, -width * 0.1, -height * 0.15), initials(name),
               height * 0.5);
    return image;
}

// Shared by brand() and Anchor::sizeOf, so the reported size and the drawn one cannot drift apart.
QSize ImageDrawing::brandSize(int width) {
    return {width, width / 3};
}

QImage ImageDrawing::brand(const QString& name, int width) {
    const QSize size = brandSize(width);
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // At width 300 the strip is 100 high, the mark is 90 and sits 5 from the top and left. The
    // text then starts at 107 and is 188 wide, ending 5 short of the right edge.
    const int mark = size.height() * 9 / 10;
    const int top = (size.height() - mark) / 2;
    painter.drawImage(QPoint(top, top), logo(mark));
    // The name in the mark's darker colour, as large as the space beside the mark allows.
    const QRectF text(top + mark + size.height() * 0.12, 0, size.width() - mark - top * 2 - size.height() * 0.12,
                      size.height());
    painter.setPen(QColor(21, 101, 192));
    drawFitted(painter, text, name, size.height() * 0.62, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

// A real transparent picture, not a null one, so it still takes up its space and
// Anchor::canResolve accepts it.
QImage ImageDrawing::blank(int size) {
    return canvas(size, size);
}
