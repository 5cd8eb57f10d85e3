// The select command of the chiller forms with its input checks and the
// antifreeze adjustment, the result grid the selection run fills, and the
// details of its picked row.
#include "frmrefrigeratoribase.h"

#include "engine/bilanciamento.h"
#include "engine/risultati.h"
#include "engine/selezionerefrigeratori.h"
#include "engine/tipirefrigeratori.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "properties/modfluidi.h"

#include <algorithm>
#include <optional>

namespace chillers {

namespace {
// Column alignments of the grid: left and vertically centred, centred.
constexpr int allineaSinistra = 1;
constexpr int allineaCentro = 4;

// Messages of the select command: heating water, condenser water, a box
// without a number (its name follows).
constexpr std::int16_t msgAcquaCalda = 2002;
constexpr std::int16_t msgAcquaCondensatore = 2001;
constexpr std::int16_t msgNonNumerico = 2301;
// No model ticked and no capacity required.
constexpr std::int16_t msgNienteDaValutare = 2350;
// An evaporating temperature below every listed series' limit; the box and
// the limit follow.
constexpr std::int16_t msgSottoSerie = 2850;
// A condition outside what the unit ratings can compute; the box and the
// range follow.
constexpr std::int16_t msgFuoriCampo = 6101;
} // namespace

double frmRefrigeratoriBase::box(int i) const { return frame::valoreControllo(*txtCondizioni(i)); }

std::string frmRefrigeratoriBase::nomeBox(int i) const
{
    // The row's caption, then its column: season and IN or OUT.
    static constexpr int riga[28] = {0, 0, 0, 0, 0, 3, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 5, 4, 4, 4, 5, 5, 5, 3};
    static constexpr int colonna[28] = {0, 1, 2, 3, 4, 4, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 2, 4, 0, 2, 4, 0, 3, 2, 3};
    const int c = colonna[i];
    std::string nome = lbRiga(riga[i])->caption() + " - " + lbColonna(c / 2)->caption();
    if (c < 4)
        nome += " " + lbInOut(3 * (c / 2) + 1 + c % 2)->caption();
    return nome;
}

bool frmRefrigeratoriBase::richiesteLeggibili()
{
    const auto& reg = platform::Regional::current();
    auto rifiuta = [](TextBox* t, const std::string& nome, bool numero) {
        if (numero)
            frame::mostraMessaggio(msgNonNumerico, " " + nome);
        else
            frame::mostraNumeroNonValido(nome);
        t->setFocus();
        t->selectAll();
        return false;
    };
    auto inBianco = [](TextBox* t) { return t->text().trimmed().isEmpty(); };
    // A blank required capacity means the models ticked in the list.
    if (!inBianco(txtPfnom) && !frame::valoreDigitato(*txtPfnom))
        return rifiuta(txtPfnom, lbTitoloRichieste->caption(), false);
    for (TextBox* t : {txtFSporcEvap, txtFSporcCond}) {
        if (t->isHidden())
            continue;
        const auto v = reg.parseTyped(ss(t->text()));
        if (!v || *v < 0)
            return rifiuta(t, lbSporcamento->caption(), v.has_value());
    }
    return true;
}

bool frmRefrigeratoriBase::evaporazioneEntroSerie()
{
    constexpr int boxTe = 21;
    TextBox* t = txtCondizioni(boxTe);
    const auto te = platform::Regional::current().parseTyped(ss(t->text()));
    // A box that holds no number is the run's to refuse.
    if (t->isHidden() || !te)
        return true;
    // A model's own limits stand where its row has them, else its series'.
    std::optional<double> minimo;
    try {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        const std::string codice = lblCodSerie->caption();
        auto rs = db.openQuery("SELECT TevMinEst FROM serie WHERE codSerie = ? UNION ALL "
                               "SELECT TevMinEst FROM Refrigeratori WHERE codSerie = ? AND TcMaxEst <> 0",
                               {codice, codice});
        for (; !rs.eof(); rs.moveNext()) {
            const double v = frame::leggiCampoNumero(rs, "TevMinEst");
            minimo = minimo ? std::min(*minimo, v) : v;
        }
    } catch (const std::exception&) {
        return true; // the run tells a catalogue it cannot read
    }
    if (!minimo || *te >= *minimo)
        return true;
    frame::mostraMessaggio(msgSottoSerie, " " + nomeBox(boxTe) + " (" + unDecimale(*minimo) + " °C)");
    t->setFocus();
    t->selectAll();
    return false;
}

void frmRefrigeratoriBase::cmdSeleziona_Click()
{
    if (!richiesteLeggibili() || !evaporazioneEntroSerie())
        return;
    const Varianti& v = varianti();
    if (v.verificaAcquaCalda) {
        const float uscita = frame::valoreControllo(*txtCondizioni(3));
        const float ingresso = frame::valoreControllo(*txtCondizioni(2));
        if (uscita > 60.0f || uscita - 1.0f < ingresso) {
            frame::mostraMessaggio(msgAcquaCalda);
            return;
        }
    }
    const float ingressoCnd = frame::valoreControllo(*txtCondizioni(6));
    const float uscitaCnd = frame::valoreControllo(*txtCondizioni(7));
    if (v.condensatoreStretto ? ingressoCnd + 1.0f >= uscitaCnd : ingressoCnd + 1.0f > uscitaCnd) {
        frame::mostraMessaggio(msgAcquaCondensatore);
        return;
    }
    // Condenser water the water-cooled series cannot condense with.
    const auto& campo = engine::campoAcquaCondensatoreRefrigeratori;
    for (int i : {6, 7}) {
        // A box that holds no number is the run's to refuse.
        const auto t = platform::Regional::current().parseTyped(ss(txtCondizioni(i)->text()));
        if (txtCondizioni(i)->isHidden() || !t || campo.contiene(*t))
            continue;
        frame::mostraMessaggio(msgFuoriCampo, " " + nomeBox(i) + ": " + unDecimale(campo.min) + " ... " +
                                                  unDecimale(campo.max));
        txtCondizioni(i)->setFocus();
        txtCondizioni(i)->selectAll();
        return;
    }
    if (v.adeguaAnticongelante) {
        // Raised, never lowered, to the first fluid whose table reaches
        // below the mean water temperature.
        const float media = static_cast<float>((get_TwOut() + get_TwIn()) / 2);
        const int codice = properties::getCodiceAnticongelante(media);
        cmbFluidi->setListIndex(std::max(cmbFluidi->listIndex(), codice));
    }
    // Without a capacity the ticked models are rated: with none ticked there
    // is nothing to rate, whatever the list holds.
    const double richiesta = frame::valoreDigitato(*txtPfnom).value_or(0);
    if (richiesta <= 0 && lstModelli->selCount() == 0) {
        frame::mostraMessaggio(msgNienteDaValutare);
        return;
    }
    // The run checks the condition boxes, rates and fills the grid.
    engine::calcSelezioneRefrigeratori(contratto(), richiesta, serieCorrente);
}

void frmRefrigeratoriBase::initGriglia(bool svuota)
{
    auto& g = flxResa->grid();
    g.setRows(0);
    for (int i = 0; i < g.cols(); ++i)
        g.setColWidth(i, Titolo(i)->property("larghezzaTwips").toInt() - 15);
    g.setColAlignment(0, allineaSinistra);
    g.setColAlignment(1, allineaSinistra);
    for (int i = 2; i <= 7; ++i)
        g.setColAlignment(i, allineaCentro);
    if (varianti().colonna8Centrata)
        g.setColAlignment(8, allineaCentro);
    if (svuota)
        lstModelli->clear();
    lbRis(0)->setCaption("");
    lbRis(1)->setCaption("");
}

void frmRefrigeratoriBase::flxResa_Click()
{
    auto& g = flxResa->grid();
    if (g.rows() < 1)
        return;
    const int r = g.row();
    g.setCol(0);
    g.setRowSel(r);
    g.setColSel(g.cols() - 1);
    if (r < 0 || r > engine::ultimaRigaRisultati)
        return;
    const auto& v = engine::vRisultati[r];
    lbRis(0)->setCaption(unDecimale(v.Te));
    lbRis(1)->setCaption(unDecimale(v.Tc));
    if (engine::isTipoPompaCaloreRefr(contratto())) {
        lbRis(2)->setCaption(unDecimale(v.TeInv));
        lbRis(3)->setCaption(unDecimale(v.TcInv));
    }
    if (optRec(3)->value()) {
        lbRis(4)->setCaption(unDecimale(v.TeRec));
        lbRis(5)->setCaption(unDecimale(v.TcRec));
    }
    lbCodDescr->setCaption(v.codDescr);
}

void frmRefrigeratoriBase::txtCondizioni_Change(int) { initGriglia(false); }

} // namespace chillers
