#pragma once
#include "datibatteria.h"

#include <string>

// The rating entry of the finned-coil model: opens "coils.mdb", loads the
// coil's geometry, materials, fluid and coefficients, rates the record with
// the driver of its type, checks the water temperature difference and applies
// the circuit rule of the geometry.
namespace exchangers {

// "coils.mdb" open with dbNewCoils, rsParametriBatterie and rsMateriali on
// "Primarykey", each table on its first row, while the object lives. Nested
// ones share the outermost opening, and inside a `BatterieTenute` the file
// stays open until that ends: a run rates all its coils on one opening.
class BatterieAperte {
public:
    BatterieAperte();
    ~BatterieAperte();
    BatterieAperte(const BatterieAperte&) = delete;
    BatterieAperte& operator=(const BatterieAperte&) = delete;
};

// Keeps the coil database, once a rating of the run opened it, open until
// the object ends (a selection or a calibration holds one for its run).
class BatterieTenute {
public:
    BatterieTenute();
    ~BatterieTenute();
    BatterieTenute(const BatterieTenute&) = delete;
    BatterieTenute& operator=(const BatterieTenute&) = delete;
};

// Rates the record in place. A record that cannot be rated (geometry or
// material missing, zero pitches or dimensions, no air flow, or a water coil
// given too little to rate) leaves Qt and Qs at 0: no result.
void calcolaBatteria(DatiBatteria& b);

// Loads the correction of the coil type from the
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
