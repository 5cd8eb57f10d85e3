// The monoblock air-conditioner form: its layout and options, its series
// code, its set-up and its selection run.
#include "frmcondizionatori_m.h"

#include "engine/calcolocdzaria.h"
#include "engine/livelloutente.h"
#include "engine/querycdz.h"
#include "engine/tipicdz.h"
#include "exchangers/coilwater.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/readers.h"
#include "frame/forms/testiform.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

namespace aircond {

using namespace platform::forms;
using exchangers::Batteria;
using platform::dao::Recordset;

frmCondizionatori_M::frmCondizionatori_M() : frmCondizionatoriBase("frmCondizionatori_M")
{
    setCaption("Condizionatori monoblocco");
    setSizeTwips(13080, 10860);
    creaOpzioni();
    creaCondizioni(19);
    // Defaults of the hot-water coil and the summer indoor air.
    txtCondizioni(6)->setText("80");
    txtCondizioni(7)->setText("70");
    txtCondizioni(10)->setText("27");
    lnTUR(1)->hide();
    creaListe();
    lblKw->setText("kW");
    creaRisultati({{2055, " Serie", "d34"}, {495, "Pf [kW]", "d38"}, {495, "Ps [kW]", "d39"},
                   {495, "Pa [kW]", "d40"}, {495, "Pt [kW]", "d41"}, {495, "Pa [kW]", "d42"},
                   {615, "acqua [kW]", "d43"}, {555, "El. [kW]", "d44"}, {315, " M [%]", "d45"}},
                  {{2, 0, 0, "", nullptr}, {0, 1, 3, "Freddo", "d35"}, {1, 4, 5, "Caldo", "d36"},
                   {5, 6, 7, "Batteria", "d37"}});
    creaOfferte();
    collegaEventiComuni();
    collegaEventi();
}

void frmCondizionatori_M::creaOpzioni()
{
    fraTipo = testo(nuovo<Frame>(this, "fraTipo", -1, 120, 60, 12840, 1140), "TIPOLOGIA", "d30");
    const char* tipi[][2] = {
        {"Condizionatore autonomo monoblocco pensile da esterno", "d81"},
        {"Condizionatore autonomo monoblocco varticale da esterno", "d82"},
        {"Condizionatore autonomo monoblocco pensile da esterno Solvarin line", "d83"},
        {"Condizionatore autonomo monoblocco verticale da interno Solvarin line", "d84"},
        {"", nullptr},
    };
    for (int i = 0; i < 5; ++i)
        optTip.add(i, testo(nuovo<OptionButton>(fraTipo, "optTip", i, 120 + (i / 2) * 6360, 240 + (i % 2) * 285, 6240, 270),
                            tipi[i][0], tipi[i][1]));
    optTip(4)->hide();

    const int x = 120, w = 5280;
    Picture7 = testo(nuovo<Label>(this, "Picture7", -1, x, 1260, w, 255), "REFRIGERANTE", "d9");
    striscia(Picture7);
    auto* fraRefr = nuovo<QWidget>(this, "fraRefr", -1, x, 1530, w, 300);
    const char* refr[][2] = {{"R22", "d10"}, {"R134a", "d11"}, {"R407C", "d12"}, {"H2O", "d74"}, {"R410A", nullptr}};
    for (int i = 0; i < 5; ++i) {
        optRefr.add(i, testo(nuovo<OptionButton>(fraRefr, "optRefr", i, 60 + i * 1040, 15, 1000, 270), refr[i][0], refr[i][1]));
        optRefr(i)->setVisible(i == 2);
    }

    // The maker's remote condensers, in a panel that the form never shows.
    picCondensazione = nuovo<QWidget>(this, "picCondensazione", -1, x, 1860, w, 870);
    auto* titolo = testo(nuovo<Label>(picCondensazione, "Picture11", -1, 0, 0, w, 255), "CONDENSATORI REMOTI", "d60");
    striscia(titolo);
    const struct {
        int indice;
        const char *caption, *campo;
    } cond[] = {{0, "VKT", "d61"},      {1, "VKT SL", "d62"},      {2, "VKT SSL", "d63"},      {4, "nessuno", nullptr},
                {5, "VKT (SV)", "d84"}, {6, "VKT SL (SL)", "d85"}, {7, "VKT SSL(SV)", "d104"}};
    for (const auto& c : cond)
        optCondensazione.add(c.indice, testo(nuovo<OptionButton>(picCondensazione, "optCondensazione", c.indice,
                                                                 60 + (c.indice % 4) * 1200, 285 + (c.indice / 4) * 285,
                                                                 1140, 270),
                                             c.caption, c.campo));
    optCondensazione(4)->hide();
    optCondensazione(4)->setEnabled(false);
    picCondensazione->hide();

    fraVent = testo(nuovo<Frame>(this, "fraVent", -1, x, 2760, w, 600), "MANDATA ARIA", "d13");
    const char* vent[][2] = {{"Nessuno", "d33"}, {"U - Verso l'alto", "d14"}, {"D - Sottopavimento", "d15"}};
    for (int i = 0; i < 3; ++i)
        optVent.add(i, testo(nuovo<OptionButton>(fraVent, "optVent", i, 90 + (i == 2 ? 2580 : 0), 255, 2520, 270),
                             vent[i][0], vent[i][1]));
    optVent(0)->hide();

    fraResa = testo(nuovo<Frame>(this, "fraResa", -1, x, 3420, w, 600), "MARGINE DI RESA", "d27");
    for (int i = 0; i < 3; ++i) {
        optResa.add(i, nuovo<OptionButton>(fraResa, "optResa", i, 90 + i * 1260, 255, 1200, 270));
        optResa(i)->setText(qs(std::to_string((i + 1) * 10) + " %"));
        setTag(optResa(i), "0." + std::to_string(i + 1));
    }

    fraVers = testo(nuovo<Frame>(this, "fraVers", -1, x, 4080, w, 1290), "VERSIONE", "d26");
    const char* vers[][2] = {{" Raffreddamento", "d7"},
                             {" Raffreddamento + Riscaldamento elettrico", "d8"},
                             {"Raffreddamento + Riscaldamento elettrico + Umidificazione + Deumidificazione", "d6"},
                             {" Raffreddamento + Freecooling", "d85"}};
    for (int i = 0; i < 4; ++i)
        optVers.add(i, testo(nuovo<OptionButton>(fraVers, "optVers", i, 90, 240 + (i == 3 ? 1 : i) * 255, w - 180, 255),
                             vers[i][0], vers[i][1]));
    optVers(1)->hide();
    optVers(2)->hide();

    chkAggiuntiva = testo(nuovo<CheckBox>(this, "chkAggiuntiva", -1, x, 5430, 3600, 270), "Batteria ad acqua calda", "d17");

    optCondensazione(0)->setChecked(true);
    optTip(0)->setChecked(true);
    optRefr(2)->setChecked(true);
    optVent(1)->setChecked(true);
    optVers(0)->setChecked(true);
}

void frmCondizionatori_M::collegaEventi()
{
    for (auto& [i, o] : optTip.items())
        connect(o, &OptionButton::Click, this, [this, i = i] { optTip_Click(i); });
    for (auto* g : {&optRefr, &optVent, &optVers, &optCondensazione})
        for (auto& [i, o] : g->items())
            connect(o, &OptionButton::Click, this, [this, i = i] { optCodice_Click(i); });
    for (auto& [i, t] : txtCondizioni.items())
        connect(t, &QLineEdit::textChanged, this, [this, i = i] { txtCondizioni_Change(i); });
}

std::string frmCondizionatori_M::GetCodSerie() const
{
    std::string codice;
    aggiungiCifra(codice, primoSelezionato(optCondensazione, 0, 4));
    aggiungiCifra(codice, primoSelezionato(optTip, 0, 3));
    aggiungiCifra(codice, primoSelezionato(optRefr, 0, 4));
    codice += "6";
    aggiungiCifra(codice, primoSelezionato(optVent, 0, 2));
    aggiungiCifra(codice, primoSelezionato(optVers, 0, 3));
    codice += "0";
    return codice;
}

double frmCondizionatori_M::temperatura(int box) const { return frame::valoreControllo(*txtCondizioni(box)); }

void frmCondizionatori_M::Form_Load()
{
    frame::AzioneUnica azione; // a catalogue that cannot be read is told once
    platform::Hourglass clessidra;
    picDati->setVisible(frame::livelloUtente.substr(0, engine::lenLivelloUtente()) == "INTERNO");
    optResa(0)->setValue(true);
    optResa_Click(0);
    ricostruisciCodice();
    properties::loadFluidi(*cmbFluidi);
    properties::loadFluidi(*cmbFluidoPrimario);
    initGriglia(true);
    frame::caricaTestiForm(static_cast<std::int16_t>(frame::linguaCorrente), *this);
    centre();
}

void frmCondizionatori_M::optTip_Click(int i)
{
    if (i >= 0 && i <= 3) {
        txtCondizioni(8)->setText(i >= 2 ? "46" : "35"); // the Solvarin line works in hot climates
        mostraCondensatori(true);
        for (QWidget* w : std::initializer_list<QWidget*>{lbDryCooler, lbAcquaRefr, cmbFluidoPrimario})
            w->hide();
    }
    lnTUR(1)->setVisible(!txtCondizioni(13)->isHidden());
    lnTUR(0)->setVisible(!txtCondizioni(12)->isHidden());
    ricostruisciCodice();
}

void frmCondizionatori_M::optCodice_Click(int) { ricostruisciCodice(); }

// The hot-water coil's boxes follow the check box, not the new code's mask,
// so that a checked coil never rates on values the user cannot see.
void frmCondizionatori_M::dopoCambioSerie()
{
    if (chkAggiuntiva->value() == 1)
        attivaBCAggiuntiva(true);
}

void frmCondizionatori_M::txtCondizioni_Change(int) { platform::Beep(); }

void frmCondizionatori_M::mostraCondensatori(bool visibile)
{
    for (int i = 0; i <= 2; ++i)
        optCondensazione(i)->setVisible(visibile);
}

void frmCondizionatori_M::cmdSeleziona_Click()
{
    // Humidity above saturation is no design condition: held at 100 % as
    // on the standard form.
    if (frame::utilita.getValue(*txtCondizioni(12)) > 100)
        txtCondizioni(12)->setText("100");
    if (!richiestaLeggibile())
        return;
    eseguiSelezione([this] { calcSelezione(richiestaDigitata()); });
}

// As the standard form's run, in internal units, without accessories,
// supply air or a sensible-capacity cap; the coils with their correction
// factors, so that the catalogue's conditions list the catalogue's figures;
// the hot-water coil follows the check box.
void frmCondizionatori_M::calcSelezione(double richiesta)
{
    const auto corsa = avviaSelezione(richiesta);
    if (!corsa)
        return;
    const auto& db = corsa->db;
    Recordset& rs = *corsa->modelli;
    auto& g = flxResa->grid();

    const bool conAcquaCalda = chkAggiuntiva->value() == 1;
    bool primaRiga = true;
    for (int i = 0; !rs.eof(); ++i, rs.moveNext()) {
        const std::string serie = frame::leggiCampoTesto(rs, "Serie");
        Titoli(2)->setCaption(serie);
        corsa->tabSerie.seek("=", {corsa->codice, serie});
        if (!daValutare(i, richiesta))
            continue;
        limitiModello(rs, corsa->tabSerie);
        exchangers::BatterieEscluse::modello(serie + " " + frame::leggiCampoTesto(rs, "Modello"));

        double Pf = 0, Ps = 0, Pa = 0, TE = 0, TC = 0, qw = 0, dpw = 0;
        if (corsa->rating == engine::RatingCDZ::CondAria) {
            Pf = engine::calcoloCDZCondAria(db, rs, serie, get_TaEsterna(), get_TaInterna(), get_URInterna(), TE, TC,
                                            Pa, Ps);
        } else {
            if (!calcolaBatteriaFredda(rs))
                continue;
            // The coil with the model's factors, as the standard form and
            // the calibration have it; the flow follows the corrected
            // capacity, its drop is the coil's at that flow.
            const double kPf = exchangers::getKCorr(rs, "kCorrPf");
            Pf = Batteria.Qt / 1000 * kPf;
            Ps = exchangers::sensibileCorretta(Batteria.Qt / 1000, Batteria.Qs / 1000, kPf,
                                               exchangers::getKCorr(rs, "kCorrPs"),
                                               exchangers::ingressoBatteria(Batteria, 1));
            qw = Batteria.qw * kPf / 1000;
            dpw = exchangers::perditaAcqua(Batteria, Batteria.qw * kPf);
        }
        if (!nelMargine(Pf, richiesta))
            continue;
        engine::RisultatoSelezione* ris = nuovaRiga(primaRiga, rs);
        if (!ris)
            break;
        const int riga = g.row();

        double battAcqua = 0, qwAgg = 0, dpwAgg = 0;
        if (conAcquaCalda)
            calcolaBatteriaCalda(rs, battAcqua, qwAgg, dpwAgg);
        datiModello(*ris, *corsa, serie);
        ris->Pf = Pf;
        ris->Ps = Ps;
        ris->Pa = Pa;
        ris->battAcqua = battAcqua;
        ris->qwCond = qw;
        ris->dpwCond = dpw;
        ris->qwCondPDC = qwAgg;
        ris->dpwCondPDC = dpwAgg;
        ris->Te = TE;
        ris->Tc = TC;

        const double PaTotale = Pa + frame::leggiCampoNumero(rs, "PnVentIndoor") +
                                frame::leggiCampoNumero(rs, "PotBattElt") + frame::leggiCampoNumero(rs, "PotMaxAssUmidif") +
                                frame::leggiCampoNumero(rs, "PnVentOutdoor");
        g.setTextMatrix(riga, 0, engine::getDescrizioneCDZ(contratto(), ris->Serie, ris->Modello, ris->SiglaCondRemoto));
        g.setTextMatrix(riga, 1, formatoResa(Pf, Pf));
        g.setTextMatrix(riga, 2, formatoResa(Ps, Ps));
        g.setTextMatrix(riga, 3, formatoResa(PaTotale, Pa));
        g.setTextMatrix(riga, 4, "-");
        g.setTextMatrix(riga, 5, "-");
        g.setCol(6);
        g.setCellForeColor(coloreGriglia(Titolo(6)));
        if (conAcquaCalda)
            g.setTextMatrix(riga, 6, battAcqua == 0 ? "-" : formatoResa(battAcqua, battAcqua));
        g.setTextMatrix(riga, 7, optVers(1)->value() || optVers(2)->value()
                                     ? frame::leggiCampoTesto(rs, "PotBattElt")
                                     : std::string("-"));
    }
    if (g.rows() >= 1) {
        g.setRow(0);
        flxResa_Click();
    }
}

} // namespace aircond
