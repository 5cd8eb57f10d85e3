#pragma once
#include <memory>
#include <string>

namespace platform {
class GridModel;
}

namespace aircond {

class clsPsycro;
class frmgrafico;

// A cooling treatment: inlet and outlet dry bulb (°C) and RH (%); for two
// coils in series also the air between them (URPrincipale 0: one coil).
struct TrattamentoFreddo {
    double Tain = 0, URin = 0, Taout = 0, URout = 0;
    double TaPrincipale = 0, URPrincipale = 0;
};

// The chart command of every air-conditioner selection form: the cooling
// treatment of the picked row of the result grid on the psychrometric chart;
// a beep when the grid is empty. Saving its picture proposes `nomeFile`
// (without ending) in Archivi, the chart's own name when it is empty.
void mostraDiagramma(const platform::GridModel& flxResa, const std::string& nomeFile = {});

// The treatment of result row `riga`: from the room air it was rated at to
// its supply air, both as the row holds them.
TrattamentoFreddo trattamentoRiga(int riga);

// Draws the chart with `t` and shows the chart window modally; the chart is
// released when the window closes. With `mostra` false the window is not
// shown: the chart is saved as the picture percorsoImmagineSelezione(
// numeroImmagine) instead; false, after the chart's saving message, when it
// cannot be.
bool drawPsycro(bool mostra, long numeroImmagine, const TrattamentoFreddo& t);

// Where the chart of a selection is saved as a picture: the folder
// Archivi/ImmaginiSelezioni of the program folder, the picture number and
// "_Dgr.bmp", a bitmap.
std::string percorsoImmagineSelezione(long numeroImmagine);

// A new chart on the drawing of `finestra` (loading it): both sheets opened
// under `nomeFoglio` on white, the empty chart drawn.
std::unique_ptr<clsPsycro> initPsycro(const std::string& nomeFoglio, frmgrafico& finestra);

// Replaces the chart's treatments by the cooling treatment `t`.
void addTrattamentoFreddo(clsPsycro& grafico, const TrattamentoFreddo& t);

// Adds the lines of the cooling treatment `t` to the chart: one for each
// coil the air goes through.
void tracciaTrattamentoFreddo(clsPsycro& grafico, const TrattamentoFreddo& t);

} // namespace aircond
