#pragma once

#include <QString>

#include <functional>

namespace velmora {

enum class AdvertKind { Interstitial, Banner };

struct AdvertEvent {
    enum class Phase { Init, Loaded, Closed };

    Phase phase;
    AdvertKind kind = AdvertKind::Interstitial; ///< without meaning in the phase Init
};

/// A source of full-screen and banner adverts. Its reports come later, from the event loop, and go
/// to the listener given last.
class AdvertService {
public:
    using Listener = std::function<void(const AdvertEvent &)>;

    virtual ~AdvertService() = default;

    /// Reports Init once the service is ready, after every call.
    virtual void init(Listener listener, const QString &appId) = 0;
    virtual void load(AdvertKind kind, const QString &unitId) = 0;
    virtual bool isLoaded(AdvertKind kind) const = 0;
    /// Shows the loaded advert, which uses it up.
    virtual void show(AdvertKind kind) = 0;
    /// Takes the banner away.
    virtual void hide() = 0;
};

} // namespace velmora
