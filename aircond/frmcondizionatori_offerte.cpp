// The offer commands of the air-conditioner forms: save the picked
// result row as a position of the offer, preview its data sheet, copy the
// result grid to the clipboard.
#include "frmcondizionatoribase.h"
#include "valoriofferta.h"

#include "engine/querycdz.h"
#include "engine/risultati.h"
#include "frame/core/messaggi.h"
#include "offers/cmdstampa.h"
#include "offers/modofferte.h"
#include "platform/basic/ui.h"


namespace aircond {

using platform::forms::qs;

namespace {

// Save with no unit rated and picked.
constexpr std::int16_t msgNessunaUnitaScelta = 2352;

// The form as the offer store and the position writer read it.
class FormOffertaCdz : public offers::FormCondizionatoreOfferta {
public:
    explicit FormOffertaCdz(frmCondizionatoriBase& f) : f_(f) {}

    std::string nomeForm() const override { return f_.name(); }
    std::string testoOfferta() const override { return f_.nomeDigitato(*f_.cmbOfferte); }
    std::string testoPosizione() const override { return f_.nomeDigitato(*f_.cmbPosizioni); }
    platform::GridModel& flxResa() override { return f_.flxResa->grid(); }
    std::string lblCodSerie() const override { return f_.lblCodSerie->caption(); }
    bool optTip(int i) const override { return attivo(f_.optTip, i); }
    std::string refrigeranteScelto() const override
    {
        for (const auto& [i, o] : f_.optRefr.items())
            if (o->value())
                return platform::forms::caption(o);
        return {};
    }
    bool optAcc(int i) const override { return f_.optAccSelezionato(i); }
    bool aggiuntiva() const override { return f_.chkAggiuntiva->value() == 1; }
    offers::SceltaFluido cmbFluidoPrimario() const override { return fluido(*f_.cmbFluidoPrimario); }
    offers::SceltaFluido cmbFluidi() const override { return fluido(*f_.cmbFluidi); }
    std::optional<offers::SceltaFluido> cmbFluidoBattAgg() const override { return std::nullopt; }
    std::string txtQuant() const override { return f_.txtQuant->valueText(); }
    void setTxtQuant(const std::string& t) override { f_.txtQuant->setText(qs(t)); }
    std::string lbRis0() const override { return f_.lbRis(0)->caption(); }
    const platform::ValueControl* txtCondizioni(int i) const override { return f_.txtCondizioni(i); }
    std::string descrizioneCDZ(const std::string& serie, const std::string& modello,
                               const std::string& sigla) const override
    {
        return engine::getDescrizioneCDZ(f_.contratto(), serie, modello, sigla);
    }
    bool conRiscaldamento() const override { return f_.versioneConRiscaldamento(); }
    bool conUmidificazione() const override { return f_.versioneConUmidificazione(); }
    float deltaBattEl(int r) const override { return deltaBattElRiga(r); }
    float deltaUmidificatore(int r) const override { return deltaUmidificatoreRiga(r); }

private:
    static bool attivo(const ControlArray<OptionButton>& g, int i) { return g.has(i) && g(i)->value(); }
    static offers::SceltaFluido fluido(const ComboBox& c) { return {c.listIndex(), c.valueText()}; }
    frmCondizionatoriBase& f_;
};

} // namespace

// A row of the grid that a run rated and the user picked (the run picks its
// first row).
bool frmCondizionatoriBase::rigaScelta()
{
    auto& g = flxResa->grid();
    const int r = g.rowSel();
    return r >= 0 && r < g.rows() && r <= engine::ultimaRigaRisultati && !g.textMatrix(r, 0).empty();
}

// Only a unit that was rated and picked is filed; otherwise the user is told
// to pick one.
void frmCondizionatoriBase::cmdSalvaOfferta_Click()
{
    if (!rigaScelta()) {
        frame::mostraMessaggio(msgNessunaUnitaScelta);
        return;
    }
    FormOffertaCdz form(*this);
    if (offers::salvaPosizioneCondizionatore(form.testoOfferta(), form.testoPosizione(), form))
        aggiornaListeOfferte();
}

void frmCondizionatoriBase::cmdStampa_Click()
{
    offers::stampaPosizione(nomeDigitato(*cmbOfferte), nomeDigitato(*cmbPosizioni), valoriStampa());
}

void frmCondizionatoriBase::cmdCopia_Click() { copiaGriglia(flxResa->grid()); }

} // namespace aircond
