/*
 * Lays out the rating overlay and turns each answer into a change of the stored RateState.
 * create() picks one of two arrangements by the window's shape at that moment, and does not follow
 * later resizes. All three buttons go through addAnswer(), which records first and then hides the
 * overlay. Only rateNow() also opens a page, the one that storePage() names for the running
 * system.
 */
#include "platform/services/rate_prompt.h"

#include "platform/content_area.h"
#include "platform/controls/image_button.h"
#include "platform/display/look.h"
#include "platform/display/rectangle.h"

#include <QDesktopServices>
#include <QGraphicsView>
#include <QSysInfo>

namespace velmora {
namespace {

constexpr qreal panelWidth = 0.8 * contentArea.width();
constexpr qreal middle = contentCentre.x();
constexpr QSizeF answerSize{240, 56};
constexpr qreal tallestMessage = 18;

bool isLandscape(const Stage &stage)
{
    // With no view yet, or a square window, the portrait layout is used.
    const QList<QGraphicsView *> views = stage.views();
    return !views.isEmpty() && views.first()->window()->width() > views.first()->window()->height();
}

} // namespace

QUrl RateSettings::storePage(const QString &system) const
{
    // An iOS app without a store number falls through to the empty URL, which rateNow() takes as
    // nothing to open.
    if (system == "ios" && !storeId.isEmpty())
        return {"itms-apps://itunes.apple.com/app/id" + storeId};
    if (system == "android")
        return {"market://details?id=" + packageId};
    return {};
}

RatePrompt::RatePrompt(SceneManager &scenes, RateState &state, RateSettings settings,
                       const SceneParams &params)
    : m_scenes(scenes)
    , m_state(state)
    , m_settings(std::move(settings))
    , m_text(params["text"].toString())
{}

void RatePrompt::create(Group &view)
{
    const bool landscape = isLandscape(view.stage());

    view.add<Shield>("dimmer", look::withAlpha(Qt::black, 0.8));
    view.addImage("topBand", "rate_top.png", {middle, 235}, {panelWidth, 110});
    view.addImage("middleBand", "rate_middle.png", {middle, 315}, {panelWidth, 50});
    view.addImage("bottomBand", "rate_bottom.png", {middle, 480}, {panelWidth, 280});

    view.addImage("icon", m_settings.appIcon, {landscape ? 126.0 : 156.0, 236}, {72, 72});
    if (landscape)
        view.addImage("starBanner", "rate_banner.png", {284, 236}, {220, 60});
    else
        view.addText("title", m_settings.appTitle, {208, 236},
                     {.size = 40, .colour = look::paleGold, .anchor = Anchor::Left});
    addMessage(view, {middle, 315});
    // Offsets run from -92 to 92 in steps of 46, so stars 40 wide stand 6 apart, centred on the
    // panel.
    for (int star = -2; star <= 2; ++star)
        view.addImage("star", "rate_star.png", {middle + star * 46, landscape ? 390.0 : 374.0},
                      {40, 40});

    const QSizeF lesserSize = landscape ? answerSize * 0.72 : answerSize;
    addAnswer(view, "rate_now", {middle, landscape ? 472.0 : 438.0}, answerSize,
              [this] { rateNow(); });
    // Moves the next prompt five launches on: asked at launch 5, the user is asked again at launch
    // 10.
    addAnswer(view, "rate_later", landscape ? QPointF(150, 556) : QPointF(middle, 504), lesserSize,
              [this] { m_state.recordLater(); });
    addAnswer(view, "rate_never", landscape ? QPointF(330, 556) : QPointF(middle, 570), lesserSize,
              [this] { m_state.recordNever(); });
}

void RatePrompt::addMessage(Group &view, QPointF centre) const
{
    constexpr qreal width = panelWidth - 12;
    Text &message = view.addText("message", m_text, centre, {.size = 14, .width = width});
    // The height is known only once the text is laid out, so a message that comes out too tall is
    // replaced by a smaller one of the same width. `message` dangles after the delete.
    if (message.height() > tallestMessage) {
        delete &message;
        view.addText("message", m_text, centre, {.size = 11, .width = width});
    }
}

void RatePrompt::addAnswer(Group &view, const QString &name, QPointF centre, QSizeF size,
                           Button::Action record)
{
    view.add<ImageButton>(name, Faces::of(name), centre, size)
        .onRelease([this, record = std::move(record)] {
            record();
            m_scenes.hideOverlay(fade);
        });
}

void RatePrompt::rateNow()
{
    if (const QUrl page = m_settings.storePage(QSysInfo::productType()); !page.isEmpty())
        QDesktopServices::openUrl(page);
    // Recorded whether or not a page was opened, so a system without a store page stops asking
    // too.
    m_state.recordRated();
}

} // namespace velmora
