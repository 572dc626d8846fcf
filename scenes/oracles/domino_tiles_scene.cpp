#include "app/adverts.h"
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

/// Twenty-five tiles lying face down. The result scene does the drawing, so any of them will do.
class DominoTilesScene final : public Screen {
public:
    explicit DominoTilesScene(App &app) : Screen(app, OnLeaving::RemoveHidden)
    {
        BannerAdvert::start(app);
    }

    void create(Group &view) override
    {
        addBackground(view, "tlo25_1.jpg");
        addBottomMenuBar(view, app());
        addCentredText(view, "textBox5", "Select Domino", 30, 36);
        for (int tile = 0; tile < 25; ++tile) {
            const bool isFirst = tile == 0; // it is slimmer, and does not light up
            addSceneButton(
                view, app(),
                {
                    .name = "tarotwylosowany1",
                    .faces = isFirst ? Faces::still("domino_tyl.png") : Faces::of("domino_tyl"),
                    .centre = QPoint(60 + 90 * (tile % 5), 130 + 120 * (tile / 5)),
                    .size = QSizeF(isFirst ? 50 : 60, 100),
                    .target = "dominowylosowany",
                    .click = Click::OnPress,
                });
        }
    }
};

} // namespace

void addDominoTilesScene(Catalogue &catalogue)
{
    catalogue.add<DominoTilesScene>("domino_klocki");
}

} // namespace velmora
