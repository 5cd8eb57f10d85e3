#pragma once
#include "platform/forms/form.h"

namespace aircond {

// Selection form of the special variants Dual Fluid, Free Cooling and Dual
// Coils. The unit-type chooser sets exactly one of the three mode flags
// before showing it; its load reads them once.
class frmCondizionatori_Lumidar : public platform::forms::Form {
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

protected:
    void Form_Load() override;
};

} // namespace aircond
