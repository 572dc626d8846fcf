/*
 * Loads the paragraphs of one sign or animal for one kind of period, then picks one by its place
 * in the calendar.
 */
#include "readings/period_texts.h"

#include "readings/calendar.h"
#include "readings/table.h"

namespace velmora {

// The names stand in the order of the enum, whose value is the index.
QString periodName(Period period)
{
    constexpr std::array names{"Daily", "Weekly", "Monthly"};
    return names.at(size_t(period));
}

PeriodTexts::PeriodTexts(const QString &family, const QString &key, Period period)
    : m_period(period), m_lines(readLines(family + '/' + key + '/' + periodName(period).toLower()))
{}

QString PeriodTexts::row(int place) const
{
    // Drops what stands before the first tab. A place outside the file gives an empty text.
    return m_lines.value(place - 1).section('\t', 1);
}

QString PeriodTexts::forDate(QDate date) const
{
    switch (m_period) {
    case Period::Weekly:
        return row(date.weekNumber());
    case Period::Monthly:
        return row(date.month());
    case Period::Daily:
        break;
    }
    return row(dayIndex(DayKey::of(date)));
}

} // namespace velmora
