#pragma once
#include "platform/basic/vbnum.h"

// Moist air at the fixed total pressure of 101325 Pa. Temperatures in °C,
// relative humidity in per cent, humidity ratio in kg/kg (g/kg for psyVs),
// enthalpy in kcal per kg of dry air.
//
// A state whose vapour pressure reaches the total pressure has no humidity
// ratio: the procedures then give 0 (no result) instead of dividing by zero.
namespace properties {

// Site altitude in metres; only psyVs reads it (the coil model too). 0 by default.
extern platform::vb::Integer altitudine;

// Wet bulb "not given" (compared bit for bit) and "no solution" for a dry bulb.
inline constexpr double psyNonDato = -100.0;

// Saturation pressure of water vapour in Pa (Hyland-Wexler, ASHRAE Handbook of
// Fundamentals): over liquid water at T >= 273.15 K, over ice below. T in K.
double psyPws(double T);

// Enthalpy of the state (t, tw) or, with tw == psyNonDato, of (t, RH). With a
// wet bulb the RH it gives is written to RH; x is written in both cases.
double psyEntalpia(double t, double tw, double& RH, double& x);
// The same with the wet bulb not given, for callers that need no outputs.
double psyEntalpia(double t, double RH);

// Enthalpy (kcal/kg) of air at t °C and humidity ratio x, and the dry bulb
// of enthalpy h at x: the relation every procedure here uses.
double psyEntalpia_T_X(double t, double x);
double psyTBS_H_X(double h, double x);
float psyUR_T_X(double t, double x);
float psyUR_T_H(float t, double h);
double psyX_T_H(double t, double h);
// Dry bulb between the bounds whose enthalpy at RH is h, or psyNonDato.
float psyTBS_H_UR(double h, float RH, float inferiore, float superiore);
double psyTBU(double h);
// Specific volume in m³/kg; x in g/kg.
float psyVs(float t, double x_gkg);

} // namespace properties
