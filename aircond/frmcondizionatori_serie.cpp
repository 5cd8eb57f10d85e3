// Series list, model list and input mask of the air-conditioner forms: a new series code lists its series and shows the condition boxes
// that the unit kind needs; a series pick lists its models, all ticked.
#include "frmcondizionatori.h"

#include "engine/querycdz.h"
#include "engine/tipicdz.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"

#include <optional>

namespace aircond {

namespace {
// Condition boxes 0 to 18 follow the mask; 19 and 20 belong to the hot-gas coil.
constexpr int boxMaschera = 19;

// The condition boxes that the rating of a series code reads.
std::vector<int> boxDellaValutazione(const std::string& codice)
{
    using engine::RatingCDZ;
    switch (engine::scegliRatingCDZ(codice).value_or(RatingCDZ::Dual)) {
    case RatingCDZ::CondRemota: return {8, 10, 12, 18};
    case RatingCDZ::CondAria: return {8, 10, 12};
    case RatingCDZ::CondAcqua: return {10, 12, 14, 15};
    case RatingCDZ::AcquaRefrigerata: return {0, 1, 10, 12};
    default: return {};
    }
}
} // namespace

void frmCondizionatoriBase::lblCodSerie_Change()
{
    initGriglia(true);
    const std::string codice = lblCodSerie->caption();
    maschera_ = serieEMaschera(codice, *lstSerie);
    if (!maschera_) {
        for (int i = 0; i < boxMaschera - 1; ++i)
            txtCondizioni(i)->hide();
        // Series listed without a mask are still rated: the boxes their
        // rating reads show, so that no unit is rated at values out of sight.
        if (lstSerie->listCount() > 0)
            for (int i : boxDellaValutazione(codice))
                if (TextBox* t = txtCondizioni(i))
                    t->show();
    } else {
        for (int i = 0; i < boxMaschera; ++i)
            txtCondizioni(i)->setVisible(mostraBox(*maschera_, i));
    }
    // The slash between dry bulb and humidity follows the humidity boxes.
    lnTUR(0)->setVisible(!txtCondizioni(12)->isHidden());
    lnTUR(1)->setVisible(!txtCondizioni(13)->isHidden());
    initGriglia(true);
    dopoCambioSerie();
}

// The additional coil's inputs follow the coil choice rather than the mask;
// the emptied result grid has no row whose accessories the grids could show.
void frmCondizionatori::dopoCambioSerie()
{
    accessori_->nessunaScelta();
    offriBatterieAggiuntive();
    for (auto& [i, o] : OptAcc.items())
        if (o->value())
            attivaAccessorio(i);
}

bool frmCondizionatoriBase::boxNellaMaschera(int i) const { return maschera_ && mostraBox(*maschera_, i); }

void frmCondizionatori::offriBatterieAggiuntive()
{
    const bool riscaldamento = optVers(1)->value() || optVers(2)->value();
    bool acquaCalda = false, gasCaldo = false;
    if (riscaldamento) {
        try {
            const auto db = frame::apriDatabase("Refrigeratori.mdb");
            auto rs = db.openQuery("SELECT "
                                   "COALESCE(MAX(TRIM(COALESCE(BattAgg1, '')) <> ''), 0) AS acqua, "
                                   "COALESCE(MAX(COALESCE(PotBattHotGas, 0) > 0), 0) AS gas "
                                   "FROM Condizionatori WHERE codSerie = ?",
                                   {lblCodSerie->caption()});
            acquaCalda = frame::leggiCampoNumero(rs, "acqua") != 0;
            gasCaldo = frame::leggiCampoNumero(rs, "gas") != 0;
        } catch (const std::exception&) {
            // a catalogue that cannot be read offers no coil it cannot rate
        }
    }
    const bool offerta[] = {riscaldamento, acquaCalda, gasCaldo};
    for (int k = 0; k <= 2; ++k)
        OptAcc(k)->setEnabled(offerta[k]);
    if (riscaldamento && ((OptAcc(1)->value() && !acquaCalda) || (OptAcc(2)->value() && !gasCaldo)))
        OptAcc(0)->setValue(true);
}

void frmCondizionatoriBase::lstSerie_Click() { loadModelli(*lstModelli); }

void frmCondizionatoriBase::loadModelli(ListBox& lst)
{
    std::optional<platform::Hourglass> clessidra(std::in_place);
    lst.clear();
    const std::string sql = engine::getSQLCondizionatori(contratto());
    if (!sql.empty()) {
        try {
            const auto db = frame::apriDatabase("Refrigeratori.mdb");
            auto rs = db.openQuery(sql);
            for (; !rs.eof(); rs.moveNext()) {
                lst.addItem(frame::leggiCampoTesto(rs, "Modello"));
                lst.setSelected(lst.listCount() - 1, true);
            }
        } catch (const std::exception& e) {
            clessidra.reset();
            frame::mostraGuasto(frame::msgCatalogoIlleggibile, e, frame::percorsoApp + "Refrigeratori.mdb");
        }
    }
    if (lst.listCount() > 0)
        lst.setListIndex(0);
}

} // namespace aircond
