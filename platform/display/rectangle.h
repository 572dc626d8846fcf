#pragma once

#include "platform/display/display_object.h"

namespace velmora {

/// A patch of one colour, placed by its centre.
class Rectangle : public DisplayObject {
public:
    Rectangle(DisplayObject &parent, QColor colour, QPointF centre, QSizeF size);

    QColor colour() const { return m_colour; }
    /// Rounds the corners and draws a fine line round them, so that any colour stands out.
    void setRim(QColor colour, qreal cornerRadius);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QColor m_colour;
    QColor m_rim;
    qreal m_cornerRadius = 0;
};

/// Covers the content area and keeps touches and the mouse wheel from whatever lies behind it.
class Shield final : public Rectangle {
public:
    Shield(DisplayObject &parent, QColor colour);

    bool touch(const Touch &) override { return true; }
    bool turnWheel(qreal) override { return true; }
};

} // namespace velmora
