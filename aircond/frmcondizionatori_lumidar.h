#pragma once
#include "frmcondizionatori.h"
#include "exchangers/getkcorr.h"

namespace aircond {

// Selection form of the special variants Dual Fluid, Free Cooling and Dual
// Coils: the standard form with the coil variant as digit 7 of the series
// code, the additional coil's fluid and water temperatures, and the
// additional coil rated beside the unit in result columns 5 and 6. The
// unit-type chooser sets exactly one of the three mode flags before showing
// it; its load reads them once.
class frmCondizionatori_Lumidar : public frmCondizionatori {
    Q_OBJECT
public:
    frmCondizionatori_Lumidar();
    static frmCondizionatori_Lumidar& instance()
    {
        return platform::forms::SharedForm<frmCondizionatori_Lumidar>::get();
    }

    bool DualFluid = false;
    bool DualCoils = false;
    bool FreeCooling = false;

    // ---- getters of the additional coil's boxes, internal units
    double get_TwInDual() const { return temperatura(19); }
    double get_TwOutDual() const { return temperatura(20); }
    double get_TwInDcoils() const { return temperatura(19); }
    double get_TwOutDcoils() const { return temperatura(20); }
    double get_TwInFC() const { return temperatura(21); }
    // Dry bulb of the air entering the free-cooling coil: the coil takes the
    // indoor air the unit's coil takes (get_TaInterna); the form has no box of
    // its own for it.
    double get_TbsInFC() const { return get_TaInterna(); }

    // ---- events
    void cmdSeleziona_Click() override;
    void flxResa_GotFocus() override;
    void optTip_Click(int i) override;
    void optBatt_Click(int i);
    void optCondensazione_Click(int i) override;
    void txtCondizioni_Change(int i);

    // ---- controls of this form alone
    Label* fraBatt = nullptr;
    ControlArray<OptionButton> optBatt;     // 7 Dual Fluid, 8 Free Cooling, 9 Dual Coils
    ControlArray<OptionButton> OptTipoBatt; // 0 "Backup", 1 "In serie"
    ComboBox* cmbFluidoBattAgg = nullptr;
    ControlArray<Label> Label7;             // 0: row of boxes 19 and 20
    ControlArray<Label> lblTipo;            // result heading of each variant
    // The fluid lists with their captions, and the fluid titles over them:
    // strips Picture9(0) and (1) with the condenser's (lblrefr 8), the
    // chilled-water coil's (9) and the unit's (10) fluid, each over its list.
    QWidget* PicFC = nullptr;
    QWidget* PicAltro = nullptr;
    ControlArray<Label> Picture9Altro;
    ControlArray<Label> lblrefr;

protected:
    // Digit 7 of the series code: the checked coil variant (7, 8 or 9).
    std::string cifraVariante() const override;
    void Form_Load() override;
    void Form_Unload() override;
    Label* rigaCondizione(int box) const override;
    bool altreCondizioniValide() override;
    void dopoAcquaRefrigerata(platform::dao::Recordset& rs, double& qw, double& dpw, double& TaoutMandata,
                              double& URoutMandata) override;
    void scriviAggiuntive(engine::RisultatoSelezione& ris, int riga) override;
    void dopoEspansioneDiretta(platform::dao::Recordset& rs, engine::RatingCDZ rating, double qw) override;
    platform::vb::Integer fluidoCondensatore() const override;
    bool conBatteriaCalda() const override;
    double totaleAssorbito(const Assorbimenti& kW) const override;
    bool notaAllaSelezione() const override { return false; }
    void dopoAccessorio() override;

private:
    void creaVariante();
    // The fluid of the Dual Fluid and free-cooling coils: a code of the fluid lists.
    platform::vb::Integer fluidoAggiuntiva() const;
    void creaPannelliFluido();
    void mostraTitoloFluido(bool acquaCalda) override;
    void mostraPicAltro();
    void mostraVariante(int tipo);
    ComboBox* elencoDelTitolo(int i) const;
    void titolaFluidi();

    // An additional coil of the model rated last: total and sensible
    // capacity kW, water flow m³/h, pressure drop kPa; `valutata` when the
    // coil was found and cooled the air.
    struct Aggiuntiva {
        double Pf = 0, Ps = 0, qw = 0, dpw = 0;
        bool valutata = false;
    };
    void calcolaSecondaBatteria(platform::dao::Recordset& rs, double qw, double TaoutMandata, double URoutMandata);
    static Aggiuntiva conFattori(const platform::dao::Recordset& rs, double Qt, double Qs, double qwLH, double dpw,
                                 bool flussoTrovato, const exchangers::IngressoFreddo& ingresso);
    static double uscitaAcqua(const Aggiuntiva& a, double Twin, platform::vb::Integer codice);
    Aggiuntiva calcolaDualFluid(platform::dao::Recordset& rs) const;
    Aggiuntiva calcolaFreeCooling(platform::dao::Recordset& rs, double qw) const;
    // The coil that the checked variant shows in columns 5 and 6.
    const Aggiuntiva& aggiuntivaMostrata() const;
    // Whether the unit carries the free-cooling coil: the Free Cooling
    // variant, on condenser water or on tower or dry-cooler water (unit type
    // 2, which the catalogue lists under the Dual Coils digit).
    bool conFreeCooling() const { return optBatt(8)->value() || optTip(2)->value(); }

    Aggiuntiva dualFluid_, freeCooling_, dualCoils_;
    // Dual Coils in series: the air that the listed main coil leaves and the
    // second coil takes (°C, %); 0 when no second coil cools behind it.
    double TaoutPrincipale_ = 0, URoutPrincipale_ = 0;
};

} // namespace aircond
