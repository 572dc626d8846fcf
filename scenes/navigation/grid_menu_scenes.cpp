/*
 * Builds three picture menus: signs leading to their hub pages, animals leading to their daily
 * Chinese horoscope, and signs leading to their I Ching page. Each grid is put together at
 * registration from a list of keys, a table of label positions and a function that names the
 * target scene. Constructing a menu counts as a visit for the pacing of adverts, while the rate
 * check waits until the menu has been shown.
 */
#include "app/adverts.h"
#include "app/rate_check.h"
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

namespace velmora {
namespace {

using LabelEdges = std::array<qreal, 12>; ///< the left end of each cell's label

// The order has to match the list of keys: index 3, the value 50, belongs to the first cell of the
// second row. A changed name may need a new value here.
constexpr LabelEdges signLabels{60, 200, 350, 50, 220, 360, 60, 195, 330, 35, 190, 350};
constexpr LabelEdges animalLabels{70, 225, 360, 53, 200, 350, 55, 210, 345, 45, 215, 370};

struct Cell {
    QString label;
    qreal labelX;
    QString picture;
    QString target;
};

struct Grid {
    // Used both as the name in the catalogue and as the scene to mark in the bottom menu bar.
    QString scene;
    QStringList backgrounds;
    std::vector<Cell> cells;
};

template<typename Keys, typename TargetOf>
std::vector<Cell> cellsOf(const Keys &keys, const LabelEdges &edges, TargetOf targetOf)
{
    std::vector<Cell> cells;
    // edges.at() throws if there are more keys than the twelve label positions; with fewer keys
    // the remaining positions are ignored.
    for (size_t i = 0; i < keys.size(); ++i)
        cells.push_back(
            {keys[i].englishName, edges.at(i), keys[i].gridPicture(), targetOf(keys[i])});
    return cells;
}

QPointF centreOfCell(int place)
{
    // Labels and buttons both take their place from here, so a change moves them together.
    return threeToARow(place, 75, 170);
}

/// Twelve signs or animals, three to a row, each leading to a scene of its own.
class GridMenuScene final : public Screen {
public:
    GridMenuScene(App &app, Grid grid)
        : Screen(app, OnLeaving::RemoveHidden), m_grid(std::move(grid))
    {
        InterstitialPacing::countVisit(app);
    }

    void create(Group &view) override
    {
        addDrawnBackground(view, app().platform.random, m_grid.backgrounds);
        for (int place = 0; const Cell &cell : m_grid.cells) {
            // Place is read before the name raises it, so cell 0 is called mytext1. The label lies
            // 80 below the centre, just inside the lower edge of a 180 high button, at 90.
            const qreal y = centreOfCell(place).y() + 80;
            addLabel(view, QString("mytext%1").arg(++place), cell.label, {cell.labelX, y}, 26);
        }
        addBottomMenuBar(view, app(), {.markedScene = m_grid.scene});
        for (int place = 0; const Cell &cell : m_grid.cells) {
            const QPointF centre = centreOfCell(place);
            addSceneButton(view, app(),
                           {QString("znak%1aa").arg(++place),
                            Faces::of(cell.picture),
                            centre,
                            {180, 180},
                            cell.target});
        }
    }

    void show(Phase phase) override
    {
        // Other phases are passed over, so the check does not start before the menu is on display.
        if (phase == Phase::Did)
            runRateCheck(app());
    }

private:
    Grid m_grid;
};

} // namespace

void addGridMenuScenes(Catalogue &catalogue)
{
    const QStringList nightSkies{"tlo7_1.jpg", "tlo7_2.jpg", "tlo7_4.jpg", "tlo7_5.jpg"};
    const QStringList lacquers{"tlo9_1.jpg", "tlo9_2.jpg", "tlo9_3.jpg", "tlo9_4.jpg",
                               "tlo9_5.jpg"};
    // Fixes the period, because cellsOf() calls its function with the key alone.
    const auto chineseDaily = [](AnimalKey animal) {
        return sceneName::chinese(animal, Period::Daily);
    };

    for (const Grid &grid : {
             Grid{"horoskop", nightSkies, cellsOf(signKeys, signLabels, sceneName::hub)},
             Grid{"chinski", lacquers, cellsOf(animalKeys, animalLabels, chineseDaily)},
             Grid{"horoskop_iching", nightSkies, cellsOf(signKeys, signLabels, sceneName::iChing)},
         })
        catalogue.add<GridMenuScene>(grid.scene, grid);
}

} // namespace velmora
