#pragma once
#include "platform/basic/collection.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/recordset.h"

#include <memory>
#include <string>

// Records of the table-based refrigerant model: one row each of the tables
// Saturazione, Vapore and Liquido, and the state points of a refrigeration
// cycle for a diagram. Units are those of the tables (temperatures °C,
// P MPa, H kJ/kg, S Cp Cv kJ/(kg K), densities kg/m³, viscosities µPa s,
// conductivities mW/(m K), surface tensions N/m).
namespace properties {

using platform::vb::Integer;
using platform::vb::Single;

class cls_Refr;

// A row of Saturazione: liquid and vapour at the same pressure P.
class cls_Refr_PuntiSaturazione {
public:
    Single TDew = 0, TBubble = 0, P = 0;
    Single PBubble = 0; // never loaded; set by the table builders
    Single Dl = 0, Dv = 0, Hl = 0, Hv = 0, Sl = 0, Sv = 0;
    Single Cvl = 0, Cvv = 0, Cpl = 0, Cpv = 0;
    Single vl = 0, vv = 0;       // viscosity, columns vl / vv
    Single TSupl = 0, TSupv = 0; // surface tension, columns Tml / Tmv
    Single HeatVap = 0;          // column HeatVapor
    Single ll = 0, lv = 0;       // conductivity, columns cdtl / cdtv

    // Reads the current row; a missing column or a null reads 0, a text
    // that is not a number throws VbError(TypeMismatch).
    void loadDati(const platform::dao::Recordset& rs);
};

// A row of Vapore (superheated vapour) or Liquido (subcooled liquid).
class cls_Refr_PuntiFase {
public:
    Single T = 0, P = 0, d = 0, H = 0, S = 0, Cp = 0, Cv = 0;
    Single v = 0; // viscosity
    Single l = 0; // conductivity, column cdt

    void loadDati(const platform::dao::Recordset& rs);
};

class cls_Refr_PuntiVapore : public cls_Refr_PuntiFase {};
class cls_Refr_PuntiLiquido : public cls_Refr_PuntiFase {};

// One state point of a cycle.
class cls_Refr_Property {
public:
    Integer Stato = 0;
    Single T = 0, P = 0, d = 0, S = 0, H = 0;
    Single Titolo = 0; // vapour quality
};

// A refrigeration cycle: its temperatures and its points in the order added.
class cls_Refr_Trasf {
public:
    Single Te = 2;     // evaporating temperature, °C
    Single DTSurr = 5; // superheat, K
    Single Tc = 40;    // condensing temperature, °C
    Single DTSub = 5;  // subcooling, K
    std::shared_ptr<platform::Collection<cls_Refr_Property>> vProperty =
        std::make_shared<platform::Collection<cls_Refr_Property>>();

    // The points become four new empty ones.
    void resetProperty();
    // Appends the record itself (not a copy): later changes show through vProperty.
    void addPoint(const std::shared_ptr<cls_Refr_Property>& Punto);
};

// A refrigerant table database, a refrigerant name and a cycle.
class cls_Refr_Graph {
public:
    std::shared_ptr<cls_Refr> Refr;
    std::string Refrigerante;
    cls_Refr_Trasf Trasformazione;
};

} // namespace properties
