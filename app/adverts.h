#pragma once

namespace velmora {

struct App;

/// When a full-screen advert is shown.
namespace InterstitialPacing {

/// Counts a visit, and shows an interstitial if one is due and already loaded.
void countVisit(App &app);

} // namespace InterstitialPacing

namespace BannerAdvert {

/// Takes down the banner that is showing and asks for a new one, which then stays, whatever
/// scenes follow, until the next call.
void start(App &app);

} // namespace BannerAdvert

} // namespace velmora
