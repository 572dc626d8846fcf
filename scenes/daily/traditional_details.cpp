/*
 * Lays out the parts of a traditional daily horoscope that come from its day record. The lucky
 * numbers go on the screen itself; everything else goes into the scroll view, section by section.
 * Each section starts where the last one stopped: text moves textBottom() along, and after a bar,
 * swatch or picture continueAt() has to step past it. The sections also share one run of names,
 * paragraph0 to paragraph13, so a new section must fit into both the order and the numbering.
 */
#include "scenes/daily/traditional_details.h"

#include "platform/controls/image_button.h"
#include "platform/display/look.h"
#include "platform/display/rectangle.h"
#include "src/progress_bar.h"
#include "src/scenery.h"

namespace velmora {
namespace {

constexpr qreal middle = 240; // of the scroll view
// Text is centred on 239, one unit left of the swatch and the sky picture, which are centred on
// 240.
constexpr qreal textMiddle = middle - 1;
constexpr qreal lineGap = 10;

/// A heading with its value on the line below, as the paragraphs `number` and `number + 1`.
void addHeadedValue(TextScrollView &scrollView, int number, const QString &heading,
                    const QString &value)
{
    // Each call uses up two numbers: 6 gives paragraph6 for the heading and paragraph7 for the
    // value, so the next call has to start at 8.
    scrollView.addCentredParagraph(QString("paragraph%1").arg(number), {heading}, textMiddle);
    scrollView.continueAt(scrollView.textBottom() + lineGap);
    scrollView.addCentredParagraph(QString("paragraph%1").arg(number + 1), {value}, textMiddle);
}

void addRatings(TextScrollView &scrollView, const TraditionalDayRecord &record)
{
    // Only %1 is a marker for arg(). The second percent sign has no digit after it and is kept, so
    // 70 gives "Career: 70 %".
    const std::array<std::pair<QString, int>, 5> ratings{{
        {"Career: %1 %", record.praca},
        {"Money: %1 %", record.pieniadze},
        {"Health: %1 %", record.zdrowie},
        {"Love: %1 %", record.milosc},
        {"Family: %1 %", record.rodzina},
    }};
    scrollView.addParagraph("paragraph0",
                            {"Percentage distribution of your horoscope of the day:"});
    for (int row = 0; const auto &[line, percent] : ratings) {
        // The name uses row + 1 because paragraph0 is the introduction above. The row is raised
        // only in the call for the bar, so a rating and its bar share the same row.
        scrollView.addCentredParagraph(QString("paragraph%1").arg(row + 1), {line.arg(percent)},
                                       textMiddle);
        const ProgressBar &bar =
            addProgressBar(scrollView.content(), row++, scrollView.textBottom() + 30, percent);
        // A bar at y 500 with a height of 40 lets the next rating start at 520.
        scrollView.continueAt(bar.y() + bar.height() - 20);
    }
}

void addColour(TextScrollView &scrollView, const LuckyColour &colour)
{
    addHeadedValue(scrollView, 6, "Today's color: ", colour.kolor1);
    const auto [red, green, blue, opacity] = hexToColor(colour.color3);
    auto &swatch = scrollView.content().add<Rectangle>(
        "swatch", QColor::fromRgbF(red, green, blue, opacity),
        QPointF(middle, scrollView.textBottom() + 50), QSizeF(300, 52));
    swatch.setRim(look::gold, 14);
    // The swatch is centred 50 below the text and is 52 high, so its lower edge lies at 76. Adding
    // the whole height continues at 102, which leaves 26 for the rim and a gap.
    scrollView.continueAt(swatch.y() + swatch.height());
}

void addTimeOfDay(TextScrollView &scrollView, const LuckyTime &time)
{
    addHeadedValue(scrollView, 8, "Lucky time of day:", time.dzienp1);
    const auto &sky = scrollView.content().add<ImageButton>(
        "dzienp3", Faces::still(time.dzienp2), QPointF(middle, scrollView.textBottom() + 60),
        QSizeF(400, 71));
    // The centre is 60 below the text, so the next section starts at 60 + 71 - 10 = 121 below it,
    // clear of the lower edge at 95.5.
    scrollView.continueAt(sky.y() + sky.height() - 10);
}

void addMatches(TextScrollView &scrollView, const TraditionalDayRecord &record)
{
    struct Match {
        const char *label;
        qreal labelX;
        int code;
        qreal pictureX;
    };
    const std::array<Match, 3> matches{{
        {"Love:", 50, record.m1, 80},
        {"Friendship:", 170, record.m2, 230},
        {"Carrer:", 340, record.m3, 380},
    }};

    scrollView.addCentredParagraph("paragraph10", {"Today's Matches:"}, textMiddle);
    // Read once, before the labels are added, because each label moves textBottom(). Returning to
    // this height before every label keeps the three side by side instead of one below another.
    const qreal labelY = scrollView.textBottom() + lineGap;
    for (int number = 11; const Match &match : matches) {
        scrollView.continueAt(labelY);
        scrollView.addParagraph(QString("paragraph%1").arg(number++), {match.label})
            .setX(match.labelX);
    }
    for (int number = 1; const Match &match : matches) {
        // Pictures added to the content do not move the text position, so textBottom() still gives
        // the foot of the labels and all three pictures get the same height.
        scrollView.content().add<ImageButton>(
            QString("dopasowanie%1").arg(number++), Faces::still(signCodes(match.code)),
            QPointF(match.pictureX, scrollView.textBottom() + 70), QSizeF(150, 150));
    }
}

} // namespace

void addLuckyNumbers(Group &view, const TraditionalDayRecord &record)
{
    // These heights are fixed on the screen. The shortened scroll view above runs from 310 to 590,
    // so the divider at 610 clears it by 20; a change to either needs a look at the other.
    addDivider(view, "znak16", 610);
    addCentredText(view, "mytext14", "Lucky numbers for today:", 640, 28);
    addCentredText(view, "mytext15", record.liczby, 675, 32);
}

void addDayDetails(TextScrollView &scrollView, const TraditionalDayRecord &record)
{
    addRatings(scrollView, record);
    addColour(scrollView, colourWords(record.kolor));
    addTimeOfDay(scrollView, timeOfDayCodes(record.dzienp));
    addMatches(scrollView, record);
}

} // namespace velmora
