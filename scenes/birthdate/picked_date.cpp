/*
 * Checks a wheel selection and turns it into a PickedDate, and supplies the notice for scenes that
 * lack one.
 */
#include "scenes/birthdate/picked_date.h"

#include "src/scenery.h"

namespace velmora {

std::optional<PickedDate> requireDate(const DateWheel::Selection &selection, Alerts &alerts)
{
    const auto &[month, day, year] = selection;
    if (month && day && year)
        return PickedDate{day->value, QString::number(month->place), month->value, year->value};

    // Only the first missing column is named, in the order month, day, year: if both day and year
    // are missing, the alert asks for the day.
    const char *missing = "year";
    if (!month)
        missing = "month";
    else if (!day)
        missing = "day";
    alerts.show("Warning!", QString("Please make sure a %1 is selected.").arg(missing), {"OK"});
    return std::nullopt;
}

void addMissingDateNotice(Group &view)
{
    addCentredText(view, "notice", "Please pick a date first.", 400, 30);
}

} // namespace velmora
