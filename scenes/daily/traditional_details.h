#pragma once

#include "readings/traditional.h"
#include "src/text_scroll_view.h"

namespace velmora {

/// The divider and the lucky numbers, which stand still under the scroll view.
void addLuckyNumbers(Group &view, const TraditionalDayRecord &record);

/// Continues the day's paragraph with its ratings, colour, time of day and matching signs.
void addDayDetails(TextScrollView &scrollView, const TraditionalDayRecord &record);

} // namespace velmora
