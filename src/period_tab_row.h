#pragma once

#include "app/app.h"
#include "readings/period_texts.h"

namespace velmora {

struct PeriodTabRow {
    std::array<QString, periods.size()> targets; ///< the scene of each period
    Period shown;
};

/// The Daily, Weekly and Monthly tabs. Each passes its target's name as `levelConfig`.
void addPeriodTabRow(Group &view, App &app, const PeriodTabRow &row);

} // namespace velmora
