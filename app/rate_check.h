#pragma once

namespace velmora {

struct App;

/// Lays the rate prompt over the current scene if it is due.
void runRateCheck(App &app);

} // namespace velmora
