/*
 * Follows a birth date from the wheel through the Accept button to the result scenes. A helper
 * opens a picker at a given date and taps Accept; the tests then look at the handed-over texts,
 * the scene that follows, the alerts and the drawn picture. Timing counts, because Accept depends
 * on how long the scene has been shown and on where a column stands.
 */
#include "scenes/birthdate/picked_date.h"
#include "src/menu_bars.h"
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

struct BirthDate : AppTest {
    void openAt(const QString &scene, QDate date)
    {
        open("info");
        // The date travels as scene parameters, the year as text and the month and day as numbers.
        // The wait lets the scene settle, since Accept does not answer at once.
        phone.app().scenes.gotoScene(
            scene, 0ms,
            {{"year", QString::number(date.year())}, {"month", date.month()}, {"day", date.day()}});
        phone.wait(rest);
    }

    void pick(const QString &scene, QDate date)
    {
        openAt(scene, date);
        tapAndWait("acceptDate");
    }

    // A reference, so that it shows what the app has handed over by the time a test reads it.
    const BirthDateHandOver &handOver = phone.app().handOver;
};

TEST_F(BirthDate, AtlantisAndEgyptGetTheMonthFirst)
{
    pick("atlantydy", {1990, 3, 7});
    EXPECT_EQ(QStringList({handOver.wynik, handOver.wynik1, handOver.wynik2, handOver.wynik0,
                           handOver.wynik3}),
              QStringList({"3", "7", "1990", "March 7, 1990", ""}));
    EXPECT_EQ(item("textBox6").text, "GAL'AI (Luck)");

    // May 10 lies in Amun's span, April 26 to May 25. Read the other way round, as October 5, it
    // would give Horus.
    pick("horoskop_egipski", {1950, 5, 10});
    EXPECT_EQ(item("textBox6").text, "Amun");
    EXPECT_EQ(phone.clicks(), 2);
}

TEST_F(BirthDate, TheBiorhythmTakesTwoDatesAndShowsANegativeBarApart)
{
    pick("biorytm", {1970, 1, 2});
    EXPECT_EQ(phone.scene(), "biorytm_dzien");
    // January 2 to February 2 is 31 days, for which the arithmetic gives 82 for the physical and
    // -37 for the intellectual cycle.
    pick("biorytm_dzien", {1970, 2, 2});

    EXPECT_EQ(item("birthDate").text, "January 2, 1970");
    EXPECT_EQ(item("reportDate").text, "February 2, 1970");
    EXPECT_EQ(item("physical").text, "Physical: 82 %");
    EXPECT_EQ(item("intellectual").text, "Intellectual: -37 %");
    EXPECT_EQ(item("progressBar2").value, -0.37);

    const QImage shot = phone.shot();
    const QColor gold = shot.pixelColor(120, 365);
    // The negative bar is bluish at x 360 and leaves x 120 dark on the same line, while the
    // positive one is golden at x 120.
    const QColor cool = shot.pixelColor(360, 545);
    EXPECT_GT(gold.red(), gold.blue() + 50);
    EXPECT_GT(cool.blue(), cool.red() + 50);
    EXPECT_LT(shot.pixelColor(120, 545).value(), 90);
}

TEST_F(BirthDate, AcceptWorksOnlyOnceTheSceneHasAppearedAndStartsFromToday)
{
    phone.app().scenes.gotoScene("atlantydy");
    // One millisecond short of the 300 at which Accept begins to answer: this tap must neither
    // click nor leave the scene.
    phone.wait(299ms);
    phone.tap(item("acceptDate").box.center());
    EXPECT_EQ(phone.scene(), "atlantydy");
    EXPECT_EQ(phone.clicks(), 0);
    EXPECT_LT(item("wheel").box.bottom(), menuBarTop);

    phone.wait(1ms);
    tapAndWait("acceptDate");
    EXPECT_EQ(handOver.wynik0, "March 7, 2025");
}

TEST_F(BirthDate, AcceptTakesTheRowInTheBandOfACoastingColumn)
{
    openAt("atlantydy", {2025, 3, 7});
    // The finger alone moves the years from 2025 to 2023, and the column then keeps rolling.
    // Accept after 100 ms has to take the year in the band at that moment, 2018, neither the
    // starting row nor the one where the column would come to rest.
    phone.swipe({340, 600}, {340, 512}, 40ms); // two rows, and about two dozen to coast
    phone.wait(100ms);
    tapAndWait("acceptDate");
    EXPECT_EQ(handOver.wynik2, "2018");
}

TEST_F(BirthDate, OnlyTheFirstEmptyColumnIsWarnedOf)
{
    const DateWheel::Entry entry{"1", 1};
    // The columns stand in the order month, day, year. The first selection lacks both month and
    // day but must raise a single alert, for the month.
    for (const DateWheel::Selection &selection :
         {DateWheel::Selection{{}, {}, entry}, {entry, {}, {}}, {entry, entry, {}}})
        EXPECT_FALSE(requireDate(selection, phone.app().platform.alerts));

    EXPECT_EQ(phone.alerts(),
              QStringList({"Warning! | Please make sure a month is selected. | OK",
                           "Warning! | Please make sure a day is selected. | OK",
                           "Warning! | Please make sure a year is selected. | OK"}));
}

TEST_F(BirthDate, AResultWithoutAUsableDateAsksForOne)
{
    for (const QString value : {"", "March", "32"}) {
        // The same text goes into all the fields, so no result scene finds a usable date: "March"
        // is not a number, and 32 is neither a month nor a day.
        phone.app().handOver = {value, value, value, value, value,
                                value, value, value, value, value};
        for (const char *scene : {"atlantydy_wyniki", "horoskop_egipski_wynik", "biorytm_wyniki"}) {
            phone.go(scene);
            EXPECT_EQ(item("notice").text, "Please pick a date first.");
        }
    }
}

} // namespace
