#pragma once

namespace engine {

// Calibration mode: set by the calibration command of the user-level form,
// cleared by every main-menu choice. While it is on, the balances report
// results outside the model's limits.
extern bool modoAllineamento;

} // namespace engine
