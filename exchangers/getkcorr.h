#pragma once
#include "datibatteria.h"
#include "platform/dao/recordset.h"

#include <string>

namespace exchangers {

// A model's own correction factor (a "kCorr..." field of its catalogue row):
// the stored value, or 1 when it is 0, empty, unreadable or missing, so that
// a model never calibrated rates uncorrected.
double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo);

// The air a cooling coil takes in and the coldest its surface can be: the
// coolant's inlet, water in or the evaporating temperature.
struct IngressoFreddo {
    double Tain = 0, URin = 0; // °C, %
    double massa = 0;          // air mass flow, kg/h; 0 sets no bound
    double tFreddo = 0;        // °C
};

// The inlet of `numero` water coils like `b`, from its air, air flow per coil
// and water inlet.
IngressoFreddo ingressoBatteria(const DatiBatteria& b, double numero);

// The least sensible capacity, kW, that goes with the total Pf, kW, of a
// coil whose surface is no colder than its coolant: the air leaves on the
// line from the entering state to saturated air at the coolant's
// temperature. Pf or more where that line removes no moisture.
double sensibileMinima(double Pf, const IngressoFreddo& ingresso);

// The sensible capacity, kW, listed beside the total Pf, kW, for a coil that
// rated Qt total and Qs sensible (any one unit). The sensible factor kPs
// corrects the coil's process line: the moisture that the coil removes per
// degree of cooling, its latent-to-sensible ratio, is taken kPs times, and
// Pf is split at the sensible share that ratio gives, never below
// sensibileMinima(). The listed sensible thus follows the coil and the air
// without a step as the coil wets, is Pf where the coil removes no moisture
// (Qs not below Qt), never exceeds Pf and never falls below 0.
double sensibileElencata(double Pf, double Qt, double Qs, double kPs, const IngressoFreddo& ingresso);

// sensibileElencata() of a coil listed at its total × kPf, Qt in kW.
double sensibileCorretta(double Qt, double Qs, double kPf, double kPs, const IngressoFreddo& ingresso);

// The latent-to-sensible ratio of a capacity Pf with sensible part Ps, the
// quantity that the sensible factor corrects: 0 where nothing is latent or
// nothing is sensible.
double rapportoLatente(double Pf, double Ps);

} // namespace exchangers
