/*
 * Builds a sign's I Ching record for one day: the day's row in the calendar table gives a hexagram
 * number, and that number picks the row of texts.
 */
#include "readings/iching.h"

#include "readings/calendar.h"
#include "readings/table.h"

namespace velmora {

IChingDayRecord iChingRecord(SignKey sign, QDate date)
{
    const Table hexagramCalendars = readTable("iching/calendars");
    const Table hexagramTexts = readTable("iching/hexagrams");

    // The sign's key is the column to read. Hexagram numbers count from 1, so number 5 takes its
    // texts from row index 4 and its picture is yi_05.gif.
    const int numer = lookUpDay(hexagramCalendars, date).number(sign.key);
    const Row &entry = hexagramTexts.at(size_t(numer - 1));
    return {
        .numer = numer,
        .opis1 = QString("Hexagram: %1, Name: %2").arg(numer).arg(entry.text("name")),
        .opis2 = "Keyphrase: " + entry.text("keyphrase"),
        .opis3 = "The Trigrams: " + entry.text("upper") + " over " + entry.text("lower"),
        .opis4 = entry.text("description"),
        .interpretacja = wording("heading", "iching/guide"),
        .interpretacja1 = wording("paragraph", "iching/guide").arg(sign.englishName),
        .obrazekiching = QString::asprintf("yi_%02d.gif", numer),
    };
}

} // namespace velmora
