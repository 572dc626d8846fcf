// velmora-monkey [EVENTS [SEED]]: batters the app with random input, and checks again and again
// that a person could still find the way back to the start menu. Best built with the sanitizers.

#include "tools/harness/harness.h"

#include <QApplication>

#include <iostream>
#include <set>

using namespace velmora;

namespace {

// Each batch gets a new Harness: 5000 events make launches of 2000, 2000 and 1000.
constexpr int eventsPerLaunch = 2000;
constexpr int eventsBetweenEscapes = 100;

// Shared by all launches. The two counts are of events after which the overlay or the advert was
// up, not of how often either appeared.
struct Tally {
    std::set<QString> scenes;
    int underPrompt = 0;
    int underAdvert = 0;
};

class Monkey {
public:
    Monkey(Harness &harness, QRandomGenerator &random) : m_harness(harness), m_random(random) {}

    void act()
    {
        // The bounds add up, so the width of a band is its chance in a thousand: 250 for a tap on
        // an item, 1 for a resize. Press, move and release are drawn apart, so a finger may stay
        // down through other actions or lift without a press. Dates run from 1900 into March 2201.
        const int dice = roll(1000);
        if (dice < 250)
            m_harness.tap(onSomeItem());
        else if (dice < 400)
            m_harness.tap(anywhere());
        else if (dice < 480)
            m_harness.down(onSomeItem());
        else if (dice < 580)
            m_harness.move(anywhere());
        else if (dice < 640)
            m_harness.up(anywhere());
        else if (dice < 720)
            m_harness.swipe(onSomeItem(), anywhere(), Millis(roll(400)));
        else if (dice < 750)
            m_harness.turnWheel(anywhere(), roll(11) - 5);
        else if (dice < 880)
            m_harness.wait(Millis(roll(200)));
        else if (dice < 965)
            m_harness.wait(Millis(roll(2000)));
        else if (dice < 980)
            m_harness.setDate(QDate(1900, 1, 1).addDays(roll(110'000)));
        else if (dice < 995)
            m_harness.app().scenes.gotoScene(pick(m_harness.app().scenes.names()),
                                             Millis(roll(400)));
        else if (dice < 996)
            m_harness.window().resize(200 + roll(500), 200 + roll(800));
        else
            m_harness.shot();
    }

    /// Does only what the screen offers: closes what covers it, and heads for the start menu.
    bool findsWayOut()
    {
        // Each attempt removes one obstacle at most, and it takes another to see the result. An
        // advert, the prompt, an inner scene and "home" use up four, and the fifth finds the start
        // menu. What covers the scene is tested first, so true also means that nothing lies over
        // the menu.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_harness.wait(1500ms);
            if (m_harness.showsInterstitial())
                m_harness.tap({420, 60});
            else if (!m_harness.app().scenes.overlayName().isEmpty())
                tapItem("rate_later");
            else if (m_harness.scene() == firstScene)
                return true;
            else
                tapItem(m_harness.scene() == "home" ? "mytext1" : "menupoczatek1");
        }
        return false;
    }

private:
    int roll(int sides) { return m_random.bounded(sides); }
    // Gives x from -20 to 499 and y from -20 to 819, so some touches fall left of or above the
    // content.
    QPointF anywhere() { return QPoint{roll(520) - 20, roll(840) - 20}; }
    QPointF onSomeItem() { return pick(m_harness.items()).box.center(); }

    template<typename Element>
    Element pick(const QList<Element> &list)
    {
        // The list must not be empty, as there would be nothing to draw from.
        return list.at(roll(int(list.size())));
    }

    void tapItem(const QString &name)
    {
        // The loop runs over a list made before the first tap, so a tap may change the scene
        // without upsetting it. If no item has the name, nothing is tapped, and findsWayOut() just
        // uses up an attempt.
        for (const Item &item : m_harness.items()) {
            if (item.name == name)
                m_harness.tap(item.box.center());
        }
    }

    Harness &m_harness;
    QRandomGenerator &m_random;
};

bool survivesLaunch(int events, QRandomGenerator &random, Tally &tally)
{
    // The seed comes from the same generator as the actions, so SEED governs both.
    Harness harness({.seed = random.generate(), .adverts = true});
    for (int launch = 1; launch < 5; ++launch) // which makes the rate prompt due
        harness.app().rateState.countLaunch();

    Monkey monkey(harness, random);
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        tally.scenes.insert(harness.scene());
        tally.underPrompt += !harness.app().scenes.overlayName().isEmpty();
        tally.underAdvert += harness.showsInterstitial();
        // The way out is tried only after every hundredth event of a launch. Success leaves the
        // app at the start menu, where the next hundred begin.
        if (event % eventsBetweenEscapes == 0 && !monkey.findsWayOut()) {
            std::cerr << "Stranded in " << qPrintable(harness.scene()) << '\n';
            return false;
        }
    }
    return true;
}

void abortOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Anything from a warning upwards stops the run on the spot, while the call stack still shows
    // what led to it.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::cerr << qPrintable(message) << '\n';
    std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    prepareForNoScreen();
    const QApplication qt(argc, argv);
    // Installed after the QApplication is made, so messages from its construction do not abort the
    // run.
    qInstallMessageHandler(abortOnWarning);
    const int events = QCoreApplication::arguments().value(1, "20000").toInt();
    QRandomGenerator random(QCoreApplication::arguments().value(2, "1").toUInt());

    Tally tally;
    for (int left = events; left > 0; left -= eventsPerLaunch) {
        if (!survivesLaunch(std::min(left, eventsPerLaunch), random, tally))
            return 1;
    }
    std::cout << events << " events in " << tally.scenes.size() << " scenes; " << tally.underPrompt
              << " under the rate prompt, " << tally.underAdvert << " under an interstitial\n";
    return 0;
}
