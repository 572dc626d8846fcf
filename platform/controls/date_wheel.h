#pragma once

#include "platform/controls/wheel_column.h"

#include <QDate>

#include <optional>

namespace velmora {

/// A month, a day and a year column, placed by its top centre. Months are always in English, and
/// the years run from the latest one back through a century.
class DateWheel final : public DisplayObject {
public:
    /// What a column shows in the band, and that row's place, counted from 1.
    struct Entry {
        QString value;
        int place;
    };
    struct Selection {
        std::optional<Entry> month;
        std::optional<Entry> day;
        std::optional<Entry> year;
    };
    /// Each part is clamped to its column.
    struct Start {
        int year;
        int month;
        int day;
    };

    DateWheel(DisplayObject &parent, QPointF topCentre, int latestYear, const Start &start);

    /// Always a date that exists, even while a column is coasting.
    Selection selection() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    WheelColumn *addColumn(qreal left, qreal width, Qt::Alignment alignment);
    int daysInMonthShown() const;
    void fitDaysToMonth();

    int m_latestYear;
    WheelColumn *m_months;
    WheelColumn *m_days;
    WheelColumn *m_years;
};

} // namespace velmora
