#include "platform/display/justification.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr qreal tightestLetters = -0.024; // ems
constexpr qreal loosestLetters = 0.03;
constexpr qreal lettersShareOfSlack = 0.5;
/// The least spacing that Qt can tell from none. Any spacing turns ligatures off, so that a line
/// has as many columns as characters.
constexpr qreal hairSpace = 1.0 / 64;

/// A place where a line may end, with the best way found to set the text before it.
struct Break {
    int position;
    qreal lineEnd;   ///< its x in the unbroken text, less the blanks before it
    qreal nextStart; ///< its x with them
    qreal cost = std::numeric_limits<qreal>::infinity();
    size_t previous = 0;
    qreal letterSpacing = 0;
};

std::vector<Break> findBreaks(const QString &text, const QFont &font, qreal width)
{
    QTextLayout unbroken(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    unbroken.setTextOption(option);
    unbroken.setCacheEnabled(true);
    unbroken.beginLayout();
    const QTextLine line = unbroken.createLine();
    unbroken.endLayout();

    const auto breakAt = [&](int position) {
        int end = position;
        while (end > 0 && text[end - 1].isSpace())
            --end;
        return Break{position, line.cursorToX(end), line.cursorToX(position)};
    };
    std::vector<Break> breaks{breakAt(0)};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    while (finder.toNextBoundary() > 0) {
        const Break next = breakAt(int(finder.position()));
        if (next.lineEnd - breaks.back().nextStart > width) { // a word too wide breaks anywhere
            while (breaks.back().position + 1 < next.position)
                breaks.push_back(breakAt(breaks.back().position + 1));
        }
        breaks.push_back(next);
    }
    return breaks;
}

QTextLayout::FormatRange spaced(int start, int end, qreal letterSpacing)
{
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(std::abs(letterSpacing) < hairSpace ? -hairSpace : letterSpacing);
    return {start, end - start, format};
}

} // namespace

QList<QTextLayout::FormatRange> planJustifiedLines(const QString &text, QFont font, qreal width)
{
    const qreal em = font.pixelSize();
    font.setLetterSpacing(QFont::AbsoluteSpacing, hairSpace);
    std::vector<Break> breaks = findBreaks(text, font, width);

    breaks.front().cost = 0;
    for (size_t end = 1; end < breaks.size(); ++end) {
        Break &to = breaks[end];
        for (size_t start = end; start-- > 0;) {
            const Break &from = breaks[start];
            qreal slack = (width - (to.lineEnd - from.nextStart)) / (to.position - from.position);
            if (slack < tightestLetters * em && start + 1 < end)
                break;
            if (&to == &breaks.back())
                slack = std::min(slack, 0.0); // the last line is never stretched
            if (const qreal cost = from.cost + std::pow(std::abs(slack), 3); cost < to.cost) {
                to.cost = cost;
                to.previous = start;
                to.letterSpacing = slack < 0
                                       ? slack - 4 * hairSpace
                                       : std::min(slack * lettersShareOfSlack, loosestLetters * em);
            }
        }
    }

    QList<QTextLayout::FormatRange> lines;
    for (const Break *to = &breaks.back(); to->position > 0; to = &breaks[to->previous])
        lines.prepend(spaced(breaks[to->previous].position, to->position, to->letterSpacing));
    return lines;
}

} // namespace velmora
