#pragma once

#include "platform/display/group.h"

namespace velmora {

/// A horizontal bar, placed by its centre. A positive fraction fills it in gold from the left, a
/// negative one in blue from the right.
class ProgressBar final : public DisplayObject {
public:
    ProgressBar(DisplayObject &parent, QPointF centre, QSizeF size);

    /// From -1 to 1.
    void set(qreal fraction);
    qreal fraction() const { return m_fraction; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    void draw(QPainter &painter) const;

    qreal m_fraction = 0;
};

/// The bar of a percentage, 300 by 65. By its row, from 0, it is named progressBar to progressBar4.
ProgressBar &addProgressBar(Group &parent, int row, qreal y, int percent);

} // namespace velmora
