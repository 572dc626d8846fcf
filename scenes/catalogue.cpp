/*
 * Gathers the app's scenes under their names and passes them to its scene manager.
 */
#include "scenes/catalogue.h"

namespace velmora {

void Catalogue::addTo(App &app) const
{
    // The factory is copied, so the catalogue may go away afterwards. The app is held by reference
    // and must outlive these entries.
    for (const auto &[name, factory] : m_factories)
        app.scenes.add(name, std::bind_front(factory, std::ref(app)));
}

// Names must be unique across all families, as add() asserts.
Catalogue allScenes()
{
    Catalogue catalogue;

    addStartScene(catalogue);
    addInfoScene(catalogue);
    addHomeScene(catalogue);
    addIChingIntroScene(catalogue);
    addGridMenuScenes(catalogue);
    addSignHubScenes(catalogue);
    addProfileScenes(catalogue);

    addOracleIntroScenes(catalogue);
    addOracleResultScenes(catalogue);
    addDominoTilesScene(catalogue);

    addHoroscopeScenes(catalogue);
    addIChingSignScenes(catalogue);

    addDateInputScenes(catalogue);
    addBirthSignScenes(catalogue);
    addBiorhythmScene(catalogue);

    addPalmChooserScene(catalogue);
    addPalmReadingScenes(catalogue);

    return catalogue;
}

} // namespace velmora
