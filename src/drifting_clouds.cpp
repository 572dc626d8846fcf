/*
 * Carries two copies of one cloud picture to the right and brings each back on the left once it is
 * out of sight. Visibility starts and stops the frame subscription; a frame that finds the next
 * step due moves both clouds by the time since the last move. That time runs on while they are
 * hidden, so the first move afterwards covers the whole gap.
 */
#include "src/drifting_clouds.h"

#include "platform/content_area.h"

#include <cmath>
#include <utility>

namespace velmora {
namespace {

constexpr QSizeF cloudSize{1392, 785};
constexpr qreal speed = 0.6; // units in a sixtieth of a second
constexpr qreal spacing = 1500;
constexpr qreal farthestRight = contentCentre.x() + spacing;
constexpr qreal lap = 2 * cloudSize.width();
constexpr qint64 movesPerSecond = 20;

} // namespace

// m_lastReading starts from m_created, which must therefore be declared before it.
DriftingClouds::DriftingClouds(DisplayObject &parent)
    : Group(parent)
    , m_clouds(createClouds())
    , m_created(stage().scheduler().now())
    , m_lastReading(m_created)
{
    init();
}

std::array<Image *, 2> DriftingClouds::createClouds()
{
    return {&addImage("cloud1", "chmura1.png", contentCentre, cloudSize),
            &addImage("cloud2", "chmura1.png", contentCentre - QPointF(spacing, 0), cloudSize)};
}

void DriftingClouds::init()
{
    onCloudFrame();
    m_frames = stage().scheduler().everyFrame([this] { onCloudFrame(); });
}

QVariant DriftingClouds::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemVisibleHasChanged) {
        if (value.toBool())
            init();
        else
            m_frames.reset();
    }
    return Group::itemChange(change, value);
}

void DriftingClouds::onCloudFrame()
{
    // The moves fall on fixed steps of time since the clouds were made, and each puts them where
    // the time of its frame has carried them.
    const Millis now = stage().scheduler().now();
    if (now < m_nextMove)
        return;
    moveClouds(frameDelta());
    const qint64 movesDone = (now - m_created).count() * movesPerSecond / 1000 + 1;
    // Steps are counted from m_created, so a late frame does not shift the later ones: a move at
    // 130 ms makes movesDone 3 and the next move due at 150 ms.
    m_nextMove = m_created + Millis((movesDone * 1000 + movesPerSecond - 1) / movesPerSecond);
}

qreal DriftingClouds::frameDelta()
{
    const Millis now = stage().scheduler().now();
    return qreal((now - std::exchange(m_lastReading, now)).count()) * 60 / 1000;
}

void DriftingClouds::moveClouds(qreal sixtieths)
{
    for (Image *cloud : m_clouds) {
        const qreal x = cloud->x() + speed * sixtieths;
        // Rounding up covers a long absence: 10 past the limit takes off one lap of 2784, and 3000
        // past it takes off two.
        const qreal lapsDone = x > farthestRight ? std::ceil((x - farthestRight) / lap) : 0;
        cloud->setX(x - lapsDone * lap);
    }
}

} // namespace velmora
