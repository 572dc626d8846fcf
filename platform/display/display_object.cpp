#include "platform/display/display_object.h"

#include "platform/display/look.h"

#include <QPainter>

#include <cmath>

namespace velmora {

DisplayObject::DisplayObject(DisplayObject &parent)
    : QGraphicsObject(&parent), m_stage(parent.stage()), m_motion(m_stage.scheduler())
{}

DisplayObject::DisplayObject(Stage &stage) : m_stage(stage), m_motion(stage.scheduler())
{
    stage.addItem(this);
}

void DisplayObject::animateTo(QPointF position, qreal scale, Millis duration)
{
    m_motion.start({duration, [=, this, from = pos(), fromScale = this->scale()](qreal progress) {
                        setPos(from + (position - from) * progress);
                        setScale(std::lerp(fromScale, scale, progress));
                    }});
}

void DisplayObject::setBox(const QRectF &box)
{
    prepareGeometryChange();
    m_box = box;
}

void DisplayObject::placeByCentre(QPointF centre, QSizeF size)
{
    setBox({QPointF(size.width(), size.height()) / -2, size});
    setPos(centre);
}

void DisplayObject::blit(QPainter &painter, const QPixmap &pixmap, const QRectF &area) const
{
    // The hint is for scaling alone: with it, Qt takes its slow path even for a plain copy.
    const bool scaled = sceneTransform().isScaling();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    if (scaled) {
        painter.drawPixmap(area, pixmap, pixmap.rect());
        return;
    }
    // At full size the pixmap matches the device, so it is copied pixel for pixel: sharp and fast.
    // Origin and offset are rounded apart, so that the parts of a moving object keep their places.
    const QTransform toWindow = painter.worldTransform();
    const qreal ratio = pixmap.devicePixelRatio();
    const QPoint origin = (toWindow.map(QPointF()) * ratio).toPoint();
    const QPoint offset = (area.topLeft() * toWindow.m11() * ratio).toPoint();
    painter.setWorldTransform({});
    painter.drawPixmap(QPointF(origin + offset) / ratio, pixmap);
    painter.setWorldTransform(toWindow);
}

void DisplayObject::paintCached(QPainter &painter, const QString &key, const QRectF &area,
                                const PictureCache::Drawing &draw) const
{
    blit(painter, m_stage.pictures().drawing(key, area, draw), area);
}

void DisplayObject::paintPlate(QPainter &painter, qreal radius, QColor fill, QColor rim) const
{
    const QString key = QString::asprintf("plate %g %x %x", radius, fill.rgba(), rim.rgba());
    paintCached(painter, key, m_box,
                [&](QPainter &plate) { look::drawPlate(plate, m_box, radius, fill, rim); });
}

} // namespace velmora
