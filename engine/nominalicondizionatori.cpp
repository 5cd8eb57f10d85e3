// The nominal ratings of packaged air conditioners, chosen by the series
// code as the selection runs choose them, with their additional coils.
#include "nominali.h"

#include "batterieaggiuntive.h"
#include "calcolocdzacqua.h"
#include "calcolocdzaria.h"
#include "calcolocdzremota.h"
#include "caricabatterie.h"
#include "latobatterie.h"
#include "tipicdz.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/vbnum.h"
#include "properties/modfluidi.h"
#include "properties/psy.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

using exchangers::Batteria;
using frame::leggiCampoNumero;
using frame::leggiCampoTesto;

namespace {

constexpr Integer acqua = 0;
constexpr double TaiNom = 24, URiNom = 50; // indoor air, °C and %

// The current fluid water, with its properties at `t` (°C) for the coil
// ratings that read them.
void proprietaAcqua(float t)
{
    properties::caricaFluido(acqua);
    double C = 0;
    properties::getProprietaFluido(t, C, properties::cpFluido, properties::densitaFluido, properties::viscositaFluido);
}

// The count of second coils and the unit's air flow, when both are usable.
bool datiSecondaBatteria(const platform::dao::Recordset& riga, Integer& nBatt, double& qAria)
{
    const double n = leggiCampoNumero(riga, "nBattAggFcDual");
    qAria = leggiCampoNumero(riga, "PortataAriaIndoor");
    if (!(n >= 0.5 && n < 32767.5 && qAria > 0 && qAria < 32767.5))
        return false;
    nBatt = platform::vb::CInt(n);
    return true;
}

// The hot-water coil BattAgg1 at water 80 -> 60 °C; 0 without the coil.
double batteriaCalda(const platform::dao::Recordset& riga)
{
    if (!setBatteriaBCA(leggiCampoTesto(riga, "BattAgg1"), 80, 60, TaiNom, URiNom,
                        leggiCampoNumero(riga, "PortataAriaIndoor"), acqua))
        return 0;
    exchangers::calcolaBatteria(Batteria);
    return Batteria.Qt / 1000;
}

// The chilled-water coil BattIndoorW: capacity and sensible capacity, kW,
// and its water flow, m³/h. The flow is left to the rating, as the form's
// water-outlet box holds a temperature.
bool batteriaFredda(const platform::dao::Recordset& riga, bool altaTemperatura, double& Pf, double& Ps, double& qw)
{
    proprietaAcqua(9.5f);
    if (!setBatteriaBFA(leggiCampoTesto(riga, "BattIndoorW"), altaTemperatura ? 13 : 7, altaTemperatura ? 18 : 12,
                        TaiNom, URiNom, leggiCampoNumero(riga, "PortataAriaIndoor"), acqua))
        return false;
    exchangers::calcolaBatteria(Batteria);
    Pf = Batteria.Qt / 1000;
    Ps = Batteria.Qs / 1000;
    qw = Batteria.qw / 1000;
    return true;
}

// The Dual Fluid second coils rated in the live SecondeBatterieTenute, by
// coil, count and air flow, with the altitude they were rated at.
int tenute = 0;
std::map<std::tuple<std::string, Integer, Integer, Integer>, exchangers::DatiBatteria> secondeTenute;

// calcoloBFAggiuntiva at water 7 -> 12 °C and the nominal indoor air, into BatteriaBFAgg.
void secondaFredda(const std::string& codice, Integer nBatterie, Integer qAria)
{
    const auto chiave = std::tuple{codice, nBatterie, qAria, properties::altitudine};
    if (tenute > 0)
        if (const auto it = secondeTenute.find(chiave); it != secondeTenute.end()) {
            exchangers::BatteriaBFAgg = it->second;
            return;
        }
    calcoloBFAggiuntiva(7, 12, TaiNom, acqua, codice, nBatterie, qAria, URiNom);
    if (tenute > 0)
        secondeTenute[chiave] = exchangers::BatteriaBFAgg;
}

} // namespace

SecondeBatterieTenute::SecondeBatterieTenute() { ++tenute; }

SecondeBatterieTenute::~SecondeBatterieTenute()
{
    if (--tenute == 0)
        secondeTenute.clear();
}

ValutazioneNominale valutaCondizionatore(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                                         platform::dao::Recordset& tabSerie)
{
    ValutazioneNominale v;
    const auto serie = serieDelModello(riga, tabSerie);
    const std::string codice = leggiCampoTesto(riga, "codSerie");
    const auto rating = scegliRatingCDZ(codice);
    if (!serie || !rating)
        return v;
    impostaLimiti(riga, tabSerie, "Est");
    v.valutata = true;

    const char cifra1 = codice.empty() ? '\0' : codice[0];
    const char cifra2 = codice.size() < 2 ? '\0' : codice[1];
    // A unit for a remote condenser is rated at its condensing temperature,
    // whichever condenser it is sold with: the one for 46 °C outdoor air
    // changes the air it condenses in, not the unit.
    const bool caldo = (cifra1 == '5' || cifra1 == '6') && *rating != RatingCDZ::CondRemota;
    const double Tae = caldo ? 46 : 35;
    const std::string seconda = leggiCampoTesto(riga, "BattAggFcDual");
    Integer nSeconde = 0;
    double qAria = 0;
    const bool conSeconda = !seconda.empty() && datiSecondaBatteria(riga, nSeconde, qAria);
    double Pf = 0, Ps = 0, Pa = 0, TE = 0, TC = 0, qw = 0, dpw = 0, PfDual = 0, PsDual = 0;
    exchangers::IngressoFreddo ingresso, ingressoDual;
    bool conPa = true;

    switch (*rating) {
    case RatingCDZ::CondRemota:
        TC = 45;
        Pf = calcoloCDZCondRemota(db, riga, *serie, Tae, TaiNom, URiNom, TE, TC, Pa, Ps);
        ingresso = ingressoInterne(riga, TaiNom, URiNom, TE);
        proprietaAcqua(42.5f);
        break;
    case RatingCDZ::CondAria:
        Pf = calcoloCDZCondAria(db, riga, *serie, Tae, TaiNom, URiNom, TE, TC, Pa, Ps);
        ingresso = ingressoInterne(riga, TaiNom, URiNom, TE);
        break;
    case RatingCDZ::CondAcqua: {
        // Condenser water by the unit type: mains, well, or tower water.
        const double TwIn = cifra2 == '1' ? 30 : cifra2 == '4' ? 15 : 35;
        const double TwOut = cifra2 == '1' ? 35 : cifra2 == '4' ? 30 : 40;
        const bool torre = TwIn == 35;
        const double Tai = torre ? 27 : TaiNom, URi = torre ? 47 : URiNom;
        Pf = calcoloCDZCondAcqua(db, riga, *serie, TwIn, TwOut, acqua, 0, Tai, URi, qw, dpw, TE, TC, Pa, Ps);
        ingresso = ingressoInterne(riga, Tai, URi, TE);
        break;
    }
    case RatingCDZ::AcquaRefrigerata:
        // The coil's figures with the factors, as the selection shows them.
        conPa = false;
        if (batteriaFredda(riga, cifra2 == '5', Pf, Ps, qw)) {
            const double kPf = exchangers::getKCorr(riga, "kCorrPf");
            ingresso = exchangers::ingressoBatteria(Batteria, 1);
            Ps = exchangers::sensibileCorretta(Pf, Ps, kPf, exchangers::getKCorr(riga, "kCorrPs"), ingresso);
            Pf *= kPf;
        } else {
            Pf = Ps = 0;
        }
        break;
    default:
        // Heat pumps and Dual Fluid units are rated as direct expansion first:
        // a code that reaches here has no rating of its own.
        v.valutata = false;
        return v;
    }
    if (Pf <= 0)
        Pf = Ps = Pa = 0;
    v.grandezze.push_back({"kCorrPf", "PfNom", Pf, false, Pf});
    v.grandezze.push_back({"kCorrPs", "PsNom", Ps, false, Ps, "PfNom", Pf, ingresso});
    if (conPa)
        v.grandezze.push_back({"kCorrPa", "PaNom", Pa, false, Pa});
    // The selection shows the hot-water coil times its factor as stored,
    // an empty one counting as 1.
    const double Pt = batteriaCalda(riga);
    const double kPtAgg = platform::Regional::current().parse(leggiCampoTesto(riga, "kCorrPtAgg")).value_or(1.0);
    v.grandezze.push_back({"kCorrPtAgg", "PtAggNom", Pt, false, Pt * kPtAgg});

    if (seconda.empty())
        return v;
    if (conSeconda) {
        switch (*rating) {
        case RatingCDZ::CondRemota:
            secondaFredda(seconda, nSeconde, platform::vb::CInt(qAria));
            PfDual = exchangers::BatteriaBFAgg.QtBFAgg;
            PsDual = exchangers::BatteriaBFAgg.QsBFAgg;
            ingressoDual = exchangers::ingressoBatteria(exchangers::BatteriaBFAgg, nSeconde);
            break;
        case RatingCDZ::AcquaRefrigerata: {
            const bool altaTemperatura = cifra2 == '5';
            if (setBatteriaBFA2(seconda, altaTemperatura ? 13 : 7, altaTemperatura ? 18 : 12, TaiNom, URiNom, qAria,
                                acqua, nSeconde, qw, "Separate")) {
                exchangers::calcolaBatteria(exchangers::Batteria2);
                PfDual = exchangers::Batteria2.Qt / 1000;
                PsDual = exchangers::Batteria2.Qs / 1000;
                ingressoDual = exchangers::ingressoBatteria(exchangers::Batteria2, 1);
            }
            break;
        }
        default:
            calcoloBCAggiuntiva(10, acqua, seconda, nSeconde, qAria, portataCondNominale, URiNom);
            PfDual = exchangers::BatteriaBCAgg.QtBCAgg;
            PsDual = exchangers::BatteriaBCAgg.QsBCAgg;
            ingressoDual = exchangers::ingressoBatteria(exchangers::BatteriaBCAgg, nSeconde);
            break;
        }
    }
    // The second coil is rated without its factors, which the selection
    // applies afterwards: its capacity factor through getKCorr on the Dual
    // Coils units, as stored (0 gives 0) on the others; its sensible factor,
    // as the unit's own, through getKCorr.
    const double kPfDual = *rating == RatingCDZ::AcquaRefrigerata
                               ? exchangers::getKCorr(riga, "kCorrPfDual")
                               : static_cast<double>(leggiCampoNumero(riga, "kCorrPfDual"));
    const double kPsDual = exchangers::getKCorr(riga, "kCorrPsDual");
    const double PsMostrata = exchangers::sensibileCorretta(PfDual, PsDual, kPfDual, kPsDual, ingressoDual);
    v.grandezze.push_back({"kCorrPfDual", "PfNomDual", PfDual, true, PfDual * kPfDual});
    v.grandezze.push_back({"kCorrPsDual", "PsNomDual", PsDual, true, PsMostrata, "PfNomDual", PfDual, ingressoDual});
    return v;
}

} // namespace engine
