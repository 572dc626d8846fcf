/*
 * Pins the birth-date lookups and the biorhythm arithmetic to known answers. The sign tests turn a
 * lookup into a name, or "none" when there is no sign, and walk a range of days, so a moved
 * boundary shows up as a changed string. The biorhythm tests fix the rounding and the day count.
 */
#include "readings/biorhythm.h"
#include "readings/birth_signs.h"
#include "tests/support/printers.h"

using namespace velmora;

namespace {

QString nameOf(const std::optional<BirthSign> &sign)
{
    return sign ? sign->znak_zodiaku : "none";
}

TEST(BirthSigns, AtlantisGoesByTheDayAlone)
{
    QString initials;
    // Days 0 and 32 belong to no month and give the n of "none" at either end. Day 7 is asked here
    // with month 8 and below with month 3, and both must give the same sign.
    for (int day = 0; day <= 32; ++day)
        initials += nameOf(atlantisSign({day % 12 + 1, day})).front();
    EXPECT_EQ(initials, "nADDDFFGJJJKMMMPPQSSEEEVVVYYYZZYn");
    EXPECT_EQ(nameOf(atlantisSign({3, 7})), "GAL'AI (Luck)");
}

TEST(BirthSigns, TheEgyptianSignsCoverTheYearWithoutAGap)
{
    QStringList beginnings;
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        const QString sign = nameOf(egyptianSign(DayKey::of(date)));
        // January 1 is compared with the last day of 2023. No entry for 1.1 is expected, because
        // Sphinx runs on from December 27 over the new year.
        if (sign != nameOf(egyptianSign(DayKey::of(date.addDays(-1)))))
            beginnings << date.toString("d.M ") + sign;
    }
    EXPECT_EQ(beginnings.join(", "),
              "26.1 Shu, 25.2 Isis, 27.3 Osiris, 26.4 Amun, 26.5 Hathor, 25.6 Phoenix, 25.7 "
              "Anubis, 29.8 Thoth, 28.9 Horus, 28.10 Wadjet, 27.11 Sekhmet, 27.12 Sphinx");

    for (const DayKey impossible : {DayKey{0, 5}, {13, 5}, {3, 0}, {3, 32}})
        EXPECT_EQ(nameOf(egyptianSign(impossible)), "none");
}

TEST(Biorhythm, ThreeCyclesRoundUpAndTheIntuitionalOneToTheNearest)
{
    EXPECT_EQ(biorhythmAfter(0), Biorhythm({0, 0, 0, 0}));
    EXPECT_EQ(biorhythmAfter(31), Biorhythm({82, 63, -37, 100}));
    EXPECT_EQ(biorhythmAfter(-1), Biorhythm({-26, -22, -18, -25}));

    EXPECT_EQ(biorhythmAfter(17).percent_physical, -99);
    EXPECT_EQ(biorhythmAfter(19).percent_intuitional, -100);
    // The answers are not symmetric: 14 days give 1 but -14 give 0, so a change in the rounding
    // shows here first.
    for (const auto &[days, percent] : {std::pair{7, 100}, {14, 1}, {21, -99}, {-14, 0}, {-28, 0}})
        EXPECT_EQ(biorhythmAfter(days).percent_psychological, percent) << days;
}

TEST(Biorhythm, DaysAreCountedByTheGregorianCalendar)
{
    EXPECT_EQ(days_from_civil(1969, 12, 31), -1);
    EXPECT_EQ(days_from_civil(2000, 3, 1) - days_from_civil(2000, 2, 28), 2);
    EXPECT_EQ(days_from_civil(1900, 3, 1) - days_from_civil(1900, 2, 28), 1);
    // A day past the end of its month runs on into the next: February 2023 has 28 days, so the
    // 31st is March 3.
    EXPECT_EQ(days_from_civil(2023, 2, 31), days_from_civil(2023, 3, 3));
}

} // namespace
