#pragma once

#include <QRect>
#include <QStringView>

#include <array>
#include <optional>

/// The sprite sheet "bars.png", which holds the two pictures of a progress bar.
namespace velmora::bars {

struct Sheet {
    std::array<QRect, 2> frames;
    QSize size;
};

inline constexpr Sheet sheet{{QRect(3, 3, 132, 36), QRect(3, 42, 123, 24)}, {140, 140}};
inline constexpr std::array<QStringView, 2> frameIndex{u"fillbacking-ui", u"fillbar3-ui"};

constexpr const Sheet &getSheet()
{
    return sheet;
}

/// A frame's place in the sheet's list, counted from 1.
inline std::optional<size_t> getFrameIndex(QStringView name)
{
    const auto *found = std::find(frameIndex.begin(), frameIndex.end(), name);
    return found != frameIndex.end() ? std::optional(size_t(found - frameIndex.begin()) + 1)
                                     : std::nullopt;
}

} // namespace velmora::bars
