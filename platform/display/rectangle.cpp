/*
 * Fills a box with one colour, or with a cached rounded plate while a valid rim colour is set.
 */
#include "platform/display/rectangle.h"

#include "platform/content_area.h"

#include <QPainter>

namespace velmora {

Rectangle::Rectangle(DisplayObject &parent, QColor colour, QPointF centre, QSizeF size)
    : DisplayObject(parent), m_colour(colour)
{
    placeByCentre(centre, size);
}

void Rectangle::setRim(QColor colour, qreal cornerRadius)
{
    m_rim = colour;
    m_cornerRadius = cornerRadius;
    update();
}

void Rectangle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // An invalid rim colour selects the plain fill, which ignores the corner radius.
    if (m_rim.isValid())
        paintPlate(*painter, m_cornerRadius, m_colour, m_rim);
    else
        painter->fillRect(box(), m_colour);
}

// Position and size are taken in the parent's coordinates, so a parent that is moved or scaled
// takes the shield with it.
Shield::Shield(DisplayObject &parent, QColor colour)
    : Rectangle(parent, colour, contentCentre, contentArea.size())
{}

} // namespace velmora
