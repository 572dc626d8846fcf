#pragma once

namespace velmora {

/// Where the four cycles stand, from -100 to 100.
struct Biorhythm {
    int percent_physical;
    int percent_psychological;
    int percent_intellectual;
    int percent_intuitional;

    bool operator==(const Biorhythm &) const = default;
};

/// `ile_dni`, "how many days", counts from the birth date to the report date and may be negative.
Biorhythm biorhythmAfter(int ile_dni);

/// The days since 1 January 1970. A day beyond the end of its month counts on into the next.
int days_from_civil(int year, int month, int day);

} // namespace velmora
