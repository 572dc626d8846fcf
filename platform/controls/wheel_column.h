#pragma once

#include "platform/controls/kinetic_axis.h"
#include "platform/display/display_object.h"

#include <QStringList>

namespace velmora {

/// One column of a picker wheel: rows that follow the finger, coast, and snap into the band at the
/// column's middle. It is placed by the left end of that band.
class WheelColumn final : public DisplayObject {
public:
    static constexpr qreal rowHeight = 44;
    static constexpr int visibleRows = 5;

    WheelColumn(DisplayObject &parent, qreal width, Qt::Alignment alignment,
                std::function<void()> rested);

    /// Keeps the selected row if it still exists, and else takes the last one.
    void setRows(const QStringList &rows);
    const QStringList &rows() const { return m_rows; }

    /// The row that is in the band now, moving or not, counted from 0.
    int selectedRow() const { return qRound(m_axis.offset() / rowHeight); }
    void selectRow(int row) { m_axis.jumpTo(row * rowHeight); }
    /// Neither held by a finger nor gliding.
    bool isAtRest() const { return !m_held && !m_axis.isGliding(); }

    bool touch(const Touch &touch) override;
    bool turnWheel(qreal notches) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QStringList m_rows;
    Qt::Alignment m_alignment;
    KineticAxis m_axis;
    bool m_held = false;
    bool m_mayBeTap = false;
    qreal m_notchesLeftOver = 0; ///< a touchpad turns the wheel by fractions of a notch
};

} // namespace velmora
