#pragma once

#include "platform/controls/button.h"

namespace velmora::utils {

/// An action without arguments that runs `action` with `argument`.
template<typename Action, typename Argument>
Button::Action curry1(Action action, Argument argument)
{
    return std::bind_front(std::move(action), std::move(argument));
}

/// Has `action` run once for each tap on `button`.
inline void click(Button &button, Button::Action action)
{
    button.onRelease(std::move(action));
}

} // namespace velmora::utils
