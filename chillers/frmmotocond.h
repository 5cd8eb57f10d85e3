#pragma once
#include "frmrefrigeratoribase.h"

namespace chillers {

// Selection form of condensing units, plain or reversible: the chiller
// form's twin, with condensation, refrigerant, fans and compressors to
// choose, the evaporating and condensing temperatures given, and no
// heating water check, antifreeze adjustment or technical panel. No command
// of the program opens it.
class frmMotocond : public frmRefrigeratoriBase {
    Q_OBJECT
public:
    frmMotocond();
    static frmMotocond& instance() { return platform::forms::SharedForm<frmMotocond>::get(); }

    double get_TcPDC() const override { return box(26); }

    void optTip_Click(int i) override;
    void optCond_Click(int i) override;
    void optRefr_Click(int i) override;
    void optVers_Click(int) override { ricostruisciCodice(); }
    void optSc_Click(int) override { ricostruisciCodice(); }
    void chkvers_Click(int i) override;

protected:
    void creaOpzioni() override;
    std::pair<int, int> larghezzeSerieModello() const override { return {915, 1695}; }
    // Every version is on offer where it lists a series.
    void aggiornaVersioni() override;

private:
    bool azzerando_ = false;
};

} // namespace chillers
