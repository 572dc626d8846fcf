/*
 * Joins three wheel columns into a date picker whose day column depends on the other two. Years
 * are stored as rows counted back from the latest year, months and days as rows counted from zero.
 * When all columns have come to rest, the day rows are rebuilt for the month shown; until then,
 * reading the selection limits the day itself.
 */
#include "platform/controls/date_wheel.h"

#include "platform/display/look.h"

#include <QLocale>

#include <algorithm>

namespace velmora {
namespace {

constexpr int yearCount = 100;
constexpr QSizeF panelSize{340, WheelColumn::visibleRows *WheelColumn::rowHeight + 8};

QStringList numbers(int first, int count, int step)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString::number(first + i * step);
    return rows;
}

QStringList monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale::c().monthName(month);
    return names;
}

DateWheel::Entry entryAt(const WheelColumn &column, int row)
{
    return {column.rows().at(row), row + 1};
}

} // namespace

DateWheel::DateWheel(DisplayObject &parent, QPointF topCentre, int latestYear, const Start &start)
    : DisplayObject(parent)
    , m_latestYear(latestYear)
    , m_months(addColumn(-140, 140, Qt::AlignRight))
    , m_days(addColumn(0, 60, Qt::AlignHCenter))
    , m_years(addColumn(60, 80, Qt::AlignHCenter))
{
    setBox({QPointF(-panelSize.width() / 2, 0), panelSize});
    setPos(topCentre);

    m_years->setRows(numbers(latestYear, yearCount, -1));
    // With 2020 as the latest year, 1990 gives row 30, while 1900 is first clamped to 1921 and
    // gives the last row, 99.
    m_years->selectRow(latestYear - std::clamp(start.year, latestYear - yearCount + 1, latestYear));
    m_months->setRows(monthNames());
    m_months->selectRow(std::clamp(start.month, 1, 12) - 1);
    // The day rows are counted from the selected month and year, so both must be set before this,
    // and the day selected after it.
    fitDaysToMonth();
    m_days->selectRow(std::clamp(start.day, 1, daysInMonthShown()) - 1);
}

WheelColumn *DateWheel::addColumn(qreal left, qreal width, Qt::Alignment alignment)
{
    // The days are refitted only once every column is at rest, so that spinning past February, or
    // turning the day while the month still passes it, does not lose the 31st.
    auto *column = new WheelColumn(*this, width, alignment, [this] {
        if (m_months->isAtRest() && m_days->isAtRest() && m_years->isAtRest())
            fitDaysToMonth();
    });
    column->setPos(left, panelSize.height() / 2);
    return column;
}

int DateWheel::daysInMonthShown() const
{
    return QDate(m_latestYear - m_years->selectedRow(), m_months->selectedRow() + 1, 1)
        .daysInMonth();
}

void DateWheel::fitDaysToMonth()
{
    m_days->setRows(numbers(1, daysInMonthShown(), 1));
}

DateWheel::Selection DateWheel::selection() const
{
    // The day column may still hold rows from a longer month. With row 30 (the 31st) selected and
    // April showing, the smaller index, 29, gives the 30th.
    return {
        .month = entryAt(*m_months, m_months->selectedRow()),
        .day = entryAt(*m_days, std::min(m_days->selectedRow(), daysInMonthShown() - 1)),
        .year = entryAt(*m_years, m_years->selectedRow()),
    };
}

void DateWheel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintCached(*painter, "date wheel", box(), [this](QPainter &panel) {
        using namespace look;
        // Leaves a band exactly one row high across the middle, the height at which the columns
        // are placed.
        const qreal aboveBand = (height() - WheelColumn::rowHeight) / 2;
        const QRectF band = box().adjusted(10, aboveBand, -10, -aboveBand);
        drawPlate(panel, box(), 20, withAlpha(night, 0.78), withAlpha(gold, 0.35));
        drawPlate(panel, band, 12, withAlpha(gold, 0.14), gold);
    });
}

} // namespace velmora
