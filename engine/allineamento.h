#pragma once
#include <string>
#include <vector>

// The catalogue calibration: every model of a model table is rated at its
// nominal conditions with its factors set to 1, and each factor becomes
// catalogue value / computed value. A run is one transaction: a run that
// stops on an error leaves the catalogue as it was. A model that cannot be
// rated, or whose catalogue lists a sensible capacity that no coil gives,
// keeps the factors it had and is named in the closing report.
namespace engine {

// Calibration mode: set by the calibration command of the user-level form,
// cleared by every main-menu choice. While it is on, the balances report
// results outside the model's limits.
extern bool modoAllineamento;

struct EsitoAllineamento {
    int modelli = 0;                      // rows walked
    // "series model" of those that kept their factors; with a catalogue
    // sensible that no coil gives, ": " and that figure with the least one.
    std::vector<std::string> nonAllineati;
    std::string errore;                   // why the run stopped and was undone, "" when it ended
    // The run stopped because the catalogue file itself cannot be used
    // (another program holds it locked, it is damaged or read-only, the disk
    // is full): a run of the other table would meet the same.
    bool catalogoInutilizzabile = false;
};

// Calibrate table Refrigeratori (chillers, heat pumps, condensing units) and
// table Condizionatori (packaged air conditioners) of the program folder's
// catalogue, under the hourglass, letting the screen repaint after each
// model; each closes with its message. The main menu's databases must be
// open. A call made while a calibration runs does nothing.
EsitoAllineamento allineaRefrigeratori();
EsitoAllineamento allineaCondizionatori();
// Both, the chillers first, as the calibration command runs them; the air
// conditioners are not calibrated when the chillers' run stopped because the
// catalogue file cannot be used: one wait for a lock, one message.
void allineaCatalogo();

} // namespace engine
