#pragma once

#include "platform/controls/button.h"
#include "platform/scene_manager.h"
#include "platform/services/rate_state.h"

#include <QUrl>

namespace velmora {

struct RateSettings {
    QString appTitle;
    QString appIcon;
    QString storeId;   ///< the app's number in the iOS store
    QString packageId; ///< its name in the Android store

    /// The app's store page on a system named as by QSysInfo::productType(); empty if it has none.
    QUrl storePage(const QString &system) const;
};

/// The modal overlay that asks for a rating, with its three answers.
class RatePrompt final : public SceneModule {
public:
    static constexpr Millis fade = 200ms;

    /// Shows the message given as the parameter `text`.
    RatePrompt(SceneManager &scenes, RateState &state, RateSettings settings,
               const SceneParams &params);

    void create(Group &view) override;

private:
    void addMessage(Group &view, QPointF centre) const;
    void addAnswer(Group &view, const QString &name, QPointF centre, QSizeF size,
                   Button::Action record);
    void rateNow();

    SceneManager &m_scenes;
    RateState &m_state;
    RateSettings m_settings;
    QString m_text;
};

} // namespace velmora
