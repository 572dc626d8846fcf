/*
 * Moves a clamped offset by finger or by animation. While a finger drags, recent samples are kept
 * in a trail; on lifting, their speed picks a resting place and a glide eases towards it.
 * Dragging, jumping and gliding all change the offset through one setter, which clamps it and
 * reports the move.
 */
#include "platform/controls/kinetic_axis.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr Millis flickWindow = 100ms; ///< the stretch of a drag that gives its speed
constexpr Millis shortGlide = 200ms;
constexpr qreal slowestFlick = 0.15; ///< units a millisecond
constexpr qreal fastestFlick = 6;
constexpr qreal visibleDistance = 6;
/// A cubic ease-out sets off at three times its mean speed.
constexpr qreal startToMeanSpeed = 3;

} // namespace

KineticAxis::KineticAxis(Scheduler &scheduler, Options options)
    : m_scheduler(scheduler), m_options(std::move(options)), m_glide(scheduler)
{}

void KineticAxis::setLimit(qreal limit)
{
    m_limit = limit;
    if (m_offset > limit)
        jumpTo(limit);
}

void KineticAxis::follow(const Touch &touch)
{
    const qreal y = touch.position.y();
    switch (touch.phase) {
    case Touch::Phase::Began:
        m_glide.stop();
        m_trail = {{m_scheduler.now(), y}};
        break;
    case Touch::Phase::Moved:
        // Moving up from y 300 to 290 adds 10. Measuring from the last sample, not the start of
        // the drag, lets a finger that overshot the limit take effect as soon as it turns back. It
        // needs the sample that Began stores.
        setOffset(m_offset + m_trail.back().y - y);
        record(y);
        break;
    case Touch::Phase::Ended:
        record(y);
        coast();
        break;
    case Touch::Phase::Cancelled:
        glideBy(0);
        break;
    }
}

void KineticAxis::record(qreal y)
{
    const Millis now = m_scheduler.now();
    m_trail.push_back({now, y});
    // The sample just added has age zero, so the trail can't run empty here.
    while (now - m_trail.front().time > flickWindow)
        m_trail.pop_front();
}

void KineticAxis::coast()
{
    const auto time = qreal((m_trail.back().time - m_trail.front().time).count());
    const qreal speed = time > 0 ? (m_trail.front().y - m_trail.back().y) / time : 0;
    if (std::abs(speed) < slowestFlick) {
        glideBy(0);
        return;
    }
    // At 0.6 units a millisecond the mean is 0.2, so 1000 ms of coasting aims 200 units on. If the
    // limit leaves only 50, the glide takes 250 ms, keeping its starting speed.
    const qreal meanSpeed = std::clamp(speed, -fastestFlick, fastestFlick) / startToMeanSpeed;
    const qreal target = restingPlace(m_offset + meanSpeed * qreal(m_options.coasting.count()));
    glideTo(target,
            std::max(shortGlide, Millis(qRound(std::abs((target - m_offset) / meanSpeed)))));
}

void KineticAxis::jumpTo(qreal offset)
{
    m_glide.stop();
    setOffset(offset);
}

void KineticAxis::glideBy(qreal distance)
{
    // Repeated calls add up: 40 more during a glide from 0 to 80 aims for 120, wherever the offset
    // is now.
    glideTo(restingPlace((m_glide.isRunning() ? m_target : m_offset) + distance), shortGlide);
}

void KineticAxis::glideTo(qreal target, Millis duration)
{
    m_target = target;
    m_glide.start({
        .duration = target == m_offset ? 0ms : duration,
        .step = [this, from = m_offset](
                    qreal progress) { setOffset(std::lerp(from, m_target, progress)); },
        .done = m_options.rested,
        .easing = QEasingCurve::OutCubic,
    });
}

bool KineticAxis::isCoasting() const
{
    return m_glide.isRunning() && std::abs(m_target - m_offset) > visibleDistance;
}

qreal KineticAxis::restingPlace(qreal offset) const
{
    // With a detent of 40, 130 settles at 120. The clamp comes last, so the limit wins over the
    // detent.
    if (m_options.detent > 0)
        offset = std::round(offset / m_options.detent) * m_options.detent;
    return std::clamp(offset, 0.0, m_limit);
}

void KineticAxis::setOffset(qreal offset)
{
    m_offset = std::clamp(offset, 0.0, m_limit);
    m_options.moved();
}

} // namespace velmora
