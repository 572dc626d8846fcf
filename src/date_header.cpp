/*
 * Sets a date as four lines in one column. columnFor formats the parts and lets the layout choose
 * the common x and the order, height and size of the lines; addDateHeader then lowers them all by
 * the same shift.
 */
#include "src/date_header.h"

#include "readings/calendar.h"

namespace velmora {
namespace {

struct Line {
    QString text;
    qreal y;
    qreal size;
};

struct Column {
    qreal x;
    std::array<Line, 4> lines;
};

Column columnFor(QDate date, DateHeaderLayout layout)
{
    const QString weekday = weekdayName(date);
    const QString month = monthName(date);
    // Padded to two digits, so the 7th reads 07.
    const QString day = QString::asprintf("%02d", date.day());
    const QString year = QString::asprintf("%04d", date.year());

    switch (layout) {
    case DateHeaderLayout::CentredColumn:
        return {240, {{{weekday, 35, 40}, {month, 85, 30}, {day, 135, 50}, {year, 185, 30}}}};
    case DateHeaderLayout::RightDayFirst:
        return {330, {{{weekday, 25, 30}, {day, 65, 40}, {month, 105, 30}, {year, 145, 30}}}};
    case DateHeaderLayout::RightMonthFirst:
        break;
    }
    return {350, {{{weekday, 25, 30}, {month, 65, 30}, {day, 115, 50}, {year, 165, 30}}}};
}

} // namespace

void addDateHeader(Group &view, QDate date, DateHeaderLayout layout, qreal shift)
{
    const Column column = columnFor(date, layout);
    // Names follow the position and not the meaning: textBox2 is the day in RightDayFirst and the
    // month in the other layouts.
    for (int number = 1; const Line &line : column.lines)
        view.addText(QString("textBox%1").arg(number++), line.text, {column.x, line.y + shift},
                     {line.size});
}

} // namespace velmora
