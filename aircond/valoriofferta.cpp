#include "valoriofferta.h"
#include "engine/risultati.h"

namespace aircond {

bool conRiscaldamento = false;
bool conUmidificazione = false;
float deltaBattEl = 0;
float deltaUmidificatore = 0;
std::string disposizioneBatterie;

namespace {
bool rigaValida(int r) { return r >= 0 && r <= engine::ultimaRigaRisultati; }
} // namespace

float deltaBattElRiga(int r)
{
    if (!rigaValida(r))
        return 0;
    const auto& v = engine::vRisultati[r];
    return v.PotBattElScelta - v.PotbatteltKW;
}

float deltaUmidificatoreRiga(int r)
{
    if (!rigaValida(r))
        return 0;
    const auto& v = engine::vRisultati[r];
    return v.UmidifScelto - v.UmidifBase;
}

} // namespace aircond
