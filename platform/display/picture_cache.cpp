#include "platform/display/picture_cache.h"

#include "platform/content_area.h"

#include <QDebug>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <future>
#include <tuple>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {
namespace {

/// Enough for a grid, a hub and a traditional reading, which with its clouds takes half of it.
constexpr qsizetype screensKept = 10;
/// And never more than this, however large the window: at 1080 by 2340 ten screens fit, and on a
/// larger one the stalest pictures go sooner.
constexpr qsizetype mostBytes = 192 * 1024 * 1024;
constexpr qsizetype bytesPerPixel = 4;

qsizetype bytesOf(QSize size)
{
    return qsizetype(size.width()) * size.height() * bytesPerPixel;
}

QImage decode(const QString &file, QSize pixels)
{
    QImageReader reader(PictureCache::pathOf(file));
    if (reader.format() == "jpeg")
        reader.setScaledSize(pixels); // which shrinks it for free while it is decoded
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "Can't read the picture" << file << "-" << reader.errorString();
        return image;
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PictureCache::PictureCache()
{
#ifdef __GLIBC__
    // By default glibc soon moves screen-sized blocks into the heap, where the holes that they
    // leave come to some 8 MB. This way they go back to the system.
    mallopt(M_MMAP_THRESHOLD, 1'000'000);
    // And the threads that decode a scene's pictures would each keep an arena, some 2 MB in all.
    mallopt(M_ARENA_MAX, 1);
#endif
    setResolution(1, 1);
}

void PictureCache::setResolution(qreal windowScale, qreal pixelRatio)
{
    if (m_pixelsPerUnit != windowScale * pixelRatio || m_pixelRatio != pixelRatio)
        clear();
    m_pixelsPerUnit = windowScale * pixelRatio;
    m_pixelRatio = pixelRatio;
    m_pixmaps.setMaxCost(std::min(screensKept * bytesOf(pixelsOf(contentArea.size())), mostBytes));
}

QSize PictureCache::pixelsOf(QSizeF size) const
{
    return (size * m_pixelsPerUnit).toSize().expandedTo({1, 1});
}

QPixmap PictureCache::picture(const QString &file, QSizeF size)
{
    const QSize pixels = pixelsOf(size);
    return keep(file, pixels, [&] { return decode(file, pixels); });
}

void PictureCache::prefetch(const QList<std::pair<QString, QSizeF>> &pictures)
{
    std::vector<std::tuple<QString, QSize, std::future<QImage>>> decoding;
    for (const auto &[file, size] : pictures) {
        const QSize pixels = pixelsOf(size);
        const bool asked = std::ranges::any_of(decoding, [&](const auto &each) {
            return std::get<0>(each) == file && std::get<1>(each) == pixels;
        });
        if (!asked && !m_pixmaps.contains({file, pixels}))
            decoding.emplace_back(
                file, pixels, std::async(std::launch::async, [=] { return decode(file, pixels); }));
    }
    for (auto &[file, pixels, image] : decoding)
        store(file, pixels, image.get());
}

QPixmap PictureCache::drawing(const QString &key, const QRectF &area, const Drawing &draw)
{
    const QSize pixels = pixelsOf(area.size());
    return keep(key, pixels, [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(m_pixelsPerUnit, m_pixelsPerUnit);
        painter.translate(-area.topLeft());
        draw(painter);
        return image;
    });
}

QPixmap PictureCache::keep(const QString &key, QSize pixels, const std::function<QImage()> &make)
{
    if (const QPixmap *kept = m_pixmaps.object({key, pixels})) {
        ++m_counts.found;
        return *kept;
    }
    return store(key, pixels, make());
}

QPixmap PictureCache::store(const QString &key, QSize pixels, const QImage &image)
{
    ++m_counts.made;
    QPixmap pixmap = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    pixmap.setDevicePixelRatio(m_pixelRatio);
    // A picture larger than the whole budget is drawn, but not kept.
    m_pixmaps.insert({key, pixels}, new QPixmap(pixmap), bytesOf(pixels));
    return pixmap;
}

} // namespace velmora
