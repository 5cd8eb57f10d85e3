#pragma once
#include "platform/forms/controls.h"
#include "platform/grid/gridmodel.h"

#include <vector>

namespace aircond {

// Which catalogue list an accessory grid shows for the picked result row.
enum class ElencoAccessori {
    Umidificatori,  // humidifiers of the row's family in GridUmid
    BatterieElUmid, // electric heaters of the row's family in GridUmid (version 1)
    BatterieEl,     // electric heaters of the row's family in GridBattEL (version 2)
};

// The humidifier and electric-heater grids under the result grid of an
// air-conditioner form: they list the catalogue sizes of the picked row's
// families and apply a picked size to that row (its absorbed-power, heater
// and humidifier cells, its result record and the accessory differences).
// The forms own one each and hand it their controls; the heater column is
// where the form's grid shows the electric heater.
class GriglieAccessori {
public:
    struct Controlli {
        platform::GridModel* flxResa;
        platform::GridModel* GridUmid;
        platform::GridModel* GridBattEL;
        platform::forms::Label* LbUmid0; // humidifier capacity heading
        platform::forms::Label* LbUmid1; // absorbed power heading, "[unit]" kept current
        platform::forms::Label* LbUmid3; // heater model heading
        QWidget* lbNota;
        int colonnaBatteria;
    };
    explicit GriglieAccessori(const Controlli& c);

    // Fills the list's grid for the selected row of flxResa and shows it; a
    // family without catalogue sizes leaves the grid as it was. False when
    // the catalogue could not be read (the user has been told).
    bool carica(ElencoAccessori elenco);

    // A size picked in GridUmid: a humidifier in versions 2 and 3
    // (`umidificatore`), else an electric heater applied without the
    // same-value test.
    void GridUmid_Click(bool umidificatore);
    // A heater picked in GridBattEL; the heater the row carries changes nothing.
    void GridBattEL_Click();
    // No result row is picked any more: neither grid highlights an entry.
    void nessunaScelta();

    // The humidifier family (CodUmidificatore) of the catalogue row of the
    // selected result's series and model, the row of the result's own code
    // first; "" without a selected row or such a catalogue row. Errors of
    // the catalogue reach the caller.
    std::string getCodUmidificatore() const;

private:
    // The selected result row, -1 when none.
    int rigaRisultato() const;
    void applicaBatteriaEl(const std::string& testo, float kW, bool verificaUguale);
    void applicaUmidificatore(float kW);
    void scriviAssorbimento(int r);
    static void evidenziaScelta(platform::GridModel& g, const std::vector<float>& potenze, float kW);

    Controlli c_;
    // The catalogue powers (kW) of the rows listed in each grid, row 1 up.
    std::vector<float> potenzeUmid_, potenzeBattEL_;
};

} // namespace aircond
