/*
 * Shows how the four cycles of a biorhythm stand on a chosen day. Both dates come from the app's
 * hand-over, where the two date input scenes left them as text. Each is turned into a day number,
 * and the difference between the two is all that the calculation gets. If either date can't be
 * used, a notice takes the place of the results.
 */
#include "readings/biorhythm.h"
#include "scenes/birthdate/picked_date.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/progress_bar.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

// The day count of a date, or nothing if it can't be shown and reckoned with. Text that is no
// number becomes 0, which isValid() rejects as a month or day. The month's name must be there too,
// since inFull() prints it.
std::optional<int> dayNumber(const PickedDate &date)
{
    const int year = date.year.toInt();
    const int month = date.month.toInt();
    const int day = date.day.toInt();
    if (!QDate::isValid(year, month, day) || date.monthName.isEmpty())
        return std::nullopt;
    return days_from_civil(year, month, day);
}

// Rows are 90 apart, with the bar 45 below its label: the first label is at 320 and its bar at
// 365, the second at 410 and 455. The row number goes up only as it is passed to the bar, after y
// was worked out from it.
void addCycles(Group &view, const Biorhythm &biorhythm)
{
    const std::array<std::pair<QString, int>, 4> cycles{{
        {"Physical", biorhythm.percent_physical},
        {"Psychological", biorhythm.percent_psychological},
        {"Intellectual", biorhythm.percent_intellectual},
        {"Intuitional", biorhythm.percent_intuitional},
    }};
    for (int row = 0; const auto &[name, percent] : cycles) {
        const qreal y = 320 + 90 * row;
        addCentredText(view, name.toLower(), QString("%1: %2 %").arg(name).arg(percent), y, 30);
        addProgressBar(view, row++, y + 45, percent);
    }
}

/// Where the four cycles of someone born on one date stand on another.
class BiorhythmScene final : public Screen {
public:
    explicit BiorhythmScene(App &app) : Screen(app, OnLeaving::RemoveHidden) {}

    void create(Group &view) override
    {
        addBackground(view, "tlo22_2.jpg");
        addBottomMenuBar(view, app());
        addCentredText(view, "title", "Your Biorhythm:", 30, 36);

        const BirthDateHandOver &dates = app().handOver;
        // PickedDate takes day, month, month name, year, so the fields are not in numerical order:
        // the name is in wynik3 and the year in wynik2. This matches handOverBiorhythmBirth(), not
        // handOverBirthday(), which puts the month in wynik.
        const PickedDate birth{dates.wynik, dates.wynik1, dates.wynik3, dates.wynik2};
        const PickedDate report{dates.wynik_data, dates.wynik_data1, dates.wynik_data4,
                                dates.wynik_data2};
        const std::optional<int> birthDay = dayNumber(birth);
        const std::optional<int> reportDay = dayNumber(report);
        if (!birthDay || !reportDay) {
            addMissingDateNotice(view);
            return;
        }
        addCentredText(view, "birthLabel", "Date of birth:", 80, 30);
        addCentredText(view, "birthDate", birth.inFull(), 130, 40);
        addCentredText(view, "reportLabel", "Report for date:", 180, 30);
        addCentredText(view, "reportDate", report.inFull(), 230, 40);
        // The days from birth to the report date; negative if the report date is the earlier one.
        addCycles(view, biorhythmAfter(*reportDay - *birthDay));
    }
};

} // namespace

void addBiorhythmScene(Catalogue &catalogue)
{
    catalogue.add<BiorhythmScene>("biorytm_wyniki");
}

} // namespace velmora
