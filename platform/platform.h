#pragma once

#include "platform/display/stage.h"
#include "platform/services/advert_service.h"
#include "platform/services/alerts.h"
#include "platform/services/audio.h"
#include "platform/time/clock.h"

#include <QDir>
#include <QRandomGenerator>

namespace velmora {

/// All that the app takes from the world outside it. The program hands in the device's; the test
/// harness hands in a simulated clock, a seeded source of chance and recorders.
struct Platform {
    Stage &stage;
    const Clock &clock;
    QRandomGenerator &random;
    Audio &audio;
    Alerts &alerts;
    AdvertService &adverts;
    QDir documents; ///< the folder for the files that outlive a run
};

} // namespace velmora
