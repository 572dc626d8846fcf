#pragma once

#include "platform/display/group.h"

#include <array>

namespace velmora {

/// Two wide clouds that drift to the right for ever. While hidden they ask for no frames, and when
/// shown again they stand where the time between has carried them.
class DriftingClouds final : public Group {
public:
    explicit DriftingClouds(DisplayObject &parent);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    std::array<Image *, 2> createClouds();
    void init();
    void onCloudFrame() { moveClouds(frameDelta()); }
    /// The sixtieths of a second since it was last called.
    qreal frameDelta();
    void moveClouds(qreal sixtieths);

    std::array<Image *, 2> m_clouds;
    Millis m_lastReading;
    Subscription m_frames;
};

} // namespace velmora
