/*
 * Adapts a chiller form to the offers::FormRefrigeratoreOfferta interface, so that code taking
 * that interface can read the form's controls without knowing its class. Nothing is cached: a call
 * goes to the live control, and its answer changes as soon as a user or an option handler changes
 * the form. Options and tick boxes are looked up by index, and one the form does not have reads as
 * off. Changes to the form go through the result grid, its click and the quantity text.
 */
#pragma once
#include "frmrefrigeratoribase.h"

namespace chillers {

// The form as the chiller selection run and the model query see it.
class frmRefrigeratoriBase::Contratto : public offers::FormRefrigeratoreOfferta {
public:
    // Keeps a reference, not a copy, so the form must outlive this object.
    explicit Contratto(frmRefrigeratoriBase& f) : f_(f) {}

    std::string nomeForm() const override { return f_.name(); }
    std::string codiceSerie() const override { return f_.lblCodSerie->caption(); }
    int serieCount() const override { return f_.lstSerie->listCount(); }
    std::string serie(int i) const override { return f_.lstSerie->listText(i); }
    bool serieSelezionata(int i) const override { return f_.lstSerie->selected(i); }
    int modelliCount() const override { return f_.lstModelli->listCount(); }
    bool modelloSelezionato(int i) const override { return f_.lstModelli->selected(i); }
    // Hands out the control rather than a number, so the reader can tell a blank box from a typed
    // zero.
    const platform::ValueControl& txtPfnom() const override { return *f_.txtPfnom; }
    int chkcomp(int i) const override { return f_.chkcomp.has(i) ? f_.chkcomp(i)->value() : 0; }
    int chkvers(int i) const override { return f_.chkvers.has(i) ? f_.chkvers(i)->value() : 0; }
    bool optRec(int i) const override { return acceso(f_.optRec, i); }
    bool optVers(int i) const override { return acceso(f_.optVers, i); }
    bool optSc(int i) const override { return acceso(f_.optSc, i); }
    bool optTip(int i) const override { return acceso(f_.optTip, i); }
    // The list position itself serves as the fluid code, so the order in which the list is loaded
    // matters.
    int codFluido() const override { return f_.cmbFluidi->listIndex(); }
    int codFluidoPrimario() const override { return f_.cmbFluidiPrimario->listIndex(); }
    const platform::ValueControl& txtFSporcEvap() const override { return *f_.txtFSporcEvap; }
    const platform::ValueControl& txtFSporcCond() const override { return *f_.txtFSporcCond; }
    double get_Ta() const override { return f_.get_Ta(); }
    double get_TwIn() const override { return f_.get_TwIn(); }
    double get_TwOut() const override { return f_.get_TwOut(); }
    double get_TwInCND() const override { return f_.get_TwInCND(); }
    double get_TwOutCND() const override { return f_.get_TwOutCND(); }
    double get_TaFC() const override { return f_.get_TaFC(); }
    double get_TwInFC() const override { return f_.get_TwInFC(); }
    double get_TaPDC() const override { return f_.get_TaPDC(); }
    double get_UR() const override { return f_.get_UR(); }
    double get_TwInPDC() const override { return f_.get_TwInPDC(); }
    double get_TwOutPDC() const override { return f_.get_TwOutPDC(); }
    double get_TwInCNDPDC() const override { return f_.get_TwInCNDPDC(); }
    double get_TwOutCNDPDC() const override { return f_.get_TwOutCNDPDC(); }
    double get_Tc() const override { return f_.get_Tc(); }
    double get_Te() const override { return f_.get_Te(); }
    double get_TePDC() const override { return f_.get_TePDC(); }
    // Dispatches to the form's override: frmMotocond answers with box 26.
    double get_TcPDC() const override { return f_.get_TcPDC(); }
    double get_TwinRec() const override { return f_.get_TwinRec(); }
    double get_TwOutRec() const override { return f_.get_TwOutRec(); }

    const platform::ValueControl* txtCondizioni(int i) const override { return f_.txtCondizioni(i); }
    // Tests for an explicit hide, as the series mask does it, so boxes count as present even while
    // the form is not on screen.
    bool condizioneVisibile(int i) const override { return f_.txtCondizioni.has(i) && !f_.txtCondizioni(i)->isHidden(); }
    // The name tables behind this have 28 entries, so i must lie in 0 to 27.
    std::string nomeCondizione(int i) const override { return f_.nomeBox(i); }
    platform::GridModel& flxResa() override { return f_.flxResa->grid(); }
    // Runs the form's own handler, which selects the whole row and refreshes the details below the
    // grid from engine::vRisultati.
    void flxResa_Click() override { f_.flxResa_Click(); }

    std::string testoOfferta() const override { return f_.nomeDigitato(*f_.cmbOfferte); }
    std::string testoPosizione() const override { return f_.nomeDigitato(*f_.cmbPosizioni); }
    // Empty when none of the options 0 to 3 is on; with option 2 on, the result is that button's
    // caption. Options above 3 are passed over.
    std::optional<std::string> refrigeranteScelto() const override
    {
        std::optional<std::string> scelto;
        for (const auto& [i, o] : f_.optRefr.items())
            if (i <= 3 && o->value())
                scelto = platform::forms::caption(o);
        return scelto;
    }
    offers::SceltaFluido cmbFluidi() const override { return fluido(*f_.cmbFluidi); }
    offers::SceltaFluido cmbFluidiPrimario() const override { return fluido(*f_.cmbFluidiPrimario); }
    std::string txtQuant() const override { return f_.txtQuant->valueText(); }
    void setTxtQuant(const std::string& t) override { f_.txtQuant->setText(platform::forms::qs(t)); }

private:
    static offers::SceltaFluido fluido(const ComboBox& c) { return {c.listIndex(), c.valueText()}; }
    // The has() test comes first because the forms do not all carry the same options.
    static bool acceso(const ControlArray<OptionButton>& g, int i) { return g.has(i) && g(i)->value(); }
    frmRefrigeratoriBase& f_;
};

} // namespace chillers
