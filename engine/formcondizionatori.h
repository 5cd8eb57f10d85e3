#pragma once
#include "platform/basic/controls.h"

#include <string>

namespace engine {

// What the rating engine reads of an air-conditioner selection form
// (frmCondizionatori, frmCondizionatori_Lumidar, frmCondizionatori_M): the
// hidden series-code label, the series list, the required-capacity box, the
// option groups, and the design conditions that the form's get_ procedures
// hand out in internal units (°C, %). The forms implement it over their
// widgets; the engine never sees a widget, so it runs whole without a window.
class FormCondizionatori {
public:
    virtual ~FormCondizionatori() = default;

    // lblCodSerie.Caption: the series code of the checked options.
    virtual std::string codiceSerie() const = 0;

    // lstSerie: the series names of the current code and their selection.
    virtual int serieCount() const = 0;
    virtual std::string serie(int i) const = 0;
    virtual bool serieSelezionata(int i) const = 0;

    // txtPfnom: the required capacity box, read as the box accepts a number.
    virtual const platform::ValueControl& txtPfnom() const = 0;

    // Option groups: true for the checked button. optRefr 0..2, optVers 0..3,
    // optCondensazione 0..6 (its caption names the remote condenser).
    virtual bool optRefr(int i) const = 0;
    virtual bool optVers(int i) const = 0;
    virtual bool optCondensazione(int i) const = 0;
    virtual std::string captionCondensazione(int i) const = 0;

    // Design conditions of the condition boxes, internal units.
    virtual double get_TwIn() const = 0;        // water coil in, cooling
    virtual double get_TwOut() const = 0;       // water coil out, cooling
    virtual double get_TwInAggPDC() const = 0;  // hot-water coil in
    virtual double get_TwOutAggPDC() const = 0; // hot-water coil out
    virtual double get_TaEsterna() const = 0;   // outdoor air, cooling
    virtual double get_TaInterna() const = 0;   // indoor air, cooling
    virtual double get_TaInternaPDC() const = 0; // indoor air, heating
    virtual double get_URInterna() const = 0;   // indoor relative humidity, %
    virtual double get_TwInCND() const = 0;     // condenser water in
    virtual double get_TwOutCND() const = 0;    // condenser water out
    virtual double get_TcCDZ() const = 0;       // given condensing temperature of a remote condenser
};

} // namespace engine
