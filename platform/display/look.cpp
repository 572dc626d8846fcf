/*
 * Supplies the font, translucent colours and rounded plates that controls draw with.
 */
#include "platform/display/look.h"

#include <QPainter>

namespace velmora::look {

QFont systemFont(qreal size)
{
    QFont font(QStringLiteral("Roboto"));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Pixel sizes are whole numbers, so 26.4 becomes 26.
    font.setPixelSize(qRound(size));
    return font;
}

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

void drawPlate(QPainter &painter, const QRectF &box, qreal radius, QColor fill, QColor rim)
{
    constexpr qreal rimWidth = 1.5;
    // A pen straddles its outline. Moving the outline in by half the rim, 0.75, keeps the whole
    // stroke inside the box.
    constexpr qreal inset = rimWidth / 2;
    painter.setPen({rim, rimWidth});
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace velmora::look
