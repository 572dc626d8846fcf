#pragma once

#include "app/app.h"
#include "platform/services/house_adverts.h"
#include "platform/window.h"
#include "tools/harness/display_list.h"

#include <QTemporaryDir>

namespace velmora {

/// A clock that moves only when told to. The date stays as it was set, however long one waits.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(QDate date) : m_date(date) {}

    Millis elapsed() const override { return m_elapsed; }
    QDateTime localTime() const override
    {
        return {m_date, QTime(8, 0).addMSecs(int((m_elapsed % 12h).count()))};
    }

    void setDate(QDate date) { m_date = date; }
    void advance(Millis time) { m_elapsed += time; }

private:
    QDate m_date;
    Millis m_elapsed{};
};

struct HarnessOptions {
    QString documents = {}; ///< a fresh temporary folder if empty
    QSize size{480, 800};
    quint32 seed = 1;
    bool adverts = false; ///< whether the advert service ever gets ready
    QDate date{2025, 3, 7};
};

/// Makes the QApplication that follows run without a screen.
void prepareForNoScreen();

/// The whole app on a simulated clock, started as the program starts it. Touches go through the
/// window as mouse events; points are in content units. Nothing is painted unless asked for.
class Harness final : private Audio, private Alerts {
public:
    explicit Harness(const HarnessOptions &options = {});

    App &app() { return m_app; }
    Window &window() { return m_window; }
    Scheduler &scheduler() { return m_scheduler; }

    void setDate(QDate date) { m_clock.setDate(date); }
    /// Enters a scene without a fade.
    void go(const QString &scene);
    void wait(Millis time);

    void down(QPointF point) { sendMouse(QEvent::MouseButtonPress, point); }
    void move(QPointF point) { sendMouse(QEvent::MouseMove, point); }
    void up(QPointF point) { sendMouse(QEvent::MouseButtonRelease, point); }
    void tap(QPointF point);
    /// Moves a finger at an even speed, and lifts it while it is still moving.
    void swipe(QPointF from, QPointF to, Millis duration);
    void turnWheel(QPointF point, int notches);

    QImage shot() { return m_window.grab().toImage(); }

    QString scene() const { return m_app.scenes.currentName(); }
    QList<Item> items() const { return itemsShown(m_app.scenes); }
    int clicks() const { return m_clicks; }
    /// Each as its title, message and buttons, joined by " | ".
    const QStringList &alerts() const { return m_alerts; }
    bool showsBanner() const { return !m_stage.banner().isEmpty(); }
    bool showsInterstitial() const { return m_adverts.isShowingInterstitial(); }
    QJsonObject dump() const;

private:
    void play(const QString &) override { ++m_clicks; }
    void show(const QString &title, const QString &message, const QStringList &buttons) override;

    void sendMouse(QEvent::Type type, QPointF point);
    /// Runs what is due now, as the event loop does between two events.
    void settle();

    QTemporaryDir m_scratch;
    SimulatedClock m_clock;
    Scheduler m_scheduler{m_clock};
    Stage m_stage{m_scheduler};
    Window m_window{m_stage};
    QRandomGenerator m_random;
    HouseAdverts m_adverts{m_stage, houseAdvertSubjects()};
    int m_clicks = 0;
    QStringList m_alerts;
    App m_app;
};

} // namespace velmora
