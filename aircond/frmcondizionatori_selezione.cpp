// The select command of the standard air-conditioner form: rates the models
// of the chosen series through the rating that the series code selects,
// keeps those within the margin and lists them in flxResa, one result record
// per row in vRisultati.
#include "frmcondizionatori.h"
#include "umidificatori.h"
#include "valoriofferta.h"
#include "selezionecdz.h"

#include "engine/bilanciamento.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzaria.h"
#include "engine/calcolocdzremota.h"
#include "frame/core/messaggi.h"
#include "engine/caricabatterie.h"
#include "engine/immaginireport.h"
#include "engine/querycdz.h"
#include "engine/risultati.h"
#include "engine/statomandata.h"
#include "engine/tipicdz.h"
#include "exchangers/datibatteria.h"
#include "exchangers/coilcore.h"
#include "exchangers/coilwater.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "frame/forms/testiform.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"
#include "properties/psy.h"

#include <cmath>

namespace aircond {

using exchangers::Batteria;
using platform::dao::Recordset;

namespace {

const platform::Regional& reg() { return platform::Regional::current(); }

} // namespace

double inUnitaUtente(const std::string& tipo, double valore)
{
    return reg().parse(frame::aUnitaUtente(tipo, static_cast<float>(valore))).value_or(0.0);
}

void frmCondizionatori::cmdSeleziona_Click()
{
    GridUmid->grid().setVisible(false);
    CmdEsci2->hide();
    GridBattEL->grid().setVisible(false);
    deltaBattEl = 0;
    deltaUmidificatore = 0;
    if (notaAllaSelezione() && (optVers(1)->value() || optVers(2)->value() || optVers(3)->value()))
        lbNota->show();
    if (frame::utilita.getValue(*txtCondizioni(12)) > 100)
        txtCondizioni(12)->setText("100");
    if (!condizioniValide())
        return;
    const double richiesta = frame::daUnitaUtente(static_cast<float>(richiestaDigitata()), "CAP");
    eseguiSelezione([&] { calcSelezione(richiesta); });
    mostraNota(!lbNota->isHidden()); // a run that lists nothing hides it
    for (platform::FlexGrid* g : {GridBattEL, GridUmid})
        for (int c = 0; c < 2; ++c)
            g->grid().setColWidth(c, colonneAccessori[c]);
}

platform::vb::Integer frmCondizionatori::fluidoCondensatore() const
{
    return static_cast<platform::vb::Integer>(std::max(0, cmbFluidoPrimario->listIndex()));
}

bool frmCondizionatori::conBatteriaCalda() const { return OptAcc(1)->value(); }

double frmCondizionatori::totaleAssorbito(const Assorbimenti& kW) const
{
    if (conRiscaldamento && conUmidificazione)
        return kW.umidificatoreMassimo + kW.ventilatori + kW.compressori + kW.batteriaElettrica + kW.umidificatore;
    if (OptAcc(2)->value())
        return kW.batteriaGasCaldo + kW.compressori;
    if (conRiscaldamento)
        return kW.ventilatori + kW.compressori + kW.batteriaElettrica;
    if (conUmidificazione)
        return kW.umidificatoreMassimo + kW.ventilatori + kW.compressori + kW.umidificatore;
    return kW.ventilatori + kW.compressori;
}

bool frmCondizionatori::valutabile(engine::RatingCDZ rating) const
{
    using engine::RatingCDZ;
    return frmCondizionatoriBase::valutabile(rating) || rating == RatingCDZ::CondAcqua ||
           rating == RatingCDZ::CondRemota;
}

void frmCondizionatori::calcSelezione(double richiesta)
{
    const auto corsa = avviaSelezione(richiesta);
    if (!corsa)
        return;
    const std::string& codice = corsa->codice;
    const auto rating = corsa->rating;
    const auto& db = corsa->db;
    Recordset& rs = *corsa->modelli;
    Recordset& tabSerie = corsa->tabSerie;
    using engine::RatingCDZ;
    const bool conEspansioneDiretta =
        rating == RatingCDZ::CondAria || rating == RatingCDZ::CondAcqua || rating == RatingCDZ::CondRemota;
    auto& g = flxResa->grid();

    double Pf = 0, Ps = 0, Pa = 0, TE = 0, TC = 0, qw = 0, dpw = 0;
    const double Pt = 0, Pat = 0, TeInv = 0, TcInv = 0; // this run rates no heating
    double battAcqua = 0, qwAgg = 0, dpwAgg = 0;
    double TaoutMandata = 0, URoutMandata = 0;
    bool primaRiga = true;
    const bool conAcquaCalda = conBatteriaCalda();
    const bool conUmidificatore = optVers(2)->value() || optVers(3)->value();
    const bool conAccessorio = optVers(1)->value() || optVers(2)->value();

    for (int i = 0; !rs.eof(); ++i, rs.moveNext()) {
        const std::string serie = frame::leggiCampoTesto(rs, "Serie");
        Titoli(2)->setCaption(serie);
        tabSerie.seek("=", {codice, serie});

        if (!daValutare(i, richiesta))
            continue;
        limitiModello(rs, tabSerie);
        exchangers::BatterieEscluse::modello(serie + " " + frame::leggiCampoTesto(rs, "Modello"));

        const double kPf = exchangers::getKCorr(rs, "kCorrPf");
        const double kPs = exchangers::getKCorr(rs, "kCorrPs");
        const double portataAria = frame::leggiCampoNumero(rs, "PortataAriaIndoor");
        Pf = 0;
        if (conEspansioneDiretta) {
            if (rating == RatingCDZ::CondRemota) {
                TC = get_TcCDZ();
                Pf = engine::calcoloCDZCondRemota(db, rs, serie, get_TaEsterna(), get_TaInterna(), get_URInterna(),
                                                  TE, TC, Pa, Ps);
            } else if (rating == RatingCDZ::CondAria) {
                Pf = engine::calcoloCDZCondAria(db, rs, serie, get_TaEsterna(), get_TaInterna(), get_URInterna(), TE,
                                                TC, Pa, Ps);
            } else {
                const auto sottoLimite = engine::condensazioneSottoLimite;
                Pf = engine::calcoloCDZCondAcqua(db, rs, serie, get_TwInCND(), get_TwOutCND(), fluidoCondensatore(),
                                                 0, get_TaInterna(), get_URInterna(), qw, dpw, TE, TC, Pa, Ps);
                // The condensing limit explains an empty list only for a
                // unit that the margin would have listed.
                if (const auto& c = engine::condensazioneSottoLimite; Pf == 0 && c && !nelMargine(c->Pf, richiesta))
                    engine::condensazioneSottoLimite = sottoLimite;
            }
            if (Ps > Pf)
                Ps = Pf;
            // The supply air of the whole unit from the capacities it is
            // listed with (correction factors included): indoor air and the
            // unit's air flow, whatever coil the rating rated last.
            Batteria.Tain = get_TaInterna();
            Batteria.URin = get_URInterna();
            if (Pf > 0 && portataAria > 0)
                Ps = engine::statoMandata(Batteria.Tain, Batteria.URin, exchangers::massaAria(portataAria), Pf, Ps,
                                          Batteria.Taout, Batteria.URout);
            TaoutMandata = Batteria.Taout;
            URoutMandata = Batteria.URout;
            dopoEspansioneDiretta(rs, rating, qw);
        } else if (rating == engine::RatingCDZ::AcquaRefrigerata) {
            if (!calcolaBatteriaFredda(rs))
                continue;
            Pf = Batteria.Qt / 1000 * kPf;
            Ps = exchangers::sensibileCorretta(Batteria.Qt / 1000, Batteria.Qs / 1000, kPf, kPs,
                                               exchangers::ingressoBatteria(Batteria, 1));
            if (Pf > 0 && exchangers::portataMassicaAria > 0)
                Ps = engine::statoMandata(Batteria.Tain, Batteria.URin, exchangers::portataMassicaAria, Pf, Ps,
                                          Batteria.Taout, Batteria.URout);
            // The flow follows the corrected capacity; its drop is the
            // coil's at that flow.
            qw = Batteria.qw * kPf / 1000;
            dpw = exchangers::perditaAcqua(Batteria, Batteria.qw * kPf);
            TaoutMandata = Batteria.Taout;
            URoutMandata = Batteria.URout;
            dopoAcquaRefrigerata(rs, qw, dpw, TaoutMandata, URoutMandata);
        }

        if (!nelMargine(Pf, richiesta))
            continue;

        engine::RisultatoSelezione* ris = nuovaRiga(primaRiga, rs);
        if (!ris)
            break;
        const int riga = g.row();

        const double PfU = inUnitaUtente("CAP", Pf), PsU = inUnitaUtente("CAP", Ps), PaU = inUnitaUtente("CAP", Pa);

        battAcqua = qwAgg = dpwAgg = 0;
        if (conAcquaCalda)
            calcolaBatteriaCalda(rs, battAcqua, qwAgg, dpwAgg);
        const double battAcquaU = inUnitaUtente("CAP", battAcqua);

        auto& u = frame::utilita;
        datiModello(*ris, *corsa, serie);
        ris->Pf = PfU;
        ris->Ps = PsU;
        ris->Pa = PaU;
        ris->Pt = inUnitaUtente("CAP", Pt);
        ris->Pat = inUnitaUtente("CAP", Pat);
        ris->battAcqua = battAcquaU;
        ris->Te = TE;
        ris->Tc = TC;
        ris->TeInv = TeInv;
        ris->TcInv = TcInv;
        ris->qwCond = qw;
        ris->dpwCond = dpw;
        ris->qwCondPDC = qwAgg;
        ris->dpwCondPDC = dpwAgg;
        // The supply air of the cooling treatment, also when the hot-water
        // coil was rated after it.
        ris->TbsOutBatt = static_cast<float>(inUnitaUtente("TEMP", TaoutMandata));
        ris->UrOutBatt = static_cast<float>(URoutMandata);
        ris->TbsInBatt = static_cast<float>(inUnitaUtente("TEMP", get_TaInterna()));
        ris->UrInBatt = static_cast<float>(get_URInterna());
        ris->FlussoAria = OptFlusso(0)->value() ? "V" : "H";
        ris->DisegnoCond = u.getField(rs, ris->FlussoAria == "V" ? "DisegnoCond" : "DisegnoCond_H");
        ris->TipoCompr = optCompr(0)->value() ? "SCROLL" : "INVERTER";
        ris->Disegno = u.getField(rs, "Disegno");
        ris->SiglaCondRemoto = u.getField(rs, "SiglaCondRemoto");

        Assorbimenti kW;
        kW.compressori = Pa;
        kW.ventilatori = frame::leggiCampoNumero(rs, "PnVenttotIndoor");
        kW.umidificatoreMassimo = frame::leggiCampoNumero(rs, "PotMaxAssUmidif");
        if (conUmidificatore) {
            ris->CodUmidificatore = u.getField(rs, "CodUmidificatore");
            ris->Umidificatore = u.getField(rs, "Umidificatore");
            ris->UmidifScelto = static_cast<float>(frame::numeroDaTesto(ris->Umidificatore));
            kW.umidificatore = getAssEletUmidificatore(ris->CodUmidificatore, ris->Umidificatore);
            ris->PotUmidificatore = static_cast<float>(inUnitaUtente("CAP", kW.umidificatore));
            ris->UmidifBase = static_cast<float>(frame::numeroDaTesto(ris->Umidificatore));
        }
        if (OptAcc(0)->value() && conAccessorio) {
            ris->Codbattelet = u.getField(rs, "Codbattelet");
            ris->PotbatteltKW = static_cast<float>(frame::numeroDaTesto(u.getField(rs, "Potbattelt")));
            ris->Potbattelt = static_cast<float>(inUnitaUtente("CAP", ris->PotbatteltKW));
            kW.batteriaElettrica = ris->PotbatteltKW;
        }
        if (OptAcc(2)->value() && conAccessorio) {
            ris->CodBattGas = u.getField(rs, "CodBattGas");
            kW.batteriaGasCaldo = frame::numeroDaTesto(u.getField(rs, "PotBattHotGas"));
            ris->PotBattHotGas = static_cast<float>(inUnitaUtente("CAP", kW.batteriaGasCaldo));
        }

        ris->PaTotaleKW = totaleAssorbito(kW);
        const double PaTotale = inUnitaUtente("CAP", ris->PaTotaleKW);
        ris->PaTotale = PaTotale;

        g.setTextMatrix(riga, 0, engine::getDescrizioneCDZ(contratto(), ris->Serie, ris->Modello, ris->SiglaCondRemoto));
        g.setTextMatrix(riga, 1, formatoResa(PfU, PfU));
        g.setTextMatrix(riga, 2, formatoResa(PsU, PsU));
        g.setTextMatrix(riga, 3, formatoResa(PaTotale, PaU));
        g.setTextMatrix(riga, 4, "-");
        g.setTextMatrix(riga, 5, "-");

        const int ca = colonnaAccessorio_;
        g.setCol(ca);
        g.setCellForeColor(coloreGriglia(Titolo(ca)));
        auto titoloAccessorio = [this, ca](const char* caption) {
            Titolo(ca)->setCaption(caption);
            frame::aggiornaEtichettaUnita(*Titolo(ca), "CAP");
        };
        if (OptAcc(0)->value()) {
            titoloAccessorio("Elett. [KW]");
            const float potenza = frame::leggiCampoNumero(rs, "Potbattelt");
            g.setTextMatrix(riga, ca, frame::aUnitaUtente("CAP", potenza));
            // The heater as chosen, in kW as the catalogue gives it: the row's
            // heater difference and the current look-up compare it with kW
            // values, whatever unit the grid shows.
            ris->PotBattElScelta = potenza;
        } else if (OptAcc(1)->value()) {
            titoloAccessorio("Acqua. [KW]");
            g.setTextMatrix(riga, ca, battAcquaU == 0 ? "-" : formatoResa(battAcquaU, battAcquaU));
        } else if (OptAcc(2)->value()) {
            titoloAccessorio("Gas. [KW]");
            g.setTextMatrix(riga, ca, frame::aUnitaUtente("CAP", frame::leggiCampoNumero(rs, "PotBattHotGas")));
        }
        scriviAggiuntive(*ris, riga);

        if (richiesta != 0) {
            const double Rd = inUnitaUtente("CAP", richiesta);
            g.setTextMatrix(riga, 7, reg().fixed((PfU - Rd) * 100 / Rd, 0));
        } else {
            g.setTextMatrix(riga, 7, "-");
        }
        if (conUmidificatore) {
            ris->Umidificazione = getUmidificatore(u.getField(rs, "CodUmidificatore"),
                                                   static_cast<float>(frame::numeroDaTesto(u.getField(rs, "Umidificatore"))));
            g.setTextMatrix(riga, 8, ris->Umidificazione);
        } else {
            g.setTextMatrix(riga, 8, "-");
            ris->Umidificazione.clear();
        }
    }

    if (g.rows() >= 1) {
        g.setRow(0);
        flxResa_Click();
    }
}

} // namespace aircond
