/*
 * Tests the scenes that show a daily, weekly or monthly reading: the tabs between them, the column
 * of a traditional day, how long a scene keeps its state, and the drifting clouds. The phone's
 * date and clock are set by the tests, and the items on show are compared with rows of the tables
 * or with positions worked out by hand. The last test looks up frames in the bar sheet by name.
 */
#include "readings/period_texts.h"
#include "src/bars.h"
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

using Daily = AppTest;

TEST_F(Daily, TheTabsLeadThroughAFamilysThreePeriods)
{
    struct Case {
        const char *family;
        const char *key;
        QString scene;
        QString heading;
        QColor colour;
        qreal dailyBottom;
        qreal bottom;
    };
    const Case cases[] = {
        {"traditional", "byk", "horoskop_%1_tradycyjny_byk", "Your %1 Horoscope:", Qt::yellow, 590,
         686},
        {"love", "rak", "horoskop_%1_milosny_rak", "Your %1 Love Horoscope:", Qt::magenta, 686,
         686},
        {"chinese", "bawol", "horoskop_%1_bawol", "Your %1 Chinese Horoscope:", Qt::green, 684,
         684},
    };
    // The scene is opened on the daily reading, so starting with the week and ending with the day
    // makes every tap a real change and brings the tour back to its first scene.
    const std::pair<Period, const char *> tour[] = {{Period::Weekly, "tygodniowy"},
                                                    {Period::Monthly, "miesieczny"},
                                                    {Period::Daily, "dzienny"}};
    for (const Case &each : cases) {
        open(each.scene.arg("dzienny"));
        for (const auto &[period, word] : tour) {
            tapAndWait("open" + periodName(period) + "Tab");
            EXPECT_EQ(phone.scene(), each.scene.arg(word));
            EXPECT_EQ(item("textBox5").text, each.heading.arg(periodName(period)));
            EXPECT_EQ(item("textBox5").colour, each.colour);
            EXPECT_EQ(item("paragraph").text,
                      PeriodTexts(each.family, each.key, period).forDate({2025, 3, 7}));
            EXPECT_EQ(item("scrollView").box.bottom(),
                      period == Period::Daily ? each.dailyBottom : each.bottom);
        }
    }
}

TEST_F(Daily, ATabIsBlackWhileHeldAndClicksOnRelease)
{
    open("horoskop_dzienny_kon");
    phone.down({80, 215});
    EXPECT_EQ(item("openDailyTab").colour, Qt::black);
    EXPECT_EQ(phone.clicks(), 0);

    phone.up({80, 215});
    EXPECT_EQ(item("openDailyTab").colour, QColor(192, 93, 192));
    EXPECT_EQ(phone.clicks(), 1);
    // This tab belongs to the period already on show, so the tap clicks but must leave the scene
    // standing. The button's width is the sign of that.
    EXPECT_EQ(item("menuinfo1").box.width(), 125) << "the scene was built anew";
}

TEST_F(Daily, ATraditionalDayShowsItsWholeRecordInOneColumn)
{
    phone.setDate({2025, 1, 1});
    open("horoskop_dzienny_tradycyjny_baran");

    QStringList column;
    // The items are gathered in the order the phone lists them. Bars and rectangles are taken
    // first, by value and colour; other scrolling items add their text or picture. The result has
    // to match the record of baran for 01-01: ratings 60, 100, 50, 70 and 100, zielony, time code
    // 6 and the matches 7, 7 and 5, which are waga twice and lew.
    for (const Item &each : phone.items()) {
        if (each.kind == "bar")
            column << QString::number(each.value);
        else if (each.kind == "rect")
            column << each.colour.name();
        else if (each.scrolls && each.name != "paragraph")
            column << each.text + each.image;
    }
    EXPECT_EQ(column.join('|'),
              "Percentage distribution of your horoscope of the day:|Career: 60 %|0.6|Money: 100 "
              "%|1|Health: 50 %|0.5|Love: 70 %|0.7|Family: 100 %|1|Today's color: "
              "|green|#008000|Lucky time of day:|Night 10.00 pm - 6.00 am|night.png|Today's "
              "Matches:|Love:|Friendship:|Carrer:|waga1.png|waga1.png|lew1.png");
    EXPECT_EQ(item("mytext15").text, "12, 14, 16, 31, 37, 38");

    // Distances run from the bottom of the upper box to the top of the lower one. A negative gap
    // means that the boxes overlap, as with the heading Friendship or Career over the pictures of
    // the matches.
    const std::tuple<const char *, const char *, qreal> gaps[] = {
        {"paragraph", "paragraph0", 20},     {"paragraph1", "progressBar", -2.5},
        {"progressBar", "paragraph2", 12.5}, {"paragraph6", "paragraph7", 10},
        {"paragraph7", "swatch", 24},        {"swatch", "paragraph8", 26},
        {"paragraph9", "dzienp3", 24.5},     {"dzienp3", "paragraph10", 25.5},
        {"paragraph13", "dopasowanie1", -5},
    };
    for (const auto &[above, below, gap] : gaps)
        EXPECT_NEAR(item(below).box.top() - item(above).box.bottom(), gap, 0.001) << below;
}

TEST_F(Daily, ASceneKeepsItsDayAndItsScrollUntilAGridHasBeenPassed)
{
    phone.setDate({2025, 12, 31});
    open("horoskop_dzienny_byk");
    tapAndWait("tradycyjnya1");
    drag({240, 500}, -100);
    const Item lastNight = item("paragraph");

    phone.setDate({2026, 1, 1});
    // The date has moved on, but going back and forth between the sign's menu and its reading must
    // show the old year, the old text and the old scroll position.
    tapAndWait("menupowrot1");
    EXPECT_EQ(item("textBox4").text, "2025");
    tapAndWait("tradycyjnya1");
    EXPECT_EQ(item("paragraph").text, lastNight.text);
    EXPECT_EQ(item("paragraph").box, lastNight.box);

    // This way leads out through the grid of signs and in again, after which the scenes have to be
    // fresh and take up the new date.
    for (const char *button : {"menuhoroskop1", "znak2aa", "tradycyjnya1"})
        tapAndWait(button);
    EXPECT_EQ(item("textBox4").text, "2026");
    // Rows count from 1, so row(1) is the reading for January 1.
    EXPECT_EQ(item("paragraph").text, PeriodTexts("traditional", "byk", Period::Daily).row(1));
}

TEST_F(Daily, CloudsDriftFromTheirCreationAndKeepTimeUnseenWithoutFrames)
{
    const auto cloudX = [this](const char *name) { return item(name).box.center().x(); };
    // An hour passes before the scene exists. It must not count: one second after the creation the
    // clouds are just 36 further on.
    phone.wait(1h);
    phone.go("horoskop_dzienny_kon");
    phone.wait(1s);
    EXPECT_NEAR(cloudX("cloud1"), 240 + 36, 0.001);
    EXPECT_NEAR(cloudX("cloud2"), -1260 + 36, 0.001);

    phone.go("horoskop_dzienny_lew");
    phone.wait(199s);
    // The scene with the clouds is out of sight, and nothing may ask for frames on its behalf.
    EXPECT_FALSE(phone.scheduler().wantsFrames());

    phone.go("horoskop_dzienny_kon");
    // 1 s in view and 199 s away make 200 s, or 7200 at 36 a second. A cloud jumps back by 2784 as
    // often as needed: the first stands at 240 + 7200 - 8352 = -912, the second at -1260 + 7200 -
    // 5568 = 372.
    EXPECT_NEAR(cloudX("cloud1"), 240 + 200 * 36 - 3 * 2784, 0.001);
    EXPECT_NEAR(cloudX("cloud2"), -1260 + 200 * 36 - 2 * 2784, 0.001);
    EXPECT_TRUE(phone.scheduler().wantsFrames());
}

TEST(BarSheet, KnowsItsTwoFramesByTheirExactNames)
{
    EXPECT_EQ(bars::getFrameIndex(u"fillbacking-ui"), 1U);
    EXPECT_EQ(bars::getFrameIndex(u"fillbar3-ui"), 2U);
    // A name that merely resembles the others gives no index at all, rather than a default frame.
    EXPECT_FALSE(bars::getFrameIndex(u"fillbar-ui"));
}

} // namespace
