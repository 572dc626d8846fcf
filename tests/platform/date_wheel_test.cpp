/*
 * Turns the month, day and year columns of a DateWheel by drags, taps, flicks and the mouse wheel,
 * and compares the date it reports. Each test places a wheel with startAt, moves a column, waits
 * until it rests and reads the result through picked. Much of it concerns when a day too high for
 * the month is lowered for good.
 */
#include "platform/controls/date_wheel.h"
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

struct DateWheelTest : AppTest {
    void startAt(const DateWheel::Start &start)
    {
        // A test may start several wheels in turn; the first time the pointer is null and delete
        // does nothing.
        delete wheel;
        wheel = &page.add<DateWheel>("wheel", QPointF(240, 286), 2025, start);
    }

    QString picked() const
    {
        const auto [month, day, year] = wheel->selection();
        return month->value + ' ' + day->value + ' ' + year->value;
    }

    static constexpr qreal row = WheelColumn::rowHeight;
    const QPointF months{170, 400}; // in the band
    const QPointF days{270, 400};
    const QPointF years{340, 400};
    Group page{phone.app().platform.stage, Layer::Overlay};
    DateWheel *wheel = nullptr;
};

TEST_F(DateWheelTest, TheStartDateIsClampedToTheColumns)
{
    // Year, month and day are limited first, then the day to its month: 2030, 13, 40 becomes
    // December 31 2025, and February 31 becomes 28 in 2023 but 29 in 2000.
    const std::pair<DateWheel::Start, QString> cases[] = {
        {{1990, 3, 7}, "March 7 1990"},      {{2030, 13, 40}, "December 31 2025"},
        {{1800, 0, -1}, "January 1 1926"},   {{2023, 2, 31}, "February 28 2023"},
        {{2000, 2, 31}, "February 29 2000"},
    };
    for (const auto &[start, shown] : cases) {
        startAt(start);
        EXPECT_EQ(picked(), shown);
    }
}

TEST_F(DateWheelTest, ColumnsTurnByDragTapAndMouseWheelAndSnapToARow)
{
    startAt({2020, 6, 15});
    // 2.4 rows snap to 2, which turns 15 into 17; the 0.4 rows after that snap back to 17.
    drag(days, -2.4 * row);
    drag(days, -0.4 * row);
    tapAndWait(months - QPointF(0, 2 * row));
    phone.turnWheel(years, -3);
    phone.wait(rest);

    EXPECT_EQ(picked(), "April 17 2017");
    EXPECT_FALSE(phone.scheduler().wantsFrames());
}

TEST_F(DateWheelTest, TheDayGivesWayOnlyToTheMonthThatIsChosen)
{
    startAt({2024, 1, 31});
    phone.down(months);
    phone.move(months - QPointF(0, row));
    // February is only passing under the finger: the day reads 29 for now, and 31 returns once
    // March is reached.
    EXPECT_EQ(picked(), "February 29 2024");
    phone.up(months - QPointF(0, 2 * row));
    phone.wait(rest);
    EXPECT_EQ(picked(), "March 31 2024");

    drag(months, row);
    drag(years, -row);
    drag(months, row);
    // Here February was chosen, so the day fell to 29 and, with 2023, to 28; January doesn't bring
    // 31 back.
    EXPECT_EQ(picked(), "January 28 2023");
}

TEST_F(DateWheelTest, TheDayIsKeptWhileAnotherColumnIsStillPassingAShorterMonth)
{
    startAt({2024, 1, 31});
    phone.turnWheel(months, -2);
    phone.wait(40ms);
    ASSERT_EQ(wheel->selection().month->value, "February");
    phone.tap(days); // the day column comes to rest at once, while February is in the band
    phone.wait(rest);
    EXPECT_EQ(picked(), "March 31 2024");

    startAt({2024, 1, 31});
    phone.turnWheel(months, -1);
    phone.tap(days);
    phone.wait(rest);
    EXPECT_EQ(picked(), "February 29 2024");
    phone.turnWheel(months, -1);
    phone.wait(rest);
    EXPECT_EQ(picked(), "March 29 2024");
}

TEST_F(DateWheelTest, FortyYearsTakeTwoOrThreeFlicks)
{
    startAt({2025, 6, 15});
    int flicks = 0;
    // The limit of 10 ends the loop even if the column doesn't move.
    for (; wheel->selection().year->place <= 40 && flicks < 10; ++flicks) {
        phone.swipe(years + QPointF(0, 80), years - QPointF(0, 80), 120ms);
        phone.wait(rest);
    }
    EXPECT_GE(flicks, 2);
    EXPECT_LE(flicks, 3);
}

} // namespace
