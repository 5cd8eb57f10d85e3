#pragma once
#include "frame/forms/formselezione.h"
#include "offers/formofferta.h"
#include "platform/forms/controls.h"
#include "platform/forms/listbox.h"
#include "platform/grid/flexgrid.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chillers {

using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::CommandButton;
using platform::forms::ControlArray;
using platform::forms::Frame;
using platform::forms::Label;
using platform::forms::ListBox;
using platform::forms::OptionButton;
using platform::forms::TextBox;
using platform::forms::qs;
using platform::forms::ss;

// The design the chiller form (frmRefrigeratoriAGE) and the condensing-unit
// form (frmMotocond) share: option groups whose checked members, one digit
// each, make the series code in lblCodSerie; the code lists its series and
// masks the 28 condition boxes; the conditions go to the chiller selection
// run through the get_ procedures; the run fills the result grid, whose
// picked row is filed as a position of an offer. The chiller form's rules
// are told here; the condensing-unit form overrides where it differs.
// Controls keep their designer names (objectName and the member names
// below), since the engine and the offer writer reach them by name.
class frmRefrigeratoriBase : public frame::FormSelezione {
    Q_OBJECT
public:
    ~frmRefrigeratoriBase() override;

    // What the chiller selection run, the model query and the position
    // writer read of this form.
    offers::FormRefrigeratoreOfferta& contratto();

    // ---- series code
    // The code of the seven option groups; clears the tank-and-pump boxes
    // for the versions from "ZU" on.
    std::string GetCodSerie();

    // ---- condition getters, °C (get_UR: %); a blank or bad box reads 0
    double get_TwIn() const { return box(0); }
    double get_TwOut() const { return box(1); }
    double get_TwInPDC() const { return box(2); }
    double get_TwOutPDC() const { return box(3); }
    double get_TwInFC() const { return box(4); }
    double get_TaFC() const { return box(5); }
    double get_TwInCND() const { return box(6); }
    double get_TwOutCND() const { return box(7); }
    double get_TwInCNDPDC() const { return box(8); }
    double get_TwOutCNDPDC() const { return box(9); }
    double get_TwinRec() const { return box(12); }
    double get_TwOutRec() const { return box(13); }
    double get_Ta() const { return box(18); }
    double get_TaPDC() const { return box(19); }
    double get_Te() const { return box(21); }
    double get_TePDC() const { return box(22); }
    double get_Tc() const { return box(24); }
    double get_UR() const { return box(27); }
    // Box 26 on the condensing-unit form; the chiller form has no getter
    // for it and the run reads 0.
    virtual double get_TcPDC() const { return 0; }

    // ---- model list and margin
    void loadModelli(ListBox& lista);
    float getpercresa() const;

    // ---- check of the compressor polynomials, which no command runs: the
    // nine-term capacity (C1 to C9) and power (A1 to A8, CA9) polynomials of
    // the first compressor of table Compressori over tc 30 to 50 °C (outer)
    // and te -3 to 10 °C (inner), by steps of 1 K; te and tc end at 10 and 50.
    struct PuntoPolinomi {
        float te = 0, tc = 0;
        double resa = 0, potenza = 0;
    };
    static std::vector<PuntoPolinomi> provaPolinomiCompressore(float& te, float& tc);

    // ---- offer lists
    void loadOfferte();
    void loadItem(const std::string& nomeOfferta);
    // After a save: both lists as the store holds them, the names in the boxes kept.
    void aggiornaListeOfferte();

    // ---- events (code raises them as a user's action does)
    virtual void optTip_Click(int i);
    virtual void optCond_Click(int i);
    virtual void optRefr_Click(int i);
    virtual void optRec_Click(int i);
    virtual void optVent_Click(int i);
    virtual void optVers_Click(int i);
    virtual void optSc_Click(int i);
    void optResa_Click(int i);
    virtual void chkvers_Click(int i);
    void chkcomp_Click(int i);
    void lstSerie_Click();
    void lblCodSerie_Change();
    void cmdSeleziona_Click();
    void flxResa_Click();
    void cmdSiModelli_Click();
    void cmdNoModelli_Click();
    void txtCondizioni_Change(int i);
    void txtPfnom_Change();
    void cmbOfferte_Click();
    void cmdSalvaOfferta_Click();
    void cmdStampa_Click();
    void cmdCopia_Click();
    void ppt_Click() {}

    // ---- controls
    Label* lblCodSerie = nullptr;
    QWidget* picTipologia = nullptr;
    QWidget* picCondensazione = nullptr;
    QWidget* picRefrigeranti = nullptr;
    QWidget* picRecupero = nullptr;
    QWidget* picCompressori = nullptr;
    QWidget* picVentilatori = nullptr;
    QWidget* picVersione = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* picRichieste = nullptr;
    QWidget* picOfferta = nullptr;
    QWidget* picSelezione = nullptr;
    QWidget* picCondizioniNominali = nullptr;
    QWidget* picTecnico = nullptr;
    ControlArray<OptionButton> optTip;
    ControlArray<OptionButton> optCond;
    ControlArray<OptionButton> optRefr;
    ControlArray<OptionButton> optRec;
    ControlArray<OptionButton> optVent;
    ControlArray<OptionButton> optVers;
    ControlArray<OptionButton> optSc;
    ControlArray<OptionButton> optResa;
    Frame* frMargine = nullptr;
    ControlArray<CheckBox> chkvers;
    ControlArray<CheckBox> chkcomp;

    ControlArray<TextBox> txtCondizioni;
    ControlArray<Label> lbColonna;  // "ESTATE", "INVERNO", "FC"
    ControlArray<Label> lbInOut;    // "Fluido", "IN", "OUT" of each column
    ControlArray<Label> lbRiga;     // rows of the boxes, fields d41 to d46
    Label* lbBarra = nullptr;

    Label* lbTitoloRichieste = nullptr;
    TextBox* txtPfnom = nullptr;
    Label* lbKw = nullptr;
    Label* lbSporcamento = nullptr;
    Label* lbSporcEvap = nullptr;
    Label* lbUmSporcEvap = nullptr;
    TextBox* txtFSporcEvap = nullptr;
    TextBox* txtFSporcCond = nullptr;
    ControlArray<Label> lb1;        // 0 unit of txtFSporcCond, 1 and 2 "Primario"
    Label* lbFluido = nullptr;
    Label* lbFluidoSecondario = nullptr;
    ComboBox* cmbFluidi = nullptr;
    ComboBox* cmbFluidiPrimario = nullptr;

    ListBox* lstSerie = nullptr;
    ListBox* lstModelli = nullptr;
    CommandButton* cmdSiModelli = nullptr;
    CommandButton* cmdNoModelli = nullptr;

    CommandButton* cmdSeleziona = nullptr;
    CommandButton* cmdCopia = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* ppt = nullptr;
    ControlArray<Label> Titoli;
    ControlArray<Label> Titolo;
    platform::FlexGrid* flxResa = nullptr;
    ControlArray<Label> lbRis;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    Label* lbCodDescr = nullptr;

    ComboBox* cmbOfferte = nullptr;
    ComboBox* cmbPosizioni = nullptr;
    TextBox* txtQuant = nullptr;
    CommandButton* cmdSalvaOfferta = nullptr;
    CommandButton* cmdStampa = nullptr;

    // The series last picked in lstSerie; the select command hands it to the run.
    std::string serieCorrente;

protected:
    explicit frmRefrigeratoriBase(const std::string& name);

    // What the condensing-unit form does otherwise.
    struct Varianti {
        int ultimaCondensazione = 2, ultimoTipo = 9, ultimaVersione = 4;
        // The heating water check (message 2002) and the antifreeze adjustment.
        bool verificaAcquaCalda = true;
        bool adeguaAnticongelante = true;
        // Condenser water refused also when it rises by exactly 1 K.
        bool condensatoreStretto = false;
        bool colonna8Centrata = false;
        // The fan options shown with fans (1 to this), and whether type 5
        // goes without fans too.
        int ultimoVentilatore = 3;
        bool tipo5SenzaVentilatori = true;
        // A series pick empties the required capacity, so that only its
        // models are listed.
        bool serieSvuotaRichiesta = false;
        // Twips: the width of the series and model lists, whose right edge
        // the close command follows.
        int larghezzaSelezione = 3780;
    };
    const Varianti& varianti() const { return varianti_; }
    // Twips: the width of the required-capacity and offer panels, and where
    // the series and model lists begin, beside them.
    static constexpr int larghezzaRichieste = 3360;
    static constexpr int xSelezione = 5820 + larghezzaRichieste + 60;
    void setVarianti(const Varianti& v) { varianti_ = v; }

    void Form_Load() override;
    // Makes the controls and connects their events; each form calls it from
    // its constructor, after setting what differs.
    void costruisci();
    // A panel at (left, top, width, height) twips with its title strip.
    QWidget* pannello(const std::string& nome, int l, int t, int w, int h, const char* titolo, const char* campo);
    // Members of an option group: index, place, designer caption and text
    // field, and the state after the design (on, locked, hidden).
    enum Stato { Libero = 0, Acceso = 1, Bloccato = 2, Nascosto = 4 };
    struct Opzione {
        int indice, riga, colonna;
        const char* caption;
        const char* campo;
        int stato;
    };
    // Option buttons or check boxes (Acceso: ticked) of a panel, in cells
    // `larghezza` twips wide from `y0` down.
    template <class T>
    void membri(QWidget* p, ControlArray<T>& g, const std::string& nome, const std::vector<Opzione>& membri,
                int larghezza = 1380, int y0 = 300)
    {
        for (const Opzione& o : membri) {
            T* b = testo(nuovo<T>(p, nome, o.indice, 60 + o.colonna * larghezza, y0 + o.riga * 240, larghezza, 240),
                         o.caption, o.campo);
            b->setValue(o.stato & Acceso ? 1 : 0);
            b->setEnabled(!(o.stato & Bloccato));
            b->setVisible(!(o.stato & Nascosto));
            g.add(o.indice, b);
        }
    }
    // Builds the option panels of the form (its own captions and states).
    virtual void creaOpzioni() = 0;
    // Widths of the grid headings of the series and model columns, twips.
    virtual std::pair<int, int> larghezzeSerieModello() const { return {1515, 1155}; }
    // The steps of the code change that depend on the unit type (5 to 8).
    void regoleTipo();
    // Index of the checked member of a group, -1 when none.
    static int indiceOpzione(const ControlArray<OptionButton>& g);
    // The free-cooling headings of result columns 6 and 7 in the place of
    // the recovery ones, or back.
    void titoliFreeCooling(bool mostra);
    // Offers the version "ZU" only where it exists, then only the versions
    // that list a series.
    virtual void aggiornaVersioni();
    // Hides the versions whose code lists no series in the catalogue and
    // returns the first shown one that lists one; when none does, hides
    // nothing and returns -1.
    int nascondiVersioniSenzaSerie();
    // The same, and a checked version that goes gives way to that first one.
    void soloVersioniConSerie();

    void initGriglia(bool svuota);
    void ricostruisciCodice() { lblCodSerie->setCaption(GetCodSerie()); }
    // Writes a box's text, as a handler does (its change event runs).
    void scrivi(int box, const std::string& testo);
    // A number with one decimal in the user's format.
    static std::string unDecimale(double v);
    double box(int i) const;
    // The boxes the run does not check: the required capacity (blank for
    // the ticked models) and the shown fouling factors must be numbers; a
    // refusal names the box and starts no run.
    bool richiesteLeggibili();
    // The evaporating temperature given in cooling (box 21) must lie where
    // the code's series can rate: below their lowest limit every model
    // would rate nothing. False after the message naming the box.
    bool evaporazioneEntroSerie();
public:
    // The caption that names condition box i: its row, season and IN or OUT.
    std::string nomeBox(int i) const;
protected:

    template <class T>
    void collega(const ControlArray<T>& arr, void (frmRefrigeratoriBase::*handler)(int));

private:
    // The series and ticks that a capacity typed into txtPfnom cleared; a
    // text the box then refuses (the user typing on past the number, as
    // "9" then "9,5") brings them back. Any other pick of a series or a new
    // code forgets them.
    struct SceltaSospesa {
        int serie;
        std::vector<bool> spunte;
    };
    std::optional<SceltaSospesa> sceltaSospesa;
    bool ripristinoScelta = false;
    void ripristinaScelta();

    void creaCondizioni();
    void creaRichieste();
    void creaSelezione();
    void creaRisultati();
    void collegaEventi();
    bool eventFilter(QObject* o, QEvent* e) override;

    class Contratto;
    Contratto* contratto_;
    Varianti varianti_;
};

} // namespace chillers
