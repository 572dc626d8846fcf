/*
 * Registers the scene that firstScene names, a menu of fifteen readings under a title picture.
 * Everything about a reading comes from its row in one table: the caption, the scene it opens and
 * the two faces of its button. The position of the row decides the place on the screen, and the
 * caption is placed relative to the button, so the two move together.
 */
#include "scenes/catalogue.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

struct Entry {
    const char *label;
    // Serves as the button's name as well as the scene to open, so it has to match a name in the
    // catalogue.
    const char *target;
    const char *picture;
    const char *pressedPicture;
};

// Rows are filled in this order: index 4, Ladybug, is the second button of the second row. The
// count must match the list, since a larger one would leave entries with null texts that the loop
// still visits.
constexpr std::array<Entry, 15> entries{{
    {"Zodiac", "horoskop", "horoskop.png", "horoskopa.png"},
    {"Chinese", "chinski", "chinski.png", "chinskia.png"},
    {"I Ching", "iching", "iching.png", "ichinga.png"},
    {"Tarot", "tarot", "tarota.png", "tarotaa.png"},
    {"Ladybug", "biedronka", "start_biedronka.png", "start_biedronkaa.png"},
    {"Fortune Sticks", "chien_tung", "start_chien_tung.png", "start_chien_tunga.png"},
    {"Fortune Cookie", "ciasteczko", "ciasteczko.png", "ciasteczkoa.png"},
    {"Love Cookie", "ciasteczkomilosne", "start_ciasteczkomilosne.png",
     "start_ciasteczkomilosnea.png"},
    {"Dominoes", "domino", "start_domino.png", "start_dominoa.png"},
    {"Tea Leaves", "fusy", "start_fusy.png", "start_fusya.png"},
    {"Geomancy", "geomancja", "start_geomancja.png", "start_geomancjaa.png"},
    {"Atlantis", "atlantydy", "start_atlantydy.png", "start_atlantydya.png"},
    {"Egyptian", "horoskop_egipski", "start_horoskop_egipski.png", "start_horoskop_egipskia.png"},
    {"Biorhythm", "biorytm", "start_biorytm.png", "start_biorytma.png"},
    {"Palmistry", "chiromancja", "start_chiromancja.png", "start_chiromancjaa.png"},
}};

/// The start menu: every reading on one screen, three to a row.
class StartScene final : public Screen {
public:
    explicit StartScene(App &app) : Screen(app, OnLeaving::RemoveHidden) {}

    void create(Group &view) override
    {
        addBackground(view, "tlo1.jpg");
        view.addImage("title", "title.png", {240, 42}, {300, 64});
        for (int place = 0; const Entry &entry : entries) {
            const QPointF centre = threeToARow(place, 128, 121);
            addSceneButton(view, app(),
                           {entry.target,
                            {entry.picture, entry.pressedPicture},
                            centre,
                            {120, 120},
                            entry.target});
            // A caption lies 56 below the centre of its button, just inside the lower edge at 60.
            // Place is raised here, after the centre has been worked out, so the first caption is
            // mytext1.
            view.addText(QString("mytext%1").arg(++place), entry.label, centre + QPointF(0, 56),
                         {20});
        }
        addBottomMenuBar(view, app());
    }
};

} // namespace

void addStartScene(Catalogue &catalogue)
{
    catalogue.add<StartScene>(firstScene);
}

} // namespace velmora
