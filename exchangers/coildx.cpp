/*
 * Rates evaporating (BED) and condensing (BCC) refrigerant coils, and sizes them when rows or
 * circuits are left at 0. An entry routine pins the geometry row, fills in defaults and the air
 * flow, then solves the given layout or has a search try several through the same solver. The
 * solvers iterate refrigerant flow against the coil core and overwrite the DatiBatteria they
 * receive, so a search saves its targets first. Heat is in W, refrigerant effect in kcal/kg and
 * flow in kg/h, hence the factor 0.86.
 */
#include "coildx.h"
#include "coilcore.h"
#include "coildp.h"
#include "newcoils.h"
#include "tuborefrigerante.h"
#include "properties/modrefr.h"
#include "properties/psy.h"

#include <cmath>

namespace exchangers {

namespace {

using platform::vb::CInt;
using platform::vb::CSng;
using properties::psyNonDato;

constexpr double effettoCondensazione = 36; // kcal/kg taken as latent by the condensing coil
constexpr int maxPassateBilancio = 15;
constexpr int maxPassateSaturazione = 15;
constexpr int maxPassateBCC = 10;
// Halving a flow bracket from any finite start reaches the 10 kg/h width long before this.
constexpr int maxPassateBisezione = 200;

double dpRefrigerante(const DatiBatteria& b, double qRefr)
{
    return getDpRefrigerante(qRefr, b.NRanghi, b.NCircuiti, b.Lunghezza, b.NTubi);
}

// Saturation temperature at the pressure of the saturation temperature t plus a drop.
double tSatDopoPerdita(double t, double dp)
{
    const std::string& r = Batteria.Refrigerante;
    return properties::getTsat_P(r, properties::getPsat_T(r, t) + 1000.0 * dp);
}

double areaFrontale(const DatiBatteria& b)
{
    return CSng(static_cast<Single>(b.Lunghezza) * b.Altezza) / 1e6;
}

// Tubes per row from the height, and the air flow or the face velocity from the other.
void preparaAria(DatiBatteria& b)
{
    const Single passo = getPassoTubi();
    // Rounded to the nearest whole tube: height 610 at pitch 25 gives 24.4, so 24.
    b.NTubi = passo > 0 ? CInt(b.Altezza / passo) : 0;
    if (b.qAria != 0)
        b.Va = getVelocitaFrontale(b.qAria, b.Lunghezza, b.NTubi);
    else
        b.qAria = getPortataAria(CSng(b.Va), b.Lunghezza, b.NTubi);
}

// Tubes per circuit to start a circuit search from: half the tubes, made even.
Integer tubiIniziali(const DatiBatteria& b, Integer circuiti)
{
    auto w = CInt(static_cast<double>(b.NRanghi) * b.NTubi / circuiti);
    if (w % 2 != 0)
        w = static_cast<Integer>(w + 1);
    return w;
}

// Shortens the circuits two tubes at a time until the circuit count changes or
// two tubes per circuit are reached; returns false when nothing is left to try.
bool circuitiPiuCorti(DatiBatteria& b, Integer& w)
{
    if (w <= 2)
        return false;
    const Integer prima = b.NCircuiti;
    // Lengths that give the same circuit count are skipped, so a layout is not solved twice. If
    // the count is still unchanged at 2 tubes, true costs one repeated solve before the next call
    // returns false.
    do {
        w = static_cast<Integer>(w - 2);
        b.NCircuiti = calcolaCircuiti(b.NTubi, b.NRanghi, w);
    } while (b.NCircuiti == prima && w > 2);
    return true;
}

void risultatiFinali(DatiBatteria& b)
{
    properties::psyEntalpia(b.Tain, psyNonDato, b.URin, b.Xin);
    properties::psyEntalpia(b.Taout, psyNonDato, b.URout, b.Xout);
}

void perditeEVelocita(DatiBatteria& b)
{
    b.dpAria = getDpAria(b.NRanghi, b.Va, b.PassoAlette, b.Qt, b.Qs);
    b.Vw = velocitaTubi(CSng(b.qw / 3600.0), b.NCircuiti);
    b.Superficie = superficieCorrente;
}

} // namespace

// The inputs left at 0 choose the job. Rows 0 with a positive Qt, read in kW, adds rows until Qt
// is reached; rows 0 without it aims at Taout and URout; circuits 0 searches circuits only.
// Results come back in b, with Qt in W.
Integer calcolaBED(DatiBatteria& b)
{
    const RigaGeometriaFissata riga;
    double effetto;
    if (b.TSurr == nonDato) {
        effetto = properties::getEffettoFrigorifero(b.Refrigerante, b.Te, 0, b.Te, 0);
        deltaSurriscaldamento = 4;
    } else {
        effetto = properties::getEffettoFrigorifero(b.Refrigerante, b.Te, b.TSurr, b.Tc, b.TSub);
        deltaSurriscaldamento = b.TSurr - 4;
    }
    // A circulation factor of 0 means none given: 1, as the refrigerant drop reads it.
    if (b.nCircolazione == 0)
        b.nCircolazione = 1;
    // The stored effect is per kg circulated: 36 kcal/kg at factor 3 becomes 12. The local effetto
    // stays per kg evaporated, as the solver expects.
    b.effettoFrigorifero = effetto / b.nCircolazione;
    b.caloreLatente = properties::caloreLatenteRefr;
    if (b.MaxDp == 0)
        b.MaxDp = 150;
    const double area = areaFrontale(b);
    preparaAria(b);
    if (b.NTubi <= 0 || b.qAria <= 0 || effetto <= 0) {
        b.Qt = 0;
        b.Qs = 0;
        return 0;
    }

    if (b.NRanghi <= 0 && b.Qt > 0) {
        const double target = b.Qt;
        for (b.NRanghi = 1;; ++b.NRanghi) {
            b.Qt = cercaCircuitiBED(b, effetto, area);
            if (b.Qt / 1000.0 >= target || b.NRanghi >= 12)
                break;
        }
    } else if (b.NRanghi <= 0) {
        b.Qt = cercaRanghiBED(b, effetto, area);
    } else if (b.NCircuiti <= 0) {
        b.Qt = cercaCircuitiBED(b, effetto, area);
    } else {
        // Limit 0 switches the first bisection off, so MaxDp does not restrict a given layout.
        b.Qt = risolviBED(b, effetto, 0, area);
    }
    risultatiFinali(b);
    perditeEVelocita(b);
    return 0;
}

// Returns the total capacity in W, or 0 when no balance is found, which the searches take as a
// rejected layout. The sensible and latent split comes last, because it needs the balanced outlet
// temperature.
Single risolviBED(DatiBatteria& b, double effetto, double limiteDp, double area)
{
    if (effetto <= 0 || b.qAria <= 0 || b.NCircuiti <= 0)
        return 0;
    double bf = getBypass(area, b.qAria, b.NRanghi, b.Tain, b.URin, b.spAlette, b.PassoAlette);
    bf = std::min(bf, 0.99); // the wet-coil lines divide by 1 - BF
    double xIn = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, xIn);
    const Single vs = properties::psyVs(CSng(b.Tain), 1000.0 * xIn);

    b.Taout = b.Tain - (1 - bf) * (b.Tain - b.Te);
    // Only an upper bound for the flow, at 1 per m³ and K where air carries about 0.34 W: 5000
    // m³/h over 22 K with an effect of 35 starts the bracket at 3143 kg/h.
    b.Qs = (b.Tain - b.Te) * b.qAria;
    const double g = CSng(b.Qs / effetto);
    b.dpRefr = 0;

    // Largest flow that keeps the refrigerant drop within the limit.
    double lo = 0, hi = g;
    if (limiteDp != 0) {
        for (int passata = 0;; ++passata) {
            b.qRefr = (hi + lo) / 2;
            b.dpRefr = dpRefrigerante(b, b.qRefr);
            if (std::fabs(b.dpRefr - limiteDp) < 1)
                break;
            if (b.dpRefr <= limiteDp)
                lo = b.qRefr;
            else
                hi = b.qRefr;
            // The bracket has closed. A last trial still above the limit fails the layout; one
            // below it is kept as the largest flow.
            if (std::fabs(lo - hi) < 10 || passata >= maxPassateBisezione) {
                if (b.dpRefr > limiteDp)
                    return 0;
                break;
            }
        }
        hi = b.qRefr;
    }

    // Flow at which the air side and the refrigerant side carry the same heat.
    lo = 0;
    for (int passata = 1;; ++passata) {
        b.qRefr = (hi + lo) / 2;
        b.dpRefr = dpRefrigerante(b, b.qRefr);
        bool bilanciato = false;
        // Too high a drop, or air less than 2 K above Te, only lowers the flow. The second case
        // repeats on every pass until the pass limit returns 0.
        if (b.dpRefr > 200 || b.Tain - 2 < b.Te) {
            hi = b.qRefr;
        } else {
            b.Qs = resaBED(b.Tain, b.Taout, b.qAria, b.Te, b.qRefr, b, vs);
            const double qr = effetto * b.qRefr / 0.86;
            bilanciato = std::fabs(b.Qs - qr) < 50;
            if (!bilanciato) {
                if (b.Qs > qr)
                    lo = b.qRefr;
                else
                    hi = b.qRefr;
            }
        }
        // Tested before the balance, so a balance first met on pass 16 is refused as well.
        if (passata > maxPassateBilancio)
            return 0;
        if (bilanciato)
            break;
    }

    // Mean saturation temperature raised by the refrigerant drop.
    double t = b.Te, tPrima;
    for (int passata = 1;; ++passata) {
        tPrima = t;
        b.dpRefr = dpRefrigerante(b, Batteria.nCircolazione * b.qRefr);
        t = tSatDopoPerdita(b.Te, b.dpRefr);
        if (t > b.Tain - 2)
            t = b.Tain - 2;
        if (t > 30)
            return 0;
        b.Qs = resaBED(b.Tain, b.Taout, b.qAria, t, b.qRefr, b, vs);
        b.qRefr = b.Qs * 0.86 / effetto;
        // Running out of passes is no failure here: the last capacity is used.
        if (std::fabs(tPrima - t) < 0.1 || passata > maxPassateSaturazione)
            break;
    }

    // Wet coil: the apparatus dew point fixes the outlet enthalpy.
    double tadp = b.Tain - (b.Tain - b.Taout) / (1 - bf);
    // Outlet air is taken as bf parts of inlet air mixed with 1 - bf parts saturated at tadp. From
    // 27 to 12 °C with bf 0.2, tadp is 27 - 15 / 0.8 = 8.25 °C.
    double hadp = properties::psyEntalpia(tadp, 100.0);
    b.Hout = b.Hin - (1 - bf) * (b.Hin - hadp);
    double xOut = properties::psyX_T_H(b.Taout, b.Hout);
    b.Qs = fattoreUmido(xIn, xOut) * b.Qs;

    // qAria / vs is the air mass in kg/h: 10000 W on 5000 m³/h at vs 0.85 cool it by 6.1 K. The
    // new Taout shifts the dew point, so tadp and Hout are worked out again.
    b.Taout = b.Tain - b.Qs * 0.86 * vs / (b.qAria * 0.24);
    tadp = (b.Taout - bf * b.Tain) / (1 - bf);
    hadp = properties::psyEntalpia(tadp, 100.0);
    b.Hout = hadp + (b.Hin - hadp) * bf;
    xOut = properties::psyX_T_H(b.Taout, b.Hout);
    b.URout = properties::psyUR_T_X(b.Taout, xOut);
    if (b.URout > 100) {
        b.URout = 100;
        double ur = 100;
        b.Hout = properties::psyEntalpia(b.Taout, psyNonDato, ur, xOut);
    }

    double qt = b.qAria / vs * (b.Hin - b.Hout) / 0.86;
    if (b.Qs > qt) { // no moisture removed
        qt = b.Qs;
        b.Hout = b.Hin - qt * 0.86 / (b.qAria / vs);
        b.URout = properties::psyUR_T_X(b.Taout, xIn);
    }

    // From here qRefr includes the circulation factor and dpRefr belongs to that flow, which is
    // why the searches compare it with MaxDp again.
    b.qRefr = qt * 0.86 * Batteria.nCircolazione / effetto;
    b.dpRefr = dpRefrigerante(b, b.qRefr);
    Batteria.TsatDp = tSatDopoPerdita(b.Te, b.dpRefr);
    return CSng(qt);
}

// Starts from 2 long circuits and stops at the first layout that solves within MaxDp. If none
// does, the last one tried is returned.
Single cercaCircuitiBED(DatiBatteria& b, double effetto, double area)
{
    b.NCircuiti = 2;
    Integer w = tubiIniziali(b, 2);
    for (;;) {
        b.Qt = risolviBED(b, effetto, b.MaxDp, area);
        if ((b.Qt > 0 && b.dpRefr <= b.MaxDp) || !circuitiPiuCorti(b, w))
            return CSng(b.Qt);
    }
}

Single cercaRanghiBED(DatiBatteria& b, double effetto, double area)
{
    const double taoutTarget = b.Taout, urOutTarget = b.URout;
    for (b.NRanghi = 1; b.NRanghi <= 12; ++b.NRanghi) {
        if (b.NRanghi == 7)
            continue;
        b.NCircuiti = 1;
        Integer w = static_cast<Integer>(b.NRanghi * b.NTubi);
        if (w % 2 != 0)
            ++w;
        bool accettato = false;
        for (;;) {
            b.Qt = risolviBED(b, effetto, b.MaxDp, area);
            if (b.Qt > 0 && b.dpRefr <= b.MaxDp) {
                // Only the first layout within MaxDp is judged for a row count; air too warm or
                // too dry calls for more rows.
                accettato = b.Taout <= taoutTarget && b.URout >= urOutTarget;
                break;
            }
            if (!circuitiPiuCorti(b, w))
                break;
        }
        if (accettato)
            break;
    }
    // A loop that ran out stands at 13, while b holds the results for 12.
    if (b.NRanghi > 12)
        b.NRanghi = 12;
    return CSng(b.Qt);
}

Integer calcolaBCC(DatiBatteria& b)
{
    const RigaGeometriaFissata riga;
    b.effettoFrigorifero = effettoCondensazione;
    b.caloreLatente = effettoCondensazione;
    // The solver iterates on the fixed 36 kcal/kg; dE is the remainder of the full effect, added
    // at its end.
    const double dE =
        properties::getEffettoFrigorifero(b.Refrigerante, b.Tc, b.TSurr, b.Tc, b.TSub) - effettoCondensazione;
    const double psat = properties::getPsat_T(b.Refrigerante, b.Tc);
    if (b.MaxDp == 0)
        b.MaxDp = 30;
    const double area = areaFrontale(b);
    if (b.qAria == 0 && b.Va == 0)
        b.Va = 3;
    preparaAria(b);
    if (b.NTubi <= 0 || b.qAria <= 0) {
        b.Qt = 0;
        b.Qs = 0;
        return 0;
    }

    if (b.NRanghi <= 0)
        b.Qt = cercaRanghiBCC(b, b.Qt > 0 ? b.Qt : 0, psat, dE, area);
    else if (b.NCircuiti <= 0)
        b.Qt = cercaCircuitiBCC(b, psat, dE, area);
    else
        b.Qt = risolviBCC(b, psat, dE, area);
    perditeEVelocita(b);
    return 0;
}

// Repeats until the heat given up by the flow and the heat transferred by the core agree within
// 100 W. Each pass averages the two, 15000 and 11000 W giving 13000 W, then lowers the condensing
// temperature by the new drop. After 11 passes the last average is accepted.
Single risolviBCC(DatiBatteria& b, double psat, double dE, double area)
{
    if (b.qAria <= 0 || b.NCircuiti <= 0)
        return 0;
    double x = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, x);
    const Single vs = properties::psyVs(CSng(b.Tain), 1000.0 * x);

    const double q0 = (b.Tc - b.Tain) * (b.qAria * 0.29) * 0.7;
    b.qRefr = q0 * 0.86 / effettoCondensazione;
    double t = b.Tc;
    for (int passata = 0; passata <= maxPassateBCC; ++passata) {
        b.Qs = b.qRefr * effettoCondensazione / 0.86;
        const double g = resaBCC(b.Tain, b.Taout, b.qAria, t, b.qRefr, b, vs);
        if (std::fabs(b.Qs - g) < 100)
            break;
        b.Qs = (g + b.Qs) / 2;
        b.qRefr = b.Qs * 0.86 / effettoCondensazione;
        b.dpRefr = dpRefrigerante(b, b.qRefr);
        t = properties::getTsat_P(properties::refrigeranteCorrente, psat - 1000.0 * b.dpRefr);
        if (t < b.Tain) { // the drop leaves nothing to condense against the air
            b.Qs = 0;
            t = b.Tain;
            break;
        }
    }
    // Scales up to the full effect: dE of 9 on 36 raises the capacity by a quarter.
    const Single q = CSng(b.Qs + b.Qs * dE / effettoCondensazione);
    b.Qs = q;
    Batteria.TsatDp = t;

    b.Taout = b.Tain + q * 0.86 / (b.qAria * 0.24 / vs);
    b.URout = properties::psyUR_T_X(b.Taout, x);
    double ur = b.URout, xOut = 0;
    b.Hout = properties::psyEntalpia(b.Taout, psyNonDato, ur, xOut);
    return CSng(q);
}

Single cercaCircuitiBCC(DatiBatteria& b, double psat, double dE, double area)
{
    b.NCircuiti = 2;
    Integer w = tubiIniziali(b, 2);
    for (;;) {
        b.Qt = risolviBCC(b, psat, dE, area);
        if (b.dpRefr <= b.MaxDp || !circuitiPiuCorti(b, w))
            return CSng(b.Qt);
    }
}

Single cercaRanghiBCC(DatiBatteria& b, double target, double psat, double dE, double area)
{
    const double taoutIngresso = b.Taout;
    const double riferimento =
        target != 0 ? target * 1000.0 : (taoutIngresso - b.Tain) * (b.qAria * 0.29);
    double q = 0;
    for (b.NRanghi = 1; b.NRanghi <= 12; ++b.NRanghi) {
        if (b.NRanghi == 7)
            continue;
        // A trial with two-tube circuits screens the row count before the full circuit search:
        // against a reference of 20000 W, 9000 W is passed over and 11000 W goes on.
        b.NCircuiti = calcolaCircuiti(b.NRanghi, b.NTubi, 2);
        q = risolviBCC(b, psat, dE, area);
        // A reference of 0 gives no ratio (no division by zero); a negative one
        // (outlet air below the inlet) is never reached, so every count but 12 is passed.
        if (b.dpRefr > b.MaxDp || (riferimento != 0 && q / riferimento <= 0.5 && b.NRanghi != 12))
            continue;
        q = cercaCircuitiBCC(b, psat, dE, area);
        // With a capacity target, in kW, more rows are tried until q reaches it.
        if (target * 1000.0 > q && (b.Taout < taoutIngresso || target != 0))
            continue;
        break;
    }
    if (b.NRanghi > 12)
        b.NRanghi = 12;
    return CSng(q);
}

} // namespace exchangers
