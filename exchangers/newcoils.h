#pragma once
#include "datibatteria.h"

#include <string>

// The rating entry of the finned-coil model: opens "coils.mdb", loads the
// coil's geometry, materials, fluid and coefficients, rates the record with
// the driver of its type, checks the water temperature difference and applies
// the circuit rule of the geometry.
namespace exchangers {

// Rates the record in place. A record that cannot be rated (geometry or
// material missing, zero pitches or dimensions, no air flow, or a water coil
// given too little to rate) leaves Qt and Qs at 0: no result.
void calcolaBatteria(DatiBatteria& b);

// Loads KiAlto, KiBasso, ERe and the correction of the coil type from the
// geometry's row, with kGeometria, kByPass and the tube diameters, so that a
// direct driver call rates with the coil's own geometry. While the coil
// database is open the row is sought; otherwise the next calcolaBatteria loads it.
void caricaCoeffBatteria(const std::string& geometria, const std::string& tipo);

// Fin thickness (mm) of the geometry's row while the coil database is open;
// otherwise 0, which the next calcolaBatteria replaces with the row's.
double spAletteGeometria(const std::string& geometria);

// True when value lies in Min..Max of the coil database's range row
// (limit id, current language); false without that row.
bool verificaLimiteBatteria(double valore, Integer idLimite);

// The circuit rule of the geometry; may change NCircuiti and set circuitiCambiati.
bool verificaCircuiti(DatiBatteria& b);

// Number of circuits for about `tubiCircuito` tubes per circuit.
Integer calcolaCircuiti(Integer ranghi, Integer tubiRango, Integer tubiCircuito);

// Limit ids of the coil database's Messaggi ranges.
inline constexpr Integer limiteDTAcquaFredda = 3;
inline constexpr Integer limiteDTAcquaCalda = 23;

} // namespace exchangers
