/*
 * Checks the random draws from two sides. The parameterised test calls a draw function with many
 * seeds to collect its answers, then replays one seed for each answer in the scene and checks the
 * layout. The other test keeps a copy of the app's generator and expects the scenes to show just
 * what the copy draws.
 */
#include "readings/oracles.h"
#include "src/menu_bars.h"
#include "tests/support/app_test.h"

using namespace velmora;

namespace {

struct Oracle {
    const char *scene;
    OracleDraw (*draw)(QRandomGenerator &);
    size_t answers;
};

// GoogleTest finds this by the type of its argument and names a failing case by its scene instead
// of by raw bytes.
void PrintTo(const Oracle &oracle, std::ostream *out)
{
    *out << oracle.scene;
}

struct OracleAnswers : AppTest, testing::WithParamInterface<Oracle> {};

TEST_P(OracleAnswers, EveryOneCanBeDrawnAndFitsBetweenTheHeaderAndTheMenuBar)
{
    const Oracle &oracle = GetParam();
    std::map<std::pair<int, QString>, quint32> seeds;
    // The number of seeds grows with the number of answers: 28 dominoes get 15 * 28 + 300 = 720
    // tries, enough for rare answers to turn up.
    for (quint32 seed = 0; seed < 15 * oracle.answers + 300; ++seed) {
        QRandomGenerator random(seed);
        const OracleDraw draw = oracle.draw(random);
        // Only the first seed that leads to an answer is kept, so each answer is shown once below.
        seeds.try_emplace({draw.number, draw.lotsOfText1}, seed);
    }
    // Equality catches both an answer that no seed reached and one too many.
    EXPECT_EQ(seeds.size(), oracle.answers);

    for (const auto &[answer, seed] : seeds) {
        phone.go("poczatek");
        // Seeding comes after the detour and right before the entry, so that the scene starts from
        // the state that gave this answer.
        phone.app().platform.random.seed(seed);
        phone.go(oracle.scene);
        qreal lowest = 0;
        for (const Item &each : phone.items()) { // the texts are added from the top down
            if (each.kind == "text") {
                // A text may touch the one above it but not overlap it, and an empty width fails
                // too.
                EXPECT_TRUE(each.box.top() >= lowest && each.box.width() > 0)
                    << answer.first << each.text;
                lowest = each.box.bottom();
            }
        }
        EXPECT_LE(lowest, menuBarTop) << answer.first;
        EXPECT_TRUE(QFile::exists(
            PictureCache::pathOf(item(shows("znak1") ? "znak1" : "nazwadomino2").image)));
    }
}

INSTANTIATE_TEST_SUITE_P(All, OracleAnswers,
                         testing::Values(Oracle{"biedronkawylosowany", drawLadybug, 34},
                                         Oracle{"chien_tung_wylosowany", drawStick, 78},
                                         Oracle{"ciasteczkomilosnewylosowane", drawLoveFortune, 41},
                                         Oracle{"ciasteczkowylosowane", drawFortune, 221},
                                         Oracle{"fusywylosowany", drawTeaLeaves, 72},
                                         Oracle{"geomancja_wylosowany", drawGeomanticFigure, 16},
                                         Oracle{"dominowylosowany", drawDomino, 28},
                                         Oracle{"tarot_wylosowany", drawTarotCard, 22}));

using OracleScenes = AppTest;

TEST_F(OracleScenes, EveryVisitShowsAFreshDrawAndLeavesNothingLoaded)
{
    // The copy holds the same state but advances on its own. It stays in step only while the
    // scenes draw exactly what is drawn from it below, in the same order.
    QRandomGenerator twin = phone.app().platform.random;
    for (int visit = 0; visit < 3; ++visit) {
        open("chien_tung");
        EXPECT_EQ(loaded(), QStringList{"chien_tung"});
        tapAndWait("znak1aa");
        const OracleDraw stick = drawStick(twin);
        EXPECT_EQ(item("textBox5").text,
                  "Your Chein Tung number for today is: " + QString::number(stick.number));
        EXPECT_EQ(item("textBox6").text, stick.lotsOfText);

        open("dominowylosowany");
        const OracleDraw domino = drawDomino(twin);
        const auto [upper, lower] = dominoHalves(domino.number);
        // Joining the names checks both halves at once: 2 over 5 gives "2.gif5.gif".
        EXPECT_EQ(item("nazwadomino1").image + item("nazwadomino2").image,
                  QString("%1.gif%2.gif").arg(upper).arg(lower));
        EXPECT_EQ(item("mytext14").text, QString("%1 - %2").arg(upper).arg(lower));
        EXPECT_EQ(item("paragraph").text, domino.lotsOfText);
    }
}

} // namespace
