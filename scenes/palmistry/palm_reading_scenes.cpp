/*
 * Registers one reading scene for each topic from 1 to palmTopicCount. A scene keeps its own copy
 * of its topic, from which create shows the picture above two dividers and stacks the title and
 * texts between them in a scroll view.
 */
#include "readings/palmistry.h"
#include "scenes/catalogue.h"
#include "scenes/scene_names.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

#include <QDebug>

namespace velmora {
namespace {

/// A hand with one line or mark lit, over what palmistry says of it.
class PalmReadingScene final : public Screen {
public:
    // Topics count from 1 and the list from 0; at() throws for a number outside the list.
    PalmReadingScene(App &app, int number)
        : Screen(app, OnLeaving::RemoveHidden), m_topic(palmTopics().at(size_t(number - 1)))
    {}

    void create(Group &view) override
    {
        addCloudySky(view);
        addBackMenuBar(view, app(), {"chiromancja"});
        view.addImage("znak1", m_topic.picture(), {240, 180}, {246, 320});
        addDivider(view, "upperDivider", 360);
        addDivider(view, "lowerDivider", 670);

        TextScrollView &scrollView = addTextScrollView(view, 380, 272);
        scrollView.addCentredParagraph("paragraph1", {.text = m_topic.title, .fontSize = 34}, 229);
        // The title has already taken the name paragraph1, so the texts are numbered from 2.
        for (int number = 2; const QString &text : m_topic.texts)
            scrollView.addParagraph(QString("paragraph%1").arg(number++), {text});
    }

    void hide(Phase phase) override
    {
        // The base may remove this very scene on Phase::Did, so what follows uses only the
        // parameter and no member.
        Screen::hide(phase);
        if (phase == Phase::Did)
            qInfo("remove current scene ");
    }

private:
    PalmTopic m_topic;
};

} // namespace

void addPalmReadingScenes(Catalogue &catalogue)
{
    for (int number = 1; number <= palmTopicCount; ++number)
        catalogue.add<PalmReadingScene>(sceneName::palmReading(number), number);
}

} // namespace velmora
