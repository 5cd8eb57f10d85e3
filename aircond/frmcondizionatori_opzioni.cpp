// Series code and option groups of the standard air-conditioner form: each
// option that belongs to the code rebuilds it in lblCodSerie, and the unit
// type keeps the other options consistent with it.
#include "frmcondizionatori.h"
#include "valoriofferta.h"

#include "platform/basic/regional.h"

namespace aircond {

// Digits: remote condenser, unit type, refrigerant, "6", air discharge (plus
// 2 for the plug fan), version, the coil variant ("0" on this form),
// compressor.
std::string frmCondizionatori::GetCodSerie() const
{
    std::string codice;
    aggiungiCifra(codice, primoSelezionato(optCondensazione, 0, 6));
    aggiungiCifra(codice, primoSelezionato(optTip, 0, 5));
    aggiungiCifra(codice, primoSelezionato(optRefr, 0, 4));
    codice += "6";
    const int vent = primoSelezionato(optVent, 0, 3);
    if (vent >= 0)
        aggiungiCifra(codice, vent + (OptTipoFan(1)->value() ? 2 : 0));
    aggiungiCifra(codice, primoSelezionato(optVers, 0, 3));
    codice += cifraVariante();
    aggiungiCifra(codice, primoSelezionato(optCompr, 0, 1));
    return codice;
}

float frmCondizionatoriBase::getpercresa() const
{
    const int i = primoSelezionato(optResa, 0, 2);
    if (i < 0)
        return 0;
    return static_cast<float>(platform::Regional{'.', ','}.parse(platform::forms::tag(optResa(i))).value_or(0.0));
}

void frmCondizionatori::optTip_Click(int i) { setTipologia(i); }
void frmCondizionatori::optRefr_Click(int) { ricostruisciCodice(); }
void frmCondizionatori::optVent_Click(int) { ricostruisciCodice(); }

void frmCondizionatori::OptTipoFan_Click(int i)
{
    ricostruisciCodice();
    if (i == 0)
        optCompr(0)->setValue(true);
}

void frmCondizionatori::optCompr_Click(int i)
{
    ricostruisciCodice();
    if (i == 1)
        OptTipoFan(1)->setValue(true);
}

void frmCondizionatori::optVers_Click(int i)
{
    ricostruisciCodice();
    GridBattEL->grid().setVisible(false);
    GridUmid->grid().setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFluidi, lbFluidoBAgg, txtCondizioni(6), txtCondizioni(7)})
        w->hide();
    mostraNota(i >= 1 && i <= 3);
    conRiscaldamento = i == 1 || i == 2;
    conUmidificazione = i == 2 || i == 3;
    if (i == 1 || i == 2) {
        OptAcc(0)->setValue(true);
        offriBatterieAggiuntive();
    } else {
        for (int k = 0; k <= 2; ++k)
            OptAcc(k)->setEnabled(false);
        OptAcc(3)->setValue(true);
    }
    dopoAccessorio();
}

void frmCondizionatori::optCondensazione_Click(int)
{
    initGriglia(true);
    const bool caldo = optCondensazione(5)->value() || optCondensazione(6)->value();
    scriviTemperatura(8, caldo ? 46 : 35);
    ricostruisciCodice();
}

void frmCondizionatoriBase::optResa_Click(int i) { percResaCdz = (i + 1) * 10.0; }

void frmCondizionatori::ChkVent_Click()
{
    if (ChkVent->value() == 1) {
        optVent(3)->setValue(true);
        optVent(2)->setValue(false);
        optVent(1)->setValue(false);
    } else {
        optVent(3)->setValue(false);
        optVent(1)->setValue(true);
    }
}

// The unit type's rules, then the common tail. The option logic relies on
// the cascade: checking "H2O" rebuilds the code, whose change reloads the
// series and the mask.
void frmCondizionatori::setTipologia(int i)
{
    const bool acquaRefrigerata = i == 3 || i == 5;
    OptAcc(2)->setVisible(!acquaRefrigerata);
    mostraCondensatori(i == 0);
    if (i == 0) {
        lbDryCooler->hide();
        lbAcquaRefr->hide();
        cmbFluidoPrimario->hide();
    } else if (acquaRefrigerata) {
        lbAcquaRefr->show();
        lbDryCooler->hide();
        cmbFluidoPrimario->show();
        cmbFluidoPrimario->setListIndex(0);
        scriviTemperatura(0, i == 3 ? 7 : 13);
        scriviTemperatura(1, i == 3 ? 12 : 18);
        optRefr(3)->setValue(true);
        for (int r : {0, 2, 4})
            optRefr(r)->setEnabled(false);
    } else {
        lbDryCooler->show();
        lbAcquaRefr->hide();
        cmbFluidoPrimario->show();
        cmbFluidoPrimario->setListIndex(i == 2 ? 5 : 0);
        const double ingresso[] = {0, 30, 35, 0, 15};
        const double uscita[] = {0, 35, 40, 0, 30};
        scriviTemperatura(14, ingresso[i]);
        scriviTemperatura(15, uscita[i]);
    }

    if (!acquaRefrigerata && optRefr(3)->value()) {
        for (int r : {0, 2, 4})
            optRefr(r)->setEnabled(true);
        optRefr(4)->setValue(true);
    }
    lnTUR(1)->setVisible(!txtCondizioni(13)->isHidden());
    lnTUR(0)->setVisible(!txtCondizioni(12)->isHidden());
    ricostruisciCodice();
}

// Shows or hides the maker's remote condensers; hidden means "nessuno".
// "nessuno" itself stays hidden: it is only ever checked by code.
void frmCondizionatori::mostraCondensatori(bool visibile)
{
    for (int i = 0; i <= 6; ++i)
        if (i != 4)
            optCondensazione(i)->setVisible(visibile);
    for (auto& [i, o] : OptFlusso.items())
        o->setVisible(visibile);
    if (!visibile)
        optCondensazione(4)->setValue(true);
    else if (optCondensazione(4)->value())
        optCondensazione(3)->setValue(true);
}

} // namespace aircond
