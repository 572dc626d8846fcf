#pragma once

#include <QCache>
#include <QPixmap>

#include <functional>

namespace velmora {

/// Pictures at the size they have on the device, each made once: the files of assets/, and
/// whatever is too slow to draw at every frame. The budget is in bytes, and when it is spent the
/// stalest go first.
class PictureCache {
public:
    using Drawing = std::function<void(QPainter &)>;

    /// The resource that holds a picture's file.
    static QString pathOf(const QString &file) { return ":/assets/" + file; }

    PictureCache();

    /// How large a content unit is in the window, and how many pixels each of those has.
    void setResolution(qreal windowScale, qreal pixelRatio);

    /// A file shown at `size` content units. Null if it is missing or can't be decoded.
    QPixmap picture(const QString &file, QSizeF size);
    /// Decodes side by side, each on a thread of its own, those of these files (each with its size
    /// in content units) that are not kept yet, so that the paint that follows finds them made.
    void prefetch(const QList<std::pair<QString, QSizeF>> &pictures);
    /// What `draw` paints within `area`, in content units. Like drawings must have like keys.
    QPixmap drawing(const QString &key, const QRectF &area, const Drawing &draw);

    void clear() { m_pixmaps.clear(); }

    /// How often a picture was asked for and found made, and how often it had to be made.
    struct Counts {
        qint64 found = 0;
        qint64 made = 0;
    };
    Counts counts() const { return m_counts; }

private:
    QSize pixelsOf(QSizeF size) const;
    QPixmap keep(const QString &key, QSize pixels, const std::function<QImage()> &make);
    /// Counts a picture that was just made, and keeps it if it fits.
    QPixmap store(const QString &key, QSize pixels, const QImage &image);

    QCache<std::pair<QString, QSize>, QPixmap> m_pixmaps;
    qreal m_pixelsPerUnit = 1;
    qreal m_pixelRatio = 1;
    Counts m_counts;
};

} // namespace velmora
