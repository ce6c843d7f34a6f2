#pragma once

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QSize>

#include <functional>
#include <memory>

// An icon that offers several square sizes but draws each only when a size is first asked for: most
// icons are shown at one size, and drawing all of them up front slowed the start. It picks and shows
// sizes the way an icon made of all its pixmaps would. Icons belong to the GUI thread.
class LazyIconEngine : public QIconEngine {
public:
    using Render = std::function<QImage(int size)>;

    // Offers nominal first, then the other sizes; render draws a size when it is first needed.
    LazyIconEngine(int nominal, const QList<int>& sizes, Render render);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override { return false; }

private:
    struct Shared {
        QList<QSize> sizes; // nominal first
        Render render;
        QHash<int, QIcon> drawn; // by index into sizes
    };

    explicit LazyIconEngine(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    int bestIndex(const QSize& size) const;
    const QIcon& iconAt(int index);

    std::shared_ptr<Shared> shared_;
};
