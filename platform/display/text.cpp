/*
 * Breaks a paragraph into lines at construction and paints each line as a picture of its own. The
 * first layout settles both the box and the offset that brings the anchor to the item's origin,
 * and painting reuses them. Centred text is wrapped again at shrinking widths, while justified
 * text follows line lengths planned beforehand.
 */
#include "platform/display/text.h"

#include "platform/display/justification.h"
#include "platform/display/look.h"

#include <QPainter>

#include <algorithm>

namespace velmora {
namespace {

constexpr qreal unwrappedWidth = 10'000;

// In ems. Lines keep the same pitch whichever font the system has.
constexpr qreal plainPitch = 1.17;
constexpr qreal paragraphPitch = 1.25;
constexpr qreal baseline = 0.84;

/// Room for the parts of letters that reach beyond their line, like the hook of a j.
constexpr QMarginsF overhang{4, 4, 4, 4};

QPointF pointOf(const QRectF &box, Anchor anchor)
{
    switch (anchor) {
    case Anchor::Left:
        return {box.left(), box.center().y()};
    case Anchor::TopLeft:
        return box.topLeft();
    case Anchor::Centre:
        break;
    }
    return box.center();
}

} // namespace

Text::Text(DisplayObject &parent, const QString &text, QPointF position, const TextStyle &style)
    : DisplayObject(parent), m_style(style), m_layout(text, look::systemFont(style.size))
{
    QTextOption option(style.justified ? Qt::AlignJustify : Qt::AlignHCenter);
    option.setWrapMode(style.justified ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);

    const QRectF lines = style.justified ? layOutJustified() : layOutCentred();
    m_layoutOrigin = -pointOf(lines, style.anchor);
    setBox(lines.translated(m_layoutOrigin));
    setPos(position);
}

/// Narrows the lines for as long as that takes no more of them, so that no word is left alone.
QRectF Text::layOutCentred()
{
    qreal width = m_style.width > 0 ? m_style.width : unwrappedWidth;
    QRectF lines = breakLines(width);
    const int lineCount = m_layout.lineCount();
    while (lineCount > 1) {
        // One unit less than the widest line, so that each pass must break differently. If three
        // lines at width 300 are at most 280 wide, 279 is tried next.
        const qreal narrower = std::min(width, lines.width()) - 1;
        lines = breakLines(narrower);
        // Either a line more was needed or a word is too long for the width. The layout still
        // holds that failed attempt, so it is broken again at the last good width.
        if (m_layout.lineCount() > lineCount || lines.width() > narrower)
            return breakLines(width);
        width = narrower;
    }
    return lines;
}

QRectF Text::layOutJustified()
{
    // breakLines() reads these formats back as its plan, one range for each line, so they must be
    // set first.
    m_layout.setFormats(planJustifiedLines(text(), m_layout.font(), m_style.width));
    QRectF lines = breakLines(m_style.width);
    if (m_layout.lineCount() > 1)
        lines.setWidth(m_style.width);
    return lines;
}

QRectF Text::breakLines(qreal width)
{
    const qreal pitch = m_style.size * (m_style.justified ? paragraphPitch : plainPitch);
    const QList<QTextLayout::FormatRange> plannedLines = m_layout.formats();
    QRectF lines;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        if (line.lineNumber() + 1 < plannedLines.size())
            line.setNumColumns(plannedLines[line.lineNumber()].length, width);
        else
            line.setLineWidth(width);
        // At size 20 the plain pitch is 23.4, which puts the baseline 1.7 + 16.8 = 18.5 below the
        // top of the row. Subtracting the ascent keeps it there for any font.
        const qreal top = line.lineNumber() * pitch;
        line.setPosition(
            {0, top + (pitch - m_style.size) / 2 + baseline * m_style.size - line.ascent()});
        lines |= QRectF(line.naturalTextRect().left(), top, line.naturalTextWidth(), pitch);
    }
    m_layout.endLayout();
    return lines;
}

void Text::setColour(QColor colour)
{
    m_style.colour = colour;
    update();
}

QRectF Text::boundingRect() const
{
    return box() + overhang;
}

/// A line that the edge of a scroll view cuts through fades with the share of it that is lost.
void Text::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF visible = isClipped() ? clipPath().boundingRect() : box();
    // Works because breakLines() gives each line exactly one pitch of height.
    const qreal pitch = height() / m_layout.lineCount();
    const qreal opacity = painter->opacity();
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QRectF row(box().left(), box().top() + i * pitch, width(), pitch);
        const qreal share = std::min((row & visible).height() / pitch, 1.0);
        if (share <= 0)
            continue;
        const QString key = QString::asprintf("line %d %g %d %x ", i, m_style.size,
                                              m_style.justified, m_style.colour.rgba())
                            + text();
        // The share is squared, so a line cut in half is drawn at a quarter of its opacity. The
        // key leaves the opacity out and thus stays the same during a fade.
        painter->setOpacity(opacity * share * share);
        paintCached(*painter, key, row + overhang, [&](QPainter &line) {
            line.setPen(m_style.colour);
            m_layout.lineAt(i).draw(&line, m_layoutOrigin);
        });
    }
}

} // namespace velmora
