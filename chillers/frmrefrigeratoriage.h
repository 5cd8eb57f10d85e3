#pragma once
#include "platform/forms/form.h"

namespace chillers {

// Selection form of water chillers and heat pumps; the main menu shows it
// without waiting.
class frmRefrigeratoriAGE : public platform::forms::Form {
    Q_OBJECT
public:
    frmRefrigeratoriAGE();
    static frmRefrigeratoriAGE& instance() { return platform::forms::SharedForm<frmRefrigeratoriAGE>::get(); }

protected:
    void Form_Load() override;
};

} // namespace chillers
