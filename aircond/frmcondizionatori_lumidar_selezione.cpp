// The select command of the special-variants form: the standard run, with
// the additional coil of the variant rated beside each model and shown in
// result columns 5 and 6.
#include "frmcondizionatori_lumidar.h"
#include "selezionecdz.h"
#include "valoriofferta.h"

#include "engine/batterieaggiuntive.h"
#include "engine/caricabatterie.h"
#include "engine/statomandata.h"
#include "exchangers/coilwater.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "properties/modfluidi.h"

#include <cmath>

namespace aircond {

using exchangers::Batteria;
using exchangers::Batteria2;

void frmCondizionatori_Lumidar::cmdSeleziona_Click()
{
    disposizioneBatterie = OptTipoBatt(0)->value() ? "Separate" : "Serie";
    // The coils that this run does not rate file nothing.
    dualFluid_ = freeCooling_ = dualCoils_ = {};
    frmCondizionatori::cmdSeleziona_Click();
}

// The row pick leaves the last column selected: in version 3 the focus
// reopens the humidifiers there.
void frmCondizionatori_Lumidar::flxResa_GotFocus()
{
    auto& g = flxResa->grid();
    if (g.rows() < 1 || g.rowSel() < 0)
        return;
    if (optVers(3)->value() && g.col() == 8)
        loadUmidificatori();
    else
        frmCondizionatori::flxResa_GotFocus();
}

platform::vb::Integer frmCondizionatori_Lumidar::fluidoAggiuntiva() const
{
    return static_cast<platform::vb::Integer>(std::max(0, cmbFluidoBattAgg->listIndex()));
}

// The condenser's water is the one that the free-cooling coil takes.
platform::vb::Integer frmCondizionatori_Lumidar::fluidoCondensatore() const { return fluidoAggiuntiva(); }

bool frmCondizionatori_Lumidar::conBatteriaCalda() const
{
    return OptAcc(1)->value() || chkAggiuntiva->value() == 1;
}

// The humidifier counts with its maximum absorbed power alone, and the
// hot-gas coil adds nothing of its own.
double frmCondizionatori_Lumidar::totaleAssorbito(const Assorbimenti& kW) const
{
    double totale = kW.ventilatori + kW.compressori;
    if (conRiscaldamento)
        totale += kW.batteriaElettrica;
    if (conUmidificazione)
        totale += kW.umidificatoreMassimo;
    return totale;
}

// The Dual Fluid coil after every rating at a given condensing temperature,
// the free-cooling coil after a water-cooled rating of a Free Cooling unit.
void frmCondizionatori_Lumidar::dopoEspansioneDiretta(platform::dao::Recordset& rs, engine::RatingCDZ rating,
                                                      double qw)
{
    dualFluid_ = freeCooling_ = {};
    if (rating == engine::RatingCDZ::CondRemota)
        dualFluid_ = calcolaDualFluid(rs);
    else if (rating == engine::RatingCDZ::CondAcqua && conFreeCooling())
        freeCooling_ = calcolaFreeCooling(rs, qw);
}

// The rated coil (kW; `ingresso` its inlet air and water) times the
// model's capacity factor as stored (an empty or 0 factor gives 0), its
// sensible factor read as the unit's own (an empty or 0 one counts as 1), a
// dry coil listing its sensible capacity at its total: nothing when the coil
// was not found or cooled nothing. A coil
// whose water flow the rating found from the water outlet carries its water
// in proportion to the corrected capacity (`flussoTrovato`), as the unit's
// chilled-water coil does, so that its outlet stays the one asked for.
frmCondizionatori_Lumidar::Aggiuntiva frmCondizionatori_Lumidar::conFattori(const platform::dao::Recordset& rs,
                                                                          double Qt, double Qs, double qwLH,
                                                                          double dpw, bool flussoTrovato,
                                                                          const exchangers::IngressoFreddo& ingresso)
{
    if (!(Qt > 0))
        return {};
    const double kPf = frame::numeroDaTesto(frame::utilita.getField(rs, "kCorrPfDual"));
    const double kPs = exchangers::getKCorr(rs, "kCorrPsDual");
    // Water flow in m³/h, as the unit's own, before the display unit.
    const double Ps = exchangers::sensibileCorretta(Qt, Qs, kPf, kPs, ingresso);
    return {kPf * Qt, Ps, qwLH / 1000 * (flussoTrovato ? kPf : 1), dpw, true};
}

// The water leaving an added coil: its inlet warmed by the coil's capacity
// (kW) over its flow (m³/h) of fluid `codice`, the balance that the sheet
// states; the inlet when no water flows.
double frmCondizionatori_Lumidar::uscitaAcqua(const Aggiuntiva& a, double Twin, platform::vb::Integer codice)
{
    if (!a.valutata || !(a.qw > 0))
        return Twin;
    properties::caricaFluido(codice);
    double C = 0, cp = 0, rho = 0, visc = 0;
    properties::getProprietaFluido(static_cast<float>(Twin), C, cp, rho, visc);
    return Twin + properties::getDTFluido(a.Pf, a.qw, 0, cp, rho);
}

// The chilled-water coil of a Dual Fluid unit on the indoor air, finding its
// water flow from boxes 19 and 20. A count below one coil or an air flow
// that the loader cannot take rates nothing.
frmCondizionatori_Lumidar::Aggiuntiva frmCondizionatori_Lumidar::calcolaDualFluid(platform::dao::Recordset& rs) const
{
    const double n = std::nearbyint(frame::leggiCampoNumero(rs, "nBattAggFcDual"));
    const double aria = std::nearbyint(frame::numeroDaTesto(frame::leggiCampoTesto(rs, "PortataAriaIndoor")));
    if (n < 1 || n > 32767 || aria <= 0 || aria > 32767)
        return {};
    const std::string codice = frame::leggiCampoTesto(rs, "BattAggFcDual");
    const auto nBatterie = static_cast<platform::vb::Integer>(n);
    engine::calcoloBFAggiuntiva(get_TwInDcoils(), get_TwOutDcoils(), get_TaInterna(), fluidoAggiuntiva(), codice,
                                nBatterie, static_cast<platform::vb::Integer>(aria), get_URInterna());
    auto& b = exchangers::BatteriaBFAgg;
    Aggiuntiva a =
        conFattori(rs, b.QtBFAgg, b.QsBFAgg, b.qwBFAgg, b.dpwBFAgg, true, exchangers::ingressoBatteria(b, n));
    // The listed flow follows the corrected capacity: its drop is the coils'
    // rated at that flow (none without a flow), the record kept as first rated.
    if (a.valutata && a.qw * 1000 != b.qwBFAgg) {
        const exchangers::DatiBatteria valutata = b;
        a.dpw = 0;
        if (a.qw > 0) {
            engine::setBatteriaBFAggiuntiva(codice, get_TaInterna(), get_TwInDcoils(), get_TwOutDcoils(),
                                            static_cast<platform::vb::Integer>(aria), a.qw * 1000 / n,
                                            fluidoAggiuntiva(), nBatterie, get_URInterna());
            a.dpw = b.dpwBFAgg;
        }
        b = valutata;
    }
    return a;
}

// The free-cooling coil of a Free Cooling unit: the condenser's water flow
// `qw` (m³/h) entering at box 21, on the main coil's inlet air.
frmCondizionatori_Lumidar::Aggiuntiva frmCondizionatori_Lumidar::calcolaFreeCooling(platform::dao::Recordset& rs,
                                                                                  double qw) const
{
    const double n = std::nearbyint(frame::numeroDaTesto(frame::leggiCampoTesto(rs, "nBattAggFcDual")));
    const double aria = frame::numeroDaTesto(frame::leggiCampoTesto(rs, "PortataAriaIndoor"));
    if (n < 1 || n > 32767 || aria <= 0 || !(qw > 0))
        return {};
    engine::calcoloBCAggiuntiva(static_cast<float>(get_TwInFC()), fluidoAggiuntiva(),
                                frame::leggiCampoTesto(rs, "BattAggFcDual"), static_cast<platform::vb::Integer>(n),
                                aria, qw, get_URInterna());
    const auto& b = exchangers::BatteriaBCAgg;
    return conFattori(rs, b.QtBCAgg, b.QsBCAgg, b.qwBCAgg, b.dpwBCAgg, false, exchangers::ingressoBatteria(b, n));
}

// The unit's water as the standard form lists it (the flow follows the
// corrected capacity, the drop is the coil's at that flow), and the second
// coil; in series the unit supplies the air that the second coil leaves.
void frmCondizionatori_Lumidar::dopoAcquaRefrigerata(platform::dao::Recordset& rs, double& qw, double& /*dpw*/,
                                                     double& TaoutMandata, double& URoutMandata)
{
    dualCoils_ = {};
    TaoutPrincipale_ = URoutPrincipale_ = 0;
    if (!optBatt(9)->value())
        return;
    calcolaSecondaBatteria(rs, qw, TaoutMandata, URoutMandata);
    if (dualCoils_.valutata && disposizioneBatterie == "Serie") {
        TaoutPrincipale_ = TaoutMandata;
        URoutPrincipale_ = URoutMandata;
        TaoutMandata = Batteria2.Taout;
        URoutMandata = Batteria2.URout;
    }
}

// The second chilled-water coil of a Dual Coils unit: beside the main coil
// on the indoor air, finding its own water flow ("Backup"), or behind it on
// the air the main coil leaves as listed (`TaoutMandata`, `URoutMandata`:
// its correction factors included), with the main coil's water ("In
// serie"). A coil missing from the catalogue, or a count of no coils, shows
// no capacity.
void frmCondizionatori_Lumidar::calcolaSecondaBatteria(platform::dao::Recordset& rs, double qw, double TaoutMandata,
                                                       double URoutMandata)
{
    const double nBatterie = std::nearbyint(frame::leggiCampoNumero(rs, "nBattAggFcDual"));
    if (nBatterie < 1)
        return;
    const bool inSerie = disposizioneBatterie == "Serie";
    const double Tain = inSerie ? TaoutMandata : get_TaInterna();
    const double URin = inSerie ? URoutMandata : get_URInterna();
    if (!engine::setBatteriaBFA2(frame::leggiCampoTesto(rs, "BattAggFcDual"), get_TwInDcoils(), get_TwOutDcoils(),
                                 Tain, URin, frame::leggiCampoNumero(rs, "PortataAriaIndoor"),
                                 static_cast<platform::vb::Integer>(std::max(0, cmbFluidi->listIndex())), nBatterie,
                                 qw, disposizioneBatterie))
        return;
    if (txtCondizioni(1)->text().trimmed().isEmpty())
        Batteria2.qw = properties::getPortataFluido(frame::leggiCampoNumero(rs, "PfNom"), 12, 7, properties::cpFluido,
                                                    properties::densitaFluido) *
                       1000;
    exchangers::calcolaBatteria(Batteria2);
    const double kPf = exchangers::getKCorr(rs, "kCorrPfDual");
    const double kPs = exchangers::getKCorr(rs, "kCorrPsDual");
    const double Pf = Batteria2.Qt / 1000 * kPf;
    double Ps = exchangers::sensibileCorretta(Batteria2.Qt / 1000, Batteria2.Qs / 1000, kPf, kPs,
                                              exchangers::ingressoBatteria(Batteria2, 1));
    // Water that cannot cool the air rates no capacity.
    if (!(Pf > 0))
        return;
    if (exchangers::portataMassicaAria > 0)
        Ps = engine::statoMandata(Batteria2.Tain, Batteria2.URin, exchangers::portataMassicaAria, Pf, Ps,
                                  Batteria2.Taout, Batteria2.URout);
    // Water flow in m³/h, as the unit's own (qwCond) before the display unit;
    // a flow found from the outlet follows the corrected capacity, with the
    // coil's drop at that flow.
    const double qw2 = Batteria2.qw * (inSerie ? 1 : kPf);
    dualCoils_ = {Pf, Ps, qw2 / 1000, exchangers::perditaAcqua(Batteria2, qw2), true};
}

const frmCondizionatori_Lumidar::Aggiuntiva& frmCondizionatori_Lumidar::aggiuntivaMostrata() const
{
    static const Aggiuntiva nessuna;
    return conFreeCooling()        ? freeCooling_
           : optBatt(9)->value() ? dualCoils_
           : optBatt(7)->value() ? dualFluid_
                                 : nessuna;
}

// The additional coils in the row's result, in display units, and the
// checked variant's coil in columns 5 and 6 ("-" when it was not rated).
void frmCondizionatori_Lumidar::scriviAggiuntive(engine::RisultatoSelezione& ris, int riga)
{
    auto inUnita = [](const Aggiuntiva& a, double& Pf, double& Ps, double& qw, double& dpw) {
        Pf = inUnitaUtente("CAP", a.Pf);
        Ps = inUnitaUtente("CAP", a.Ps);
        qw = inUnitaUtente("QW", a.qw);
        dpw = inUnitaUtente("DPW", a.dpw);
    };
    inUnita(dualFluid_, ris.PfDF, ris.PsDF, ris.qwDF, ris.dpwDF);
    inUnita(freeCooling_, ris.Pfc, ris.PsFC, ris.qwFC, ris.dpwFC);
    inUnita(dualCoils_, ris.PfDC, ris.PsDC, ris.qwDC, ris.dpwDC);
    if (URoutPrincipale_ > 0) {
        ris.TbsOutPrincipale = static_cast<float>(inUnitaUtente("TEMP", TaoutPrincipale_));
        ris.UrOutPrincipale = static_cast<float>(URoutPrincipale_);
    }
    const Aggiuntiva& a = aggiuntivaMostrata();
    const double Twin = conFreeCooling() ? get_TwInFC() : get_TwInDcoils();
    const auto fluido = optBatt(9)->value() && !conFreeCooling()
                            ? static_cast<platform::vb::Integer>(std::max(0, cmbFluidi->listIndex()))
                            : fluidoAggiuntiva();
    ris.TwOutBattAgg = inUnitaUtente("TEMP", uscitaAcqua(a, Twin, fluido));
    auto& g = flxResa->grid();
    const double Pf = inUnitaUtente("CAP", a.Pf), Ps = inUnitaUtente("CAP", a.Ps);
    g.setTextMatrix(riga, 5, a.valutata ? formatoResa(Pf, Pf) : "-");
    g.setTextMatrix(riga, 6, a.valutata ? formatoResa(Ps, Ps) : "-");
    g.setCol(6);
    g.setCellForeColor(coloreGriglia(Titolo(6)));
}

Label* frmCondizionatori_Lumidar::rigaCondizione(int box) const
{
    if (box == 19 || box == 20)
        return Label7(0);
    if (box == 21)
        return lbDescr(0);
    return frmCondizionatori::rigaCondizione(box);
}

// The additional coil's boxes that show must hold numbers, and its water
// must warm through it.
bool frmCondizionatori_Lumidar::altreCondizioniValide()
{
    const auto& reg = platform::Regional::current();
    for (int i = 19; i <= 21; ++i) {
        TextBox* t = txtCondizioni(i);
        if (t->isHidden() || reg.parseTyped(platform::forms::ss(t->text())))
            continue;
        frame::mostraNumeroNonValido(rigaCondizione(i)->caption());
        t->setFocus();
        t->selectAll();
        return false;
    }
    // The added coil's chilled water warms through it.
    if (!txtCondizioni(19)->isHidden() && temperatura(20) <= temperatura(19)) {
        frame::mostraMessaggio(temperatura(19) == temperatura(20) ? 2302 : 2312, " " + Label7(0)->caption());
        txtCondizioni(20)->setFocus();
        return false;
    }
    return true;
}

} // namespace aircond
