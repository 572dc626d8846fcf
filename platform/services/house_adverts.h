#pragma once

#include "platform/display/group.h"
#include "platform/services/advert_service.h"

#include <QStringList>

#include <array>

namespace velmora {

/// The built-in provider: it shows the app's own pictures in turn, and uses no network.
/// Given an empty app id it never gets ready.
class HouseAdverts final : public AdvertService {
public:
    /// A subject "tarot" has the pictures "advert_tarot.jpg" and "banner_tarot.png".
    HouseAdverts(Stage &stage, QStringList subjects);

    void init(Listener listener, const QString &appId) override;
    void load(AdvertKind kind, const QString &unitId) override;
    bool isLoaded(AdvertKind kind) const override { return m_slots[size_t(kind)].loaded; }
    void show(AdvertKind kind) override;
    void hide() override { m_stage.setBanner({}); }

    bool isShowingInterstitial() const { return m_interstitial && m_interstitial->isVisible(); }

private:
    struct Slot {
        bool loaded = false;
        qsizetype shown = 0;
        Subscription loading;
    };

    void showInterstitial(const QString &file);
    void closeInterstitial();

    Stage &m_stage;
    QStringList m_subjects;
    Listener m_listener;
    bool m_ready = false;
    std::array<Slot, 2> m_slots; ///< by AdvertKind
    Subscription m_starting;
    Subscription m_closing;
    std::unique_ptr<Group> m_interstitial;
};

} // namespace velmora
