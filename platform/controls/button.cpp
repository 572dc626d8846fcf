/*
 * Turns the phases of one touch into the pressed look and the two actions, and passes moves on to
 * a scroll view around the button. A cancelled touch only clears the look.
 */
#include "platform/controls/button.h"

#include "platform/controls/scroll_view.h"

namespace velmora {

bool Button::follow(DisplayObject &self, const Touch &touch)
{
    ScrollView *scrollView = ScrollView::holding(self);
    const bool onButton = self.box().contains(self.mapFromScene(touch.position));

    switch (touch.phase) {
    case Touch::Phase::Began:
        if (scrollView && scrollView->isCoasting())
            return false; // the finger means to stop the view, not to choose what flies by
        setPressed(true);
        if (m_onPress)
            m_onPress();
        break;
    case Touch::Phase::Moved:
        setPressed(onButton);
        if (scrollView)
            scrollView->passTouchToScroll(touch);
        break;
    case Touch::Phase::Ended:
        // The look is reset even when the finger lifts elsewhere, and before the action runs.
        setPressed(false);
        if (onButton && m_onRelease)
            m_onRelease();
        break;
    case Touch::Phase::Cancelled:
        setPressed(false);
        break;
    }
    return true;
}

} // namespace velmora
