/*
 * Paints a picture file through the stage's picture cache, looked up by name and box size at each
 * paint.
 */
#include "platform/display/image.h"

namespace velmora {

Image::Image(DisplayObject &parent, QString file, QPointF centre, QSizeF size)
    : DisplayObject(parent), m_file(std::move(file))
{
    placeByCentre(centre, size);
}

void Image::setFile(const QString &file)
{
    // The box stays as it is, so the new file is scaled to the old size.
    m_file = file;
    update();
}

void Image::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    blit(*painter, stage().pictures().picture(m_file, box().size()), box());
}

} // namespace velmora
