#pragma once

// The catalogue's own rating of a finned water coil that cools moist air,
// the reference the catalogue's figures rest on: a step-by-step port of
// data/Refrigeratori/batteria_umida.py (Wang, Chi & Chang air side, Schmidt
// fin, Gnielinski water side, Braun, Klein & Mitchell wet coil with the
// wet fin's efficiency, the coil wholly dry or wholly wet, whichever
// transfers more). Independent of the program's coil models: the tests
// compare the program's listing with it.
#include <array>
#include <vector>

namespace metodo {

// A heat-transfer fluid as rows of the shared property table
// secondary_fluids.csv: °C, rho kg/m³, cp J/(kg K), k W/(m K), mu Pa s,
// linear between rows.
struct Fluido {
    const char* nome;
    std::vector<std::array<double, 5>> righe;
};
extern const Fluido acqua;
// Ethylene (MEG) and propylene (MPG) glycol solutions, 20, 30 and 40 % by mass.
extern const Fluido meg20, meg30, meg40, mpg20, mpg30, mpg40;

// A coil of the catalogue: geometry code "20" or "32", finned length and
// height (mm), rows, circuits, fin pitch (mm).
struct Batteria {
    Batteria(const char* geometria, double lunghezza, double altezza, int ranghi, int circuiti,
             double passoAlette = 2.1);
    double De, Di, Pt, Pl, sp, L, H, Fp, Dc, A_alette, A_tubi, Ao, Ai, sigma, Dh;
    int N, circuiti, tubi;
};

struct Risultato {
    double Qt = 0, Qs = 0;     // kW
    double TwOut = 0;          // °C
    double portataAcqua = 0;   // m³/h
    bool bagnata = false;
};

// `aria` m³/h at the inlet state tAria °C / urAria %, `portata` m³/h of the fluid in at twIn.
Risultato valuta(const Batteria& b, double aria, double tAria, double urAria, double twIn, double portata,
                 const Fluido& fluido = acqua);
// The same with the flow that leaves at twOut (the largest, as the method takes it).
Risultato valutaATemperature(const Batteria& b, double aria, double tAria, double urAria, double twIn, double twOut,
                             const Fluido& fluido = acqua);

} // namespace metodo
