// Load of the chiller forms, the series code of their option groups, and
// what a new code does: it lists the code's series, masks the condition
// boxes and brings the options in line with the unit type; a series pick
// lists its models, all ticked.
#include "frmrefrigeratoribase.h"

#include "engine/livelloutente.h"
#include "engine/selezionerefrigeratori.h"
#include "engine/siglaversione.h"
#include "engine/tipirefrigeratori.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/readers.h"
#include "frame/forms/testiform.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"

#include <optional>

namespace chillers {

namespace {
constexpr int nBox = 28;
} // namespace

std::string frmRefrigeratoriBase::GetCodSerie()
{
    const Varianti& v = varianti();
    std::string codice;
    aggiungiCifra(codice, primoSelezionato(optCond, 0, v.ultimaCondensazione));
    aggiungiCifra(codice, primoSelezionato(optTip, 0, v.ultimoTipo));
    aggiungiCifra(codice, primoSelezionato(optRefr, 0, 3));
    aggiungiCifra(codice, primoSelezionato(optRec, 0, 3));
    aggiungiCifra(codice, primoSelezionato(optVent, 0, 3));
    const int versione = primoSelezionato(optVers, 0, v.ultimaVersione);
    // "ZU" and "DC" come without tank and pump.
    if (versione >= 3)
        for (auto& [i, c] : chkvers.items())
            c->setValue(0);
    aggiungiCifra(codice, versione);
    aggiungiCifra(codice, primoSelezionato(optSc, 0, 2));
    return codice;
}

void frmRefrigeratoriBase::Form_Load()
{
    frame::AzioneUnica azione; // a catalogue that cannot be read is told once
    loadOfferte();
    optResa(0)->setValue(true);
    const auto& reg = platform::Regional::current();
    txtFSporcEvap->setText(qs(reg.fixed(0.000022, 6)));
    txtFSporcCond->setText(qs(reg.fixed(0.000044, 6)));
    ricostruisciCodice();
    properties::loadFluidi(*cmbFluidi);
    properties::loadFluidi(*cmbFluidiPrimario);
    initGriglia(true);
    engine::percResa = 10;
    frame::caricaTestiForm(static_cast<std::int16_t>(frame::linguaCorrente), *this);
    centre();
}

void frmRefrigeratoriBase::lblCodSerie_Change()
{
    sceltaSospesa.reset(); // another code lists other series
    initGriglia(true);
    const std::string codice = lblCodSerie->caption();
    const auto maschera = serieEMaschera(codice, *lstSerie);
    for (int i = 0; i < nBox; ++i)
        txtCondizioni(i)->setVisible(maschera && mostraBox(*maschera, i));
    // A code without a mask leaves the options as they are.
    if (maschera)
        regoleTipo();
    lbBarra->setVisible(!txtCondizioni(27)->isHidden());
    initGriglia(true);
}

void frmRefrigeratoriBase::regoleTipo()
{
    const bool senzaCondensatore = optTip(2)->value();
    optCond(0)->setVisible(!senzaCondensatore);
    optCond(1)->setVisible(!senzaCondensatore);
    if (senzaCondensatore)
        optCond(0)->setValue(true);
    if (optTip(3)->value()) {
        optVers(3)->show();
        if (optVers.has(4))
            optVers(4)->hide();
    }
    const bool acqua = optCond(1)->value();
    for (QWidget* w : std::initializer_list<QWidget*>{txtFSporcCond, cmbFluidiPrimario, lb1(0), lb1(1), lb1(2)})
        w->setVisible(acqua);
    for (int i = 1; i <= 3; ++i)
        optVent(i)->setVisible(!acqua);
    const Varianti& v = varianti();
    if (senzaCondensatore || acqua || (v.tipo5SenzaVentilatori && optTip(5)->value())) {
        optVent(0)->setValue(true);
        for (int i = 1; i <= v.ultimoVentilatore; ++i)
            optVent(i)->hide();
    } else if (optVent(0)->value()) {
        optVent(1)->setValue(true);
    }
    // What the rules above show stays only where it lists a series.
    nascondiVersioniSenzaSerie();
}

void frmRefrigeratoriBase::lstSerie_Click()
{
    const int i = lstSerie->listIndex();
    serieCorrente = i >= 0 ? lstSerie->listText(i) : std::string();
    if (i >= 0 && !ripristinoScelta)
        sceltaSospesa.reset();
    if (varianti().serieSvuotaRichiesta && !ripristinoScelta)
        txtPfnom->clear();
    loadModelli(*lstModelli);
}

void frmRefrigeratoriBase::loadModelli(ListBox& lista)
{
    std::optional<platform::Hourglass> clessidra(std::in_place);
    lista.clear();
    const std::string sql = engine::getSQLRefrigeratori(contratto());
    if (!sql.empty()) {
        try {
            const auto db = frame::apriDatabase("Refrigeratori.mdb");
            auto rs = db.openQuery(sql);
            for (; !rs.eof(); rs.moveNext()) {
                lista.addItem(engine::getSiglaVersione(contratto(), frame::leggiCampoTesto(rs, "Modello")));
                lista.setSelected(lista.listCount() - 1, true);
            }
        } catch (const std::exception& e) {
            clessidra.reset();
            frame::mostraGuasto(frame::msgCatalogoIlleggibile, e, frame::percorsoApp + "Refrigeratori.mdb");
        }
    }
    if (lista.listCount() > 0)
        lista.setListIndex(0);
}

void frmRefrigeratoriBase::cmdSiModelli_Click()
{
    for (int i = 0; i < lstModelli->listCount(); ++i)
        lstModelli->setSelected(i, true);
}

void frmRefrigeratoriBase::cmdNoModelli_Click()
{
    for (int i = 0; i < lstModelli->listCount(); ++i)
        lstModelli->setSelected(i, false);
}

void frmRefrigeratoriBase::txtPfnom_Change()
{
    // With a required capacity the run takes every series of the code; a
    // text the box refuses is none, and leaves the choices as they are.
    const auto richiesta = frame::valoreDigitato(*txtPfnom);
    if (richiesta.value_or(0) > 0) {
        if (!sceltaSospesa && lstSerie->listIndex() >= 0) {
            SceltaSospesa s{lstSerie->listIndex(), {}};
            for (int i = 0; i < lstModelli->listCount(); ++i)
                s.spunte.push_back(lstModelli->selected(i));
            sceltaSospesa = std::move(s);
        }
        lstModelli->clear();
        lstSerie->setListIndex(-1);
    } else if (!richiesta && !txtPfnom->text().trimmed().isEmpty() && sceltaSospesa) {
        ripristinaScelta();
    }
}

void frmRefrigeratoriBase::ripristinaScelta()
{
    const SceltaSospesa s = std::move(*sceltaSospesa);
    sceltaSospesa.reset();
    ripristinoScelta = true;
    lstSerie->setListIndex(s.serie); // lists the series' models, all ticked
    ripristinoScelta = false;
    for (int i = 0; i < lstModelli->listCount() && i < static_cast<int>(s.spunte.size()); ++i)
        lstModelli->setSelected(i, s.spunte[i]);
}

float frmRefrigeratoriBase::getpercresa() const
{
    for (int i = 0; i <= 2; ++i)
        if (optResa(i)->value())
            return qs(tag(optResa(i))).toFloat(); // "0.1", "0.20", "0.3"
    return 0;
}

} // namespace chillers
