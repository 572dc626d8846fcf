#pragma once

#include "platform/controls/kinetic_axis.h"
#include "platform/display/group.h"

namespace velmora {

/// A frame without background whose content scrolls vertically when it is taller than the frame.
class ScrollView : public DisplayObject {
public:
    /// Scrolled to its end, the view leaves `bottomMargin` under its lowest object.
    ScrollView(DisplayObject &parent, const QRectF &frame, qreal bottomMargin);

    /// The scroll view that has `object` in its content, if any.
    static ScrollView *holding(const DisplayObject &object);

    /// What scrolls. Its origin is the frame's top left corner.
    Group &content() { return *m_content; }
    bool isCoasting() const { return m_axis.isCoasting(); }

    /// Takes over a touch held by something in the content, once it has become a vertical drag.
    void passTouchToScroll(const Touch &touch);

    bool touch(const Touch &touch) override;
    bool turnWheel(qreal notches) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    qreal scrollRange() const;

    Group *m_content;
    qreal m_bottomMargin;
    KineticAxis m_axis;
};

} // namespace velmora
