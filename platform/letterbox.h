#pragma once

#include <QRect>

namespace velmora {

/// The size of a banner advert, in content units.
inline constexpr QSizeF bannerSize{480, 56};

/// Where the content area and the banner lie in a window.
struct Letterbox {
    qreal scale;
    QRect content;
    QRect banner; ///< empty without one

    /// The content area is as large as fits, and centred. The banner docks at the bottom edge, in
    /// the band under the area; where that band is too low, the area is fitted above the banner.
    static Letterbox fit(QSize window, bool withBanner);
};

} // namespace velmora
