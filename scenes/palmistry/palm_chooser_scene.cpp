/*
 * Builds a scrolling grid of palm pictures, in which each button opens the reading of its topic.
 * The constructor seeds the shared random generator from the local time and counts the visit;
 * create then adds the backdrop, the menu bar and the introduction, and createFront the grid. The
 * topic number ties it together: it picks the entry of palmTopics, names the button and its
 * captions, and gives through sceneName::palmReading the name under which the reading is
 * registered.
 */
#include "app/adverts.h"
#include "platform/controls/scroll_view.h"
#include "readings/palmistry.h"
#include "readings/table.h"
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/menu_bars.h"
#include "src/scene_buttons.h"
#include "src/scenery.h"
#include "src/screen.h"

#include <QDebug>

namespace velmora {
namespace {

constexpr std::array offeredTopics{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 15};
constexpr int sunLine = 5; ///< the first line of its caption is set smaller

/// The lines and marks of the palm, three to a row in a scroll view.
class PalmChooserScene final : public Screen {
public:
    explicit PalmChooserScene(App &app) : Screen(app, OnLeaving::RemoveHidden)
    {
        app.platform.random.seed(quint32(app.platform.clock.localTime().toSecsSinceEpoch()));
        InterstitialPacing::countVisit(app);
        qInfo() << app.reklama;
    }

    void create(Group &view) override
    {
        addBackground(view, "tlo40_1.jpg");
        addBottomMenuBar(view, app(), {.infoStartY = 860});
        addCentredText(view, "textBox5", wording("chiromancja.introduction"), 100, 28);
    }

    void createFront(Group &front) override
    {
        const std::vector<PalmTopic> topics = palmTopics();
        Group &grid = front.add<ScrollView>("scrollView", QRectF(0, 200, 480, 480), 70).content();
        // Cells go by place and topics by number, and the two can differ: topic 17 is fourteenth
        // in the list, so place 13 puts it in column 1 of row 4, at x 240 and y 1280.
        for (int place = 0; const int number : offeredTopics)
            addTopic(grid, topics.at(size_t(number - 1)), threeToARow(place++, 200, 270));
    }

private:
    void addTopic(Group &grid, const PalmTopic &topic, QPointF centre)
    {
        addSceneButton(grid, app(),
                       {
                           .name = QString("hand%1_1").arg(topic.number),
                           .faces = {topic.picture(), "hand.png"},
                           .centre = centre,
                           .size = {140, 182},
                           .target = sceneName::palmReading(topic.number),
                           .click = Click::OnPress,
                           .growth = 1200ms,
                           .fade = 0ms,
                       });
        const QString name = QString("mytext%1").arg(topic.number);
        // The picture reaches 91 below its centre, so captions at 120 and 150 clear it, while the
        // next row's picture begins 179 below.
        grid.addText(name, topic.caption.at(0), centre + QPointF(0, 120),
                     {topic.number == sunLine ? 20.0 : 22.0});
        grid.addText(name + 'a', topic.caption.at(1), centre + QPointF(0, 150), {22});
    }
};

} // namespace

void addPalmChooserScene(Catalogue &catalogue)
{
    catalogue.add<PalmChooserScene>("chiromancja");
}

} // namespace velmora
