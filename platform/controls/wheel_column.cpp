/*
 * Turns touches and wheel notches into the offset of a kinetic axis, and draws the rows around the
 * band from that offset. Row n is centred in the band when the offset is n times the row height,
 * so selection, tapping and painting all derive from this one number. Each move of the axis
 * triggers a repaint.
 */
#include "platform/controls/wheel_column.h"

#include "platform/display/look.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr qreal tapSlop = 8;
constexpr qreal textSize = 26;
constexpr qreal sidePadding = 6;
constexpr Millis coasting = 1500ms; // long enough to cross twenty years in one flick
constexpr qreal fadedOutAt = 2.75;  // rows from the band

} // namespace

WheelColumn::WheelColumn(DisplayObject &parent, qreal width, Qt::Alignment alignment,
                         std::function<void()> rested)
    : DisplayObject(parent)
    , m_alignment(alignment)
    , m_axis(stage().scheduler(), {[this] { update(); }, std::move(rested), rowHeight, coasting})
{
    constexpr qreal height = visibleRows * rowHeight;
    // The box is centred on y 0, from -110 to 110, so a y in the column's coordinates is also a
    // distance from the middle of the band.
    setBox({0, -height / 2, width, height});
    setFlag(ItemClipsToShape);
}

void WheelColumn::setRows(const QStringList &rows)
{
    m_rows = rows;
    m_axis.setLimit(qreal(rows.size() - 1) * rowHeight);
    update();
}

bool WheelColumn::touch(const Touch &touch)
{
    m_held = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // A touch that lands on a coasting wheel is not a tap, so lifting the finger does not also
    // pick the row under it.
    if (touch.phase == Touch::Phase::Began)
        m_mayBeTap = !m_axis.isCoasting();
    else if (std::abs(touch.position.y() - touch.start.y()) > tapSlop)
        m_mayBeTap = false;

    // The tapped y is the distance to glide: a tap at 44 brings the next row into the band.
    if (touch.phase == Touch::Phase::Ended && m_mayBeTap)
        m_axis.glideBy(mapFromScene(touch.position).y());
    else
        m_axis.follow(touch);
    return true;
}

bool WheelColumn::turnWheel(qreal notches)
{
    qreal wholeNotches = 0;
    // Only whole notches move the wheel, one row each, and the signed rest is carried over: 0.6
    // and then 0.6 again turn it by one row and leave 0.2.
    m_notchesLeftOver = std::modf(m_notchesLeftOver + notches, &wholeNotches);
    m_axis.glideBy(-wholeNotches * rowHeight);
    return true;
}

void WheelColumn::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal opacity = painter->opacity();
    const QRectF cell(0, -rowHeight / 2, width(), rowHeight);
    for (int row = 0; row < m_rows.size(); ++row) {
        const qreal y = row * rowHeight - m_axis.offset();
        const qreal distance = std::abs(y) / rowHeight;
        // Opacity reaches zero at this same distance, so rows drop out without a visible jump.
        if (distance >= fadedOutAt)
            continue;
        const bool inBand = row == selectedRow();
        // Rows flatten toward the edges, as on a drum; in steps, so that few pictures are needed.
        const qreal flattening = std::round(distance * distance) * 0.04;
        // Opacity is not part of the key, since it is applied when the finished picture is shown.
        const QString key =
            QString("wheel row %1 %2 %3").arg(m_rows[row]).arg(flattening).arg(inBand);
        painter->setOpacity(opacity * (inBand ? 1 : 1 - distance / fadedOutAt));
        // The origin moves to the row's centre before scaling, so the label shrinks toward its own
        // middle. Two rows away it keeps 84% of its height.
        paintCached(*painter, key, cell.translated(0, y), [&](QPainter &label) {
            label.translate(0, y);
            label.scale(1, 1 - flattening);
            label.setFont(look::systemFont(textSize));
            label.setPen(inBand ? look::paleGold : Qt::white);
            label.drawText(cell.adjusted(sidePadding, 0, -sidePadding, 0),
                           int(m_alignment | Qt::AlignAbsolute | Qt::AlignVCenter)
                               | Qt::TextDontClip,
                           m_rows[row]);
        });
    }
}

} // namespace velmora
