/*
 * Creates a button below its place, starts its growth and connects its click and its change of
 * scene.
 */
#include "src/scene_buttons.h"

namespace velmora {

void addSceneButton(Group &parent, App &app, const SceneButton &button)
{
    auto &control = parent.add<ImageButton>(button.name, button.faces,
                                            button.centre + QPointF(0, button.rise), button.size);
    control.setScale(0.1);
    control.animateTo(button.centre, 1, button.growth);

    if (button.click == Click::OnPress)
        control.onPress([&app] { app.playClick(); });
    // The description is copied because the caller's may be a temporary, gone before the release.
    control.onRelease([&app, button] {
        if (button.click == Click::OnRelease)
            app.playClick();
        app.scenes.gotoScene(button.target, button.fade);
    });
}

} // namespace velmora
