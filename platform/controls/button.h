#pragma once

#include "platform/display/display_object.h"

namespace velmora {

/// How every button answers a finger: it is pressed while the finger is on it, and acts when the
/// finger lifts there. Inside a scroll view it gives a vertical drag up to the view.
class Button {
public:
    using Action = std::function<void()>;

    virtual ~Button() = default;

    void onPress(Action action) { m_onPress = std::move(action); }
    void onRelease(Action action) { m_onRelease = std::move(action); }

protected:
    bool follow(DisplayObject &self, const Touch &touch);
    virtual void setPressed(bool pressed) = 0;

private:
    Action m_onPress;
    Action m_onRelease;
};

} // namespace velmora
