/*
 * Joins fixed prefixes and keys into scene names, so that the code which registers a scene and the
 * code which opens it can agree on one string.
 */
#pragma once

#include "readings/keys.h"
#include "readings/period_texts.h"
#include "readings/profiles.h"

/// The names of the scenes that exist once for each sign, animal or topic.
namespace velmora::sceneName {

/// "Daily", "weekly" or "monthly horoscope".
inline QString periodPrefix(Period period)
{
    // Picked by the numeric value of Period, so the order must match that enum.
    constexpr std::array words{"dzienny", "tygodniowy", "miesieczny"};
    return QString("horoskop_%1_").arg(words.at(size_t(period)));
}

inline QString hub(SignKey sign)
{
    return periodPrefix(Period::Daily) + sign.key;
}

inline QString traditional(SignKey sign, Period period)
{
    return periodPrefix(period) + "tradycyjny_" + sign.key;
}

inline QString love(SignKey sign, Period period)
{
    return periodPrefix(period) + "milosny_" + sign.key;
}

inline QString chinese(AnimalKey animal, Period period)
{
    // For the daily period this has the same pattern as hub, so an animal and a sign must not
    // share a key.
    return periodPrefix(period) + animal.key;
}

inline QString iChing(SignKey sign)
{
    return QString("horoskop_iching_") + sign.key;
}

inline QString profile(SignKey sign, Profile profile)
{
    return QString(profile == Profile::Zodiac ? "horoskop_ogolny_" : "horoskop_przyjazn_")
           + sign.key;
}

inline QString palmReading(int topic)
{
    return QString("hand_%1").arg(topic);
}

} // namespace velmora::sceneName
