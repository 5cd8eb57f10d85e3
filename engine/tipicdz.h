#pragma once
#include "formcondizionatori.h"

#include <optional>
#include <string>

// Series-code tests of the air-conditioner forms and the rating they select.
// Digits are counted from 1 and compared as numbers; a position beyond the
// end of the code satisfies no comparison.
//   digit 1: condensation (0, 1, 2, 5, 6 maker's air-cooled condensers,
//            3 condenser by the customer, 4 none)
//   digit 2: unit type (0 air-condensed DX, 1 water-cooled, 2 tower water,
//            3 chilled water, 4 well water, 5 high-temperature chilled water)
//   digit 7: variant (0 standard, 7 Dual Fluid, 8 Free Cooling, 9 Dual Coils)
namespace engine {

bool isCondensazioneRemota(const std::string& codiceSerie);
bool isTipoEspansioneDiretta(const std::string& codiceSerie);
bool isCondensazioneAria(const std::string& codiceSerie);
bool isTipoPompaCalore(const std::string& codiceSerie);
bool isTipoAcquaRefrigerata(const std::string& codiceSerie);
bool isTipoDual(const std::string& codiceSerie);

// The same tests on the code in the form's lblCodSerie.
inline bool isCondensazioneRemota(const FormCondizionatori& f) { return isCondensazioneRemota(f.codiceSerie()); }
inline bool isTipoEspansioneDiretta(const FormCondizionatori& f) { return isTipoEspansioneDiretta(f.codiceSerie()); }
inline bool isCondensazioneAria(const FormCondizionatori& f) { return isCondensazioneAria(f.codiceSerie()); }
inline bool isTipoPompaCalore(const FormCondizionatori& f) { return isTipoPompaCalore(f.codiceSerie()); }
inline bool isTipoAcquaRefrigerata(const FormCondizionatori& f) { return isTipoAcquaRefrigerata(f.codiceSerie()); }
inline bool isTipoDual(const FormCondizionatori& f) { return isTipoDual(f.codiceSerie()); }

// The rating that the selection runs and the calibration apply to a model.
enum class RatingCDZ {
    CondRemota,       // calcoloCDZCondRemota at the form's condensing temperature
    CondAria,         // calcoloCDZCondAria
    CondAcqua,        // calcoloCDZCondAcqua
    PompaCalore,      // calcoloCDZCondAria, then calcoloCDZPompaCalore with the heating limits
    AcquaRefrigerata, // the chilled-water coil BattIndoorW, no refrigerant balance
    Dual,             // the chilled-water coil, then the same coil as a hot-water coil
};

// The first test that holds decides, in the order of the enumeration; no
// rating when none holds.
std::optional<RatingCDZ> scegliRatingCDZ(const std::string& codiceSerie);
inline std::optional<RatingCDZ> scegliRatingCDZ(const FormCondizionatori& f)
{
    return scegliRatingCDZ(f.codiceSerie());
}

} // namespace engine
