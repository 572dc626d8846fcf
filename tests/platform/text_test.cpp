/*
 * Checks how text is broken into lines and set, both justified and centred. For justified blocks
 * the tests paint the text into an image and look for the rightmost ink of each line, so they
 * judge what is seen and not only the reported box.
 */
#include "readings/period_texts.h"
#include "src/justify.h"
#include "tests/support/app_test.h"

#include <QPainter>

using namespace velmora;

namespace {

struct Typesetting : testing::Test {
    Text &justified(const QString &text) { return justify::justifyFull(page, "block", {text}); }

    /// For each line of a block, the x of its rightmost ink.
    std::vector<int> rightEdges(Text &block)
    {
        // Wider than the 460 units of a line, so ink that crosses the margin is still caught.
        QImage image(500, int(block.height()) + 1, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        block.paint(&painter, nullptr, nullptr);

        // The height of a block with one line gives the line pitch; a pixel row's y divided by it
        // is the index of its line.
        const qreal pitch = justified("One line").height();
        std::vector<int> edges(size_t(qRound(block.height() / pitch)));
        for (int y = 0; y < int(block.height()); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels of 100 or less are the faint rim of smoothed letters and don't count as
                // ink.
                if (int &edge = edges.at(size_t(y / pitch)); image.constScanLine(y)[x] > 100)
                    edge = std::max(edge, x);
            }
        }
        return edges;
    }

    SimulatedClock clock{QDate(2025, 3, 7)};
    Scheduler scheduler{clock};
    Stage stage{scheduler};
    Group page{stage, Layer::CurrentScene};
};

TEST_F(Typesetting, EveryJustifiedLineButTheLastReachesTheMarginAndNoneCrossesIt)
{
    const PeriodTexts year("love", "lew", Period::Daily);
    // Every third day, from 1 to 364, gives 122 different rows to set.
    for (int day = 1; day <= 366; day += 3) {
        Text &block = justified(year.row(day));
        EXPECT_EQ(block.box(), QRectF(0, 0, 460, block.height()));

        const std::vector<int> edges = rightEdges(block);
        for (size_t line = 0; line < edges.size(); ++line) {
            EXPECT_LE(edges[line], 461) << "day " << day << ", line " << line;
            // Full lines must end between 453 and 461. The last may end anywhere but needs some
            // ink, as a line without it keeps 0.
            EXPECT_GE(edges[line], line + 1 < edges.size() ? 453 : 1)
                << "day " << day << ", line " << line;
        }
    }
}

TEST_F(Typesetting, OneLineKeepsItsNaturalWidthAndAnOverlongWordIsBroken)
{
    EXPECT_NEAR(justified("Love:").width(), page.addText("label", "Love:", {}, {26}).width(), 0.5);
    EXPECT_EQ(justified("").width(), 0);

    const std::vector<int> edges = rightEdges(justified("A " + QString(50, 'm') + " word"));
    EXPECT_EQ(edges.size(), 3U);
    EXPECT_LE(std::ranges::max(edges), 461);
}

TEST_F(Typesetting, CentredLinesAreEvenedOutWithoutTakingMoreOfThem)
{
    const std::pair<QString, qreal> cases[] = {
        {"Click on the cards to see the prophecy.", 300},
        {"What good fortune lies ahead for you and your special someone?", 420},
    };
    for (const auto &[words, widest] : cases) {
        const Text &text = page.addText("text", words, {240, 650}, {.size = 28, .width = 460});
        // Two lines at 1.17 times the size are 65.52 high. Filling the first line up to 460 would
        // also give two, so the width limit below shows that they were evened out.
        EXPECT_NEAR(text.height(), 2 * 28 * 1.17, 0.01) << words;
        EXPECT_LT(text.width(), widest) << words;
        EXPECT_EQ(text.mapRectToScene(text.box()).center(), QPointF(240, 650));
    }
}

} // namespace
