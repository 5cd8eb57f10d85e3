/*
 * Feeds a chiller selection run from plain fields and collects its output in a grid and a click
 * counter. Conditions can be read in two ways: as numbers through the getters, or as the text of
 * numbered boxes that the constructor fills from the same fields. The two agree only until one is
 * changed, so a test that alters a condition must set both the field and its box if the code it
 * runs reads both.
 */
#pragma once
#include "engine/formrefrigeratori.h"
#include "platform/basic/vbnum.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// A chiller selection form without a window: the series, models, options,
// fluids, fouling factors and conditions the engine reads, set directly by
// the test, and the result grid the run fills. `Base` lets a test give it
// the wider contract of the offer commands. The conditions start at the
// catalogue's rating points; the condition boxes hold the same numbers as
// text, those boxes visible and the others hidden.
template <class Base = engine::FormRefrigeratori>
struct FakeFormRefrigeratoriDi : Base {
    struct Testo : platform::ValueControl {
        std::string t;
        std::string valueText() const override { return t; }
    };

    std::string nome = "frmRefrigeratoriAGE";
    std::string codice = "0030101";
    std::vector<std::string> lista;
    // Parallel to lista, which alone gives serieCount; both must have the same length.
    std::vector<bool> scelte;
    std::vector<bool> modelli;    // lstModelli: selected or not
    std::array<Testo, 28> condizioni;
    std::array<bool, 28> visibili;
    platform::GridModel griglia;
    int clickGriglia = 0;         // flxResa_Click calls
    Testo pfnom, sporcEvap, sporcCond;
    std::array<int, 5> comp = {1, 1, 1, 1, 1};
    std::array<int, 3> vers = {0, 0, 0};
    // Each group stores the index of its chosen button, so exactly one button is on and 0 means
    // the first. Setting -1 leaves the whole group unchecked.
    int rec = 0, versione = 0, scambiatori = 0, tipo = 0;
    int fluido = 0, fluidoPrimario = 0;
    // These defaults are in place before the constructor body runs, which is why it can copy them
    // into the boxes.
    double ta = 35, twIn = 12, twOut = 7, twInCnd = 30, twOutCnd = 35, taFC = 2, twInFC = 15;
    double taPdc = 7, ur = 87, twInPdc = 40, twOutPdc = 45, twInCndPdc = 15, twOutCndPdc = 10;
    double tc = 50, te = 2, tePdc = 0, tcPdc = 50, twInRec = 40, twOutRec = 45;

    FakeFormRefrigeratoriDi()
    {
        // Pairs each box number with its field. The numbers do not follow the order of the fields:
        // box 4 is twInFC and box 5 taFC. Boxes 10, 11, 14 to 17, 20, 23 and 25 have no entry and
        // stay hidden with empty text.
        const std::pair<int, double> valori[] = {{0, twIn}, {1, twOut}, {2, twInPdc}, {3, twOutPdc}, {4, twInFC},
                                                 {5, taFC}, {6, twInCnd}, {7, twOutCnd}, {8, twInCndPdc},
                                                 {9, twOutCndPdc}, {12, twInRec}, {13, twOutRec}, {18, ta},
                                                 {19, taPdc}, {21, te}, {22, tePdc}, {24, tc}, {26, tcPdc},
                                                 {27, ur}};
        // The array has no initialiser, so its flags hold indeterminate values until this fill; it
        // must come before the loop that turns some of them on.
        visibili.fill(false);
        for (const auto& [i, v] : valori) {
            condizioni[i].t = platform::vb::generalText(v, '.');
            visibili[i] = true;
        }
        // The fixed rows and columns are cleared first, since a grid of no rows has no room for a
        // fixed one. The run then starts from nine columns and an empty body.
        griglia.setFixedRows(0);
        griglia.setFixedCols(0);
        griglia.setCols(9);
        griglia.setRows(0);
    }

    std::string nomeForm() const override { return nome; }
    std::string codiceSerie() const override { return codice; }
    int modelliCount() const override { return static_cast<int>(modelli.size()); }
    bool modelloSelezionato(int i) const override { return modelli[i]; }
    int serieCount() const override { return static_cast<int>(lista.size()); }
    std::string serie(int i) const override { return lista[i]; }
    bool serieSelezionata(int i) const override { return scelte[i]; }
    const platform::ValueControl& txtPfnom() const override { return pfnom; }
    // The check boxes are indexed without a range check: 0 to 4 here, 0 to 2 for chkvers.
    int chkcomp(int i) const override { return comp[i]; }
    int chkvers(int i) const override { return vers[i]; }
    bool optRec(int i) const override { return rec == i; }
    bool optVers(int i) const override { return versione == i; }
    bool optSc(int i) const override { return scambiatori == i; }
    bool optTip(int i) const override { return tipo == i; }
    int codFluido() const override { return fluido; }
    int codFluidoPrimario() const override { return fluidoPrimario; }
    const platform::ValueControl& txtFSporcEvap() const override { return sporcEvap; }
    const platform::ValueControl& txtFSporcCond() const override { return sporcCond; }
    double get_Ta() const override { return ta; }
    double get_TwIn() const override { return twIn; }
    double get_TwOut() const override { return twOut; }
    double get_TwInCND() const override { return twInCnd; }
    double get_TwOutCND() const override { return twOutCnd; }
    double get_TaFC() const override { return taFC; }
    double get_TwInFC() const override { return twInFC; }
    double get_TaPDC() const override { return taPdc; }
    double get_UR() const override { return ur; }
    double get_TwInPDC() const override { return twInPdc; }
    double get_TwOutPDC() const override { return twOutPdc; }
    double get_TwInCNDPDC() const override { return twInCndPdc; }
    double get_TwOutCNDPDC() const override { return twOutCndPdc; }
    double get_Tc() const override { return tc; }
    double get_Te() const override { return te; }
    double get_TePDC() const override { return tePdc; }
    double get_TcPDC() const override { return tcPdc; }
    double get_TwinRec() const override { return twInRec; }
    double get_TwOutRec() const override { return twOutRec; }
    // Returns a pointer so that a number outside 0 to 27 can be answered with null. The pointer
    // refers to a member and lives as long as the form.
    const platform::ValueControl* txtCondizioni(int i) const override
    {
        return i >= 0 && i < 28 ? &condizioni[i] : nullptr;
    }
    // The range test comes first and short-circuits, so visibili is not indexed outside its
    // bounds.
    bool condizioneVisibile(int i) const override { return i >= 0 && i < 28 && visibili[i]; }
    std::string nomeCondizione(int i) const override { return "box " + std::to_string(i); }
    // Hands out the member itself, so rows written by the run can be read from griglia afterwards.
    platform::GridModel& flxResa() override { return griglia; }
    void flxResa_Click() override { ++clickGriglia; }
};

using FakeFormRefrigeratori = FakeFormRefrigeratoriDi<>;
