#pragma once

#include "platform/controls/date_wheel.h"
#include "platform/display/group.h"
#include "platform/services/alerts.h"

namespace velmora {

/// A date from the wheel, in the forms in which it is handed over.
struct PickedDate {
    QString day;
    QString month;
    QString monthName;
    QString year;

    /// "March 7, 1990".
    QString inFull() const { return monthName + ' ' + day + ", " + year; }
};

/// The date in a selection. If a column has no value there is none, and an alert names the column.
std::optional<PickedDate> requireDate(const DateWheel::Selection &selection, Alerts &alerts);

/// What a result scene shows when it was entered without a date that it can use.
void addMissingDateNotice(Group &view);

} // namespace velmora
