#pragma once

#include <QColor>
#include <QFont>

class QPainter;

/// The font, colours and strokes that the controls share with the artwork.
namespace velmora::look {

inline constexpr QColor gold{0xe8, 0xc4, 0x6c};
inline constexpr QColor paleGold{0xff, 0xf0, 0xc0};
inline constexpr QColor night{0x0b, 0x10, 0x30};

/// Roboto, or else the platform's sans, with the same metrics at every window size.
QFont systemFont(qreal size);

QColor withAlpha(QColor colour, qreal alpha);

/// A rounded plate with a fine rim that stays inside `box`.
void drawPlate(QPainter &painter, const QRectF &box, qreal radius, QColor fill, QColor rim);

} // namespace velmora::look
