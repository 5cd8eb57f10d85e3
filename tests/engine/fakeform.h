/*
 * Answers the engine's questions about an air conditioner selection from public fields and a few
 * fixed numbers. A test fills the fields first and then hands the object over as a
 * FormCondizionatori; later changes show at the next call, because nothing is cached.
 */
#pragma once
#include "engine/formcondizionatori.h"

#include <array>
#include <string>
#include <vector>

// A selection form without a window: the controls the engine reads, set
// directly by the test.
struct FakeForm : engine::FormCondizionatori {
    struct Testo : platform::ValueControl {
        std::string t;
        std::string valueText() const override { return t; }
    };

    std::string codice;
    // Parallel to selezione: serieCount counts this list alone, and the accessors index without a
    // range check, so both need the same length.
    std::vector<std::string> serieLista;
    std::vector<bool> selezione;
    Testo pfnom;
    // One index per group means that at most one button of it reads as checked, as with real
    // option buttons.
    int refr = -1, vers = -1, cond = -1;   // index of the checked button, -1 none
    std::array<std::string, 7> caption{"VKT", "VKT SL", "VKT SSL", "A cura cliente", "", "VKT (SV)", "VKT SL (SL)"};
    double taEsterna = 35, taInterna = 24, urInterna = 50;

    std::string codiceSerie() const override { return codice; }
    int serieCount() const override { return static_cast<int>(serieLista.size()); }
    std::string serie(int i) const override { return serieLista[i]; }
    bool serieSelezionata(int i) const override { return selezione[i]; }
    const platform::ValueControl& txtPfnom() const override { return pfnom; }
    bool optRefr(int i) const override { return refr == i; }
    bool optVers(int i) const override { return vers == i; }
    bool optCondensazione(int i) const override { return cond == i; }
    std::string captionCondensazione(int i) const override { return caption[i]; }
    // The water and heating conditions below are constants; a test that needs other values has to
    // override them in a derived form.
    double get_TwIn() const override { return 7; }
    double get_TwOut() const override { return 12; }
    double get_TwInAggPDC() const override { return 80; }
    double get_TwOutAggPDC() const override { return 70; }
    double get_TaEsterna() const override { return taEsterna; }
    double get_TaInterna() const override { return taInterna; }
    double get_TaInternaPDC() const override { return 20; }
    double get_URInterna() const override { return urInterna; }
    double get_TwInCND() const override { return 30; }
    double get_TwOutCND() const override { return 35; }
    double get_TcCDZ() const override { return 45; }
};
