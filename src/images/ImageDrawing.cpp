#include "images/ImageDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool fits(QFont& font, int pixels, const QString& text, const QRectF& box) {
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() * 1.25;
}

// Measured once at the start size and scaled, then checked at the sizes either side, so a fit costs a few
// font lookups instead of one per half pixel; kept per font, text and box, since labels repeat.
} // namespace

int ImageDrawing::fittedPixels(QFont font, const QRectF& box, const QString& text, qreal startPixels) {
    using Key = std::tuple<QString, QString, qreal, qreal, qreal>;
    static QMutex mutex;
    static std::map<Key, int> known;
    const Key key{font.key(), text, box.width(), box.height(), startPixels};
    {
        const QMutexLocker lock(&mutex);
        if (const auto it = known.find(key); it != known.end())
            return it->second;
    }
    const int top = qRound(startPixels);
    int pixels = top;
    if (top > 4 && !fits(font, top, text, box)) {
        pixels = 4;
        if (top > 5) {
            const QFontMetricsF metrics(font); // still at the start size
            const qreal scale = std::min(box.width() / std::max<qreal>(metrics.horizontalAdvance(text), 1),
                                         box.height() * 1.25 / std::max<qreal>(metrics.height(), 1));
            int guess = std::clamp(int(top * scale), 5, top - 1);
            while (guess > 5 && !fits(font, guess, text, box))
                --guess;
            while (guess + 1 < top && fits(font, guess + 1, text, box))
                ++guess;
            if (guess > 5 || fits(font, 5, text, box))
                pixels = guess;
        }
    }
    pixels = qMax(4, pixels);
    const QMutexLocker lock(&mutex);
    known.emplace(key, pixels);
    return pixels;
}

namespace {

// Writes text into box (centred unless told), in the largest font up to startPixels that fits.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, qreal startPixels,
                Qt::Alignment alignment = Qt::AlignCenter) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(ImageDrawing::fittedPixels(font, box, text, startPixels));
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
    const int hue = int(hash % 360);
    const int saturation = 150 + int((hash >> 9) % 70);
    const int value = 150 + int((hash >> 17) % 60);
    return QColor::fromHsv(hue, saturation, value);
}

QString ImageDrawing::initials(const QString& name) {
    static const QRegularExpression groupPrefix(QStringLiteral("^(a[1-9a]_)(aa_)?"));
    static const QRegularExpression separators(QStringLiteral("[-_ .]+"));
    QString stem = name.section(QLatin1Char('/'), -1);
    stem = stem.left(stem.lastIndexOf(QLatin1Char('.')) > 0 ? stem.lastIndexOf(QLatin1Char('.')) : stem.size());
    stem.remove(groupPrefix);
    QStringList words;
    for (const QString& word : stem.split(separators, Qt::SkipEmptyParts))
        if (!word.front().isDigit())
            words << word;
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
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base.darker(115));
    painter.setPen(QPen(base.darker(150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, size * 0.22, size * 0.22);
    painter.setPen(Qt::white);
    const QString text = label.isEmpty() ? initials(name) : label;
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
    painter.setPen(QPen(Qt::white, qMax(1.0, s * 0.085), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 2; ++i) {
        const qreal r = s * (0.2 + 0.17 * i);
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 5 * 16, 80 * 16);
    }
    return image;
}

QImage ImageDrawing::picture(const QString& name, int width) {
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

QSize ImageDrawing::brandSize(int width) {
    return {width, width / 3};
}

QImage ImageDrawing::brand(const QString& name, int width) {
    const QSize size = brandSize(width);
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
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

QImage ImageDrawing::blank(int size) {
    return canvas(size, size);
}
