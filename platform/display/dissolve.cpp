/*
 * Draws its source once into a pixmap, then shows that still with falling opacity. Later changes
 * in the source do not appear in it.
 */
#include "platform/display/dissolve.h"

#include "platform/content_area.h"

#include <QPainter>

namespace velmora {

void Dissolve::setProgress(qreal progress)
{
    m_progress = progress;
    update();
}

void Dissolve::draw(QPainter *painter)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const QSize pixels = (painter->worldTransform().mapRect(contentArea).size() * ratio).toSize();
    // An empty still never matches, so the first paint takes the picture, and a changed window
    // size takes it anew.
    if (m_still.size() != pixels) {
        m_still = QPixmap(pixels);
        m_still.setDevicePixelRatio(ratio);
        QPainter stillPainter(&m_still);
        stillPainter.setWorldTransform(painter->worldTransform());
        drawSource(&stillPainter);
    }
    painter->save();
    // The still already contains the world transform, which would otherwise be applied twice.
    painter->setWorldTransform({});
    painter->setOpacity(1 - m_progress);
    painter->drawPixmap(0, 0, m_still);
    painter->restore();
}

} // namespace velmora
