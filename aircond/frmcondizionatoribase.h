#pragma once
#include "engine/bilanciamento.h"
#include "engine/formcondizionatori.h"
#include "engine/immaginireport.h"
#include "engine/modellitenuti.h"
#include "engine/risultati.h"
#include "engine/tipicdz.h"
#include "exchangers/coils.h"
#include "frame/forms/formselezione.h"
#include "offers/cmdstampa.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/dao/datarun.h"
#include "platform/dao/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/listbox.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aircond {

using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::CommandButton;
using platform::forms::ControlArray;
using platform::forms::Frame;
using platform::forms::Label;
using platform::forms::ListBox;
using platform::forms::OptionButton;
using platform::forms::TextBox;

// What the air-conditioner selection forms share: the option groups that
// build the series code in lblCodSerie, whose change lists the series and
// masks the condition boxes; the condition boxes and their getters; the
// series and model lists; the result grid with the picked row's details;
// the offer group with its save, print and copy commands. Each form lays
// out its own options, builds its own code and runs its own selection.
// Controls keep their designer names (objectName and the member names
// below), since other subsystems reach them by name.
class frmCondizionatoriBase : public frame::FormSelezione {
    Q_OBJECT
public:
    ~frmCondizionatoriBase() override;

    // Capacity margin of this form's runs, percent (10, 20 or 30).
    double percResaCdz = 10;

    // What the rating engine reads of this form.
    engine::FormCondizionatori& contratto();

    // ---- series code and options
    virtual std::string GetCodSerie() const = 0;
    float getpercresa() const;

    // ---- condition getters, internal units (°C, %)
    double get_TwIn() const;
    double get_TwOut() const;
    double get_TwInPDC() const;
    double get_TwOutPDC() const;
    double get_TwInAgg() const;
    double get_TwOutAgg() const;
    double get_TwInAggPDC() const;
    double get_TwOutAggPDC() const;
    double get_TaEsterna() const;
    double get_TaEsternaPDC() const;
    double get_TaInterna() const;
    double get_TaInternaPDC() const;
    double get_URInterna() const;
    double get_UREsternaPDC() const;
    double get_TwInCND() const;
    double get_TwOutCND() const;
    double get_TcCDZ() const;

    // The second grid set-up, which no command uses: no rows, the columns
    // as wide as their headings, columns 0 and 1 left and 2 to 7 centred,
    // the model list emptied on request; the details and the series being
    // rated stay.
    void initGrigliaBase(bool svuotaModelli);

    // ---- additional hot-water coil inputs
    void attivaBCAggiuntiva(bool flag);

    // ---- offer and position lists
    void loadOfferte();
    void loadItem(const std::string& offerta);
    // After a save: both lists as the store holds them, the names in the boxes kept.
    void aggiornaListeOfferte();

    // ---- events (code raises them as a user's action does)
    virtual void cmdSeleziona_Click() = 0;
    virtual void flxResa_Click();
    virtual void flxResa_GotFocus() {}
    void lstSerie_Click();
    void optResa_Click(int i);
    void chkAggiuntiva_Click();
    void cmbOfferte_Click();
    void cmdSiModelli_Click();
    void cmdNoModelli_Click();
    void cmdSalvaOfferta_Click();
    void cmdStampa_Click();
    void cmdCopia_Click();
    // the psychrometric chart of the picked row
    void CmdDiagramma_Click();

    // ---- controls
    Label* lblCodSerie = nullptr;
    ControlArray<OptionButton> optTip;
    ControlArray<OptionButton> optRefr;
    ControlArray<OptionButton> optCondensazione;
    ControlArray<OptionButton> optVent;
    ControlArray<OptionButton> optResa;
    ControlArray<OptionButton> optVers;
    Frame* fraResa = nullptr;
    CheckBox* chkAggiuntiva = nullptr;

    Frame* fraCondizioni = nullptr;
    ControlArray<Label> lbStagione; // "Estate", "Inverno"
    ControlArray<Label> lbInOut;    // "IN", "OUT" of both seasons
    Label* lblEvaporatore = nullptr;
    Label* lblCondensatore = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    ControlArray<TextBox> txtCondizioni;
    ControlArray<Label> lnTUR;

    Label* lbDryCooler = nullptr;
    Label* lbAcquaRefr = nullptr;
    ComboBox* cmbFluidoPrimario = nullptr;
    Label* lbFluidoBAgg = nullptr;
    ComboBox* cmbFluidi = nullptr;

    Label* lblPfnom = nullptr;
    TextBox* txtPfnom = nullptr;
    Label* lblKw = nullptr;
    CommandButton* cmdSeleziona = nullptr;
    Label* lbSerie = nullptr;
    ListBox* lstSerie = nullptr;
    Label* lbModelli = nullptr;
    ListBox* lstModelli = nullptr;
    CommandButton* cmdSiModelli = nullptr;
    CommandButton* cmdNoModelli = nullptr;

    ControlArray<Label> Titoli;
    ControlArray<Label> Titolo;
    platform::FlexGrid* flxResa = nullptr;
    QWidget* picDati = nullptr;
    ControlArray<Label> lbDescr;
    ControlArray<Label> lbRis;
    Label* lbCodDescr = nullptr;

    // Offer group.
    Frame* fraOfferte = nullptr;
    Label* Label17 = nullptr;
    ComboBox* cmbOfferte = nullptr;
    Label* Label18 = nullptr;
    ComboBox* cmbPosizioni = nullptr;
    Label* Label19 = nullptr;
    TextBox* txtQuant = nullptr;
    CommandButton* cmdSalvaOfferta = nullptr;
    CommandButton* cmdStampa = nullptr;
    CommandButton* cmdCopia = nullptr;
    CommandButton* CmdDiagramma = nullptr;
    CommandButton* cmdOfferte = nullptr;
    CommandButton* Command1 = nullptr;

    // ---- what the offer writer reads beyond the shared controls
    // OptAcc(i).Value: the additional-coil option of the form; false where
    // the form has none.
    virtual bool optAccSelezionato(int) const { return false; }
    // The version flags that the form sets for the offer writer; cleared on
    // a form that sets none.
    virtual bool versioneConRiscaldamento() const { return false; }
    virtual bool versioneConUmidificazione() const { return false; }

protected:
    explicit frmCondizionatoriBase(const std::string& name);

    // Layout of the shared parts, at the same places on every form:
    // condition boxes 0 to `nBox` - 1 with their rows and the fluid lists;
    // required capacity, series and models; offer group and close command.
    void creaCondizioni(int nBox);
    void creaListe();
    void creaOfferte();
    // Result grid under its heading labels (width in twips, caption, text
    // field) and group headings over columns `da` to `a`.
    struct Colonna {
        int larghezza;
        const char* caption;
        const char* campo;
    };
    struct Gruppo {
        int indice, da, a;
        const char* caption;
        const char* campo;
    };
    void creaRisultati(const std::vector<Colonna>& colonne, const std::vector<Gruppo>& gruppi);
    // Twips: where the panels right of the result grid begin, a margin after it.
    int xDettagli_ = 0;
    // The shared events; each form connects its own options after.
    void collegaEventiComuni();
    // The grid's rows were rated at the conditions and options of their run
    // and are filed with those: a change of `w` (a condition box, a fluid
    // list, an option the rating reads) empties the grid, as a new series
    // code does; the model list stays.
    void svuotaAlCambio(QWidget* w);
    bool eventFilter(QObject* o, QEvent* e) override;

    // A condition box in °C: the form's boxes show either display units or
    // plain internal units.
    virtual double temperatura(int box) const = 0;
    // A temperature in °C as the form shows its temperatures.
    virtual std::string temperaturaVista(double gradiC) const;
    // Runs after a new series code has listed its series and masked the boxes.
    virtual void dopoCambioSerie() {}
    // The report the print command previews.
    virtual const offers::ValoriStampa& valoriStampa() const = 0;

    void ricostruisciCodice();

    // series, models and mask (frmcondizionatori_serie.cpp)
    void lblCodSerie_Change();
    void loadModelli(ListBox& lst);
    // Whether the input mask of the current series code shows box i.
    bool boxNellaMaschera(int i) const;

    // grid (frmcondizionatori_griglia.cpp)
    void initGriglia(bool svuotaModelli);
    // Whether the grid's picked row holds a unit that a run rated.
    bool rigaScelta();
    void svuotaModelliSerie();

    // Steps of the selection runs (frmcondizionatoribase_selezione.cpp).
    // What a run works on: the rating of the series code, the catalogue
    // with the models of the query and the series table; until it ends the
    // mixture properties stay open, the hourglass shows, a balance warning
    // shows once and the coils that cannot be rated are told by cause when
    // it ends, after the hourglass.
    struct Corsa {
        Corsa();
        ~Corsa();
        Corsa(const Corsa&) = delete;
        Corsa& operator=(const Corsa&) = delete;
        // Each data file is looked at once for another program's write.
        const platform::dao::DataRun letture;
        // The coil database opened once for all the run's coils.
        const exchangers::BatterieTenute batterie;
        const exchangers::BatterieEscluse batterieEscluse;
        platform::Hourglass clessidra;
        const engine::AvvisoUnoPerCorsa unAvviso;
        std::string codice;
        engine::RatingCDZ rating{};
        platform::dao::Database db;
        // The models to rate (the model query's rows), kept by the form.
        std::shared_ptr<platform::dao::Recordset> modelli;
        platform::dao::Recordset tabSerie;
        engine::ImmaginiCorsa immagini;
    };
    // Runs `selezione`; a data file that cannot be read ends it with the
    // program's message naming the file and the cause, and no row rated.
    void eseguiSelezione(const std::function<void()>& selezione);
    // Empties the grid and opens the run on the form's series code: nullptr
    // when there is nothing to rate, or (after saying so) when the code's
    // units have no rating yet. The grid gets a row for each model listed
    // (nuovaRiga) and none else: a run that lists nothing leaves no row to
    // pick or to file.
    std::unique_ptr<Corsa> avviaSelezione(double richiesta);
    // Whether this form's run rates the units of `rating`: air-cooled and
    // chilled-water units on every form.
    virtual bool valutabile(engine::RatingCDZ rating) const
    {
        return rating == engine::RatingCDZ::CondAria || rating == engine::RatingCDZ::AcquaRefrigerata;
    }
    // Whether model `i` of the query is rated: every model when a capacity
    // is required, else the models ticked in the list.
    bool daValutare(int i, double richiesta) const;
    // The required capacity box holds a number it accepts, or nothing (the
    // ticked models); a refused text is said, naming the box, and the focus
    // goes to it.
    bool richiestaLeggibile();
    // The required capacity typed, in the display unit; 0 when none.
    double richiestaDigitata() const;
    // The operating limits of the model of `rs`: its own, or its series'
    // (`tabSerie` on the series row) when it has none.
    static void limitiModello(const platform::dao::Recordset& rs, const platform::dao::Recordset& tabSerie);
    // A capacity (kW) that the grid shows above 0.0, within percResaCdz of
    // the required capacity when one is required.
    bool nelMargine(double Pf, double richiesta) const;
    // The model's chilled-water coil set up in the global coil record from
    // boxes 0, 1, 10 and 12 and the fluid of cmbFluidoPrimario, and rated;
    // a blank box 1 takes the water flow of the model's PfNom between 12 and
    // 7 °C. False when the coil is missing.
    bool calcolaBatteriaFredda(const platform::dao::Recordset& rs);
    // The model's hot-water coil from boxes 6, 7 and 11 at 50 % and the
    // fluid of cmbFluidi, rated in the global coil record, as listed: its
    // capacity (kW) times the row's KcorrptAgg (an empty factor is an
    // uncalibrated coil), the flow (l/h) that carries that capacity from the
    // water inlet to the outlet asked for, and the coil's drop (kPa) at that
    // flow. False, leaving the three as they were, when the coil is missing.
    bool calcolaBatteriaCalda(const platform::dao::Recordset& rs, double& resa, double& qw, double& dpw);
    // The next grid row, current, and its emptied record bound to the
    // model's code; nullptr when the result store is full (the run stops).
    engine::RisultatoSelezione* nuovaRiga(bool& primaRiga, const platform::dao::Recordset& rs);
    // A capacity as the grid shows it: from 100 up without decimals.
    static std::string formatoResa(double v, double riferimento);
    // The colour of a label's text as the grid stores it (0x00BBGGRR).
    static unsigned coloreGriglia(const QWidget* w);
    // The identification of a rated model in its row record: series, model,
    // pictures, description code.
    static void datiModello(engine::RisultatoSelezione& ris, Corsa& corsa, const std::string& serie);

private:
    class Contratto;
    Contratto* contratto_;
    // The input mask of the current series code, none when it has none.
    std::optional<std::string> maschera_;
    // The model queries of earlier runs.
    engine::ModelliTenuti modelliTenuti_{"Condizionatori"};
};

} // namespace aircond
