#pragma once

#include "platform/display/stage.h"
#include "platform/display/touch.h"
#include "platform/time/animation.h"

#include <QGraphicsObject>

namespace velmora {

/// Anything in the display list. It belongs to its parent, and what it has started stops with it.
class DisplayObject : public QGraphicsObject {
public:
    explicit DisplayObject(DisplayObject &parent);

    Stage &stage() const { return m_stage; }

    /// What the object covers, in its own coordinates.
    QRectF box() const { return m_box; }
    qreal width() const { return m_box.width(); }
    qreal height() const { return m_box.height(); }
    /// The y of its lower edge at full size, in its parent's coordinates.
    qreal bottom() const { return y() + m_box.bottom(); }

    /// Moves and scales the object evenly from how it stands now.
    void animateTo(QPointF position, qreal scale, Millis duration);

    /// The object that returns true when a touch begins receives the rest of that touch.
    virtual bool touch(const Touch &) { return false; }
    /// The mouse wheel; positive notches turn it away from the user. True if it was used.
    virtual bool turnWheel(qreal /*notches*/) { return false; }

    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    explicit DisplayObject(Stage &stage);

    void setBox(const QRectF &box);
    void placeByCentre(QPointF centre, QSizeF size);

    /// Shows a pixmap of the picture cache in an area of the object.
    void blit(QPainter &painter, const QPixmap &pixmap, const QRectF &area) const;
    /// Shows a drawing that is made only when the picture cache lacks it.
    void paintCached(QPainter &painter, const QString &key, const QRectF &area,
                     const PictureCache::Drawing &draw) const;
    /// Fills the object's box with a rounded plate that has a fine rim.
    void paintPlate(QPainter &painter, qreal radius, QColor fill, QColor rim) const;

private:
    Stage &m_stage;
    QRectF m_box;
    Animation m_motion;
};

} // namespace velmora
