#pragma once

#include "readings/calendar.h"

#include <optional>

namespace velmora {

struct BirthSign {
    QString znak_zodiaku; ///< "zodiac sign": its name
    QString lotsOfText;   ///< its reading
};

/// The Atlantis sign, which goes by the day of the month alone. None outside 1 to 31.
std::optional<BirthSign> atlantisSign(DayKey birthday);

/// The Egyptian sign, which goes by month and day. None outside 1 to 12 and 1 to 31.
std::optional<BirthSign> egyptianSign(DayKey birthday);

} // namespace velmora
