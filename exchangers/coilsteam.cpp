#include "coilsteam.h"

#include "coilcore.h"
#include "coildp.h"
#include "newcoils.h"
#include "tuborefrigerante.h"

#include "platform/basic/ui.h"
#include "properties/modrefr.h"
#include "properties/psy.h"

#include <cmath>

namespace exchangers {

using platform::vb::CInt;
using platform::vb::CSng;
using properties::psyNonDato;

namespace {

constexpr double velocitaMassimaVapore = 20; // m/s in a circuit tube
constexpr Integer ranghiMassimi = 12;

// The record's steam: temperature (°C), pressure (bar), latent heat
// (kcal/kg) and specific volume (m³/kg).
struct Vapore {
    double t = 0, pressione = 0, calore = 0, volume = 0;
};

// False when the steam table has no state at the record's Tc (or pVapore).
bool datiVapore(const DatiBatteria& b, Vapore& v)
{
    v.t = b.Tc;
    v.pressione = b.pVapore;
    return properties::getDatiVapore(v.t, v.pressione, v.calore, v.volume) && v.calore > 0 && v.volume > 0;
}

// Loads the steam's vapour density for the velocity check.
bool caricaVapore(const DatiBatteria& b)
{
    Vapore v;
    if (!datiVapore(b, v))
        return false;
    properties::DVRefr = 1 / v.volume;
    return true;
}

bool troppoVeloce(const DatiBatteria& b)
{
    return getVelGas(b.qRefr, b.NCircuiti) >= velocitaMassimaVapore;
}

// Shorter circuits: tubes per circuit down by two (from two to one) until
// the circuit count changes.
void circuitiPiuCorti(DatiBatteria& b, Integer& w)
{
    const Integer prima = b.NCircuiti;
    do {
        w = static_cast<Integer>(w > 2 ? w - 2 : 1);
        b.NCircuiti = calcolaCircuiti(b.NRanghi, b.NTubi, w);
    } while (b.NCircuiti == prima && w > 1);
}

// Tubes per circuit made even.
Integer pari(double tubi)
{
    auto w = CInt(tubi);
    return static_cast<Integer>(w % 2 != 0 ? w + 1 : w);
}

} // namespace

Single calcoloBatteriaVapore(DatiBatteria& b)
{
    Vapore v;
    if (!datiVapore(b, v) || b.NCircuiti <= 0)
        return 0;
    double x = 0, ur = b.URin;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, ur, x);
    const Single vs = properties::psyVs(CSng(b.Tain), 1000 * x);
    const Single q = resaBCV(b.Tain, b.Taout, b.qAria, v.t, b, vs);
    b.Qs = q;
    b.URout = properties::psyUR_T_X(b.Taout, x);
    if (b.URout > 100) {
        b.URout = 100;
        double cento = 100, xs = 0;
        b.Hout = properties::psyEntalpia(b.Taout, psyNonDato, cento, xs);
    } else {
        double xs = x;
        b.Hout = properties::psyEntalpia(b.Taout, psyNonDato, b.URout, xs);
    }
    const auto tubiCircuito = static_cast<Integer>(std::floor(static_cast<double>(b.NRanghi) * b.NTubi / b.NCircuiti));
    b.dpRefr = getDpVapore(q, b.Lunghezza, b.NCircuiti, tubiCircuito, v.pressione);
    b.qRefr = q * 0.86 / v.calore;
    return q;
}

Single cercaCircuitiBCV(DatiBatteria& b)
{
    if (!caricaVapore(b))
        return 0;
    b.NCircuiti = 2;
    Integer w = pari(static_cast<double>(b.NRanghi) * b.NTubi / 2);
    Single q = calcoloBatteriaVapore(b);
    while (troppoVeloce(b) && w != 1) {
        circuitiPiuCorti(b, w);
        q = calcoloBatteriaVapore(b);
    }
    return q;
}

Single cercaRanghiBCV(DatiBatteria& b)
{
    if (!caricaVapore(b))
        return 0;
    const double obiettivo = b.Taout;
    Single q = 0;
    for (b.NRanghi = 1; b.NRanghi <= ranghiMassimi; ++b.NRanghi) {
        b.NCircuiti = 1;
        Integer w = pari(static_cast<double>(b.NRanghi) * b.NTubi);
        q = calcoloBatteriaVapore(b);
        while (troppoVeloce(b) && w != 1) {
            circuitiPiuCorti(b, w);
            q = calcoloBatteriaVapore(b);
        }
        if (b.Taout >= obiettivo)
            break;
    }
    if (b.NRanghi > ranghiMassimi)
        b.NRanghi = ranghiMassimi;
    return q;
}

void calcolaBCV(DatiBatteria& b)
{
    const RigaGeometriaFissata riga;
    const platform::Hourglass clessidra;
    if (b.MaxDp == 0)
        b.MaxDp = 30;
    if (b.qAria != 0)
        b.Va = getVelocitaFrontale(b.qAria, b.Lunghezza, b.NTubi);
    else
        b.qAria = getPortataAria(CSng(b.Va), b.Lunghezza, b.NTubi);

    if (b.NRanghi <= 0) {
        if (b.Taout > 0) {
            b.Qt = cercaRanghiBCV(b);
        } else if (b.Qt > 0) {
            // The fewest rows that give the target capacity (kW), at most twelve.
            const double obiettivo = b.Qt;
            b.NRanghi = 1;
            for (;;) {
                b.Qt = cercaCircuitiBCV(b);
                if (b.Qt / 1000 >= obiettivo || b.NRanghi >= ranghiMassimi)
                    break;
                ++b.NRanghi;
            }
        } else {
            platform::Beep();
            platform::MsgBox("Inserire resa totale  o temperatura aria in uscita", platform::vbExclamation,
                             "ATTENZIONE");
            return;
        }
    } else if (b.NCircuiti <= 0) {
        b.Qt = cercaCircuitiBCV(b);
    } else {
        b.Qt = calcoloBatteriaVapore(b);
    }
    b.dpAria = getDpAria(b.NRanghi, b.Va, b.PassoAlette, b.Qt, b.Qs);
    b.Superficie = superficieCorrente;
}

} // namespace exchangers
