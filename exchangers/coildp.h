#pragma once
#include "datibatteria.h"

// Air-side and water-side pressure drops of a finned coil.
namespace exchangers {

// Air-side drop in Pa with the coefficients dpa, dpb, dpc of the current
// geometry row; qt and qs are the rated coil's own total and sensible
// capacities: a coil that removes moisture (qs < qt) has up to twice the dry drop.
Single getDpAria(Integer ranghi, double va, double passoAlette, double qt, double qs);
// Tube-side drop in kPa of qw l/h through the circuits (headers not included),
// with the density and viscosity of the current fluid; 10000 when there are
// more circuits than tubes (or none), which no admitted drop allows.
Single getDpAcquaBatteria(double qw, Single tMedia, Integer ranghi, Integer circuiti, Integer lunghezza, Integer nTubi);

} // namespace exchangers
