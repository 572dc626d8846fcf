/*
 * Keeps adverts loading and decides when they appear. Each entry point hands the platform's
 * service a handler, which asks for a load on an Init event. After that the two kinds differ: a
 * banner is shown by its handler once loaded, while an interstitial waits for a due visit and its
 * handler loads another after it closes.
 */
#include "app/adverts.h"

#include "app/app.h"

namespace velmora {
namespace {

void onInterstitialEvent(AdvertService &adverts, const AdvertEvent &event)
{
    if (event.phase == AdvertEvent::Phase::Init
        || (event.phase == AdvertEvent::Phase::Closed && event.kind == AdvertKind::Interstitial))
        adverts.load(AdvertKind::Interstitial, settings::advertUnitId);
}

void onBannerEvent(AdvertService &adverts, const AdvertEvent &event)
{
    if (event.phase == AdvertEvent::Phase::Init)
        adverts.load(AdvertKind::Banner, settings::advertUnitId);
    else if (event.phase == AdvertEvent::Phase::Loaded && event.kind == AdvertKind::Banner)
        adverts.show(AdvertKind::Banner);
}

/// The 2nd, 6th and 10th counted visit, then every fifth up to the 100th.
bool isDueAt(int reklama)
{
    return reklama == 2 || reklama == 6 || (reklama >= 10 && reklama <= 100 && reklama % 5 == 0);
}

} // namespace

void InterstitialPacing::countVisit(App &app)
{
    AdvertService &adverts = app.platform.adverts;
    ++app.reklama;
    adverts.init(std::bind_front(onInterstitialEvent, std::ref(adverts)), app.advertAppId);
    // A due visit with no advert loaded is simply passed over, since the count has already moved
    // on: after a missed 6th, the next chance is the 10th.
    if (isDueAt(app.reklama) && adverts.isLoaded(AdvertKind::Interstitial))
        adverts.show(AdvertKind::Interstitial);
}

void BannerAdvert::start(App &app)
{
    AdvertService &adverts = app.platform.adverts;
    adverts.init(std::bind_front(onBannerEvent, std::ref(adverts)), app.advertAppId);
    adverts.hide();
}

} // namespace velmora
