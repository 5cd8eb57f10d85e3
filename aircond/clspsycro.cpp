#include "clspsycro.h"

#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/cad/drawing.h"
#include "properties/psy.h"

#include <cmath>
#include <optional>

namespace aircond {

using platform::vb::CSng;
using platform::vb::Single;

namespace {

std::string formato0(double v) { return platform::vb::formatFixed(v, 0, '.'); }

// "27°C \ 50.0 %": a state as the chart window shows it, in the user's number format.
std::string testoStato(double tbs, double ur)
{
    const auto& r = platform::Regional::current();
    return r.fixed(tbs, 0) + "°C \\ " + r.fixed(ur, 1) + " %";
}

// Colour of a treatment's entity by type and label.
int coloreTrattamento(int tipo, const std::string& label)
{
    switch (tipo) {
    case 0: return 3;
    case 1: return 5;
    case 2: return 10;
    case 3: return label == "BCAcqua" || label == "MT" ? 8 : 1;
    case 4: return 11;
    default: return 0;
    }
}

} // namespace

clsPsycro::~clsPsycro()
{
    if (diagramma)
        ChiudiFoglioSchema();
    vTrattamenti.clear();
}

void clsPsycro::redraw()
{
    diagramma->clearOverlay();
    diagramma->selectSheet(1);
    diagramma->regenerate();
    drawTrattamenti();
}

void clsPsycro::ApriFoglioSchema(const std::string& Nome, int bkr, int bkg, int bkb)
{
    coloreGriglia = bkb == 0 ? 14 : 7;
    diagramma->setBackground(bkr, bkg, bkb);

    std::string cartella = frame::percorsoApp;
    while (!cartella.empty() && (cartella.back() == '/' || cartella.back() == '\\'))
        cartella.pop_back();
    const std::string diagramma1 = cartella + "/Archivi/" + Nome + "_Dgr";
    diagramma->selectSheet(1);
    diagramma->startSheet(diagramma1);
    diagramma->describeSheet(diagramma1, "Diagramma");
    diagramma->setSheetLayer("0", coloreGriglia, 1);

    const std::string trattamenti = Nome + "_Trt";
    diagramma->selectSheet(2);
    diagramma->startSheet(trattamenti);
    diagramma->describeSheet(trattamenti, "Trattamenti");
    diagramma->setSheetLayer("0", 2, 3);

    redraw();
}

void clsPsycro::ChiudiFoglioSchema()
{
    diagramma->selectSheet(1);
    diagramma->closeSheet();
    diagramma->selectSheet(2);
    diagramma->closeSheet();
}

void clsPsycro::drawDiagramma()
{
    aria.Altitude = Altitude;
    const Single passoEntalpia = UMEntalpia >= 4 ? 4.186f : 4.0f;
    drawGriglia(passoEntalpia);
}

void clsPsycro::calcCurveUR()
{
    for (int j = 1; j <= 10; ++j)
        for (int t = static_cast<int>(TBSMin); t <= static_cast<int>(TBSMax); ++t)
            curveX(t, j) = 0;
    double precedente = 0;
    for (int j = 1; j <= 10; ++j) {
        const int t0 = j % 2 == 0 ? static_cast<int>(TBSMin) : -4;
        for (int t = t0; t <= static_cast<int>(TBSMax); ++t) {
            const double x = 1000 * aria.getX_TBS_Ur(t, j / 10.0);
            if (CSng(x) <= XMax) {
                curveTBS(t, j) = t;
                curveX(t, j) = x;
                precedente = x;
            } else {
                // The straight piece from the previous point ends at the top.
                const double s = x - precedente;
                const double b = x - t * s;
                curveTBS(t, j) = (XMax - b) / s;
                curveX(t, j) = XMax;
                break;
            }
        }
    }
}

int clsPsycro::getColonnaEtichetteUR()
{
    const double t = aria.getTBS_UR_X(90, static_cast<double>(XMax) / 10 * 9 / 1000);
    return static_cast<int>(platform::vb::roundHalfEven(t)) - 2;
}

int clsPsycro::drawGriglia(Single passoEntalpia)
{
    std::optional<platform::Hourglass> clessidra(std::in_place);
    platform::cad::Drawing& d = *diagramma;
    const int tMin = static_cast<int>(TBSMin), tMax = static_cast<int>(TBSMax);

    calcCurveUR();
    d.clearOverlay();
    d.selectSheet(1);

    // Dry-bulb lines up to saturation or the top.
    for (int t = tMin; t <= tMax; ++t) {
        double xs = 1000 * aria.getX_TBS_Ur(t, 1);
        if (CSng(xs) > XMax)
            xs = XMax;
        d.line(t, 0, t, 1.5 * xs);
    }

    // The chord of the saturation curve, from the left edge to the top; the
    // enthalpy scale runs parallel to it, XMax/30 above.
    double Ttop = curveTBS(tMax, 10), Xtop = curveX(tMax, 10);
    for (int t = tMax; t >= tMin; --t) {
        const Single x = CSng(curveX(t, 10));
        if (!(x >= XMax || curveX(t, 10) == 0))
            break;
        Ttop = curveTBS(t, 10);
        Xtop = curveX(t, 10);
    }
    const double Tfirst = curveTBS(tMin, 10), Xfirst = curveX(tMin, 10);
    if (std::fabs(Ttop - Tfirst) < 1)
        return 0;
    const double m = (Xtop - Xfirst) / (Ttop - Tfirst);
    const double q = Xtop - Ttop * m;
    const double q2 = q + static_cast<double>(XMax) / 30;

    // Enthalpy lines from the scale to the bottom or the right edge.
    double ancoraT = 0, ancoraX = 0;
    for (int i = -50; i <= 150; ++i) {
        const Single h = CSng(i * static_cast<double>(passoEntalpia));
        double t1, x1, x2, t2;
        if (h >= TBSMax) {
            t1 = TBSMax;
            x1 = 1000 * (h - t1) / (1.805 * t1 + 2501);
            x2 = x1 + 9;
            t2 = (h - x2 * 2501 / 1000) / (x2 * 1.805 / 1000 + 1);
        } else {
            t1 = h;
            x1 = 0;
            x2 = 9;
            t2 = (h - 22.509) / 1.016245;
        }
        const double mh = (x2 - x1) / (t2 - t1);
        const double qh = x2 - t2 * mh;
        double ti = -(q2 - qh) / (m - mh);
        double xi = mh * ti + qh;
        if (CSng(x1) > XMax)
            break;
        if (CSng(ti) < TBSMin - 2) {
            ti = TBSMin - 2;
            xi = mh * ti + qh;
        }
        if (CSng(xi) > XMax) {
            xi = XMax;
            ti = (xi - qh) / mh;
        }
        if (xi > 0) {
            xi += static_cast<double>(XMax) / 60;
            ti = (xi - qh) / mh;
            d.line(ti, 1.5 * xi, t1, 1.5 * x1);
            d.setColour(d.lastHandle(), 4);
            const Single v = CSng(i * static_cast<double>(passoEntalpia) / UMEntalpia);
            if (std::fabs(v - 36) < 1) {
                ancoraT = ti;
                ancoraX = xi;
            }
            d.text(ti, 1.5 * xi, "CB", 0.7, 0, formato0(v));
        }
    }

    // Titles and the margins of the drawing.
    d.text(ancoraT, 1.5 * (ancoraX + 7), "CB", 1.2, 0, "H kJ/kg");
    d.text(TBSMax + 3, 1.5 * XMax / 2, "CT", 1.2, 90, "X g/kg");
    d.line(TBSMax + 8, 0, TBSMax + 8, 0);
    d.text((TBSMin + TBSMax) / 2, -2.25, "CT", 1.2, 0, " °C");

    // Frame: the scale line, the left, top and bottom edges.
    const double ys = m * (TBSMin - 2) + q2;
    const double tt = (XMax - q2) / m;
    d.line(TBSMin - 2, 1.5 * ys, tt, 1.5 * XMax);
    d.line(TBSMin - 2, 1.5 * ys, TBSMin - 2, 0);
    d.line(TBSMax, 1.5 * XMax, tt, 1.5 * XMax);
    d.line(TBSMin, 0, TBSMax, 0);

    for (int k = 0; k <= static_cast<int>(XMax); ++k)
        d.text(TBSMax + 2.1, 1.5 * k, "RM", 0.7, 0, formato0(k));
    for (int t = tMin; t <= tMax; t += 5)
        d.text(t, -0.75, "CT", 0.7, 0, formato0(t));

    // Relative-humidity curves, their labels in column c.
    const int c = getColonnaEtichetteUR();
    double etichettaT[10] = {}, etichettaY[10] = {};
    for (int j = 1; j <= 10; ++j)
        for (int t = tMinTabella; t <= tMax - 1; ++t)
            if (curveX(t, j) > 0 && curveX(t + 1, j) != 0) {
                d.line(curveTBS(t, j), 1.5 * curveX(t, j), curveTBS(t + 1, j), 1.5 * curveX(t + 1, j));
                if (t == c && j < 10) {
                    etichettaT[j - 1] = curveTBS(t + 1, j);
                    etichettaY[j - 1] = 1.5 * curveX(t + 1, j);
                }
            }
    d.regenerate();
    for (int j = 1; j <= 9; ++j)
        if (etichettaT[j - 1] > 0) {
            d.text(etichettaT[j - 1], etichettaY[j - 1], "CM", 0.7, 0, formato0(10 * j) + "%");
            d.setColour(d.lastHandle(), 7);
        }
    d.line(0, -4.5, 0, -4.5);
    d.setColour(d.lastHandle(), 2);
    d.line(0, 1.5 * (XMax + 2), 0, 1.5 * (XMax + 2));
    d.setColour(d.lastHandle(), 2);

    clessidra.reset();
    d.fitView();
    return 0;
}

void clsPsycro::disegna(const clsTrattamento& t)
{
    if (t.Tipo == 0)
        diagramma->circle(t.TBS1, 1500 * t.X1, 0.3);
    else
        diagramma->line(t.TBS1, 1500 * t.X1, t.TBS2, 1500 * t.X2);
}

void clsPsycro::addTrattamento(platform::vb::Integer Tipo, double TBSin, double URin, double TbsOut, double URout,
                               const std::string& Label)
{
    clsTrattamento t;
    t.Tipo = Tipo;
    t.TBS1 = TBSin;
    t.UR1 = URin;
    t.TBS2 = TbsOut;
    t.UR2 = URout;
    t.X1 = aria.getX_T_Ur(t.TBS1, t.UR1);
    t.X2 = aria.getX_T_Ur(t.TBS2, t.UR2);
    double ur = t.UR1, x = 0;
    t.Entalpy1 = CSng(aria.getEntalpia(t.TBS1, properties::psyNonDato, ur, x));
    t.Label = Label;

    diagramma->selectSheet(2);
    std::string h;
    if (Tipo >= 0 && Tipo <= 4) {
        t.color = coloreTrattamento(Tipo, Label);
        if (Tipo == 1) {
            t.X2 = frame::clsUtilities::Minimo(t.X1, t.X2);
        } else if (Tipo == 3 || Tipo == 4) {
            const double k = Label == "BCAcqua" ? 0.98 : Label == "MT" ? 1.02 : 1;
            t.X1 *= k;
            t.X2 *= k;
        }
        disegna(t);
        h = diagramma->lastHandle();
        diagramma->setColour(h, t.color);
    }
    if (Tipo == 1 && mostraStatiFreddo) {
        // A cooling line that goes on from where the last one ended (coils
        // in series) shows the air that entered the first of them.
        double tIn = t.TBS1, urIn = t.UR1;
        for (auto p = vTrattamenti.rbegin();
             p != vTrattamenti.rend() && p->Tipo == 1 && p->TBS2 == tIn && p->UR2 == urIn; ++p) {
            tIn = p->TBS1;
            urIn = p->UR1;
        }
        mostraStatiFreddo(testoStato(tIn, urIn), testoStato(t.TBS2, t.UR2));
    }
    t.ID = h;
    vTrattamenti.push_back(t);
}

void clsPsycro::drawTrattamenti()
{
    diagramma->selectSheet(2);
    diagramma->setDrawMode(3);
    for (const clsTrattamento& t : vTrattamenti) {
        disegna(t);
        diagramma->setColour(diagramma->lastHandle(), t.color);
    }
}

void clsPsycro::delTrattamento(int p)
{
    if (p > static_cast<int>(vTrattamenti.size()))
        return;
    const std::string id = vTrattamenti[static_cast<size_t>(p - 1)].ID;
    diagramma->selectSheet(2);
    diagramma->select("E" + id);
    if (diagramma->selectionCount() != 0) {
        diagramma->setColour(id, 8);
        diagramma->eraseSelection();
        diagramma->regenerate();
    }
    vTrattamenti.erase(vTrattamenti.begin() + (p - 1));
}

void clsPsycro::clearTrattamenti(const std::string& testo)
{
    const size_t n = vTrattamenti.size();
    int p = 1;
    for (size_t k = 0; k < n; ++k) {
        if (!testo.empty() && vTrattamenti[static_cast<size_t>(p - 1)].Label.find(testo) == std::string::npos)
            ++p;
        else
            delTrattamento(p);
    }
    diagramma->selectSheet(1);
}

void clsPsycro::resetTrattamenti()
{
    vTrattamenti.clear();
    diagramma->clearOverlay();
    diagramma->selectSheet(2);
    diagramma->startSheet("Psycro_Trt");
    diagramma->setSheetLayer("0", 2, 3);
}

} // namespace aircond
