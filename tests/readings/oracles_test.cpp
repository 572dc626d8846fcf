/*
 * Draws from the oracles a few thousand times and checks that the parts of a draw belong together.
 * The generators start from a fixed seed, so a run repeats exactly, and the texts are compared
 * with the tables they come from.
 */
#include "readings/oracles.h"
#include "readings/table.h"
#include "tests/support/printers.h"

#include <set>

using namespace velmora;

namespace {

TEST(Oracles, TheLadybugDrawsItsSpotsEvenlyAndThenASayingForThatMany)
{
    const QStringList headings{"No spots.",   "One spot.",   "Two spots.", "Three spots.",
                               "Four spots.", "Five spots.", "Six spots.", "Seven spots."};
    const std::array<size_t, 8> sayingCounts{4, 3, 4, 5, 5, 5, 2, 6};
    std::array<int, 8> draws{};
    std::array<std::set<QString>, 8> sayings;

    QRandomGenerator random(1);
    for (int i = 0; i < 4000; ++i) {
        const OracleDraw draw = drawLadybug(random);
        const auto spots = size_t(headings.indexOf(draw.lotsOfText));
        // An unknown heading has the index -1, which becomes a huge number here. The assertion
        // then stops the test before that number is used as an index below.
        ASSERT_EQ(draw.kostka1, QString("lb%1.png").arg(spots));
        ++draws.at(spots);
        sayings.at(spots).insert(draw.lotsOfText1);
    }
    for (size_t spots = 0; spots < 8; ++spots) {
        // 4000 draws over 8 counts average 500. The sets below keep a saying once however often it
        // is drawn, so their sizes count different sayings.
        EXPECT_NEAR(draws[spots], 500, 80) << spots;
        EXPECT_EQ(sayings[spots].size(), sayingCounts[spots]) << spots;
    }
}

TEST(Oracles, AStickKeepsItsNumberAndADominoItsMeaning)
{
    const Table sticks = readTable("oracles/sticks");
    const Table dominoes = readTable("oracles/dominoes");
    QRandomGenerator random(1);
    for (int i = 0; i < 500; ++i) {
        const OracleDraw stick = drawStick(random);
        ASSERT_EQ(stick.lotsOfText,
                  findRow(sticks, "number", QString::number(stick.number)).text("text"));

        const OracleDraw domino = drawDomino(random);
        // The number of a domino is split into its halves, which form the tile's key in the table,
        // such as "6-4" for upper 6 and lower 4.
        const auto [upper, lower] = dominoHalves(domino.number);
        ASSERT_EQ(
            domino.lotsOfText,
            findRow(dominoes, "tile", QString("%1-%2").arg(upper).arg(lower)).text("meaning"));
    }
}

} // namespace
