#pragma once

#include <QDate>

#include <array>

namespace velmora {

/// "Day": the weekdays, Sunday first. English whatever the device's language.
inline constexpr std::array dzien{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

/// "Month": the months, January first. English whatever the device's language.
inline constexpr std::array miesiac{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

inline QString weekdayName(QDate date)
{
    return dzien.at(size_t(date.dayOfWeek() % 7));
}

inline QString monthName(QDate date)
{
    return miesiac.at(size_t(date.month() - 1));
}

/// A day of the year, whatever the year.
struct DayKey {
    int month;
    int day;

    static DayKey of(QDate date) { return {date.month(), date.day()}; }
};

/// The day's place in a leap year: 29 February is 60, and 1 March is always 61.
inline int dayIndex(DayKey key)
{
    constexpr int leapYear = 2000;
    return QDate(leapYear, key.month, key.day).dayOfYear();
}

/// The entry for a date in a list of 366, one for each dayIndex.
template<typename Year>
auto lookUpDay(const Year &year, QDate date)
{
    return year.at(typename Year::size_type(dayIndex(DayKey::of(date)) - 1));
}

} // namespace velmora
