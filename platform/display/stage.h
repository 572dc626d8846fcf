#pragma once

#include "platform/display/picture_cache.h"
#include "platform/display/touch.h"
#include "platform/time/scheduler.h"

#include <QGraphicsScene>
#include <QPointer>

namespace velmora {

class DisplayObject;

/// The display list of the content area, and the router of its touches: a touch goes to the
/// foremost object that takes it, and stays with that object until it ends.
class Stage final : public QGraphicsScene {
    Q_OBJECT

public:
    explicit Stage(Scheduler &scheduler);

    Scheduler &scheduler() const { return m_scheduler; }
    PictureCache &pictures() { return m_pictures; }

    /// The picture of the strip docked under the content area; empty for none.
    const QString &banner() const { return m_banner; }
    void setBanner(const QString &file);

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void turnWheel(QPointF position, qreal notches);

    /// Takes the touch from its holder and gives it to `object`, as if it began at `from`.
    void handTouchTo(DisplayObject &object, QPointF from);
    void cancelTouch();

signals:
    void bannerChanged();

protected:
    void drawBackground(QPainter *painter, const QRectF &) override;

private:
    QList<DisplayObject *> objectsAt(QPointF position) const;
    Touch touchIn(Touch::Phase phase) const { return {phase, m_position, m_start}; }

    Scheduler &m_scheduler;
    PictureCache m_pictures;
    QString m_banner;

    QPointer<DisplayObject> m_holder;
    QPointF m_start;
    QPointF m_position;
};

} // namespace velmora
