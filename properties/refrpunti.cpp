/*
 * Fills refrigerant records from database rows and manages the point list of a cycle. Both loaders
 * pass each column through campo, which turns the field into text and parses it back under the
 * current regional format, so that setting must not change between the two steps. The cycle's list
 * can be rebuilt with blank points or extended one at a time.
 */
#include "refrpunti.h"

#include "frame/core/clsutilities.h"
#include "platform/basic/regional.h"

#include "platform/basic/vberror.h"

namespace properties {

namespace {

// A column of the current row as getField gives it, converted back with the
// regional number format that produced the text.
Single campo(const platform::dao::Recordset& rs, const char* nome)
{
    const std::string testo = frame::utilita.getField(rs, nome);
    const auto valore = platform::Regional::current().parse(testo);
    // Tests for a failed parse, not for the value, so a column holding 0 passes.
    if (!valore)
        throw platform::VbError(platform::VbError::TypeMismatch,
                                std::string("Valore non numerico nella colonna ") + nome + ": " + testo);
    return platform::vb::CSng(*valore);
}

} // namespace

// Fields are assigned one by one: if a column throws, those before it already hold the new row.
// PBubble keeps its previous value.
void cls_Refr_PuntiSaturazione::loadDati(const platform::dao::Recordset& rs)
{
    TDew = campo(rs, "TDew");
    TBubble = campo(rs, "TBubble");
    P = campo(rs, "P");
    Dl = campo(rs, "Dl");
    Dv = campo(rs, "Dv");
    Hl = campo(rs, "Hl");
    Hv = campo(rs, "Hv");
    Sl = campo(rs, "Sl");
    Sv = campo(rs, "Sv");
    Cvl = campo(rs, "Cvl");
    Cvv = campo(rs, "Cvv");
    Cpl = campo(rs, "Cpl");
    Cpv = campo(rs, "Cpv");
    HeatVap = campo(rs, "HeatVapor");
    TSupl = campo(rs, "Tml");
    TSupv = campo(rs, "Tmv");
    vl = campo(rs, "vl");
    vv = campo(rs, "vv");
    ll = campo(rs, "cdtl");
    lv = campo(rs, "cdtv");
}

void cls_Refr_PuntiFase::loadDati(const platform::dao::Recordset& rs)
{
    T = campo(rs, "T");
    P = campo(rs, "P");
    d = campo(rs, "d");
    H = campo(rs, "H");
    S = campo(rs, "S");
    Cp = campo(rs, "Cp");
    Cv = campo(rs, "Cv");
    v = campo(rs, "v");
    l = campo(rs, "cdt");
}

void cls_Refr_Trasf::resetProperty()
{
    platform::delCollection(vProperty);
    // Code still holding the old pointer does not see the new collection.
    vProperty = std::make_shared<platform::Collection<cls_Refr_Property>>();
    // Each pass allocates its own record, so editing one point leaves the other three alone; a
    // later addPoint appends a fifth.
    for (int i = 1; i <= 4; ++i)
        vProperty->add(std::make_shared<cls_Refr_Property>());
}

void cls_Refr_Trasf::addPoint(const std::shared_ptr<cls_Refr_Property>& Punto) { vProperty->add(Punto); }

} // namespace properties
