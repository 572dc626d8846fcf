#pragma once

#include <QGraphicsEffect>

namespace velmora {

/// Fades an object that covers the content area away as one still picture, taken when it is first
/// painted. A frame of a scene change then costs one scene and one blend, in place of two scenes.
class Dissolve final : public QGraphicsEffect {
public:
    /// From 0, untouched, to 1, gone.
    void setProgress(qreal progress);

protected:
    void draw(QPainter *painter) override;

private:
    QPixmap m_still;
    qreal m_progress = 0;
};

} // namespace velmora
