#pragma once

#include "platform/display/stage.h"
#include "platform/letterbox.h"

#include <QWidget>

class QGraphicsView;

namespace velmora {

/// Shows the stage, letterboxed and clipped, and turns the mouse and the finger into its touches.
class Window final : public QWidget {
    Q_OBJECT

public:
    explicit Window(Stage &stage);

    /// Gives the window the content area's shape, no larger than fits its screen.
    void resizeToFitScreen();

    /// The point of the window at which a point of the content area lies.
    QPointF mapFromContent(QPointF point) const;

signals:
    /// Also false while the window is minimised or covered, where the system tells.
    void visibilityChanged(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void layOut();
    QPointF mapToContent(QPointF point) const;

    Stage &m_stage;
    QGraphicsView *m_view;
    Letterbox m_letterbox{};
    bool m_roomForBanner = false;
};

} // namespace velmora
