/*
 * Finds the sign for a birthday by scanning a table that is read on each call; the first row whose
 * range holds the day wins, both ends included.
 */
#include "readings/birth_signs.h"

#include "readings/table.h"

namespace velmora {
namespace {

BirthSign signIn(const Row &row)
{
    return {row.text("name"), row.text("reading")};
}

/// "01-26" is 26 January.
DayKey parseDay(const QString &text)
{
    return {text.section('-', 0, 0).toInt(), text.section('-', 1).toInt()};
}

} // namespace

std::optional<BirthSign> atlantisSign(DayKey birthday)
{
    const Table atlantisSigns = readTable("birthdate/atlantis");
    for (const Row &row : atlantisSigns) {
        if (birthday.day >= row.number("first") && birthday.day <= row.number("last"))
            return signIn(row);
    }
    return std::nullopt;
}

std::optional<BirthSign> egyptianSign(DayKey birthday)
{
    // The tests below bound the day on one side only, so day 40 would otherwise match a sign that
    // begins in its month.
    if (birthday.day < 1 || birthday.day > 31)
        return std::nullopt;
    const Table egyptianSigns = readTable("birthdate/egyptian");
    for (const Row &row : egyptianSigns) {
        // Every sign begins in one month and ends in the next.
        const DayKey from = parseDay(row.text("from"));
        const DayKey to = parseDay(row.text("to"));
        // For a sign from 01-26 to 02-24, say, 30 January passes the first half and 10 February
        // the second.
        if ((birthday.month == from.month && birthday.day >= from.day)
            || (birthday.month == to.month && birthday.day <= to.day))
            return signIn(row);
    }
    return std::nullopt;
}

} // namespace velmora
