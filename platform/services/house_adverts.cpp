/*
 * Serves adverts from a list of subjects, as a banner on the stage or as a group on the advert
 * layer. The order is init, load, show: a load before the service is ready, or a show with nothing
 * loaded, does nothing. Reports go through the scheduler, so the listener is not called from
 * within the request.
 */
#include "platform/services/house_adverts.h"

#include "platform/content_area.h"
#include "platform/controls/image_button.h"
#include "platform/display/rectangle.h"

namespace velmora {

HouseAdverts::HouseAdverts(Stage &stage, QStringList subjects)
    : m_stage(stage), m_subjects(std::move(subjects))
{}

void HouseAdverts::init(Listener listener, const QString &appId)
{
    m_listener = std::move(listener);
    if (appId.isEmpty())
        return;
    m_starting = m_stage.scheduler().after(0ms, [this] {
        m_ready = true;
        m_listener({AdvertEvent::Phase::Init});
    });
}

void HouseAdverts::load(AdvertKind kind, const QString & /*unitId*/)
{
    if (!m_ready)
        return;
    Slot &slot = m_slots[size_t(kind)];
    slot.loading = m_stage.scheduler().after(0ms, [this, kind, &slot] {
        slot.loaded = true;
        m_listener({AdvertEvent::Phase::Loaded, kind});
    });
}

void HouseAdverts::show(AdvertKind kind)
{
    Slot &slot = m_slots[size_t(kind)];
    if (!slot.loaded)
        return;
    slot.loaded = false;
    // Each kind counts its own showings: with three subjects, the fourth showing returns to the
    // first. The list must not be empty, since its size is the divisor.
    const QString &subject = m_subjects.at(slot.shown++ % m_subjects.size());
    if (kind == AdvertKind::Banner)
        m_stage.setBanner("banner_" + subject + ".png");
    else
        showInterstitial("advert_" + subject + ".jpg");
}

void HouseAdverts::showInterstitial(const QString &file)
{
    // Replaces the previous group, which closeInterstitial() only hid.
    m_interstitial = std::make_unique<Group>(m_stage, Layer::Advert);
    m_interstitial->add<Shield>("shield", letterboxColour);
    m_interstitial->addImage("poster", file, contentCentre, contentArea.size());
    m_interstitial
        ->add<ImageButton>("close", Faces::of("advert_close"), QPointF(420, 60), QSizeF(120, 120))
        .onRelease([this] { closeInterstitial(); });
}

void HouseAdverts::closeInterstitial()
{
    m_interstitial->hide(); // not destroyed: its button's handler is running
    m_closing = m_stage.scheduler().after(0ms, [this] {
        m_listener({AdvertEvent::Phase::Closed, AdvertKind::Interstitial});
    });
}

} // namespace velmora
