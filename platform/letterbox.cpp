#include "platform/letterbox.h"

#include "platform/content_area.h"

#include <algorithm>

namespace velmora {
namespace {

/// The content area, centred in what is left of the window over a strip of so many content units.
Letterbox fitAbove(QSize window, qreal strip)
{
    const qreal scale = std::min(window.width() / contentArea.width(),
                                 window.height() / (contentArea.height() + strip));
    const QSize size = (contentArea.size() * scale).toSize();
    const int spareHeight = std::max(0, window.height() - qRound(strip * scale) - size.height());
    return {scale, {QPoint((window.width() - size.width()) / 2, spareHeight / 2), size}, {}};
}

} // namespace

Letterbox Letterbox::fit(QSize window, bool withBanner)
{
    Letterbox box = fitAbove(window, 0);
    if (!withBanner)
        return box;
    if (box.content.top() < bannerSize.height() * box.scale)
        box = fitAbove(window, bannerSize.height());
    box.banner = box.content;
    box.banner.setTop(std::max(box.content.bottom() + 1,
                               window.height() - qRound(bannerSize.height() * box.scale)));
    box.banner.setBottom(window.height() - 1);
    return box;
}

} // namespace velmora
