/*
 * Draws a bar from two capsule pictures on one sheet: the backing at full width, then a fill whose
 * length comes from the size of m_fraction and whose side and colour come from its sign. set
 * limits the fraction and asks for a repaint, and paint hands draw to the cache.
 */
#include "src/progress_bar.h"

#include "platform/content_area.h"
#include "src/bars.h"

#include <QPainter>

#include <algorithm>

namespace velmora {
namespace {

QRectF frameNamed(QStringView name)
{
    // Indices count from 1, hence the subtraction; value() throws for a name that is not in the
    // sheet.
    return bars::getSheet().frames.at(bars::getFrameIndex(name).value() - 1);
}

/// Draws a capsule of the sheet at any length: its round ends stay round and its middle stretches.
void drawCapsule(QPainter &painter, const QRectF &target, const QPixmap &sheet, const QRectF &frame)
{
    // Frames are measured in the sheet's 140 units, while the pixmap may be larger: at 280 pixels
    // the scale is 2, and x 3 is read from pixel 6.
    const qreal pixelsPerUnit = qreal(sheet.width()) / bars::getSheet().size.width();
    const QTransform toPixels = QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    const auto slices = [](const QRectF &box) {
        // An end is half the height wide, 18 for the backing, leaving 264 of 300 to stretch. In a
        // box narrower than its height the ends take half the width each and the middle is empty.
        const qreal end = std::min(box.height(), box.width()) / 2;
        return std::array{box.adjusted(0, 0, end - box.width(), 0), box.adjusted(end, 0, -end, 0),
                          box.adjusted(box.width() - end, 0, 0, 0)};
    };
    painter.setRenderHint(QPainter::Antialiasing, false); // it would leave seams between the slices
    const auto from = slices(frame);
    const auto to = slices(target);
    for (size_t i = 0; i < from.size(); ++i) {
        if (!to[i].isEmpty())
            painter.drawPixmap(to[i], sheet, toPixels.mapRect(from[i]));
    }
}

} // namespace

ProgressBar::ProgressBar(DisplayObject &parent, QPointF centre, QSizeF size) : DisplayObject(parent)
{
    placeByCentre(centre, size);
}

void ProgressBar::set(qreal fraction)
{
    m_fraction = std::clamp(fraction, -1.0, 1.0);
    update();
}

void ProgressBar::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The fraction belongs in the key because the length and colour of the fill depend on it.
    paintCached(*painter, QString("bar %1").arg(m_fraction), box(),
                [this](QPainter &bar) { draw(bar); });
}

void ProgressBar::draw(QPainter &painter) const
{
    const QRectF backingFrame = frameNamed(u"fillbacking-ui");
    const QRectF fillFrame = frameNamed(u"fillbar3-ui");
    QPixmap sheet = stage().pictures().picture("bars.png", bars::getSheet().size);

    const QRectF backing(box().left(), -backingFrame.height() / 2, width(), backingFrame.height());
    drawCapsule(painter, backing, sheet, backingFrame);

    const qreal inset = (backingFrame.height() - fillFrame.height()) / 2;
    QRectF fill = backing.adjusted(inset, inset, -inset, -inset);
    // The inset of 6 leaves 288 of 300 units, so a quarter leaves 216 unfilled and 72 drawn.
    const qreal unfilled = fill.width() * (1 - std::abs(m_fraction));
    if (m_fraction < 0) {
        fill.adjust(unfilled, 0, 0, 0);
        // The swap comes after the backing is drawn, which so keeps its own colours.
        sheet = QPixmap::fromImage(sheet.toImage().rgbSwapped()); // gold becomes sky blue
    } else {
        fill.adjust(0, 0, -unfilled, 0);
    }
    // A sliver shrinks to a bead, which keeps it inside the backing's round end.
    const qreal excess = std::max(0.0, fill.height() - fill.width()) / 2;
    drawCapsule(painter, fill.adjusted(0, excess, 0, -excess), sheet, fillFrame);
}

ProgressBar &addProgressBar(Group &parent, int row, qreal y, int percent)
{
    const QString name = "progressBar" + (row > 0 ? QString::number(row) : QString());
    auto &bar = parent.add<ProgressBar>(name, QPointF(contentCentre.x(), y), QSizeF(300, 65));
    // Dividing by 100.0 keeps the fraction, which whole numbers would drop; set holds anything
    // over 100 at 1.
    bar.set(percent / 100.0);
    return bar;
}

} // namespace velmora
