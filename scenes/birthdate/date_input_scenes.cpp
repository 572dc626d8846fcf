/*
 * Lets the user pick a date on a wheel and hands it to the scene that follows. One scene class
 * serves four inputs, which differ in their texts, backgrounds, target, advert step and in the
 * function that stores the date. The biorhythm asks twice: its birth date leads to the input for
 * the report date, which leads to the results. The dates travel as text in the app's shared
 * hand-over, so each storing function must agree with the scene that reads it.
 */
#include "app/adverts.h"
#include "platform/controls/text_button.h"
#include "platform/display/look.h"
#include "readings/table.h"
#include "scenes/birthdate/picked_date.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"

#include <QDebug>

namespace velmora {
namespace {

void printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        qInfo().noquote() << line;
}

// Month first, then day and year, as the birth sign scenes read them. The biorhythm uses the same
// fields with day and month the other way round.
void handOverBirthday(BirthDateHandOver &handOver, const PickedDate &date)
{
    handOver.wynik = date.month;
    handOver.wynik1 = date.day;
    handOver.wynik2 = date.year;
    handOver.wynik0 = date.inFull();
    printLines({date.month, date.day, date.year, "pełna data", handOver.wynik0});
}

// Day first, then month and year. The month's name goes into wynik3, without which the biorhythm
// scene treats the date as missing.
void handOverBiorhythmBirth(BirthDateHandOver &handOver, const PickedDate &date)
{
    handOver.wynik = date.day;
    handOver.wynik1 = date.month;
    handOver.wynik2 = date.year;
    handOver.wynik3 = date.monthName;
    printLines({"dzien:", date.day, "miesiac:", date.month, "rok:", date.year});
}

// Uses fields of its own, so the birth date stored one step earlier is still there when the
// results are worked out.
void handOverReportDate(BirthDateHandOver &handOver, const PickedDate &date)
{
    handOver.wynik_data = date.day;
    handOver.wynik_data1 = date.month;
    handOver.wynik_data2 = date.year;
    // The biorhythm scene reads the name from wynik_data4.
    handOver.wynik_data3 = handOver.wynik_data4 = date.monthName;
    printLines({"dzien_data:", date.day, "miesiac_data:", date.month, "rok_data:", date.year});
}

// The texts and vertical places of an input's upper part. Both biorhythm inputs share one.
struct Heading {
    const char *title;
    const char *introduction; ///< its row in texts/birthdate/introductions.tsv
    qreal introductionY;
    qreal acceptTop;
};

constexpr Heading atlantis{"Atlantis Horoscope", "atlantydy", 215, 390};
constexpr Heading egyptian{"Egyptian Horoscope", "horoskop_egipski", 215, 390};
constexpr Heading biorhythm{"Biorhythm", "biorytm", 180, 380};

// All that sets one input apart from the others. The label may be null; the two functions are
// called without a check and must be set.
struct DateInput {
    const char *scene;
    const char *target;
    QStringList backgrounds;
    Heading heading;
    const char *label;
    void (*handOver)(BirthDateHandOver &, const PickedDate &);
    void (*advertStep)(App &);
};

/// A date wheel under an Accept button, which hands the date on to the next scene.
class DateInputScene final : public Screen {
public:
    /// The parameters `year`, `month` and `day` turn the wheel away from today.
    DateInputScene(App &app, DateInput input, SceneParams params)
        : Screen(app, OnLeaving::RemoveHidden)
        , m_input(std::move(input))
        , m_params(std::move(params))
    {
        // Runs once each time the scene is made, before anything is drawn.
        m_input.advertStep(app);
    }

    void create(Group &view) override
    {
        const Heading &heading = m_input.heading;
        const QString introduction = wording(heading.introduction, "birthdate/introductions");
        addDrawnBackground(view, app().platform.random, m_input.backgrounds);
        addBottomMenuBar(view, app());
        addCentredText(view, "title", heading.title, 30, 36);
        addCentredText(view, "introduction", introduction, heading.introductionY, 28);
        if (m_input.label)
            addCentredText(view, "label", m_input.label, 330, 32);

        constexpr QSizeF acceptSize{200, 50};
        // The button is placed by its centre, so half its height is added to the top edge: 390
        // becomes 415. The wheel then starts 10 below the button's lower edge and moves along with
        // acceptTop.
        auto &accept = view.add<TextButton>(
            "acceptDate", "Accept", QPointF(240, heading.acceptTop + acceptSize.height() / 2),
            acceptSize, TextButtonStyle{.size = 28, .colour = look::gold, .framed = true});
        accept.onRelease([this] { acceptDate(); });

        const QDate today = app().today();
        // Each part falls back to today on its own: with only `year` given as 1990, the wheel
        // starts at today's month and day in 1990.
        const DateWheel::Start start{paramOr("year", today.year()), paramOr("month", today.month()),
                                     paramOr("day", today.day())};
        m_wheel =
            &view.add<DateWheel>("wheel", QPointF(240, accept.bottom() + 10), today.year(), start);
    }

    // Accept works only once the scene has fully appeared; the phase before that leaves it
    // switched off.
    void show(Phase phase) override { m_accepting = phase == Phase::Did; }

    // Switched off in both phases of leaving, so a release during the fade can't store the date
    // and change the scene again.
    void hide(Phase phase) override
    {
        m_accepting = false;
        Screen::hide(phase);
    }

private:
    // A parameter that is absent or not a whole number gives the fallback. The flag is needed
    // because toInt() returns 0 for both a failure and a real 0.
    int paramOr(const QString &name, int fallback) const
    {
        bool isNumber = false;
        const int value = m_params.value(name).toInt(&isNumber);
        return isNumber ? value : fallback;
    }

    void acceptDate()
    {
        if (!m_accepting)
            return;
        // With an incomplete selection requireDate() has already shown its alert, and the scene
        // stays as it is.
        if (const auto date = requireDate(m_wheel->selection(), app().platform.alerts)) {
            app().playClick();
            // Must come before the scene change, since the next scene reads the hand-over, in the
            // birth sign scenes already in the constructor.
            m_input.handOver(app().handOver, *date);
            app().scenes.gotoScene(m_input.target);
        }
    }

    DateInput m_input;
    SceneParams m_params;
    // Set in create(); acceptDate() relies on it and is reached only through the button made
    // there.
    DateWheel *m_wheel = nullptr;
    bool m_accepting = false; ///< only between the two fades
};

} // namespace

// Each target must be the name of a scene in the catalogue. Only the report date input starts the
// banner; the other three count a visit towards the interstitial.
void addDateInputScenes(Catalogue &catalogue)
{
    // clang-format off
    const std::array<DateInput, 4> inputs{{
        {"atlantydy", "atlantydy_wyniki", {"tlo44_1.jpg", "tlo44_2.jpg"},
         atlantis, nullptr, handOverBirthday, InterstitialPacing::countVisit},
        {"horoskop_egipski", "horoskop_egipski_wynik", {"tlo23_1.jpg", "tlo23_2.jpg", "tlo23_3.jpg"},
         egyptian, nullptr, handOverBirthday, InterstitialPacing::countVisit},
        {"biorytm", "biorytm_dzien", {"tlo22_1.jpg"},
         biorhythm, "Date of birth:", handOverBiorhythmBirth, InterstitialPacing::countVisit},
        {"biorytm_dzien", "biorytm_wyniki", {"tlo22_3.jpg"},
         biorhythm, "Report for date:", handOverReportDate, BannerAdvert::start},
    }};
    // clang-format on
    for (const DateInput &input : inputs)
        catalogue.add<DateInputScene>(input.scene, input);
}

} // namespace velmora
