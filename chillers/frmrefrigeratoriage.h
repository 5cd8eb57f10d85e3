#pragma once
#include "frmrefrigeratoribase.h"

namespace chillers {

// Selection form of water chillers and heat pumps; the main menu shows it
// without waiting. Of its options the user chooses the type (chillers, free
// cooling, the second product line), the version and the tank and pump;
// condensation, refrigerant, fans and exchangers are fixed.
class frmRefrigeratoriAGE : public frmRefrigeratoriBase {
    Q_OBJECT
public:
    frmRefrigeratoriAGE();
    static frmRefrigeratoriAGE& instance() { return platform::forms::SharedForm<frmRefrigeratoriAGE>::get(); }

protected:
    void Form_Load() override;
    void creaOpzioni() override;
};

} // namespace chillers
