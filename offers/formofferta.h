#pragma once
#include "engine/formrefrigeratori.h"
#include "platform/basic/controls.h"
#include "platform/grid/gridmodel.h"

#include <optional>
#include <string>

// What the offer commands read of a selection form. The forms implement these
// over their controls; the offer store, the position writer and the print
// command never see a widget, so they run whole without a window.
namespace offers {

// A selection form's offer group and result grid.
class FormOfferta {
public:
    virtual ~FormOfferta() = default;

    // The form's Name ("frmCondizionatori", ...).
    virtual std::string nomeForm() const = 0;
    // The texts of cmbOfferte and cmbPosizioni as the user typed them.
    virtual std::string testoOfferta() const = 0;
    virtual std::string testoPosizione() const = 0;
    // flxResa: row i shows vRisultati(i); the grid has no fixed rows.
    virtual platform::GridModel& flxResa() = 0;
};

// A fluid combo box: its ListIndex (the fluid code, -1 with nothing chosen)
// and its text (the fluid's name in the screen language).
struct SceltaFluido {
    int listIndex = -1;
    std::string testo;
};

// The rest of an air-conditioner selection form that the position writer
// reads, and the accessory and version state the form keeps for it.
class FormCondizionatoreOfferta : public FormOfferta {
public:
    // lblCodSerie.Caption: the form's current series code.
    virtual std::string lblCodSerie() const = 0;
    // optTip(i).Value: 3 is the chilled-water unit on the standard form, 0, 1
    // and 3 Dual Fluid, Free Cooling and Dual Coils on the special variants.
    virtual bool optTip(int i) const = 0;
    // Caption of the checked refrigerant option, "" when none is checked.
    virtual std::string refrigeranteScelto() const = 0;
    // OptAcc(i).Value: 0 electric heater, 1 hot-water coil, 2 hot-gas coil.
    virtual bool optAcc(int i) const = 0;
    // chkAggiuntiva.Value is 1.
    virtual bool aggiuntiva() const = 0;

    virtual SceltaFluido cmbFluidoPrimario() const = 0;
    virtual SceltaFluido cmbFluidi() const = 0;
    // Only the special-variants form has cmbFluidoBattAgg.
    virtual std::optional<SceltaFluido> cmbFluidoBattAgg() const = 0;

    // txtQuant: the number of units.
    virtual std::string txtQuant() const = 0;
    virtual void setTxtQuant(const std::string& testo) = 0;
    // lbRis(0).Caption: the evaporating temperature of the clicked row.
    virtual std::string lbRis0() const = 0;
    // Condition box i in display units; nullptr when the form has no box i.
    virtual const platform::ValueControl* txtCondizioni(int i) const = 0;

    // The designation of a rated model as column 0 of the grid shows it.
    virtual std::string descrizioneCDZ(const std::string& serie, const std::string& modello,
                                       const std::string& siglaCondRemoto) const = 0;

    // The version flags of the form.
    virtual bool conRiscaldamento() const = 0;
    virtual bool conUmidificazione() const = 0;
    // Heater and humidifier power picked on result row r minus the row's own,
    // in kW like the catalogue; 0 when nothing was picked on that row.
    virtual float deltaBattEl(int riga) const = 0;
    virtual float deltaUmidificatore(int riga) const = 0;
};

// The rest of a chiller or condensing-unit selection form (frmRefrigeratoriAGE,
// frmMotocond) that the position writer reads, besides what the selection
// run reads of it (series code, versions, exchangers, condition boxes).
class FormRefrigeratoreOfferta : public FormOfferta, public engine::FormRefrigeratori {
public:
    // One member for both contracts.
    std::string nomeForm() const override = 0;
    platform::GridModel& flxResa() override = 0;

    // Caption of the last checked of optRefr(0) to optRefr(3): the refrigerant
    // as displayed; nullopt when none is checked.
    virtual std::optional<std::string> refrigeranteScelto() const = 0;
    // cmbFluidi (user side) and cmbFluidiPrimario (condenser or source side).
    virtual SceltaFluido cmbFluidi() const = 0;
    virtual SceltaFluido cmbFluidiPrimario() const = 0;
    // txtQuant: the number of units.
    virtual std::string txtQuant() const = 0;
    virtual void setTxtQuant(const std::string& testo) = 0;
};

} // namespace offers
