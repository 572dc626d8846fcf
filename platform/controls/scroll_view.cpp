/*
 * Scrolls a group of objects up and down inside a clipped frame. Touches and wheel turns go to a
 * kinetic axis, whose callback shifts the content by the axis offset and asks for a repaint of the
 * position mark. The range is measured from the content's children at each input and each paint,
 * so an object added later counts from the next one on.
 */
#include "platform/controls/scroll_view.h"

#include "platform/content_area.h"
#include "platform/display/look.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr qreal dragThreshold = 10;
constexpr qreal unitsPerNotch = 70;
constexpr qreal markWidth = 3;
constexpr qreal markInset = 5.5;
constexpr qreal shortestMark = 28;

} // namespace

ScrollView::ScrollView(DisplayObject &parent, const QRectF &frame, qreal bottomMargin)
    : DisplayObject(parent)
    , m_content(new Group(*this))
    , m_bottomMargin(bottomMargin)
    , m_axis(stage().scheduler(), {.moved = [this] {
                 m_content->setY(-m_axis.offset());
                 update();
             }})
{
    setBox({{}, frame.size()});
    setPos(frame.topLeft());
    setFlag(ItemClipsChildrenToShape);
}

ScrollView *ScrollView::holding(const DisplayObject &object)
{
    for (QGraphicsItem *item = object.parentItem(); item; item = item->parentItem()) {
        // The search starts at the parent, so a scroll view never finds itself, and with nested
        // views the innermost one wins.
        if (auto *scrollView = dynamic_cast<ScrollView *>(item))
            return scrollView;
    }
    return nullptr;
}

qreal ScrollView::scrollRange() const
{
    qreal lowest = 0;
    // The cast is unchecked: direct children of the content must all be display objects, as those
    // made by Group::add are.
    for (const QGraphicsItem *item : m_content->childItems())
        lowest = std::max(lowest, static_cast<const DisplayObject *>(item)->bottom());
    // The margin counts only once the content overflows. In a frame 600 high with a margin of 20,
    // a lowest edge at 800 gives 220, and one at 590 gives 0.
    return lowest > height() ? lowest + m_bottomMargin - height() : 0;
}

void ScrollView::passTouchToScroll(const Touch &touch)
{
    const qreal distance = touch.position.y() - touch.start.y();
    // The point handed over lies one threshold along the drag. From y 300 to 312 it is 310, which
    // leaves 2 units of travel beyond it instead of a jump of 12.
    if (std::abs(distance) > dragThreshold)
        stage().handTouchTo(*this,
                            touch.start + QPointF(0, std::copysign(dragThreshold, distance)));
}

bool ScrollView::touch(const Touch &touch)
{
    m_axis.setLimit(scrollRange());
    m_axis.follow(touch);
    return true;
}

bool ScrollView::turnWheel(qreal notches)
{
    m_axis.setLimit(scrollRange());
    m_axis.glideBy(-notches * unitsPerNotch);
    return true;
}

/// Draws the position mark, along the right edge of as much of the frame as is on screen.
void ScrollView::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal range = scrollRange();
    if (range <= 0)
        return;
    // The mark is to the frame as the frame is to everything scrolled: height 600 and range 600
    // give 300.
    const qreal length = std::max(shortestMark, height() * height() / (height() + range));
    const QRectF mark((box() & mapRectFromScene(contentArea)).right() - markInset,
                      (height() - length) * m_axis.offset() / range, markWidth, length);
    // One key serves marks of every length, because the cache also tells pictures apart by their
    // pixel size.
    paintCached(*painter, "position mark", mark, [&mark](QPainter &pen) {
        pen.setPen(Qt::NoPen);
        pen.setBrush(look::withAlpha(look::gold, 0.7));
        pen.drawRoundedRect(mark, markWidth / 2, markWidth / 2);
    });
}

} // namespace velmora
