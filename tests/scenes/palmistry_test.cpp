/*
 * Checks that touches on the palm grid tell a tap from a scroll, and that each topic it leads to
 * stacks its texts correctly.
 */
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

using Palmistry = AppTest;

TEST_F(Palmistry, ADragFromAButtonClicksAndScrollsButOpensNothing)
{
    open("chiromancja");
    drag({90, 400}, -5000);

    EXPECT_EQ(phone.scene(), "chiromancja");
    EXPECT_EQ(phone.clicks(), 1);
    EXPECT_EQ(item("hand1_1").image, "hand_1.png");
    // The drag goes far beyond the content, so the grid must stop at its end, with the last
    // caption's bottom at 610.
    EXPECT_DOUBLE_EQ(item("mytext17a").box.bottom(), 680 - 70);

    phone.tap({240, 150}); // on a button that has scrolled out of the view
    phone.tap(item("hand17_1").box.center());
    EXPECT_EQ(item("paragraph1").text, "Family Ring");
    EXPECT_EQ(loaded(), QStringList{"hand_17"}) << "there is no fade to wait for";
}

TEST_F(Palmistry, ATouchThatStopsACoastingGridOpensNothing)
{
    open("chiromancja");
    // The finger leaves at speed and the grid is still coasting 30 ms later, so the next touch
    // only stops it.
    phone.swipe({240, 260}, {240, 210}, 30ms);
    phone.wait(30ms);
    tapAndWait("hand2_1");
    EXPECT_EQ(phone.scene(), "chiromancja");
}

TEST_F(Palmistry, OnlyTheFourMainLinesHaveASecondText)
{
    for (int topic = 1; topic <= 17; ++topic) {
        phone.go(QString("hand_%1").arg(topic));
        EXPECT_EQ(item("znak1").image, phone.scene() + ".png");
        // The gap is measured from the first text's real bottom, so it holds for texts of any
        // height.
        EXPECT_EQ(item("paragraph2").box.top(), item("paragraph1").box.bottom() + 20);
        EXPECT_EQ(shows("paragraph3"), topic <= 4);
    }
}

} // namespace
