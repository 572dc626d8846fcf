#pragma once

#include <QDate>
#include <QStringList>

#include <array>

namespace velmora {

enum class Period { Daily, Weekly, Monthly };
inline constexpr std::array periods{Period::Daily, Period::Weekly, Period::Monthly};

/// "Daily", "Weekly" or "Monthly".
QString periodName(Period period);

/// The paragraphs of one sign or animal in one family of horoscopes, in calendar order: 366 for
/// the days, 53 for the ISO weeks or 12 for the months.
class PeriodTexts {
public:
    /// `family` is a folder of texts/: "traditional", "love" or "chinese".
    PeriodTexts(const QString &family, const QString &key, Period period);

    /// The paragraph at a place counted from 1.
    QString row(int place) const;
    QString forDate(QDate date) const;

private:
    Period m_period;
    QStringList m_lines;
};

} // namespace velmora
