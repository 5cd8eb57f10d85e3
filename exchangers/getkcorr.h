#pragma once
#include "platform/dao/recordset.h"

#include <string>

namespace exchangers {

// A model's own correction factor (a "kCorr..." field of its catalogue row):
// the stored value, or 1 when it is 0, empty, unreadable or missing, so that
// a model never calibrated rates uncorrected.
double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo);

// The sensible capacity listed beside the total Pf for a coil that rated Qt
// total and Qs sensible (any one unit). The sensible factor kPs corrects the
// coil's process line: the moisture that the coil removes per degree of
// cooling, its latent-to-sensible ratio, is taken kPs times, and Pf is split
// at the sensible share that ratio gives. The listed sensible thus follows
// the coil without a step as the coil wets, is Pf where the coil removes no
// moisture (Qs not below Qt), never exceeds Pf and never falls below 0.
double sensibileElencata(double Pf, double Qt, double Qs, double kPs);

// sensibileElencata() of a coil listed at its total × kPf.
double sensibileCorretta(double Qt, double Qs, double kPf, double kPs);

// The latent-to-sensible ratio of a capacity Pf with sensible part Ps, the
// quantity that the sensible factor corrects: 0 where nothing is latent or
// nothing is sensible.
double rapportoLatente(double Pf, double Ps);

} // namespace exchangers
