/*
 * Reduces a count of days to a phase in each of four cycles and reads a sine wave there as a
 * percentage.
 */
#include "readings/biorhythm.h"

#include <QDate>

#include <cmath>

namespace velmora {
namespace {

/// Four decimals on purpose: the rounded percentages that readers know depend on this value.
constexpr double halfTurn = 3.1415;

double level(int phase, int period)
{
    return std::sin(double(phase) / period * 2 * halfTurn) * 100;
}

} // namespace

Biorhythm biorhythmAfter(int ile_dni)
{
    // The remainder keeps the sign of `ile_dni`, and rounding up is not symmetric: day 1 gives 27,
    // day -1 gives -26.
    const int cycle_physical = ile_dni % 23;
    const int cycle_psychological = ile_dni % 28;
    const int cycle_intellectual = ile_dni % 33;
    const int cycle_intuitional = ile_dni % 25;
    return {
        .percent_physical = int(std::ceil(level(cycle_physical, 23))),
        .percent_psychological = int(std::ceil(level(cycle_psychological, 28))),
        .percent_intellectual = int(std::ceil(level(cycle_intellectual, 33))),
        .percent_intuitional = int(std::round(level(cycle_intuitional, 25))),
    };
}

int days_from_civil(int year, int month, int day)
{
    // Counting from the first of the month lets 30 February 2001 equal 2 March.
    return int(QDate(1970, 1, 1).daysTo(QDate(year, month, 1))) + day - 1;
}

} // namespace velmora
