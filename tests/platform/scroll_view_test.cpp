/*
 * Drags, flicks and turns a scroll view inside real scenes and measures how far its content has
 * moved, mostly by the picture at its top.
 */
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

/// An I Ching reading: a scroll view from y 250 to 674, with a picture at its top.
struct Scrolling : AppTest {
    Scrolling() { open("horoskop_iching_baran"); }

    // The picture's top is at 250 when nothing is scrolled, so a top at 130 means 120.
    qreal scrolled() const { return 250 - item("karta1").box.top(); }

    const QPointF onText{240, 600};
    const QPointF onPicture{250, 330};
};

TEST_F(Scrolling, ContentFollowsTheFingerAndStopsAtBothEnds)
{
    drag(onText, -120);
    EXPECT_EQ(scrolled(), 120);

    drag(onText, -5000);
    // The content stops with 50 units of space below its last paragraph.
    EXPECT_DOUBLE_EQ(item("paragraph4").box.bottom(), 674 - 50);

    drag(onText, 5000);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, AFlickCoastsUntilItIsCaughtButAPauseBeforeLiftingDoesNot)
{
    phone.down(onText);
    phone.wait(20ms);
    phone.move(onText - QPointF(0, 50));
    phone.wait(200ms);
    phone.up(onText - QPointF(0, 50));
    phone.wait(rest);
    EXPECT_EQ(scrolled(), 50);

    phone.swipe(onText, onText - QPointF(0, 100), 100ms);
    phone.wait(100ms);
    const qreal caughtAt = scrolled();
    // The content was at 50 and the finger moved it 100 further; more than 200 proves that it
    // coasted on.
    EXPECT_GT(caughtAt, 200);
    tapAndWait(onText);
    EXPECT_EQ(scrolled(), caughtAt);
}

TEST_F(Scrolling, APictureGivesUpItsTouchOnlyBeyondTenUnitsOfHeight)
{
    phone.down(onPicture);
    phone.move(onPicture + QPointF(60, -10));
    EXPECT_EQ(scrolled(), 0);

    phone.move(onPicture + QPointF(60, -11));
    phone.move(onPicture + QPointF(60, -60));
    // The first ten units of height are not made up: 60 give 50.
    EXPECT_EQ(scrolled(), 50);
    EXPECT_EQ(phone.clicks(), 0);
}

TEST_F(Scrolling, TheMouseWheelScrollsOnlyOverTheView)
{
    phone.turnWheel({240, 100}, -2);
    phone.wait(rest);
    EXPECT_EQ(scrolled(), 0);

    phone.turnWheel(onText, -1);
    phone.turnWheel(onText, -1);
    phone.wait(rest);
    // Each turn is worth 70, and the second adds to the first although nothing was waited for in
    // between.
    EXPECT_EQ(scrolled(), 140);
}

TEST_F(Scrolling, ContentThatFitsStaysPut)
{
    open("hand_16");
    drag({240, 500}, -100);
    EXPECT_EQ(item("paragraph1").box.top(), 380);
}

} // namespace
