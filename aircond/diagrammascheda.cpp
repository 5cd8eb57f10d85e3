#include "diagrammascheda.h"

#include "clspsycro.h"

#include "frame/core/cls_utilitiesum.h"
#include "platform/cad/drawing.h"
#include "platform/report/renderer.h"
#include "properties/psy.h"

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
    const TrattamentoFreddo t = trattamentoScheda(v);
    if (t.URin <= 0 || t.URout <= 0)
        return;
    platform::cad::Drawing disegno;
    clsPsycro grafico;
    grafico.diagramma = &disegno;
    grafico.ApriFoglioSchema("Psycro1", 255, 255, 255);
    disegno.setDrawMode(1);
    grafico.drawDiagramma();
    tracciaTrattamentoFreddo(grafico, t);
    disegno.paint(p, area, std::max(1.0, puntiPerPeso * 25.4 / 72 * pxPerMm));
}

} // namespace

TrattamentoFreddo trattamentoScheda(const std::vector<platform::dao::Value>& v)
{
    if (v.size() < 5)
        return {};
    const bool fahrenheit = v[4].toString() == "[°F]";
    auto temperatura = [fahrenheit](const platform::dao::Value& t) {
        return fahrenheit ? static_cast<double>(frame::cls_UtilitiesUM::F_to_C(static_cast<float>(t.toDouble())))
                          : t.toDouble();
    };
    TrattamentoFreddo t{temperatura(v[0]), v[1].toDouble(), temperatura(v[2]), v[3].toDouble()};
    if (v.size() < 10 || v[5].toString() != "DCS" || t.URin <= 0 || t.URout <= 0)
        return t;
    const double Pf = v[6].toDouble(), Ps = v[7].toDouble(), PfUnita = Pf + v[8].toDouble(),
                 PsUnita = Ps + v[9].toDouble();
    if (!(PfUnita > 0) || !(PsUnita > 0))
        return t;
    const double hIn = properties::psyEntalpia(t.Tain, t.URin), hOut = properties::psyEntalpia(t.Taout, t.URout);
    t.TaPrincipale = t.Tain - (t.Tain - t.Taout) * Ps / PsUnita;
    const double x = properties::psyX_T_H(t.TaPrincipale, hIn - (hIn - hOut) * Pf / PfUnita);
    t.URPrincipale = properties::psyUR_T_X(t.TaPrincipale, x);
    return t;
}

void registraDiagrammaScheda() { platform::report::registerDrawing("Psycro", disegnaScheda); }

} // namespace aircond
