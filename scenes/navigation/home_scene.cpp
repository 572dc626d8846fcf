/*
 * Registers the scene "home", a start screen made from two constant tables of picture buttons.
 * Buttons of the first table that name a target change the scene when pressed; those of the second
 * are added last and disabled. Loading the scene also removes the hidden scenes, while this one
 * stays loaded after it is left.
 */
#include "platform/controls/image_button.h"
#include "scenes/catalogue.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

struct HomeButton {
    const char *picture;
    const char *pressedPicture;
    QPointF centre;
    qreal side;
    // Null means that the button leads nowhere and gets no press handler, as for homea.png in the
    // first set.
    const char *target = nullptr;
};

constexpr std::array<HomeButton, 8> firstSet{{
    {"homea.png", "homea.png", {55, 475}, 80},
    {"horoskop.png", "horoskopa.png", {125, 475}, 80, "horoskop"},
    {"tarot.png", "tarotaa.png", {195, 475}, 80, "tarot"},
    {"info.png", "infoa.png", {265, 475}, 80, "info"},
    {"horoskop.png", "horoskopa.png", {90, 140}, 160, "horoskop"},
    {"tarota.png", "tarotaa.png", {230, 140}, 160, "tarot"},
    {"ciasteczko.png", "ciasteczkoa.png", {90, 290}, 160, "ciasteczko"},
    {"iching.png", "ichinga.png", {230, 290}, 160, "iching"},
}};

/// These lie over the first set and let touches through to it.
constexpr std::array<HomeButton, 7> secondSet{{
    {"baran.png", "barana.png", {90, 140}, 160},
    {"tarota.png", "byka.png", {230, 140}, 160},
    {"ciasteczko.png", "ciasteczkoa.png", {90, 290}, 160},
    {"iching.png", "ichinga.png", {230, 290}, 160},
    {"horoskop.png", "horoskopa.png", {125, 475}, 80},
    {"tarot.png", "tarotaa.png", {195, 475}, 80},
    {"info.png", "infoa.png", {265, 475}, 80},
}};

ImageButton &addButton(Group &view, const QString &name, const HomeButton &button)
{
    return view.add<ImageButton>(name, Faces{button.picture, button.pressedPicture}, button.centre,
                                 QSizeF(button.side, button.side));
}

/// An older start screen in Polish, laid out for a display of 320 by 480. No button leads to it.
/// Its own buttons are silent, and act at once when a finger comes down.
class HomeScene final : public Screen {
public:
    explicit HomeScene(App &app) : Screen(app, OnLeaving::StayLoaded) { app.scenes.removeHidden(); }

    void create(Group &view) override
    {
        addBackground(view, "tlo1.jpg");
        for (const HomeButton &button : firstSet) {
            ImageButton &control = addButton(view, "firstSet", button);
            // The captured reference stays valid after the loop because it points into firstSet,
            // which is static. Looping over a copy of each entry would leave the handler with a
            // dangling reference.
            if (button.target)
                control.onPress([this, &button] { app().scenes.gotoScene(button.target, 0ms); });
        }
        // Labels are placed by hand against the large pictures: centred on 140 with a side of 160,
        // the upper two end at 220, so a label at 210 covers their foot.
        addLabel(view, "mytext1", "Horoskop", {55, 210}, 16);
        addLabel(view, "mytext2", "Tarot", {210, 210}, 16);
        addLabel(view, "mytext3", "Chińskie ciasteczko", {19, 360}, 16);
        addLabel(view, "mytext4", "I-Ching", {205, 360}, 16);
        // Both sets use the same centres. Left enabled, these buttons would take the touches and
        // the handlers underneath would not run.
        for (const HomeButton &button : secondSet)
            addButton(view, "secondSet", button).setEnabled(false);
    }
};

} // namespace

void addHomeScene(Catalogue &catalogue)
{
    catalogue.add<HomeScene>("home");
}

} // namespace velmora
