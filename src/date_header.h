#pragma once

#include "platform/display/group.h"

#include <QDate>

namespace velmora {

enum class DateHeaderLayout { RightMonthFirst, CentredColumn, RightDayFirst };

/// Weekday, month, day and year as four white lines, lowered by `shift`. They are never refreshed.
void addDateHeader(Group &view, QDate date, DateHeaderLayout layout, qreal shift = 0);

} // namespace velmora
