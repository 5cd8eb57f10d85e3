// Layout, set-up and options of the special-variants form: what it adds to
// the standard form's layout and how the chooser's variant sets it up.
#include "frmcondizionatori_lumidar.h"
#include "valoriofferta.h"

#include "frame/core/guastifile.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"

namespace aircond {

using namespace platform::forms;

frmCondizionatori_Lumidar::frmCondizionatori_Lumidar()
    : frmCondizionatori("frmCondizionatori_Lumidar", 4,
                        {{2295, " Serie", "d34"}, {615, "Pf [kW]", "d38"}, {615, "Ps [kW]", "d39"},
                         {615, "Pa [kW]", "d40"}, {615, "El. [kW]", "d44"}, {645, "Pf [kW]", "d38"},
                         {645, "Ps [kW]", "d39"}, {495, " M [%]", "d45"}, {780, "Deum [kg/h]", "d91"}},
                        {{2, 0, 0, "", nullptr}, {0, 1, 3, "Freddo", "d35"}, {4, 4, 4, "Batteria", "d37"},
                         {5, 5, 6, "Batteria Aggiuntiva", "d103"}, {3, 7, 8, "", nullptr}})
{
    creaVariante();
}

// The coil variant and arrangement in the unit-type frame, where types 4 and
// 5 (never offered here) would stand; the additional coil's boxes 19 to 21
// and fluid; and the text fields that this form's screen texts use.
void frmCondizionatori_Lumidar::creaVariante()
{
    fraBatt = testo(nuovo<Label>(fraTipo, "fraBatt", -1, 6480, 525, 1740, 270), "Tipo Batteria", "d97");
    // Each group in its own container: option buttons that share a parent
    // exclude each other.
    auto* fraVariante = nuovo<QWidget>(fraTipo, "fraVariante", -1, 8280, 525, 4500, 270);
    const char* varianti[][2] = {{"Dual Fluid", "d92"}, {"Free Cooling", "d93"}, {"Dual Coils", "d94"}};
    for (int i = 7; i <= 9; ++i) {
        optBatt.add(i, testo(nuovo<OptionButton>(fraVariante, "optBatt", i, (i - 7) * 1500, 0, 1440, 270),
                             varianti[i - 7][0], varianti[i - 7][1]));
        optBatt(i)->setEnabled(i == 7);
    }
    optBatt(7)->setChecked(true);
    auto* fraDisposizione = nuovo<QWidget>(fraTipo, "fraDisposizione", -1, 8280, 810, 3000, 270);
    OptTipoBatt.add(0, testo(nuovo<OptionButton>(fraDisposizione, "OptTipoBatt", 0, 0, 0, 1440, 270), "Backup", "d95"));
    OptTipoBatt.add(1, testo(nuovo<OptionButton>(fraDisposizione, "OptTipoBatt", 1, 1500, 0, 1440, 270), "In serie", "d96"));
    OptTipoBatt(0)->setChecked(true);
    for (auto& [i, o] : OptTipoBatt.items()) {
        o->hide();
        o->setEnabled(false);
    }

    // Boxes 19 and 20 take the row of the standard form's hot-gas coil, and
    // so does box 21: the unit type never shows both, and the frame keeps
    // clear of the fluid strips below it.
    Label7.add(0, testo(nuovo<Label>(fraCondizioni, "Label7", 0, 120, 750 + 6 * 285 + 15, 3660, 255),
                        "Batteria aggiuntiva Dual", "d98"));
    auto* box21 = nuovo<TextBox>(fraCondizioni, "txtCondizioni", 21, 3840, 750 + 6 * 285, 720, 270);
    box21->setText("10");
    box21->setAlignment(Qt::AlignRight);
    txtCondizioni.add(21, box21);
    setTabOrder(txtCondizioni(20), box21);
    lbDescr.add(0, testo(nuovo<Label>(fraCondizioni, "lbDescr", 0, 120, 750 + 6 * 285 + 15, 3660, 255),
                         "Temperatura  FreeCooling [°C]", "d99"));
    for (int i : {19, 20})
        txtCondizioni(i)->setText(i == 19 ? "7" : "12");

    lbDescr.add(3, testo(nuovo<Label>(this, "lbDescr", 3, 5520, 4800, 3000, 255), "Fluido Batt Aggiuntiva:", "d106"));
    lbDescr.add(4, testo(nuovo<Label>(this, "lbDescr", 4, 5520, 4800, 3000, 255), "Fluido Batt Aggiuntiva:", "d101"));
    cmbFluidoBattAgg = nuovo<ComboBox>(this, "cmbFluidoBattAgg", -1, 8640, 4770, 3000, 315);
    const char* tipi[][2] = {{"Dual Fluid", "d110"}, {"Free Cooling", "d111"}, {"Dual Coils", "d112"}};
    for (int i = 0; i < 3; ++i) {
        lblTipo.add(i, testo(nuovo<Label>(this, "lblTipo", i, 0, 0, 1200, 240), tipi[i][0], tipi[i][1]));
        lblTipo(i)->hide();
    }

    // Fields that this form's screen texts give other meanings.
    testo(optTip(0), "Con condensazione ad aria", "d1");
    testo(optTip(1), "con condensazione ad acqua", "d2");
    testo(optTip(3), "Acqua refrigerata", "d82");
    testo(optTip(4), "Acqua di pozzo", "d77");
    testo(optTip(5), "Acqua HT", "d78");
    const char* acc[][2] = {{"Batteria elettrica", "d90"}, {"Batteria ad acqua calda", "d17"}, {"Hot gas coil", "d105"}};
    for (int i = 0; i < 3; ++i)
        testo(OptAcc(i), acc[i][0], acc[i][1]);
    testo(OptTipoFan(0), "Centrifugo", "d104");
    testo(optCondensazione(7), "VKT SSL(SV)", "d79");
    testo(ChkHotGas, "Hot gas coil", "d105");
    testo(LbUmid(3), "Modello", "d102");
    testo(cmdSiModelli, "Tutti", "d65");
    testo(cmdNoModelli, "Nessuno", "d66");
    testo(cmdCopia, "Copia", "d67");
    testo(cmdSalvaOfferta, "Salva", "d80");
    testo(cmdStampa, "Stampa", "d48");

    creaPannelliFluido();
    for (auto& [i, o] : optBatt.items())
        connect(o, &OptionButton::Click, this, [this, i = i] { optBatt_Click(i); });
    for (auto& [i, t] : txtCondizioni.items())
        connect(t, &QLineEdit::textChanged, this, [this, i = i] { txtCondizioni_Change(i); });
    // Box 21, the added coil's fluid and the coils' arrangement are rated too.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCondizioni(21), cmbFluidoBattAgg, OptTipoBatt(0), OptTipoBatt(1)})
        svuotaAlCambio(w);
}

// PicFC gathers the three fluid lists and their captions, so that the unit
// type shows or hides them at once; PicAltro, the strip above them, titles
// the fluids in use.
void frmCondizionatori_Lumidar::creaPannelliFluido()
{
    PicFC = nuovo<QWidget>(this, "PicFC", -1, 5520, 4410, 6120, 690);
    for (QWidget* w : std::initializer_list<QWidget*>{lbDryCooler, lbAcquaRefr, cmbFluidoPrimario, lbFluidoBAgg,
                                                      cmbFluidi, lbDescr(3), lbDescr(4), cmbFluidoBattAgg}) {
        const bool nascosto = w->isHidden();
        const QPoint p = w->pos() - PicFC->pos();
        w->setParent(PicFC);
        w->move(p);
        w->setVisible(!nascosto);
    }
    // One strip under the titles, as wide as the standard form's, which
    // this form never shows.
    PicAltro = nuovo<QWidget>(this, "PicAltro", -1, 5520, 4110, 7440, 255);
    PicAltro->setGeometry(Picture9->geometry());
    PicAltro->setAutoFillBackground(true);
    PicAltro->setPalette(Picture9->palette());
    Picture9->hide();
    for (int i : {0, 1}) {
        Picture9Altro.add(i, nuovo<Label>(PicAltro, "Picture9", i, i * 3720, 0, 3720, 255));
        Picture9Altro(i)->hide();
    }
    // Each heading over the column of its list: the unit's and the
    // condenser's over the lists' own column, the chilled-water coil's over
    // the column before it, where its list goes beside the unit's.
    const struct {
        const char* testo;
        const char* campo;
        int left, width;
    } fluidi[] = {{"Fluido condensatore", "d73", 3120, 3000},
                  {"Fluido batt. acqua refr.", "d71", 0, 3060},
                  {"Fluido condizionatore", "d69", 3120, 3000}};
    for (int i = 8; i <= 10; ++i) {
        const auto& f = fluidi[i - 8];
        lblrefr.add(i, testo(nuovo<Label>(PicAltro, "lblrefr", i, f.left, 0, f.width, 255), f.testo, f.campo));
        striscia(lblrefr(i));
        lblrefr(i)->setAutoFillBackground(false);
    }
    PicAltro->hide();
}

// The list each heading of the strip titles on the unit type checked, or
// none: the condenser's water is the free-cooling unit's added-coil list,
// the chilled-water unit's water and its second coil's are its two lists.
ComboBox* frmCondizionatori_Lumidar::elencoDelTitolo(int i) const
{
    const bool condensatoreAdAcqua = optTip(1)->value() || optTip(2)->value();
    const bool acquaRefrigerata = optTip(3)->value();
    switch (i) {
    case 8: return condensatoreAdAcqua ? cmbFluidoBattAgg : nullptr;
    case 9: return acquaRefrigerata ? cmbFluidi : nullptr;
    case 10: return acquaRefrigerata ? cmbFluidoPrimario : nullptr;
    default: return nullptr;
    }
}

// A heading shows only over a list in sight, whose caption beside it it
// then stands for; a strip without a heading is not shown.
void frmCondizionatori_Lumidar::titolaFluidi()
{
    const std::pair<ComboBox*, Label*> didascalie[] = {
        {cmbFluidoBattAgg, lbDescr(3)}, {cmbFluidi, lbDescr(4)}, {cmbFluidoPrimario, lbAcquaRefr}};
    bool unTitolo = false;
    for (int i = 8; i <= 10; ++i) {
        ComboBox* elenco = elencoDelTitolo(i);
        const bool mostra = !PicAltro->isHidden() && !PicFC->isHidden() && elenco && !elenco->isHidden();
        lblrefr(i)->setVisible(mostra);
        unTitolo = unTitolo || mostra;
        if (mostra)
            for (auto [c, l] : didascalie)
                if (c == elenco)
                    l->hide();
    }
    if (!unTitolo)
        PicAltro->hide();
}

// The hot-water coil shows the fluid titles; nothing hides them here.
void frmCondizionatori_Lumidar::mostraTitoloFluido(bool acquaCalda)
{
    if (acquaCalda)
        mostraPicAltro();
}

// The fluid titles lie over the standard form's strip at the same place.
void frmCondizionatori_Lumidar::mostraPicAltro()
{
    PicAltro->show();
    PicAltro->raise();
    titolaFluidi();
}

// Every change of a condition box, typed or written by the form, sounds.
void frmCondizionatori_Lumidar::txtCondizioni_Change(int) { platform::Beep(); }

// The outdoor air of the remote condenser: 46 °C for the "SV" and "SL"
// condensers, 35 °C for the others; with none the box keeps what it holds.
void frmCondizionatori_Lumidar::optCondensazione_Click(int)
{
    initGriglia(true);
    if (optCondensazione(5)->value() || optCondensazione(6)->value())
        scriviTemperatura(8, 46);
    else if (primoSelezionato(optCondensazione, 0, 3) >= 0)
        scriviTemperatura(8, 35);
    ricostruisciCodice();
}

std::string frmCondizionatori_Lumidar::cifraVariante() const
{
    const int variante = primoSelezionato(optBatt, 7, 9);
    return variante < 0 ? "" : std::to_string(variante);
}

void frmCondizionatori_Lumidar::optBatt_Click(int) { ricostruisciCodice(); }

void frmCondizionatori_Lumidar::Form_Load()
{
    frame::AzioneUnica azione; // a catalogue that cannot be read is told once
    frmCondizionatori::Form_Load();
    properties::loadFluidi(*cmbFluidoBattAgg);
    txtCondizioni(21)->setText(qs(frame::aUnitaUtente("TEMP", frame::valoreControllo(*txtCondizioni(21)))));
    optBatt(7)->setValue(DualFluid);
    optBatt(8)->setValue(FreeCooling);
    optBatt(9)->setValue(DualCoils);
    for (int i = 7; i <= 9; ++i)
        optBatt(i)->setEnabled(optBatt(i)->value());
    const int tipo = DualFluid ? 0 : FreeCooling ? 1 : DualCoils ? 3 : -1;
    if (tipo >= 0) {
        // The type's rules apply also when its option is checked already.
        const bool giaScelto = optTip(tipo)->value();
        optTip(tipo)->setValue(true);
        if (giaScelto)
            optTip_Click(tipo);
        for (int i = 0; i <= 5; ++i)
            optTip(i)->setVisible(i == tipo || (FreeCooling && i == 2));
        Titoli(5)->setCaption(lblTipo(DualFluid ? 0 : FreeCooling ? 1 : 2)->caption());
    }
    if (DualFluid) {
        lblEvaporatore->hide();
        Label4->hide();
        OptTipoFan(1)->setValue(true);
        optCompr(1)->setValue(true);
    } else if (FreeCooling) {
        // The one list, the condenser's and the free-cooling coil's water,
        // right under its heading.
        cmbFluidoBattAgg->move(cmbFluidoPrimario->pos());
        lbDescr(3)->move(lbDryCooler->pos());
        mostraPicAltro();
        lblEvaporatore->hide();
        Label2->hide();
        Label1->hide();
        OptTipoFan(1)->setValue(true);
        optCompr(1)->hide();
    } else if (DualCoils) {
        // A chilled-water unit: the second coil's list beside the unit's,
        // each under its heading.
        cmbFluidi->setGeometry(lblrefr(9)->x(), cmbFluidoPrimario->y(), lblrefr(9)->width() - twips(60),
                               cmbFluidoPrimario->height());
        Picture7->hide();
        Label4->hide();
        Label2->hide();
        Label1->hide();
        PicCompr->hide();
    }
    PicFC->show();
    PicFC->raise();
    cmbFluidoPrimario->setListIndex(0);
    lbAcquaRefr->setVisible(DualCoils);
    titolaFluidi();
}

void frmCondizionatori_Lumidar::Form_Unload()
{
    frmCondizionatori::Form_Unload();
    const auto& reg = platform::Regional::current();
    if (reg.parse(ss(txtCondizioni(21)->text())))
        txtCondizioni(21)->setText(qs(reg.text(frame::daUnitaUtente(frame::valoreControllo(*txtCondizioni(21)), "TEMP"))));
}

// The standard unit-type rules, then what the type means for the variant:
// air-cooled Dual Fluid, water-cooled Free Cooling, chilled-water Dual Coils.
// Tower or dry-cooler water is the Free Cooling unit on that water: the
// catalogue lists it under the Dual Coils digit, but it is rated as a
// water-cooled unit with its free-cooling coil, so the form shows the
// water-cooled unit's inputs: the fluid, and the free-cooling water of box 21.
void frmCondizionatori_Lumidar::optTip_Click(int i)
{
    setTipologia(i);
    if (i == 5) {
        scriviTemperatura(19, 13);
        scriviTemperatura(20, 18);
    }
    if (i > 3)
        return;
    // The chilled-water type titles its fluids.
    PicFC->show();
    PicFC->raise();
    if (i != 2) {
        PicAltro->setVisible(i == 3);
        PicAltro->lower();
    }
    mostraVariante(i == 2 ? 1 : i);
    if (i == 1 || i == 2) {
        // The condenser takes the added coil's fluid on this form: the type's
        // fluid goes there, and the standard form's list and its caption stay
        // out of sight.
        cmbFluidoPrimario->hide();
        lbDryCooler->hide();
        cmbFluidoBattAgg->setListIndex(cmbFluidoPrimario->listIndex());
    }
    if (i == 3) {
        scriviTemperatura(19, 7);
        scriviTemperatura(20, 12);
    }
    const int variante = i == 0 ? 7 : i == 1 ? 8 : 9;
    for (int k = 7; k <= 9; ++k)
        optBatt(k)->setEnabled(k == variante);
    optBatt(variante)->setValue(true);
    ricostruisciCodice();
    titolaFluidi();
}

// The Dual Coils coil keeps its fluid list whatever the version and the
// accessory show or hide.
void frmCondizionatori_Lumidar::dopoAccessorio()
{
    if (DualCoils)
        mostraVariante(3);
    titolaFluidi();
}

// Inputs of the variant's additional coil: boxes 19 and 20 for the Dual
// Fluid and Dual Coils coils, box 21 for free cooling; the Dual Coils coil
// takes its fluid from cmbFluidi, the others from cmbFluidoBattAgg.
void frmCondizionatori_Lumidar::mostraVariante(int tipo)
{
    const bool duale = tipo == 0 || tipo == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{txtCondizioni(19), txtCondizioni(20), Label7(0)})
        w->setVisible(duale);
    txtCondizioni(21)->setVisible(tipo == 1);
    lbDescr(0)->setVisible(tipo == 1);
    lbFluidoBAgg->hide();
    cmbFluidi->setVisible(tipo == 3);
    lbDescr(4)->setVisible(tipo == 3 || tipo == 0);
    lbDescr(3)->setVisible(tipo == 1);
    cmbFluidoBattAgg->setVisible(tipo != 3);
    // The arrangement of the two coils is the user's choice on a Dual Coils unit.
    for (auto& [k, o] : OptTipoBatt.items()) {
        o->setVisible(tipo == 3);
        o->setEnabled(tipo == 3);
    }
}

} // namespace aircond
