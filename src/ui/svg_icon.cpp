/*
 * An icon engine that renders its SVG file into pixmaps on demand and keeps each in the global
 * QPixmapCache. paint and pixmap both go through scaledPixmap; paint takes the pixel ratio from
 * the painter's device, so a high-density screen gets a pixmap of its full pixel size. The
 * renderer is made at the first render and kept for later sizes.
 */
#include "ui/svg_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>

namespace {

class Svg_Icon_Engine : public QIconEngine {
public:
    explicit Svg_Icon_Engine(QString path)
        : path_(std::move(path))
    {
    }

    // A clone holds only the path and makes its own renderer when it first draws.
    QIconEngine* clone() const override { return new Svg_Icon_Engine(path_); }
    QString key() const override { return QStringLiteral("quellator_svg"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap image = scaledPixmap(rect.size(), mode, state, ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // 16x16 at ratio 1.5 renders a 24x24 pixmap, marked with ratio 1.5 so it fills a 16x16
        // area.
        const QSize device_size = (QSizeF(size) * scale).toSize();
        if (device_size.isEmpty())
            return {};
        // The key holds path, pixel size and mode, so each combination is rendered once; state is
        // left out since it does not change the drawing.
        const QString cache_key = QStringLiteral("qsvg:%1:%2x%3:%4")
                                      .arg(path_)
                                      .arg(device_size.width())
                                      .arg(device_size.height())
                                      .arg(int(mode));
        QPixmap image;
        if (QPixmapCache::find(cache_key, &image))
            return image;

        image = QPixmap(device_size);
        // Parts the drawing leaves untouched stay see-through.
        image.fill(Qt::transparent);
        {
            // Scoped so the painter has ended before the image is faded or cached.
            QPainter p(&image);
            renderer().render(&p, QRectF(QPointF(0, 0), QSizeF(device_size)));
        }
        if (mode == QIcon::Disabled)
            image = Disabled(image);
        image.setDevicePixelRatio(scale);
        QPixmapCache::insert(cache_key, image);
        return image;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // The sizes a window manager may ask for as the window's icon; any other
    // size is drawn on request all the same.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64) };
    }

    // Only an empty path makes a null icon; a path to a file that cannot be read does not.
    bool isNull() override { return path_.isEmpty(); }

private:
    QSvgRenderer& renderer()
    {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    // A disabled button's picture: the same drawing, faded.
    static QPixmap Disabled(const QPixmap& source)
    {
        QPixmap faded(source.size());
        faded.fill(Qt::transparent);
        QPainter p(&faded);
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, source);
        return faded;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon Svg_Icon(const QString& resource_path)
{
    return QIcon(new Svg_Icon_Engine(resource_path));
}
