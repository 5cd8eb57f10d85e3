// Result grid of the air-conditioner forms: its set-up, the row pick with the
// picked result's details (on the standard form also the accessory grids of
// the version), the model-list and offer-list commands around it, and the
// chart of the picked row.
#include "frmcondizionatori.h"
#include "offers/listeofferte.h"
#include "modpsycro.h"

#include "engine/risultati.h"
#include "engine/tipicdz.h"
#include "platform/basic/filenames.h"
#include "platform/basic/regional.h"

namespace aircond {

namespace {
// Column alignments of the grid: left and vertically centred, centred.
constexpr int allineaSinistra = 1;
constexpr int allineaCentro = 4;

std::string unDecimale(double v) { return platform::Regional::current().fixed(v, 1); }
} // namespace

void frmCondizionatoriBase::initGriglia(bool svuotaModelli)
{
    Titoli(2)->setCaption("");
    auto& g = flxResa->grid();
    g.setRows(0);
    for (int i = 0; i < g.cols(); ++i) {
        g.setColWidth(i, Titolo(i)->property("larghezzaTwips").toInt() - 15);
        g.setColAlignment(i, i == 0 ? allineaSinistra : allineaCentro);
    }
    if (svuotaModelli)
        svuotaModelliSerie();
    for (int i = 0; i < 4; ++i)
        lbRis(i)->setCaption("");
}

void frmCondizionatoriBase::initGrigliaBase(bool svuotaModelli)
{
    auto& g = flxResa->grid();
    g.setRows(0);
    for (int i = 0; i < g.cols(); ++i)
        g.setColWidth(i, Titolo(i)->property("larghezzaTwips").toInt() - 15);
    for (int i = 0; i <= 7 && i < g.cols(); ++i)
        g.setColAlignment(i, i <= 1 ? allineaSinistra : allineaCentro);
    if (svuotaModelli)
        svuotaModelliSerie();
}

// An emptied model list leaves no series highlighted: picking the series
// again lists its models again.
void frmCondizionatoriBase::svuotaModelliSerie()
{
    lstModelli->clear();
    lstSerie->nessunaScelta();
}

std::string frmCondizionatoriBase::temperaturaVista(double gradiC) const { return unDecimale(gradiC); }

void frmCondizionatoriBase::flxResa_Click()
{
    auto& g = flxResa->grid();
    if (g.rows() >= 1) {
        const int r = g.row();
        g.setCol(0);
        g.setRowSel(r);
        g.setColSel(g.cols() - 1);
        // A row without a designation holds no result of this run: its
        // record is an earlier run's, whose figures must not show.
        if (r <= engine::ultimaRigaRisultati && !g.textMatrix(r, 0).empty()) {
            const auto& v = engine::vRisultati[r];
            for (int i = 0; i < 4; ++i)
                lbRis(i)->setCaption("");
            // A chilled-water unit has no refrigerant, so no such temperatures.
            const std::string codice = lblCodSerie->caption();
            if (engine::scegliRatingCDZ(codice) != engine::RatingCDZ::AcquaRefrigerata) {
                lbRis(0)->setCaption(temperaturaVista(v.Te));
                lbRis(1)->setCaption(temperaturaVista(v.Tc));
                if (engine::isTipoPompaCalore(codice)) {
                    lbRis(2)->setCaption(temperaturaVista(v.TeInv));
                    lbRis(3)->setCaption(temperaturaVista(v.TcInv));
                }
            }
            lbCodDescr->setCaption(v.codDescr);
        }
    }
}

// The details of the row, the note on the accessories and the accessory
// grids of the version.
void frmCondizionatori::flxResa_Click()
{
    frmCondizionatoriBase::flxResa_Click();
    auto& g = flxResa->grid();
    if (g.rows() >= 1)
        lbNota->setVisible(!optVers(0)->value());
    if (g.rows() < 1 || g.rowSel() < 0)
        return;
    if (optVers(1)->value() && OptAcc(0)->value()) {
        loadBatterieElUmid();
    } else if (optVers(2)->value() || optVers(3)->value()) {
        loadUmidificatori();
        if (OptAcc(0)->value())
            loadBatterieEl();
    }
}

void frmCondizionatori::flxResa_GotFocus()
{
    auto& g = flxResa->grid();
    if (g.rows() < 1 || g.rowSel() < 0)
        return;
    if (optVers(1)->value() && OptAcc(0)->value())
        loadBatterieElUmid();
    else if (optVers(2)->value())
        loadUmidificatori();
}

std::string frmCondizionatori::getCodUmidificatore() const { return accessori_->getCodUmidificatore(); }

void frmCondizionatori::loadUmidificatori() { accessori_->carica(ElencoAccessori::Umidificatori); }
void frmCondizionatori::loadBatterieElUmid() { accessori_->carica(ElencoAccessori::BatterieElUmid); }
void frmCondizionatori::loadBatterieEl() { accessori_->carica(ElencoAccessori::BatterieEl); }

void frmCondizionatori::GridUmid_Click()
{
    accessori_->GridUmid_Click(optVers(2)->value() || optVers(3)->value());
}

void frmCondizionatori::GridBattEL_Click() { accessori_->GridBattEL_Click(); }

// The two close commands, which no code shows.
void frmCondizionatori::CmdEsci_Click()
{
    GridBattEL->grid().setVisible(false);
    mostraNota(!optVers(0)->value());
}

void frmCondizionatori::mostraNota(bool mostra) { lbNota->setVisible(mostra && flxResa->grid().rows() > 0); }

void frmCondizionatori::CmdEsci2_Click()
{
    CmdEsci_Click();
    CmdEsci2->hide();
}

void frmCondizionatoriBase::cmdSiModelli_Click()
{
    for (int i = 0; i < lstModelli->listCount(); ++i)
        lstModelli->setSelected(i, true);
}

void frmCondizionatoriBase::cmdNoModelli_Click()
{
    for (int i = 0; i < lstModelli->listCount(); ++i)
        lstModelli->setSelected(i, false);
}

void frmCondizionatoriBase::loadOfferte() { offers::caricaOfferte(*cmbOfferte); }

void frmCondizionatoriBase::loadItem(const std::string& offerta)
{
    const bool scelta = voceScelta(*cmbPosizioni);
    ricaricaConTesto(*cmbPosizioni, [&] { offers::caricaPosizioni(*cmbPosizioni, offerta); });
    if (scelta)
        cmbPosizioni->setEditText({});
    offertaElencata_ = offerta;
}

void frmCondizionatoriBase::aggiornaListeOfferte()
{
    ricaricaConTesto(*cmbOfferte, [this] { loadOfferte(); });
    offertaElencata_ = nomeDigitato(*cmbOfferte);
    ricaricaConTesto(*cmbPosizioni, [this] { offers::caricaPosizioni(*cmbPosizioni, offertaElencata_); });
}

void frmCondizionatoriBase::cmbOfferte_Click()
{
    if (nomeDigitato(*cmbOfferte) != offertaElencata_)
        loadItem(nomeDigitato(*cmbOfferte));
}

void frmCondizionatoriBase::CmdDiagramma_Click()
{
    // Its picture is saved, by default, under the offer and position named on the form.
    mostraDiagramma(flxResa->grid(), platform::documentFileName({platform::forms::ss(cmbOfferte->currentText()),
                                                                 platform::forms::ss(cmbPosizioni->currentText())}));
}

} // namespace aircond
