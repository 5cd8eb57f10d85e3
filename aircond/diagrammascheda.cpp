#include "diagrammascheda.h"

#include "clspsycro.h"

#include "frame/core/cls_utilitiesum.h"
#include "platform/cad/drawing.h"
#include "platform/report/renderer.h"

#include <QPainter>

#include <algorithm>

namespace aircond {

namespace {

// A line weight of 1 (the grid's; the treatment's is 3) on paper, in
// points: thin lines that still print and show in every viewer. Never below
// one device pixel, so the grid stays visible on the screen.
constexpr double puntiPerPeso = 0.35;

void disegnaScheda(QPainter& p, const QRectF& area, const std::vector<platform::dao::Value>& v, double pxPerMm)
{
    if (v.size() < 5)
        return;
    const bool fahrenheit = v[4].toString() == "[°F]";
    auto temperatura = [fahrenheit](const platform::dao::Value& t) {
        return fahrenheit ? static_cast<double>(frame::cls_UtilitiesUM::F_to_C(static_cast<float>(t.toDouble())))
                          : t.toDouble();
    };
    const double urIn = v[1].toDouble(), urOut = v[3].toDouble();
    if (urIn <= 0 || urOut <= 0)
        return;
    platform::cad::Drawing disegno;
    clsPsycro grafico;
    grafico.diagramma = &disegno;
    grafico.ApriFoglioSchema("Psycro1", 255, 255, 255);
    disegno.setDrawMode(1);
    grafico.drawDiagramma();
    grafico.addTrattamento(1, temperatura(v[0]), urIn, temperatura(v[2]), urOut, "Freddo");
    disegno.paint(p, area, std::max(1.0, puntiPerPeso * 25.4 / 72 * pxPerMm));
}

} // namespace

void registraDiagrammaScheda() { platform::report::registerDrawing("Psycro", disegnaScheda); }

} // namespace aircond
