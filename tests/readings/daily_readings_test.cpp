/*
 * Checks the text tables behind the daily readings and the code that picks a row from them by
 * date. Some tests read the tables directly and count or compare their rows; others ask the
 * reading classes for a date and compare the answer with the row found by its key or with a known
 * value. The tables hold a leap year of 366 days, so a walk over the year starts from newYear, and
 * dates in common years show that the leap day is skipped correctly.
 */
#include "readings/calendar.h"
#include "readings/iching.h"
#include "readings/palmistry.h"
#include "readings/period_texts.h"
#include "readings/table.h"
#include "readings/traditional.h"
#include "tests/support/printers.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace velmora;

namespace {

const QDate newYear(2024, 1, 1); // of a leap year

std::vector<std::pair<QString, QString>> allMembers()
{
    std::vector<std::pair<QString, QString>> members;
    for (const SignKey &sign : signKeys)
        members.insert(members.end(), {{"traditional", sign.key}, {"love", sign.key}});
    for (const AnimalKey &animal : animalKeys)
        members.emplace_back("chinese", animal.key);
    return members;
}

/// The paragraph that a file holds under a key, found without counting rows.
QString keyed(const QString &file, const QString &key)
{
    for (const QString &line : readLines(file)) {
        // The tab belongs to the comparison, so that a key matches a whole first cell and not just
        // the start of a longer one.
        if (line.startsWith(key + '\t'))
            return line.mid(key.size() + 1);
    }
    // A missing key yields a text that no reading is expected to equal, so the comparison fails
    // and the output names the key.
    return "no row " + key;
}

TEST(PeriodTexts, ADateFindsItsDayItsIsoWeekAndItsMonthInAnyYear)
{
    struct Case {
        QDate date;
        const char *day;
        const char *week;
        const char *month;
    };
    // The week is the ISO week, which can belong to a neighbouring year: January 1, 2027 is a
    // Friday and still lies in week 53 of 2026, while December 31, 2025 already lies in week 1 of
    // 2026. March 1, 2025 must find the row 03-01 although the row 02-29 stands between it and the
    // day before.
    const Case cases[] = {
        {{2025, 1, 1}, "01-01", "W01", "M01"},  {{2027, 1, 1}, "01-01", "W53", "M01"},
        {{2025, 2, 28}, "02-28", "W09", "M02"}, {{2024, 2, 29}, "02-29", "W09", "M02"},
        {{2025, 3, 1}, "03-01", "W09", "M03"},  {{2025, 12, 31}, "12-31", "W01", "M12"},
    };
    for (const Case &each : cases) {
        EXPECT_EQ(PeriodTexts("love", "byk", Period::Daily).forDate(each.date),
                  keyed("love/byk/daily", each.day));
        EXPECT_EQ(PeriodTexts("love", "byk", Period::Weekly).forDate(each.date),
                  keyed("love/byk/weekly", each.week));
        EXPECT_EQ(PeriodTexts("love", "byk", Period::Monthly).forDate(each.date),
                  keyed("love/byk/monthly", each.month));
    }
}

TEST(PeriodTexts, EveryMemberHasAWholeYearInCalendarOrder)
{
    // The map's keys double as file names. The lists are compared whole, so a missing, extra,
    // repeated or misplaced row fails, and so would a header line.
    std::map<QString, QStringList> keys;
    for (int day = 0; day < 366; ++day)
        keys["daily"] << newYear.addDays(day).toString("MM-dd");
    for (int week = 1; week <= 53; ++week)
        keys["weekly"] << QString::asprintf("W%02d", week);
    for (int month = 1; month <= 12; ++month)
        keys["monthly"] << QString::asprintf("M%02d", month);

    for (const auto &[family, key] : allMembers()) {
        for (const auto &[period, expected] : keys) {
            const QString file = family + '/' + key + '/' + period;
            QStringList found;
            for (const QString &line : readLines(file)) {
                found << line.section('\t', 0, 0);
                EXPECT_GE(line.section('\t', 1, 1).size(), 200) << file << ' ' << found.last();
            }
            EXPECT_TRUE(found == expected) << file;
        }
    }
}

TEST(PeriodTexts, NoDayIsPrintedTwiceButForThreeSharedLoveReadings)
{
    std::map<QString, QStringList> places;
    for (const auto &[family, key] : allMembers()) {
        // A line starts with five characters of date and a tab. The text from position 6 is the
        // map key, and the date goes into the place that is remembered for it.
        for (const QString &line : readLines(family + '/' + key + "/daily"))
            places[line.mid(6)] << family + '/' + key + ' ' + line.left(5);
    }
    QStringList shared;
    for (const auto &[text, where] : places) {
        if (where.size() > 1)
            shared << where.join(", ");
    }
    // The map is ordered by the text of the readings, so the places have to be sorted before they
    // can be compared. Within one entry they keep the order of allMembers.
    shared.sort();
    EXPECT_EQ(shared, QStringList({"love/baran 01-03, love/koziorozec 01-06",
                                   "love/byk 01-04, love/rak 01-01, love/skorpion 01-05",
                                   "love/waga 01-02, love/strzelec 01-06"}));
}

TEST(Traditional, ColourTextsAreReadInPairsAndPaddedWithF)
{
    // Marks and spaces are dropped, missing digits are filled up with f and digits after the
    // eighth are ignored. "#123" therefore becomes 12 3f ff ff, and "1020304050" stops after 40,
    // which is 64. The function returns parts of one, hence the factor 255 in the comparison.
    const std::pair<QString, std::array<float, 4>> cases[] = {
        {"#964B00", {150, 75, 0, 255}},   {"#ff e5 b4", {255, 229, 180, 255}},
        {"1020304050", {16, 32, 48, 64}}, {"#123", {0x12, 0x3f, 255, 255}},
        {"", {255, 255, 255, 255}},
    };
    for (const auto &[text, expected] : cases) {
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_FLOAT_EQ(hexToColor(text)[i] * 255, expected[i]) << text;
    }
}

TEST(Traditional, EveryColourWordAndTimeCodeOfAYearCanBeShown)
{
    for (int day = 0; day < 366; ++day) {
        // One sign is enough here: the tests of the raw tables require every sign's year to use
        // the same 28 colour words and five time codes. Seven characters are a # and six hex
        // digits.
        const TraditionalDayRecord record = traditionalRecord(signKeys[0], newYear.addDays(day));
        EXPECT_EQ(colourWords(record.kolor).color3.size(), 7) << record.kolor;
        EXPECT_TRUE(timeOfDayCodes(record.dzienp).dzienp2.endsWith(".png")) << record.dzienp;
    }
}

TEST(IChing, TheDescriptionsWhoseLengthIsFixedHaveItExactly)
{
    // Only ten descriptions have a fixed length. The two bounds checked after the loop hold the
    // others between 278, the length of number 7, and 702, the length of number 60.
    const std::map<int, qsizetype> lengths{{2, 381},  {3, 546},  {5, 425},  {7, 278},  {15, 417},
                                           {21, 480}, {38, 585}, {60, 702}, {62, 481}, {64, 517}};
    qsizetype shortest = 1000;
    qsizetype longest = 0;
    for (const Row &row : readTable("iching/hexagrams")) {
        const qsizetype length = row.text("description").size();
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        if (lengths.contains(row.number("number"))) {
            EXPECT_EQ(length, lengths.at(row.number("number"))) << row.number("number");
        }
    }
    EXPECT_EQ(shortest, 278);
    EXPECT_EQ(longest, 702);
}

TEST(PalmTexts, EachHasItsLengthAndItsNumberOfSentences)
{
    const std::map<std::pair<int, int>, std::pair<qsizetype, qsizetype>> expected{
        {{1, 1}, {280, 3}},  {{1, 2}, {1352, 16}}, {{2, 1}, {128, 2}},  {{2, 2}, {1265, 17}},
        {{3, 1}, {270, 3}},  {{3, 2}, {1338, 16}}, {{4, 1}, {253, 3}},  {{4, 2}, {1335, 17}},
        {{5, 1}, {402, 5}},  {{6, 1}, {584, 8}},   {{7, 1}, {339, 5}},  {{8, 1}, {534, 5}},
        {{9, 1}, {382, 5}},  {{10, 1}, {823, 6}},  {{11, 1}, {960, 8}}, {{12, 1}, {539, 5}},
        {{13, 1}, {685, 7}}, {{14, 1}, {389, 5}},  {{15, 1}, {607, 6}}, {{16, 1}, {23, 1}},
        {{17, 1}, {630, 6}},
    };
    // The split falls on the space after a full stop, exclamation mark or question mark. The
    // lookbehind leaves the mark in its sentence, and a mark at the very end of a text adds no
    // empty piece.
    static const QRegularExpression sentenceEnd(R"((?<=[.!?])\s+)");
    qsizetype texts = 0;
    for (const PalmTopic &topic : palmTopics()) {
        for (int text = 1; text <= topic.texts.size(); ++text, ++texts) {
            const QString &paragraph = topic.texts.at(text - 1);
            // Both parts of the key count from 1. A text without an entry makes at() throw, and
            // the total after the loop catches an entry without a text.
            const auto [length, sentences] = expected.at({topic.number, text});
            EXPECT_EQ(paragraph.size(), length) << topic.number << '/' << text;
            EXPECT_EQ(paragraph.split(sentenceEnd).size(), sentences)
                << topic.number << '/' << text;
        }
    }
    EXPECT_EQ(texts, qsizetype(expected.size()));
}

TEST(IChing, EverySignMeetsEveryHexagramFiveOrSixTimesAYear)
{
    const Table calendars = readTable("iching/calendars");
    ASSERT_EQ(calendars.size(), 366U);
    for (const SignKey &sign : signKeys) {
        std::map<int, int> days;
        for (const Row &row : calendars)
            ++days[row.number(sign.key)];
        // The shares fill the leap year exactly: 46 hexagrams on 6 days make 276, the other 18 on
        // 5 days make 90, together 366.
        for (int hexagram = 1; hexagram <= 64; ++hexagram)
            EXPECT_EQ(days[hexagram], hexagram <= 46 ? 6 : 5) << sign.key << ' ' << hexagram;
    }
}

TEST(IChing, NeighbouringHexagramsAreEachOtherUpsideDownOrElseOpposites)
{
    const std::map<QString, QString> lines{
        // from the bottom; 1 is a whole line
        {"heaven", "111"}, {"lake", "110"},  {"fire", "101"},     {"thunder", "100"},
        {"wind", "011"},   {"water", "010"}, {"mountain", "001"}, {"earth", "000"},
    };
    QStringList figures;
    for (const Row &row : readTable("iching/hexagrams"))
        figures << lines.at(row.text("lower").toLower()) + lines.at(row.text("upper").toLower());
    figures.removeDuplicates();
    // A repeated figure would have shrunk the list, so a size of 64 also rules out duplicates. It
    // keeps the index odd + 1 below within range too.
    ASSERT_EQ(figures.size(), 64);

    // The index starts at 0, so figures[0] is hexagram 1 and the partner at odd + 1 has the number
    // odd + 2. This relies on the table being in numerical order.
    for (int odd = 0; odd < 64; odd += 2) {
        QString partner = figures[odd];
        std::reverse(partner.begin(), partner.end());
        // Water over thunder is "100010"; turned over it is "010001", mountain over water. A
        // figure that reads the same both ways, such as "111111", has its lines swapped instead
        // and gives "000000". The dash keeps the former zeros apart while the ones are replaced;
        // without it both kinds would end up alike.
        if (partner == figures[odd])
            partner.replace('0', '-').replace('1', '0').replace('-', '1');
        EXPECT_EQ(figures[odd + 1], partner) << "hexagram " << odd + 2;
    }
}

TEST(IChing, ARecordSpellsOutTheSignsHexagramOfTheDay)
{
    const IChingDayRecord capricorn = iChingRecord(signKeys[9], {2025, 1, 1});
    EXPECT_EQ(capricorn.opis1, "Hexagram: 9, Name: Hsiao Ch'u");
    EXPECT_EQ(capricorn.opis3, "The Trigrams: Wind over Heaven");
    EXPECT_EQ(capricorn.obrazekiching, "yi_09.gif");
    EXPECT_TRUE(capricorn.interpretacja1.contains("for Capricorn today"));

    EXPECT_EQ(iChingRecord(signKeys[9], {2024, 2, 29}).opis2,
              "Keyphrase: The preponderance of the great");
    // In a common year the row for February 29 is passed over, so this date and December 31 test
    // the rows that follow it.
    EXPECT_EQ(iChingRecord(signKeys[9], {2025, 3, 1}).numer, 32);
    EXPECT_EQ(iChingRecord(signKeys[4], {2025, 12, 31}).numer, 18);
}

} // namespace
