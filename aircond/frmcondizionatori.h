#pragma once
#include "frmcondizionatoribase.h"
#include "griglieaccessori.h"
#include "engine/risultati.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <memory>
#include <string>

namespace aircond {

// Selection form of the standard packaged air conditioners: remote (air)
// condensation, water condensation or chilled water, as the unit-type chooser
// asks through the mode flags before showing it. The conditions show in the
// user's display units; the select command rates the catalogue models and
// lists those within the margin in flxResa, where a row pick opens the
// heater and humidifier grids of the version.
class frmCondizionatori : public frmCondizionatoriBase {
    Q_OBJECT
public:
    frmCondizionatori();
    ~frmCondizionatori() override;
    static frmCondizionatori& instance() { return platform::forms::SharedForm<frmCondizionatori>::get(); }

    // Opening mode, set by the chooser before the load; exactly one is true.
    bool BelvantaAcqua = false;    // water-cooled
    bool BelvantaAria = false;     // air-cooled, remote condenser
    bool BelvantaAcquaRef = false; // chilled water

    // ---- series code
    std::string GetCodSerie() const override;

    // ---- condition getters of the hot-gas reheat coil, internal units
    double get_TwinRec() const;
    double get_TwOutRec() const;

    // ---- additional-coil inputs
    void attivaBattGasggiuntiva(bool flag);
    void AttivaBatGas(bool flag);

    // ---- events (code raises them as a user's action does)
    void cmdSeleziona_Click() override;
    void flxResa_Click() override;
    void flxResa_GotFocus() override;
    void GridUmid_Click();
    void GridBattEL_Click();

    // The humidifier family of the picked row's catalogue model, "" when
    // the catalogue has no such model. Nothing in the program asks for it.
    std::string getCodUmidificatore() const;
    // Fills table Paragrafi_2015 of "testi.mdb" with the paragraphs of every
    // sequence of SequenzaParagrafi, in their order, with a beep for each
    // that the table holds already. Nothing in the program runs it.
    static void generaParagrafi();
    void CmdEsci_Click();
    void CmdEsci2_Click();
    virtual void optTip_Click(int i);
    void optRefr_Click(int i);
    void optVent_Click(int i);
    void OptTipoFan_Click(int i);
    void optCompr_Click(int i);
    void optVers_Click(int i);
    virtual void optCondensazione_Click(int i);
    void OptAcc_Click(int i);
    void ChkVent_Click();
    void ChkHotGas_Click();
    void txtCondizioni_GotFocus(int i);

    // ---- controls of this form alone
    Frame* fraTipo = nullptr;
    Label* Picture7 = nullptr;
    Label* Picture11 = nullptr;
    ControlArray<OptionButton> OptFlusso;
    Frame* fraVent = nullptr;
    Frame* fraFan = nullptr;
    ControlArray<OptionButton> OptTipoFan;
    Frame* PicCompr = nullptr;
    ControlArray<OptionButton> optCompr;
    Frame* fraVers = nullptr;
    Frame* fraAcc = nullptr;
    ControlArray<OptionButton> OptAcc;
    CheckBox* ChkHotGas = nullptr;
    CheckBox* ChkVent = nullptr;
    Label* lbDescBatGas = nullptr;
    QWidget* Picture9 = nullptr;
    Label* LbFluido = nullptr;
    Label* lbNota = nullptr;

    // Accessory grids and their commands (filled by the accessory pickers).
    platform::FlexGrid* GridUmid = nullptr;
    platform::FlexGrid* GridBattEL = nullptr;
    ControlArray<Label> LbUmid;
    CommandButton* CmdEsci = nullptr;
    CommandButton* CmdEsci2 = nullptr;

    bool optAccSelezionato(int i) const override { return OptAcc.has(i) && OptAcc(i)->value(); }
    bool versioneConRiscaldamento() const override;
    bool versioneConUmidificazione() const override;
    // Water-cooled units and units for the customer's condenser too.
    bool valutabile(engine::RatingCDZ rating) const override;

protected:
    // A form laid out as this one, under its own name, with the electric
    // heater's power in result column `colonnaAccessorio`.
    frmCondizionatori(const std::string& name, int colonnaAccessorio, const std::vector<Colonna>& colonne,
                      const std::vector<Gruppo>& gruppi);
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    double temperatura(int box) const override;
    std::string temperaturaVista(double gradiC) const override;
    void dopoCambioSerie() override;
    const offers::ValoriStampa& valoriStampa() const override { return offers::stampaCondizionatori; }

    // Digit 7 of the series code: the additional-coil variant.
    virtual std::string cifraVariante() const { return "0"; }
    // The row caption that names a condition box in an input message.
    virtual Label* rigaCondizione(int box) const;
    // Extra checks of the inputs of a run; false after a message.
    virtual bool altreCondizioniValide() { return true; }
    // Hooks of the run for a form that rates more than the unit: after the
    // chilled-water coil is listed (Batteria leaving the listed supply air)
    // with the unit's water flow (m³/h), pressure drop and supply air (°C,
    // %), which a coil behind it may change; and when a kept row is written,
    // after the accessory column.
    virtual void dopoAcquaRefrigerata(platform::dao::Recordset&, double& /*qw*/, double& /*dpw*/,
                                      double& /*TaoutMandata*/, double& /*URoutMandata*/)
    {
    }
    virtual void scriviAggiuntive(engine::RisultatoSelezione&, int /*riga*/) {}
    // Right after a direct-expansion rating (`rating` as the series code
    // chose it); qw the condenser water flow, m³/h, of a water-cooled one.
    virtual void dopoEspansioneDiretta(platform::dao::Recordset&, engine::RatingCDZ /*rating*/, double /*qw*/) {}
    // The fluid of a water-cooled condenser: a code of the fluid lists.
    virtual platform::vb::Integer fluidoCondensatore() const;
    // Whether the hot-water coil of the run is rated.
    virtual bool conBatteriaCalda() const;
    // The absorbed powers of a kept row, kW as rated and catalogued: those
    // of the accessories are 0 where the version has none.
    struct Assorbimenti {
        double compressori = 0, ventilatori = 0;
        double umidificatoreMassimo = 0;   // PotMaxAssUmidif
        double umidificatore = 0;          // the row's humidifier in table Umidificazione
        double batteriaElettrica = 0, batteriaGasCaldo = 0;
    };
    // The total absorbed power of a kept row, kW, from its parts as they
    // are: converted into the display unit once, whole.
    virtual double totaleAssorbito(const Assorbimenti& kW) const;
    // The select command's hint of the accessories, and the width (twips)
    // of the accessory grids' first two columns.
    virtual bool notaAllaSelezione() const { return true; }
    // The hint asks for a click on a row of the result grid: shown when
    // `mostra` asks for it and the grid has a row.
    void mostraNota(bool mostra);
    // Runs after a version or accessory choice has shown and hidden the
    // additional coil's inputs.
    virtual void dopoAccessorio() {}
    // Twips: the columns of the accessory grids, wide enough for their
    // headings ("Umidificazione", "Assorbimento [kW]") and sizes.
    static constexpr int colonneAccessori[2] = {1440, 1890};

    void setTipologia(int i);
    void scriviTemperatura(int box, double gradiC);
    bool condizioniValide();
    void attivaAccessorio(int index);
    // The additional coils the version allows (electric heating) and the
    // code's models carry: a hot-water coil (BattAgg1) or a rated hot-gas
    // coil (PotBattHotGas). A checked coil that goes gives way to the
    // electric heater.
    void offriBatterieAggiuntive();
    // The fluid title strip, shown with the hot-water coil accessory.
    virtual void mostraTitoloFluido(bool acquaCalda);
    // accessory grids (frmcondizionatori_griglia.cpp)
    void loadUmidificatori();
    void loadBatterieElUmid();

private:
    // layout (frmcondizionatori.cpp)
    void creaOpzioni();
    void creaFluido();
    void creaAccessori();
    void allargaA(int larghezza);
    void collegaEventi();

    // options (frmcondizionatori_opzioni.cpp)
    void mostraCondensatori(bool visibile);

    // conditions (frmcondizionatori_condizioni.cpp)
    void impostaUnita();
    void convertiCondizioni();

    void loadBatterieEl();

    // run (frmcondizionatori_selezione.cpp)
    void calcSelezione(double richiestaKW);

    const int colonnaAccessorio_;
    // The accessory column's heading as the screen texts give it.
    std::string titoloAccessorioVideo_;
    std::unique_ptr<GriglieAccessori> accessori_;
};

} // namespace aircond
