#pragma once

// The catalogue's own rating of a finned water coil that cools moist air,
// the reference the catalogue's figures rest on: a step-by-step port of
// data/Refrigeratori/batteria_umida.py (Wang, Chi & Chang air side, Schmidt
// fin, Gnielinski water side, Braun, Klein & Mitchell wet coil with the
// wet fin's efficiency, the coil wholly dry or wholly wet, whichever
// transfers more). Independent of the program's coil models: the tests
// compare the program's listing with it.
namespace metodo {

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

// `aria` m³/h at the inlet state tAria °C / urAria %, `portata` m³/h of water in at twIn.
Risultato valuta(const Batteria& b, double aria, double tAria, double urAria, double twIn, double portata);
// The same with the water flow that leaves at twOut (the largest, as the method takes it).
Risultato valutaATemperature(const Batteria& b, double aria, double tAria, double urAria, double twIn, double twOut);

} // namespace metodo
