/*
 * Draws the oracles' random answers. All draws but the ladybug's go through drawRow(), which picks
 * one row of a table with equal chance and returns its texts; some callers then add a picture
 * name. The table is read anew at each draw, and the caller's generator is the only source of
 * chance.
 */
#include "readings/oracles.h"

#include "readings/table.h"

namespace velmora {
namespace {

// bounded() leaves out its limit, so adding 1 gives 1 to count, both included: for 28 rows, 0 to
// 27 becomes 1 to 28.
int drawUpTo(QRandomGenerator &random, size_t count)
{
    return random.bounded(int(count)) + 1;
}

/// Draws one row of a table of texts/oracles/, for its text in `first` and, if given, in `second`.
OracleDraw drawRow(QRandomGenerator &random, const QString &name, const QString &first,
                   const QString &second = {})
{
    const Table testvalue = readTable("oracles/" + name);
    const int number = drawUpTo(random, testvalue.size());
    const Row &row = testvalue.at(size_t(number - 1));
    // The first two rows are read whatever was drawn, so a table needs at least two rows; at()
    // throws on a shorter one.
    return {
        .number = number,
        .lotsOfText = row.text(first),
        .lotsOfText1 = row.text(second),
        .firstRows = {testvalue.at(0).text(first), testvalue.at(1).text(first)},
    };
}

} // namespace

OracleDraw drawLadybug(QRandomGenerator &random)
{
    // The index is the number of spots itself, 0 to 7, and each of the eight needs at least one
    // saying. The lot counts from 1, so lot 3 takes the sayings for two spots and the picture
    // lb2.png.
    std::array<Table, 8> bySpots;
    for (const Row &row : readTable("oracles/ladybug"))
        bySpots.at(size_t(row.number("spots"))).push_back(row);

    const int number = drawUpTo(random, bySpots.size());
    const Table &sayings = bySpots.at(size_t(number - 1));
    const int number1 = drawUpTo(random, sayings.size());
    const Row &row = sayings.at(size_t(number1 - 1));
    return {
        .number = number,
        .lotsOfText = row.text("heading"),
        .lotsOfText1 = row.text("saying"),
        .kostka1 = "lb" + row.text("spots") + ".png",
        .firstRows = {bySpots[0].at(0).text("heading"), bySpots[1].at(0).text("heading")},
    };
}

OracleDraw drawStick(QRandomGenerator &random)
{
    return drawRow(random, "sticks", "text");
}

OracleDraw drawFortune(QRandomGenerator &random)
{
    return drawRow(random, "cookies", "text");
}

OracleDraw drawLoveFortune(QRandomGenerator &random)
{
    return drawRow(random, "love_cookies", "text");
}

OracleDraw drawTeaLeaves(QRandomGenerator &random)
{
    return drawRow(random, "tea_leaves", "text");
}

OracleDraw drawGeomanticFigure(QRandomGenerator &random)
{
    OracleDraw draw = drawRow(random, "geomancy", "name", "meaning");
    // The picture is named after the figure: "Fortuna Major" would give
    // geomantic_fortuna_major.png.
    draw.kostka1 = "geomantic_" + draw.lotsOfText.toLower().replace(' ', '_') + ".png";
    return draw;
}

OracleDraw drawDomino(QRandomGenerator &random)
{
    return drawRow(random, "dominoes", "meaning");
}

OracleDraw drawTarotCard(QRandomGenerator &random)
{
    OracleDraw draw = drawRow(random, "tarot", "name", "meaning");
    draw.kostka1 = QString::asprintf("tarot_%02d.png", draw.number - 1); // the Fool is card 0
    return draw;
}

// A greater half g has g + 1 tiles, which the loop skips group by group. For tile 9, place starts
// at 8; taking off the 7 tiles of the sixes leaves place 1 among the fives, so the halves are 5
// and 4. Expects a tile from 1 to 28.
std::array<int, 2> dominoHalves(int tile)
{
    int greater = 6;
    int place = tile - 1; // among the tiles that have this greater half
    while (place > greater) {
        place -= greater + 1;
        --greater;
    }
    return {greater, greater - place};
}

} // namespace velmora
