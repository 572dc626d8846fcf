#pragma once

#include "platform/display/group.h"

#include <array>

namespace velmora {

/// Two wide clouds that drift to the right for ever. They move on every third frame, twenty times a
/// second: soft and slow, they look as smooth as at sixty, and a screen that is only being read
/// costs a third as much. While hidden they ask for no frames, and when shown again they stand
/// where the time between has carried them.
class DriftingClouds final : public Group {
public:
    explicit DriftingClouds(DisplayObject &parent);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    std::array<Image *, 2> createClouds();
    void init();
    void onCloudFrame();
    /// The sixtieths of a second since it was last called.
    qreal frameDelta();
    void moveClouds(qreal sixtieths);

    std::array<Image *, 2> m_clouds;
    Millis m_created;
    Millis m_lastReading;
    Millis m_nextMove{};
    Subscription m_frames;
};

} // namespace velmora
