/*
 * Asks the shared rate state whether a prompt is due and, if so, builds one around that same state
 * and passes its ownership to the scene manager as an overlay.
 */
#include "app/rate_check.h"

#include "app/app.h"
#include "platform/services/rate_prompt.h"

namespace velmora {

void runRateCheck(App &app)
{
    if (!app.rateState.isDue())
        return;
    const RateSettings rateSettings{settings::title, appIcon, settings::storeId,
                                    settings::packageId};
    const SceneParams params{{"text", "Please rate this app to help support future development."}};
    app.scenes.showOverlay(
        "rate_prompt",
        std::make_unique<RatePrompt>(app.scenes, app.rateState, rateSettings, params),
        RatePrompt::fade);
}

} // namespace velmora
