#pragma once
#include "platform/basic/controls.h"
#include "platform/grid/gridmodel.h"

#include <string>

// What the engine reads of a chiller or condensing-unit selection form
// (frmRefrigeratoriAGE, frmMotocond): the hidden series-code label, the
// series list, the required capacity (kW), the compressor-type check boxes,
// the version and recovery options, the fluids and fouling factors and the
// design conditions in internal units (°C, %), and what the selection run
// writes back: the result grid and the form's own row click. The forms
// implement it over their widgets; tests fake it.
namespace engine {

class FormRefrigeratori {
public:
    virtual ~FormRefrigeratori() = default;
    // The form's Name: "frmRefrigeratoriAGE" or "frmMotocond".
    virtual std::string nomeForm() const = 0;
    // lblCodSerie.Caption: seven digits, one per option group.
    virtual std::string codiceSerie() const = 0;
    // lstSerie: the series of the code and their selection.
    virtual int serieCount() const = 0;
    virtual std::string serie(int i) const = 0;
    virtual bool serieSelezionata(int i) const = 0;
    // lstModelli: the designations of the listed models and their selection.
    virtual int modelliCount() const = 0;
    virtual bool modelloSelezionato(int i) const = 0;
    // txtPfnom, read as the box accepts a number.
    virtual const platform::ValueControl& txtPfnom() const = 0;
    // chkcomp(i).Value: 1 checked. 0 "Scroll", 1 "Semiermetici", 2 "Vite",
    // 3 "Rotativi", 4 "Turbocor - 1".
    virtual int chkcomp(int i) const = 0;

    // chkvers(i).Value: 1 checked. 0 "SP (con serbatoio)", 1 "PU (con
    // pompa)", 2 "SPU (con serbatoio e pompa)".
    virtual int chkvers(int i) const = 0;
    // optRec(i): 1 partial, 2 total, 3 total in parallel recovery.
    virtual bool optRec(int i) const = 0;
    // optVers(1), optVers(2): versions SL and SSL; optSc(1), optSc(2):
    // plate and shell-and-tube exchangers; optTip(7), optTip(8): the
    // high-temperature chiller and heat pump.
    virtual bool optVers(int i) const = 0;
    virtual bool optSc(int i) const = 0;
    virtual bool optTip(int i) const = 0;

    // cmbFluidi, cmbFluidiPrimario: ListIndex, the fluid code of the user
    // side and of the source (condenser) side.
    virtual int codFluido() const = 0;
    virtual int codFluidoPrimario() const = 0;
    // txtFSporcEvap, txtFSporcCond: fouling factors, m²K/W.
    virtual const platform::ValueControl& txtFSporcEvap() const = 0;
    virtual const platform::ValueControl& txtFSporcCond() const = 0;

    // Design conditions, °C (get_UR: %).
    virtual double get_Ta() const = 0;          // outdoor air, cooling
    virtual double get_TwIn() const = 0;        // user water in, cooling
    virtual double get_TwOut() const = 0;       // user water out, cooling
    virtual double get_TwInCND() const = 0;     // condenser water in
    virtual double get_TwOutCND() const = 0;    // condenser water out
    virtual double get_TaFC() const = 0;        // outdoor air for free cooling
    virtual double get_TwInFC() const = 0;      // water entering free cooling
    virtual double get_TaPDC() const = 0;       // outdoor air, heating
    virtual double get_UR() const = 0;          // outdoor relative humidity, heating
    virtual double get_TwInPDC() const = 0;     // user water in, heating
    virtual double get_TwOutPDC() const = 0;    // user water out, heating
    virtual double get_TwInCNDPDC() const = 0;  // source water in, heating
    virtual double get_TwOutCNDPDC() const = 0; // source water out, heating
    virtual double get_Tc() const = 0;          // condensing temperature given
    virtual double get_Te() const = 0;          // evaporating temperature given
    virtual double get_TePDC() const = 0;       // evaporating temperature given, heating
    virtual double get_TcPDC() const = 0;       // condensing temperature given, heating
    virtual double get_TwinRec() const = 0;     // recovery water in
    virtual double get_TwOutRec() const = 0;    // recovery water out

    // txtCondizioni(i): condition box i as typed, nullptr when the form has
    // no box i; condizioneVisibile(i): the box is shown by the input mask.
    virtual const platform::ValueControl* txtCondizioni(int i) const = 0;
    virtual bool condizioneVisibile(int i) const = 0;
    // The caption that names box i on the form, for the messages about it.
    virtual std::string nomeCondizione(int i) const = 0;

    // flxResa: the result grid, no fixed rows or columns; row i shows
    // vRisultati(i). The run sets its rows and cells.
    virtual platform::GridModel& flxResa() = 0;
    // The form's click on the grid: selects the whole current row and shows
    // its details. The run calls it once its rows are written.
    virtual void flxResa_Click() = 0;
};

} // namespace engine
