#pragma once
#include "platform/basic/controls.h"

#include <string>

// What the series-code tests and the model queries read of a chiller or
// condensing-unit selection form (frmRefrigeratoriAGE, frmMotocond): the
// hidden series-code label, the series list, the required capacity (kW) and
// the compressor-type check boxes. The forms implement it over their widgets.
namespace engine {

class FormRefrigeratori {
public:
    virtual ~FormRefrigeratori() = default;
    // lblCodSerie.Caption: seven digits, one per option group.
    virtual std::string codiceSerie() const = 0;
    // lstSerie: the series of the code and their selection.
    virtual int serieCount() const = 0;
    virtual std::string serie(int i) const = 0;
    virtual bool serieSelezionata(int i) const = 0;
    // txtPfnom, read with the control reader.
    virtual const platform::ValueControl& txtPfnom() const = 0;
    // chkcomp(i).Value: 1 checked. 0 "Scroll", 1 "Semiermetici", 2 "Vite",
    // 3 "Rotativi", 4 "Turbocor - 1".
    virtual int chkcomp(int i) const = 0;
};

} // namespace engine
