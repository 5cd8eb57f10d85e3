#pragma once
#include "platform/basic/vbnum.h"

// The refrigerant and steam side of the tubes of the finned coil being rated:
// G and m in kg/h, lengths in mm, velocities in m/s. They read the inner
// diameter of the loaded geometry, the refrigerant state at the last
// getEffettoFrigorifero and the main coil record Batteria.
namespace exchangers {

// Tube material of the coil being rated (set by the coil module from Materiali).
extern double KRigaturaTubo;
extern double ERigaturaTubo;
extern double dpfFactorTubo;

// Tube-side coefficients (W/m²K); also stored in Batteria.alfaInterno.
double getAlfaEvaporazione(double t, double G, platform::vb::Integer nonUsato, platform::vb::Integer n);
double getAlfaCondensazione(double G, platform::vb::Integer nonUsato, platform::vb::Integer n);
// Two-phase pressure drop of the circuits; a circulation factor of 0 in
// Batteria reads as 1 and stays.
float getDpRefrigerante(double G, platform::vb::Integer ranghi, platform::vb::Integer circuiti, platform::vb::Integer L,
                        platform::vb::Integer tubiRango);
float getVelGas(double m, platform::vb::Integer n);
float getVelLiquido(double m, platform::vb::Integer n);
float getDpVapore(double q, platform::vb::Integer L, platform::vb::Integer n, platform::vb::Integer t, double s);

} // namespace exchangers
