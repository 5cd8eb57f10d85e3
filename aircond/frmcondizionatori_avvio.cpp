// Set-up of the standard air-conditioner form for the chooser's mode, and the
// inputs of the additional coil (electric heater, hot-water or hot-gas coil).
#include "frmcondizionatori.h"
#include "valoriofferta.h"

#include "engine/livelloutente.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/forms/testiform.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"

namespace aircond {

void frmCondizionatori::Form_Load()
{
    frame::AzioneUnica azione; // a catalogue that cannot be read is told once
    {
        platform::Hourglass clessidra;
        const std::string livello = frame::livelloUtente.substr(0, engine::lenLivelloUtente());
        picDati->setVisible(livello == "INTERNO");
        loadOfferte();
        optResa(0)->setValue(true);
        ricostruisciCodice();
        properties::loadFluidi(*cmbFluidi);
        properties::loadFluidi(*cmbFluidoPrimario);
        initGriglia(true);
        percResaCdz = 10;
        frame::caricaTestiForm(static_cast<std::int16_t>(frame::linguaCorrente), *this);
    }
    conUmidificazione = false;
    conRiscaldamento = false;
    impostaUnita();
    titoloAccessorioVideo_ = Titolo(colonnaAccessorio_)->caption();

    optTip(0)->setValue(BelvantaAria);
    optTip(1)->setValue(BelvantaAcqua);
    optTip(3)->setValue(BelvantaAcquaRef);
    optTip(4)->setVisible(BelvantaAcqua);

    if (BelvantaAria) {
        for (int i : {1, 2, 3})
            optTip(i)->hide();
        Picture9->hide();
        optRefr(4)->show();
        lblEvaporatore->hide();
        Label4->hide();
        OptTipoFan(1)->setValue(true);
        optCompr(1)->setValue(true);
    } else if (BelvantaAcqua) {
        for (int i : {0, 3})
            optTip(i)->hide();
        optRefr(4)->show();
        Picture11->hide();
        lblEvaporatore->hide();
        Label2->hide();
        Label1->hide();
        OptTipoFan(1)->setValue(true);
        optCompr(1)->hide();
        LbFluido->show();
    } else if (BelvantaAcquaRef) {
        for (int i : {0, 1, 2, 4})
            optTip(i)->hide();
        Picture7->hide();
        Picture11->hide();
        for (int i = 0; i <= 6; ++i)
            optCondensazione(i)->hide();
        Label4->hide();
        Label2->hide();
        Label1->hide();
        PicCompr->hide();
        LbFluido->show();
    }
    optTip(5)->setVisible(BelvantaAcquaRef);
    centre();
}

void frmCondizionatori::Form_Unload() { convertiCondizioni(); }

void frmCondizionatori::OptAcc_Click(int i) { attivaAccessorio(i); }

void frmCondizionatori::attivaAccessorio(int index)
{
    initGriglia(true);
    switch (index) {
    case 0:
        attivaBCAggiuntiva(false);
        break;
    case 1:
        attivaBCAggiuntiva(OptAcc(1)->value());
        break;
    case 2:
        attivaBCAggiuntiva(false);
        attivaBattGasggiuntiva(true);
        break;
    default:
        // No additional coil: its boxes show only where the mask has them.
        attivaBCAggiuntiva(false);
        for (int i : {6, 7, 11})
            txtCondizioni(i)->setVisible(boxNellaMaschera(i));
        break;
    }
    // The grid is empty again: its accessory column is headed as on loading
    // until a run names the accessory.
    Titolo(colonnaAccessorio_)->setCaption(titoloAccessorioVideo_);
    mostraTitoloFluido(index == 1 && OptAcc(1)->value());
    dopoAccessorio();
}

void frmCondizionatori::mostraTitoloFluido(bool acquaCalda) { Picture9->setVisible(acquaCalda); }

void frmCondizionatoriBase::attivaBCAggiuntiva(bool flag)
{
    for (int i : {6, 7, 11})
        txtCondizioni(i)->setVisible(flag);
    lbFluidoBAgg->setVisible(flag);
    cmbFluidi->setVisible(flag);
}

bool frmCondizionatori::versioneConRiscaldamento() const { return conRiscaldamento; }
bool frmCondizionatori::versioneConUmidificazione() const { return conUmidificazione; }

void frmCondizionatori::attivaBattGasggiuntiva(bool flag) { txtCondizioni(11)->setVisible(flag); }

void frmCondizionatori::AttivaBatGas(bool flag)
{
    for (int i : {19, 20}) {
        txtCondizioni(i)->setVisible(flag);
        txtCondizioni(i)->setEnabled(!flag);
    }
    lbDescBatGas->setVisible(flag);
    lbDescBatGas->setEnabled(flag);
}

void frmCondizionatoriBase::chkAggiuntiva_Click() { attivaBCAggiuntiva(chkAggiuntiva->value() == 1); }

void frmCondizionatori::ChkHotGas_Click() { AttivaBatGas(ChkHotGas->value() != 0); }

} // namespace aircond
