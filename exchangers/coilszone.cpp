// Zone solvers and layout searches of the refrigerant coils of the physical
// model. A condensing coil has a vapour, a two-phase and a liquid zone, a
// direct-expansion evaporator a two-phase and a vapour zone; the outlet air
// temperature is moved until the air-side areas that the zones need add up
// to the coil's air-side area.
#include "coils.h"

#include <cmath>

namespace exchangers {

using platform::vb::CSng;

namespace {

constexpr double tolleranzaArea = 0.005; // m²
// The passes are few and their steps coarse (the condensing solver refines
// its step tenfold only when it overshoots): the last pass stands as the
// balance when its area is within this share of the coil's area.
constexpr double scartoAmmesso = 0.02;
// A step of 10 K refined tenfold at each overshoot needs up to ten passes per
// decade: 21 passes can stop a kelvin short of the balance on a large coil.
constexpr int passiCondensatore = 60;

Integer tubiPerCircuito(Integer NTubi, Integer NRanghi, Integer circuiti)
{
    return static_cast<Integer>(platform::vb::checkedInteger(static_cast<long long>(NTubi) * NRanghi) / circuiti);
}

bool bilanciata(double area, double Aa) { return std::fabs(area - Aa) <= scartoAmmesso * Aa; }

} // namespace

void cls_Coils::calcoloRefrigerante(bool condensa)
{
    if (!caricaRefrigerante())
        return;
    condensa ? caricaRefrigeranteCND() : caricaRefrigeranteEVAP();
    if (!(dhTot > 0) || !(dhTot >= dhGas + (condensa ? dhLiq : 0))) {
        Errore += "7202;"; // the tables give no state for these temperatures
        return;
    }
    if (NRanghi <= 0 || NCircuiti < 0) {
        condensa ? cercaRanghiCND() : cercaRanghiEVAP();
        return;
    }
    Aa = getSupAria();
    if (NCircuiti == 0) {
        NTS = 0;
        cercaCircuitiRefrigerante(condensa);
        return;
    }
    NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
    condensa ? risolviCND() : risolviEVAP();
}

// Candidates from many circuits to few: the count before the first whose
// capacity does not rise is kept and rated again.
void cls_Coils::cercaCircuitiRefrigerante(bool condensa)
{
    const auto elenco = elencoCircuiti(NTubi, NRanghi);
    nTubiNoAlim = elenco.tubiNonAlimentati;
    if (elenco.n == 0) {
        convergenza_ = false; // a coil of fewer than two tubes has no circuit
        return;
    }
    auto risolvi = [&] { condensa ? risolviCND() : risolviEVAP(); };
    Qt = 0;
    Integer tenuto = 0;
    for (Integer i = 0; i < elenco.n; ++i) {
        if (Errore.empty())
            tenuto = NCircuiti;
        const Single prima = Qt;
        NCircuiti = elenco.circuiti[i];
        NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
        risolvi();
        if (prima >= Qt)
            break;
    }
    if (tenuto > 0) {
        NCircuiti = tenuto;
        NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
        risolvi();
    }
}

Single cls_Coils::quotaCND() const { return CSng((Taout - Tain) * kghAria * 0.24 / 860); }

void cls_Coils::confiniCND()
{
    TaGas = CSng(Taout - (dhGas / static_cast<double>(dhTot)) * (Taout - Tain));
    TaLiq = CSng(TaGas - (static_cast<double>(dhTot) - dhLiq - dhGas) * (Taout - Tain) / dhTot);
}

// The three zone areas of capacity Q and their sum.
double cls_Coils::areeCND(Single Q)
{
    auto area = [&](double quota, double ri, Single dt) {
        const Single U = CSng(1 / (ri + Re + Rw));
        return Q * quota / dhTot * 1000 / U / dt;
    };
    Aa_Gas = area(dhGas, RiGas, DTMLG_Gas_CND());
    Aa_Misc = area(static_cast<double>(dhTot) - dhGas - dhLiq, RiMisc, DTMLG_Misc_CND());
    Aa_Liq = area(dhLiq, RiLiq, DTMLG_Liquido());
    return Aa_Gas + Aa_Misc + Aa_Liq;
}

void cls_Coils::perditeCND()
{
    dpGas = get_dpGas();
    dpGasK = saturazioneCon(dpGas, Tc);
    dpLiquido = get_dpLiquido();
    dpLiquidoK = saturazioneCon(dpLiquido, Tc);
    dpMiscela = get_dpMiscela();
    dpMiscelaK = saturazioneCon(dpMiscela, Tc);
}

void cls_Coils::risolviCND()
{
    dpGasK = dpLiquidoK = dpMiscelaK = 0;
    Errore.clear();
    convergenza_ = true;
    erroreDT = false;
    if (Tain + 2 > TSub) {
        // The liquid cannot leave colder than the air: its state follows the raised outlet.
        TSub = CSng(Tain + 2.0);
        caricaRefrigeranteCND();
    }
    Single s = Tc - Tain > 10 ? 10 : CSng((Tc - Tain) / 2.0);
    Taout = CSng(Tain + s + 0.1);
    Rw = resistenzaParete();
    double A = 0;
    bool bilanciato = false;
    for (int i = 0; i < passiCondensatore && !bilanciato; ++i) {
        dpGasK = dpLiquidoK = dpMiscelaK = 0;
        erroreDT = false;
        const Single Q = quotaCND();
        Qt = Q;
        qf = CSng(Qt / static_cast<double>(dhTot));
        confiniCND();
        if (A > 0 && i > 0)
            perditeCND();
        Hout = aria_.getH_T_X(Taout, Xin) / 4.186;
        Re = getRe(0);
        RiGas = getRiGas();
        DTMLG_Misc_CND();
        DTMLG_Liquido();
        DTMLG_Gas_CND();
        A = 0;
        if (!erroreDT) {
            RiMisc = getRiCondensazione();
            RiLiq = getRiLiquido();
            Qt = Q;
            A = areeCND(Q);
        }
        if (erroreDT) {
            Taout -= s;
            s /= 10;
        } else if (std::fabs(A - Aa) <= tolleranzaArea) {
            bilanciato = true;
        } else if (A > 0 && A < CSng(Aa)) {
            Taout += s;
        } else {
            Taout -= s;
            s /= 10;
        }
        if (!Errore.empty() || !(Taout > Tain))
            break;
    }
    if (!bilanciato && !(A > 0 && bilanciata(A, Aa)))
        convergenza_ = false;
    URout = aria_.getUR_T_X(Taout, Xin);
    Xout = CSng(Xin);
    Qs = Qt;
    if (Taout > Tain)
        dpAria = get_dpLatoAria();
}

void cls_Coils::cercaRanghiCND()
{
    Geometria.setCurNR();
    NRanghi = Geometria.getCurNR();
    Errore.clear();
    if (QtRic > 0) {
        TaoutRic = CSng(Tain + QtRic * 860.0 / (kghAria * 0.24));
        if (TSurr - 0.1 < TaoutRic)
            TaoutRic = CSng(TSurr - 0.1);
    }
    bool raggiunto = false;
    while (NRanghi > 0 && !raggiunto) {
        Taout = TaoutRic;
        Aa = getSupAria();
        Rw = resistenzaParete();
        const auto elenco = elencoCircuiti(NTubi, NRanghi);
        nTubiNoAlim = elenco.tubiNonAlimentati;
        Single migliore = 0;
        Integer circuitiMigliori = 0;
        for (Integer i = 0; i < elenco.n; ++i) {
            NCircuiti = elenco.circuiti[i];
            dpGasK = dpLiquidoK = dpMiscelaK = 0;
            erroreDT = false;
            NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
            const Single Q = quotaCND();
            Qt = Q;
            qf = CSng(Qt / static_cast<double>(dhTot));
            confiniCND();
            Hout = aria_.getH_T_X(Taout, Xin) / 4.186;
            double A = 0;
            for (int passo = 0; passo < 3 && !erroreDT; ++passo) {
                Re = getRe(0);
                DTMLG_Misc_CND();
                DTMLG_Liquido();
                DTMLG_Gas_CND();
                if (erroreDT)
                    break;
                RiGas = getRiGas();
                RiMisc = getRiCondensazione();
                RiLiq = getRiLiquido();
                Qt = Q;
                A = areeCND(Q);
                perditeCND();
            }
            if (erroreDT)
                break; // the target crosses the refrigerant: fewer circuits will not help
            if (CSng(Aa) >= A) {
                risolviCND();
                raggiunto = QtRic != 0 ? Qt >= QtRic : Taout >= TaoutRic;
            } else if (raggiunto) {
                Qt = 0;
            }
            if (Qt < migliore) {
                if (raggiunto) {
                    NCircuiti = circuitiMigliori;
                    NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
                    risolviCND();
                }
                break;
            }
            migliore = Qt;
            circuitiMigliori = NCircuiti;
        }
        if (!raggiunto)
            NRanghi = Geometria.getCurNR();
    }
    if (!raggiunto) {
        convergenza_ = false; // no admitted row count reaches the target
        return;
    }
    dpAria = get_dpLatoAria();
}

void cls_Coils::risolviEVAP()
{
    Errore.clear();
    convergenza_ = true;
    Taout = CSng(Tain - 2.1);
    Rw = resistenzaParete();
    qf = 0;
    dpGasK = dpMiscelaK = 0;
    dpLiquido = dpLiquidoK = 0;
    Aa_Liq = 0;
    double A = 0;
    Single s = 2;
    bool bilanciato = false;
    const bool contro = tipoFlusso == "ControCorrente";
    for (int i = 0; i <= 30 && !bilanciato && Taout < Tain; ++i) {
        erroreDT = false;
        TaGas = CSng(Tain - (dhGas / static_cast<double>(dhTot)) * (Tain - Taout));
        if (Tain - 0.1 < TaGas)
            TaGas = CSng(Tain - 0.1);
        TaLiq = CSng(TaGas - (Tain - Taout) * (static_cast<double>(dhTot) - dhGas) / dhTot);
        lineaDeumidifica();
        Re = getRe(0);
        Qt = CSng((Hin - Hout) * kghAria / 860);
        Qs = caloreSensibile();
        if (CSng(Xin) <= Xout)
            Qt = Qs;
        qf = CSng(Qt / static_cast<double>(dhTot));
        if (A > 0 && i > 0) {
            dpGas = get_dpGas();
            dpGasK = saturazioneCon(dpGas, Te);
            dpMiscela = get_dpMiscela();
            dpMiscelaK = saturazioneCon(dpMiscela, Te);
            dpLiquido = 0;
            dpLiquidoK = 0;
        }
        const Single ingresso = CSng(dpMiscelaK + Te - (1 - Titolo) * glide);
        const bool fattibile = contro ? TaGas > Te && TaLiq > ingresso
                                      : tipoFlusso == "EquiCorrente" && TaGas > ingresso && TaLiq > Te;
        if (!fattibile) {
            Taout += s;
            s /= 2;
            continue;
        }
        RiGas = getRiGas();
        RiMisc = getRiEvaporazione();
        const double qGas = (dhGas / static_cast<double>(dhTot)) * Qt;
        const double qMisc = Qt * (static_cast<double>(dhTot) - dhGas) / dhTot;
        const Single uGas = CSng(1 / (RiGas + Re + Rw));
        const Single uMisc = CSng(1 / (RiMisc + Re + Rw));
        Aa_Gas = qGas * 1000 / (DTMLG_Gas_EVAP() * uGas);
        Aa_Misc = qMisc * 1000 / (DTMLG_Misc_EVAP() * uMisc);
        A = Aa_Misc + Aa_Gas;
        if (std::fabs(A - Aa) < tolleranzaArea) {
            bilanciato = true;
        } else if (CSng(Aa) > A) {
            Taout -= s;
        } else {
            Taout += s;
            s /= 2;
        }
    }
    if (!bilanciato && !(A > 0 && bilanciata(A, Aa)))
        convergenza_ = false;
    dpAria = get_dpLatoAria();
}

// Rows 1 to 20, each with its circuit search, until the target is passed.
void cls_Coils::cercaRanghiEVAP()
{
    for (NRanghi = 1; NRanghi <= 20; ++NRanghi) {
        NTS = 0;
        Aa = getSupAria();
        cercaCircuitiRefrigerante(false);
        if ((QtRic > 0 && Qt > QtRic) || (TaoutRic > 0 && TaoutRic > Taout))
            return;
    }
    NRanghi = 20;
}

} // namespace exchangers
