#include "datibatteria.h"

namespace exchangers {

DatiBatteria Batteria;
DatiBatteria Batteria2;
DatiBatteria BatteriaBCAgg;
DatiBatteria BatteriaBFAgg;
DatiBatteria Batteria4;

double portataMassicaAria = 0;
platform::dao::Database dbNewCoils;
platform::dao::Recordset rsParametriBatterie;
platform::dao::Recordset rsMateriali;
Single FCorr = 0;
Single kGeometria = 0, kByPass = 0;
Single kAlette = 0, kTubi = 0;
Single DiCorrente = 0, DeCorrente = 0;
Single KvCorrente = 0;
double superficieCorrente = 0;
Integer circuitiCambiati = 0;
double deltaSurriscaldamento = 0;

Single getDi() { return DiCorrente; }
Single getDe() { return DeCorrente; }

Single velocitaTubi(Single q, Integer n)
{
    // No circuit or no geometry yet: no velocity rather than a division by zero.
    if (n <= 0 || DiCorrente <= 0)
        return 0;
    const Single perCircuito = q / n;
    const Single raggio = DiCorrente / 2.0f / 1000.0f;
    const Single sezione = static_cast<Single>(3.1415926 * raggio * raggio);
    return perCircuito / 1000.0f / sezione;
}

} // namespace exchangers
