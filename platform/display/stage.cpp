/*
 * Routes a touch to one display object at a time, and wheel turns to the first object that accepts
 * them. A press is offered to the objects under it until one accepts, and `m_holder` then receives
 * the moves and the end or cancellation. The start and the latest position are kept here, so that
 * each report carries both.
 */
#include "platform/display/stage.h"

#include "platform/content_area.h"
#include "platform/display/display_object.h"

#include <QPainter>

#include <utility>

namespace velmora {

Stage::Stage(Scheduler &scheduler) : QGraphicsScene(contentArea), m_scheduler(scheduler)
{
    setItemIndexMethod(NoIndex); // few objects, and many of them move
}

void Stage::setBanner(const QString &file)
{
    if (std::exchange(m_banner, file) != file)
        emit bannerChanged();
}

void Stage::press(QPointF position)
{
    // Comes before the points are overwritten, so that an earlier holder is cancelled at its own
    // last position.
    cancelTouch();
    m_start = m_position = position;
    for (DisplayObject *object : objectsAt(position)) {
        // Set before the offer, so that a handler of Began can already cancel the touch or hand it
        // on.
        m_holder = object;
        if (object->touch(touchIn(Touch::Phase::Began)))
            return;
    }
    m_holder.clear();
}

void Stage::move(QPointF position)
{
    if (std::exchange(m_position, position) != position && m_holder)
        m_holder->touch(touchIn(Touch::Phase::Moved));
}

void Stage::release(QPointF position)
{
    move(position);
    // The holder is cleared before the call, so a handler that cancels the touch sends no
    // Cancelled after Ended.
    if (const auto holder = std::exchange(m_holder, nullptr))
        holder->touch(touchIn(Touch::Phase::Ended));
}

void Stage::turnWheel(QPointF position, qreal notches)
{
    if (m_holder)
        return;
    for (DisplayObject *object : objectsAt(position)) {
        if (object->turnWheel(notches))
            return;
    }
}

void Stage::handTouchTo(DisplayObject &object, QPointF from)
{
    cancelTouch();
    m_holder = &object;
    m_start = from;
    object.touch({Touch::Phase::Began, from, from});
    object.touch(touchIn(Touch::Phase::Moved));
}

void Stage::cancelTouch()
{
    if (const auto holder = std::exchange(m_holder, nullptr))
        holder->touch(touchIn(Touch::Phase::Cancelled));
}

/// Every scene brings a background that covers the content area, so clearing it first would be
/// wasted. Only at its far edges can rounding leave a pixel bare.
void Stage::drawBackground(QPainter *painter, const QRectF &)
{
    // Each strip is 8 units wide, 4 inside the edge and 4 beyond it.
    const QRectF beyond = contentArea.adjusted(0, 0, 4, 4);
    painter->fillRect(beyond.adjusted(contentArea.width() - 4, 0, 0, 0), letterboxColour);
    painter->fillRect(beyond.adjusted(0, contentArea.height() - 4, 0, 0), letterboxColour);
}

QList<DisplayObject *> Stage::objectsAt(QPointF position) const
{
    QList<DisplayObject *> objects;
    if (!contentArea.contains(position))
        return objects;
    for (QGraphicsItem *item : items(position)) {
        // Disabled objects are passed over. The cast is unchecked, so every item in this scene has
        // to be a DisplayObject.
        if (item->isEnabled())
            objects.append(static_cast<DisplayObject *>(item));
    }
    return objects;
}

} // namespace velmora
