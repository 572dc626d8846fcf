#pragma once

#include "app/app.h"

namespace velmora {

/// Scenes by name, with the way to make each. It needs no app and no window until one is loaded.
class Catalogue {
public:
    /// At each load the scene is made from the app and copies of `arguments`, followed by the
    /// parameters of the scene change if it takes them.
    template<typename Scene, typename... Arguments>
    void add(const QString &name, Arguments... arguments)
    {
        Q_ASSERT(!contains(name));
        m_factories[name] = [arguments...](App &app, [[maybe_unused]] const SceneParams &params) {
            if constexpr (std::is_constructible_v<Scene, App &, Arguments..., SceneParams>)
                return std::make_unique<Scene>(app, arguments..., params);
            else
                return std::make_unique<Scene>(app, arguments...);
        };
    }

    bool contains(const QString &name) const { return m_factories.contains(name); }

    /// Makes every scene known to the app's scene manager.
    void addTo(App &app) const;

private:
    std::map<QString, std::function<std::unique_ptr<SceneModule>(App &, const SceneParams &)>>
        m_factories;
};

Catalogue allScenes();

// Each family keeps its class and its table of members in the file of its own name.
void addStartScene(Catalogue &catalogue);
void addInfoScene(Catalogue &catalogue);
void addHomeScene(Catalogue &catalogue);
void addIChingIntroScene(Catalogue &catalogue);
void addGridMenuScenes(Catalogue &catalogue);
void addSignHubScenes(Catalogue &catalogue);
void addProfileScenes(Catalogue &catalogue);

void addOracleIntroScenes(Catalogue &catalogue);
void addOracleResultScenes(Catalogue &catalogue);
void addDominoTilesScene(Catalogue &catalogue);

void addHoroscopeScenes(Catalogue &catalogue);
void addIChingSignScenes(Catalogue &catalogue);

void addDateInputScenes(Catalogue &catalogue);
void addBirthSignScenes(Catalogue &catalogue);
void addBiorhythmScene(Catalogue &catalogue);

void addPalmChooserScene(Catalogue &catalogue);
void addPalmReadingScenes(Catalogue &catalogue);

} // namespace velmora
