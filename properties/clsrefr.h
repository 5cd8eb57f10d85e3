#pragma once
#include "refrdati.h"

#include "platform/basic/collection.h"

#include <memory>
#include <string>

// The refrigerant table database "Archivi\Refrigeranti.mdb" (second database
// password setting): one data object per refrigerant of table Saturazione,
// looked up by name, and builders of property tables over a grid.
namespace properties {

class cls_Refr {
public:
    // Opens the database of the program folder and loads every refrigerant.
    cls_Refr();
    // The same on a database already open (tests, other files).
    explicit cls_Refr(platform::dao::Database db);

    // Refrigerants in name order, keyed by name (any letter case); unset
    // when the table has no rows.
    std::shared_ptr<platform::Collection<cls_Refr_DatiRefrigerante>> Refrigeranti;

    // The data object of a refrigerant; throws VbError(ItemNotFound) for a
    // name that is not loaded.
    cls_Refr_DatiRefrigerante& refrigerante(const std::string& nome) const;

    // Appends subcooled-liquid points for T from TMin (not below the table)
    // to TMax and, at each T, pressures from the bubble pressure (not below
    // PMin) to PMax on the grid PMin + k·stepP. Nothing is appended for a
    // name that is not loaded or a step that is not positive.
    void creaTabellaLiquido(const std::string& Refrigerante, Single TMin, Single TMax, Single stepT, Single PMin,
                            Single PMax, Single stepP, platform::Collection<cls_Refr_PuntiLiquido>& v) const;
    // The same for superheated vapour, pressures from the lower of PMin and
    // the dew pressure, temperatures up to twice the table's highest.
    void creaTabellaGas(const std::string& Refrigerante, Single TMin, Single TMax, Single stepT, Single PMin,
                        Single PMax, Single stepP, platform::Collection<cls_Refr_PuntiVapore>& v) const;
    // Saturation points over a grid of dew temperatures ("Temp") or
    // pressures ("Press"); any other Variabile appends nothing.
    void creaTabellaSat(const std::string& Refrigerante, const std::string& Variabile, Single dMin, Single dMax,
                        Single step, platform::Collection<cls_Refr_PuntiSaturazione>& v) const;

private:
    void carica();
    platform::dao::Database db_;
};

// The run of a grid: x0, then anchor + step·k (k the nearest whole number to
// (x + step - anchor) / step, halves to even, 16-bit) after each stored x,
// ending with exactly xmax. A non-positive step gives no run.
template <class F>
void corsaGriglia(Single x0, Single xmax, Single step, Single ancora, F&& memorizza);

} // namespace properties

#include "platform/basic/vbnum.h"

template <class F>
void properties::corsaGriglia(Single x0, Single xmax, Single step, Single ancora, F&& memorizza)
{
    if (!(step > 0))
        return;
    Single x = x0;
    for (;;) {
        memorizza(x);
        if (!(x < xmax) && !(x > xmax))
            return;
        const auto k = platform::vb::checkedInteger(
            static_cast<long long>(platform::vb::roundHalfEven((static_cast<double>(x) + step - ancora) / step)));
        Single prossimo = platform::vb::CSng(ancora + static_cast<double>(step) * k);
        if (prossimo > xmax)
            prossimo = xmax;
        x = prossimo;
    }
}
