/*
 * Builds the two button bars from shared parts. barButton fixes the size, height and timing, and
 * sectionButtons supplies the four common buttons from a given place on: the bottom bar starts
 * them at 0 and appends info at 4, while the other starts them at 1 and keeps 0 for the way back.
 * The finished descriptions go to addSceneButton.
 */
#include "src/menu_bars.h"

#include "src/scene_buttons.h"

namespace velmora {
namespace {

constexpr qreal restingY = 750;
constexpr qreal usualStartY = 850;

/// Places are counted from the left, from 0. Neighbours overlap, and the later one lies on top.
SceneButton barButton(const QString &name, const Faces &faces, const QString &target, int place)
{
    // Centres are 95 apart and buttons 125 wide, so neighbours share 30 units; place 4 is centred
    // at x 430.
    return {
        .name = name,
        .faces = faces,
        .centre = {50.0 + 95 * place, restingY},
        .size = {125, 125},
        .target = target,
        .click = Click::OnPress,
        .growth = 1200ms,
        .rise = usualStartY - restingY,
    };
}

/// The four buttons that both bars have.
std::vector<SceneButton> sectionButtons(int firstPlace, const Faces &chinese)
{
    return {
        barButton("menupoczatek1", Faces::of("home"), "poczatek", firstPlace),
        barButton("menuhoroskop1", Faces::of("horoskop"), "horoskop", firstPlace + 1),
        barButton("menuchinski1", chinese, "chinski", firstPlace + 2),
        barButton("menutarot1", {"tarot.png", "tarotaa.png"}, "tarot", firstPlace + 3),
    };
}

} // namespace

void addBottomMenuBar(Group &view, App &app, const BottomMenuBar &bar)
{
    std::vector<SceneButton> buttons = sectionButtons(0, Faces::of("chinski"));
    buttons.push_back(barButton("menuinfo1", Faces::of("info"), "info", 4));
    // The rise is a distance, not a y: a start at 860 gives 110, and the default 850 gives the 100
    // of the other buttons.
    buttons.back().rise = bar.infoStartY - restingY;
    for (SceneButton &button : buttons) {
        if (button.target == bar.markedScene)
            button.faces = Faces::still(button.faces.pressed);
        addSceneButton(view, app, button);
    }
}

void addBackMenuBar(Group &view, App &app, const BackMenuBar &bar)
{
    const Faces chinese = bar.chineseLightsUp ? Faces::of("chinski") : Faces::still("chinski.png");
    for (const SceneButton &button : sectionButtons(1, chinese))
        addSceneButton(view, app, button);
    // Added last, so it lies on top of its neighbour at place 1.
    addSceneButton(view, app, barButton("menupowrot1", Faces::of("powrot"), bar.backTarget, 0));
}

} // namespace velmora
