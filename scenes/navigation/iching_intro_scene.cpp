/*
 * Registers the scene "iching", a still page with one large picture button that leads to the grid
 * of signs. The title is written here, while the introduction and the instruction are looked up by
 * key.
 */
#include "readings/table.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

/// A few words on the I Ching, and the way to its grid of signs.
class IChingIntroScene final : public Screen {
public:
    explicit IChingIntroScene(App &app) : Screen(app, OnLeaving::RemoveHidden) {}

    void create(Group &view) override
    {
        addBackground(view, "tlo7_2.jpg");
        addBottomMenuBar(view, app());
        // The picture reaches from 355 to 605, between the introduction at 245 and the instruction
        // at 625; longer wording may need other positions.
        addSceneButton(view, app(),
                       {"znak1aa", Faces::of("iching"), {240, 480}, {250, 250}, "horoskop_iching"});
        addCentredText(view, "title", "I Ching", 56, 44);
        addDivider(view, "divider", 104);
        addCentredText(view, "introduction", wording("iching.introduction"), 245, 28);
        addCentredText(view, "instruction", wording("iching.instruction"), 625, 28);
    }
};

} // namespace

void addIChingIntroScene(Catalogue &catalogue)
{
    catalogue.add<IChingIntroScene>("iching");
}

} // namespace velmora
