#include "platform/window.h"

#include "platform/content_area.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace velmora {
namespace {

constexpr QSize smallestWindow{120, 200};
constexpr qreal largestShareOfScreen = 0.92; // leaves room for a title bar

} // namespace

Window::Window(Stage &stage) : m_stage(stage), m_view(new QGraphicsView(&stage, this))
{
    setMinimumSize(smallestWindow);
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The view only paints. It is exactly as large as the content area, which clips the scenes.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setInteractive(false);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    m_view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_view->viewport()->setAutoFillBackground(false);

    connect(&stage, &Stage::bannerChanged, this, &Window::layOut);
}

void Window::resizeToFitScreen()
{
    const QSizeF room = QSizeF(screen()->availableSize()) * largestShareOfScreen;
    resize(contentArea.size()
               .scaled(contentArea.size().boundedTo(room), Qt::KeepAspectRatio)
               .toSize());
}

void Window::layOut()
{
    // A banner goes only to make way for the next, so its room is kept and the content stays put.
    m_roomForBanner = m_roomForBanner || !m_stage.banner().isEmpty();
    m_letterbox = Letterbox::fit(size(), m_roomForBanner);
    m_stage.pictures().setResolution(m_letterbox.scale, devicePixelRatio());
    m_view->setGeometry(m_letterbox.content);
    m_view->setTransform(QTransform::fromScale(m_letterbox.scale, m_letterbox.scale));
    update();
}

QPointF Window::mapFromContent(QPointF point) const
{
    return point * m_letterbox.scale + m_letterbox.content.topLeft();
}

QPointF Window::mapToContent(QPointF point) const
{
    // Rounded far below a pixel, so that a distance measures the same at every scale.
    constexpr qreal steps = 1024;
    const QPointF exact = (point - m_letterbox.content.topLeft()) / m_letterbox.scale;
    return QPointF(std::round(exact.x() * steps), std::round(exact.y() * steps)) / steps;
}

bool Window::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Expose)
        emit visibilityChanged(windowHandle()->isExposed());
    return false;
}

void Window::showEvent(QShowEvent *)
{
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, &Window::layOut, Qt::UniqueConnection);
    emit visibilityChanged(true);
}

void Window::hideEvent(QHideEvent *)
{
    m_stage.cancelTouch();
    emit visibilityChanged(false);
}

void Window::resizeEvent(QResizeEvent *)
{
    layOut();
}

void Window::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), letterboxColour);
    if (!m_stage.banner().isEmpty())
        painter.drawPixmap(m_letterbox.banner.topLeft(),
                           m_stage.pictures().picture(m_stage.banner(), bannerSize));
}

// Qt delivers the first finger on a touch screen as the left mouse button.
void Window::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_stage.press(mapToContent(event->position()));
}

void Window::mouseMoveEvent(QMouseEvent *event)
{
    m_stage.move(mapToContent(event->position()));
}

void Window::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_stage.release(mapToContent(event->position()));
}

void Window::wheelEvent(QWheelEvent *event)
{
    m_stage.turnWheel(mapToContent(event->position()),
                      qreal(event->angleDelta().y()) / qreal(QWheelEvent::DefaultDeltasPerStep));
}

} // namespace velmora
