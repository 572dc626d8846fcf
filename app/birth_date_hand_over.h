#pragma once

#include <QString>

namespace velmora {

/// The dates that the date scenes leave for their result scenes, as text without leading zeros.
/// "Wynik" is Polish for result, "data" for date. A value is empty until it is first written.
struct BirthDateHandOver {
    QString wynik;  ///< the birth month for Atlantis and Egypt, but the birth day for a biorhythm
    QString wynik1; ///< the birth day for Atlantis and Egypt, but the birth month for a biorhythm
    QString wynik2; ///< the birth year
    QString wynik3; ///< the name of a biorhythm's birth month
    QString wynik0; ///< the whole birth date for Atlantis and Egypt: "March 7, 1990"

    QString wynik_data;  ///< a biorhythm's report day
    QString wynik_data1; ///< its month
    QString wynik_data2; ///< its year
    QString wynik_data3; ///< the name of its month
    QString wynik_data4; ///< the name of its month, as the result shows it
};

} // namespace velmora
