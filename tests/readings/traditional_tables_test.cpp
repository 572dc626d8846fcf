/*
 * Checks the raw tables of the traditional horoscope as they lie in the resources, using only Qt
 * and GoogleTest and its own lists of keys and words. A parameterised fixture loads the table of
 * one sign, checks its shape and hands the split rows to the tests, which look at the order of
 * days, the range of each cell and how often the values occur. A last test looks up single records
 * word for word.
 */
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The order matters: a match in the tables is a number from 1 to 12 that counts along this list,
// so 6 is panna and 12 is ryby.
constexpr const char *signKeys[] = {
    "baran", "byk",      "bliznieta", "rak",        "lew",    "panna",
    "waga",  "skorpion", "strzelec",  "koziorozec", "wodnik", "ryby",
};

constexpr const char *colourWords[] = {
    "biały",     "szary",        "czarny",       "czerwony",   "żółty",     "zielony",
    "niebieski", "fioletowy",    "pomarańczowy", "brązowy",    "różowy",    "złoty",
    "srebrny",   "seledynowy",   "granatowy",    "kasztanowy", "limonkowy", "morski",
    "oliwkowy",  "purpurowy",    "cyjanowy",     "fuksjowy",   "indygowy",  "magentowy",
    "beżowy",    "akwamarynowy", "amarantowy",   "cielisty",
};

// The values follow the header line checked in SetUp and serve directly as indexes into a split
// row. ColumnCount has to stay last to equal the number of cells, 12.
enum Column {
    Day,
    LuckyNumbers,
    Career,
    Money,
    Health,
    Love,
    Family,
    Colour,
    TimeOfDay,
    LoveMatch,
    FriendshipMatch,
    CareerMatch,
    ColumnCount,
};

using Counts = std::map<std::string, int>;

// The lines of a sign's table, header first; none if the table is not among the resources.
QStringList readLines(const char *signKey)
{
    QFile file(QStringLiteral(":/texts/traditional/%1/records.tsv").arg(QLatin1String(signKey)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Codes are compared as text, so "07" or " 7" must not pass for 7.
bool isNumberBetween(const QString &text, int lowest, int highest)
{
    // A text that is not a number converts to 0 and is written back as "0", so it fails the
    // comparison with itself. "07" converts to 7 and fails in the same way, because "7" is a
    // different text.
    const int number = text.toInt();
    return text == QString::number(number) && number >= lowest && number <= highest;
}

bool areSixAscendingNumbers(const QString &text)
{
    const QStringList numbers = text.split(QStringLiteral(", "));
    int previous = 0;
    for (const QString &number : numbers) {
        // The lower bound moves up with each number, which forbids repeats as well as a wrong
        // order: after 10 the next number has to be at least 11. Starting from 0, the first has to
        // be at least 1.
        if (!isNumberBetween(number, previous + 1, 49))
            return false;
        previous = number.toInt();
    }
    return numbers.size() == 6;
}

class TraditionalTable : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        QStringList lines = readLines(GetParam());
        // The size is checked before the header is taken, since takeFirst needs a list that is not
        // empty. A fatal failure in SetUp keeps GoogleTest from running the test body, so the
        // tests can index the rows by Column without checks of their own.
        ASSERT_EQ(lines.size(), 1 + 366);
        ASSERT_EQ(lines.takeFirst().toStdString(),
                  "day\tliczby\tpraca\tpieniadze\tzdrowie\tmilosc\trodzina\t"
                  "kolor\tdzienp\tm1\tm2\tm3");
        for (const QString &line : lines) {
            rows.append(line.split(u'\t'));
            ASSERT_EQ(rows.last().size(), ColumnCount) << line.toStdString();
        }
    }

    Counts daysPerValue(Column column) const
    {
        Counts counts;
        for (const QStringList &row : rows)
            ++counts[row[column].toStdString()];
        return counts;
    }

    QList<QStringList> rows;
};

TEST_P(TraditionalTable, HoldsEveryDayOfALeapYearInOrder)
{
    QDate date(2024, 1, 1);
    for (const QStringList &row : rows) {
        ASSERT_EQ(row[Day].toStdString(), date.toString(QStringLiteral("MM-dd")).toStdString());
        date = date.addDays(1);
    }
}

TEST_P(TraditionalTable, KeepsNumbersRatingsAndMatchesInTheirDomains)
{
    for (const QStringList &row : rows) {
        SCOPED_TRACE(row.join(u'|').toStdString());
        EXPECT_TRUE(areSixAscendingNumbers(row[LuckyNumbers]));
        for (const Column rating : {Career, Money, Health, Love, Family}) {
            // Ratings go in steps of ten from 20 to 100, but love starts at 30.
            EXPECT_TRUE(isNumberBetween(row[rating], rating == Love ? 30 : 20, 100));
            EXPECT_EQ(row[rating].toInt() % 10, 0);
        }
        for (const Column match : {LoveMatch, FriendshipMatch, CareerMatch})
            EXPECT_TRUE(isNumberBetween(row[match], 1, 12));
    }
}

TEST_P(TraditionalTable, GivesEachColourAndTimeOfDayItsShareOfTheYear)
{
    Counts colours;
    for (const char *word : colourWords)
        colours[word] = 13;
    // 28 words with 13 days each make 364, and these two take the remaining days of the leap year.
    // Whole maps are compared, so a word outside the list fails as well as a wrong count.
    colours["akwamarynowy"] = 14;
    colours["amarantowy"] = 14;
    EXPECT_EQ(daysPerValue(Colour), colours);

    // The five shares add up to 366. There is no code 3, and a row that used it would add an entry
    // and fail.
    const Counts times{{"1", 53}, {"2", 53}, {"4", 104}, {"5", 52}, {"6", 104}};
    EXPECT_EQ(daysPerValue(TimeOfDay), times);
}

// The sign's key becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there, so the keys must stay free of spaces and Polish letters.
INSTANTIATE_TEST_SUITE_P(EverySign, TraditionalTable, testing::ValuesIn(signKeys),
                         [](const auto &sign) { return std::string(sign.param); });

TEST(TraditionalTables, HoldTheTellingDays)
{
    const struct {
        const char *signKey;
        const char *record;
    } cases[] = {
        // The ends of the year and the leap day.
        {"baran", "01-01|12, 14, 16, 31, 37, 38|60|100|50|70|100|zielony|6|7|7|5"},
        {"byk", "12-31|5, 10, 15, 24, 27, 34|100|90|60|30|80|szary|2|10|8|11"},
        {"rak", "02-29|10, 14, 23, 28, 35, 48|20|70|50|40|100|różowy|6|4|11|8"},
        {"wodnik", "02-29|4, 7, 9, 18, 19, 38|70|20|100|90|90|brązowy|6|10|5|6"},
        // The one line of lucky numbers that comes with two sets of ratings.
        {"skorpion", "01-05|1, 12, 14, 23, 25, 43|80|70|100|40|90|biały|4|10|11|9"},
        {"skorpion", "01-06|1, 12, 14, 23, 25, 43|70|60|50|40|100|indygowy|4|8|4|10"},
        // Days on which one rating differs from the usual one for their lucky numbers.
        {"bliznieta", "02-28|5, 10, 15, 24, 27, 34|100|90|90|30|80|granatowy|2|4|2|2"},
        {"lew", "09-01|9, 13, 17, 23, 27, 36|60|100|90|80|60|czarny|1|11|11|11"},
        {"waga", "04-01|5, 10, 15, 24, 27, 34|70|90|60|30|80|limonkowy|2|12|10|5"},
        {"strzelec", "06-02|2, 8, 11, 14, 22, 28|50|30|80|70|60|żółty|4|9|5|9"},
        // A sign as its own match, two or three times over.
        {"panna", "01-18|11, 18, 25, 26, 48, 49|60|20|30|90|100|czerwony|4|6|10|6"},
        {"koziorozec", "06-17|18, 20, 31, 36, 39, 49|50|100|90|60|70|złoty|4|10|10|10"},
        {"ryby", "03-15|1, 15, 16, 23, 33, 34|80|50|50|100|70|różowy|1|12|8|12"},
    };
    // The records are written with bars for legibility and get the tabs of the file here. The
    // whole line has to match, from the day to the third match.
    for (const auto &[signKey, record] : cases) {
        const QString line = QString::fromUtf8(record).replace(u'|', u'\t');
        EXPECT_TRUE(readLines(signKey).contains(line)) << signKey << ' ' << record;
    }
}

} // namespace
