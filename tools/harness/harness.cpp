/*
 * Drives the app on simulated time. The constructor shows the window, adds the scenes and starts
 * the app; after that the clock stands still except in wait(). Touches become mouse events sent to
 * the window, and settle() then runs the timers due at that moment, so a caller sees their effects
 * on return. Alerts are written down instead of shown, and dump() gathers the visible state as
 * JSON.
 */
#include "tools/harness/harness.h"

#include "scenes/catalogue.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMouseEvent>

namespace velmora {
namespace {

/// After this long only the clouds still move, and they need no frames in between.
constexpr Millis longestMotion = 5s;

} // namespace

void prepareForNoScreen()
{
    // Qt chooses its platform while the QApplication is constructed, so this has to be called
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
}

// m_app is the last member, so the stage, clock and adverts handed to it are constructed before it
// and destroyed after it.
Harness::Harness(const HarnessOptions &options)
    : m_clock(options.date)
    , m_random(options.seed)
    , m_app({m_stage, m_clock, m_random, *this, *this, m_adverts,
             options.documents.isEmpty() ? m_scratch.path() : options.documents},
            options.adverts ? "harness" : "")
{
    m_window.resize(options.size);
    m_window.show();
    allScenes().addTo(m_app);
    m_app.start();
}

void Harness::go(const QString &scene)
{
    m_app.scenes.gotoScene(scene, 0ms);
    settle();
}

void Harness::wait(Millis time)
{
    // Time jumps from timer to timer. With a timer due in 150 ms and no frames wanted, wait(200ms)
    // takes steps of 150 and 50. A timer already due gives a step of zero, in which tick() runs
    // it.
    for (Millis passed{}; passed < time;) {
        Millis step = std::min(time - passed, m_scheduler.timeToNextTimer().value_or(time));
        if (m_scheduler.wantsFrames() && passed < longestMotion)
            step = std::min(step, Scheduler::frameInterval);
        m_clock.advance(step);
        m_scheduler.tick();
        passed += step;
    }
    settle();
}

void Harness::settle()
{
    // Loops because a timer may set another that is due at once. With no timer left the optional
    // is empty, which never equals 0ms.
    while (m_scheduler.timeToNextTimer() == 0ms)
        m_scheduler.tick();
}

void Harness::tap(QPointF point)
{
    down(point);
    up(point);
}

void Harness::swipe(QPointF from, QPointF to, Millis duration)
{
    constexpr int steps = 10;
    down(from);
    for (int step = 1; step <= steps; ++step) {
        // The division drops the remainder: a swipe of 95 ms makes ten waits of 9 ms. No wait
        // follows the last move, so the finger does not rest before it lifts.
        wait(duration / steps);
        move(from + (to - from) * step / steps);
    }
    up(to);
}

void Harness::sendMouse(QEvent::Type type, QPointF point)
{
    const QPointF position = m_window.mapFromContent(point);
    // As in Qt's own events, a move names no button as its cause, and a release no longer counts
    // its button as held. A move is sent as a drag even if no press came before it.
    QMouseEvent event(type, position, m_window.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(&m_window, &event);
    settle();
}

void Harness::turnWheel(QPointF point, int notches)
{
    const QPointF position = m_window.mapFromContent(point);
    QWheelEvent event(position, m_window.mapToGlobal(position), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&m_window, &event);
}

void Harness::show(const QString &title, const QString &message, const QStringList &buttons)
{
    m_alerts << (QStringList{title, message} + buttons).join(" | ");
}

QJsonObject Harness::dump() const
{
    QJsonArray list;
    for (const Item &item : items())
        list << item.toJson();
    const QString overlay = m_app.scenes.overlayName();
    return {
        {"scene", scene()},
        {"overlay", overlay.isEmpty() ? QJsonValue() : overlay},
        {"loaded", QJsonArray::fromStringList(m_app.scenes.loadedNames())},
        {"clicks", m_clicks},
        {"banner", showsBanner()},
        {"interstitial", showsInterstitial()},
        {"items", list},
    };
}

} // namespace velmora
