#pragma once

#include "platform/scene_module.h"

#include <map>

namespace velmora {

/// Loads scenes by name, fades between them, and keeps those left behind until they are removed.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<SceneModule>(const SceneParams &)>;

    static constexpr Millis standardFade = 300ms;

    explicit SceneManager(Stage &stage);
    Q_DISABLE_COPY_MOVE(SceneManager)
    ~SceneManager();

    void add(const QString &name, Factory factory);
    bool has(const QString &name) const { return m_catalogue.contains(name); }
    QStringList names() const { return m_catalogue.keys(); }

    /// Does nothing for the current scene, and only warns of an unknown one. A fade that is still
    /// running is finished first.
    void gotoScene(const QString &name, Millis fade = standardFade, const SceneParams &params = {});
    /// Removes every loaded scene that is not on screen.
    void removeHidden();

    /// Shows a scene over the current one, until it is hidden or the scene changes.
    void showOverlay(const QString &name, std::unique_ptr<SceneModule> overlay, Millis fade);
    void hideOverlay(Millis fade);

    /// A scene is current from the start of the change that enters it.
    QString currentName() const;
    QString overlayName() const;
    QStringList loadedNames() const;
    /// The groups of the current scene and then of the overlay, from back to front.
    QList<const Group *> groupsShown() const;

private:
    struct Loaded;

    Loaded &load(const QString &name, const SceneParams &params);
    void finishChange();
    void discard(std::unique_ptr<Loaded> scene);
    void dropOverlay();

    Stage &m_stage;
    QMap<QString, Factory> m_catalogue;
    std::map<QString, std::unique_ptr<Loaded>> m_loaded;
    Loaded *m_current = nullptr;
    Loaded *m_leaving = nullptr;
    std::unique_ptr<Loaded> m_overlay;
    Animation m_fade;
    Animation m_overlayFade;

    /// Removed scenes wait here for the next tick, since one of their handlers may be running.
    std::vector<std::unique_ptr<Loaded>> m_discarded;
    Subscription m_disposal;
};

} // namespace velmora
