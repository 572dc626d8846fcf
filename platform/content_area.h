#pragma once

#include <QColor>
#include <QRectF>

namespace velmora {

/// The space in which every scene is laid out. It is scaled to fit the window and centred there.
inline constexpr QRectF contentArea{0, 0, 480, 800};
inline constexpr QPointF contentCentre = contentArea.center();

/// What the window shows beside the content area.
inline constexpr QColor letterboxColour{0x07, 0x0a, 0x1c};

} // namespace velmora
