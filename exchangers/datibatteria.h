#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// The record of one finned-coil rating and the shared state of the coil
// module. Lengths of the record in mm, air flow m³/h, water flow l/h,
// capacities W, temperatures °C (-100 = not given), enthalpies kcal/kg,
// humidity ratios kg/kg. The record is never cleared: a rating writes only
// what it computes, a loader only what it copies.
namespace exchangers {

using platform::vb::Integer;
using platform::vb::Single;

// Coil type codes.
inline constexpr const char* tipoBFA = "BFA"; // chilled-water cooling coil
inline constexpr const char* tipoBCA = "BCA"; // hot-water heating coil
inline constexpr const char* tipoBED = "BED"; // direct-expansion evaporating coil
inline constexpr const char* tipoBCC = "BCC"; // refrigerant condensing coil
inline constexpr const char* tipoBCV = "BCV"; // steam heating coil

// Marker of a temperature that is not given.
inline constexpr double nonDato = -100.0;

struct DatiBatteria {
    std::string tipo;
    std::string Geometria;      // key of ParametriBatterie in "coils.mdb"
    Single spTubo = 0;          // mm; 0 = outer diameter from the geometry
    double DiamTubi = 0;        // as the catalogue states it
    double PassoAlette = 0;     // mm
    double spAlette = 0;        // mm; 0 = the geometry's
    std::string matTubi;
    std::string matAlette;
    Integer NRanghi = 0;        // rows; <= 0 = searched
    Integer NCircuiti = 0;      // circuits; <= 0 = searched
    Integer NTubi = 0;          // tubes per row (computed)
    Integer Lunghezza = 0;      // finned length, mm
    Integer Altezza = 0;        // finned height, mm
    double Superficie = 0;      // finned surface, m²
    double alfaInterno = 0;     // W/m²K
    double alfaAria = 0;        // W/m²K
    double qAria = 0;           // m³/h; 0 = from Va
    double Va = 0;              // face velocity, m/s
    double dpAria = 0;          // Pa
    double Tain = 0;
    double URin = 0;            // %
    double Xin = 0;
    double Hin = 0;
    double Taout = 0;
    double URout = 0;
    double Xout = 0;
    double Hout = 0;
    Integer codFluido = 0;
    std::string Fluido;
    double Twin = 0;
    double Twout = 0;
    double Vw = 0;              // m/s
    double qw = 0;              // l/h; 0 = found by the rating
    double dpw = 0;             // kPa, headers included
    double MaxDp = 0;           // 0 = the driver's default
    std::string Refrigerante;
    double qRefr = 0;           // kg/h
    double effettoFrigorifero = 0; // kcal/kg
    double caloreLatente = 0;      // kcal/kg
    double dpRefr = 0;
    double TsatDp = 0;
    double Te = 0;
    double TSurr = 0;           // K; -100 = none
    double Tc = 0;
    double TSub = 0;            // K
    Single nCircolazione = 0;   // circulation factor of a DX coil
    double pVapore = 0;
    double Qt = 0;              // W; as input with NRanghi 0 a target in kW
    double Qs = 0;              // W
    double QtBCAgg = 0;
    double QsBCAgg = 0;
    double qwBCAgg = 0;
    double dpwBCAgg = 0;
    double QtBFAgg = 0;
    double QsBFAgg = 0;
    double qwBFAgg = 0;
    double dpwBFAgg = 0;
    Integer nBatterie = 0;
    Single Kv = 0;              // header coefficient: Kv × (m³/h)² added to dpw
};

// The instances of the coil module.
extern DatiBatteria Batteria;      // main coil of every balance and selection
extern DatiBatteria Batteria2;     // second chilled-water coil of a Dual Coils unit
extern DatiBatteria BatteriaBCAgg; // additional hot-water coil
extern DatiBatteria BatteriaBFAgg; // additional chilled-water coil
extern DatiBatteria Batteria4;

// Shared state of the coil module: the rating entry loads the geometry and
// coefficients, the cores write the surface and the air mass flow.
extern double portataMassicaAria;          // kg/h of the last air capacity rate
extern platform::dao::Database dbNewCoils;  // "coils.mdb" while a rating has it open
extern platform::dao::Recordset rsParametriBatterie;
extern platform::dao::Recordset rsMateriali;
extern Single FCorr;                       // correction of the coil type
extern Single kGeometria, kByPass;
extern Single kAlette, kTubi;              // W/mK of fin and tube materials
extern Single DiCorrente, DeCorrente;      // mm
extern Single KvCorrente;
extern double superficieCorrente;          // m²
extern Integer circuitiCambiati;
extern double deltaSurriscaldamento;       // K

// Diameters of the geometry loaded by the last rating (0 before the first).
Single getDi();
Single getDe();
// Velocity (m/s) of q l/s in one of n circuit tubes of the current geometry;
// 0 without circuits or geometry.
Single velocitaTubi(Single q, Integer n);

} // namespace exchangers
