// Water-steam saturation data of the steam table.
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "modrefr.h"

namespace properties {

using platform::vb::CSng;

bool getDatiVapore(double& T, double& PSat, double& caloreLatente, double& volumeSpecifico)
{
    // The steam table lies in the mixture property database; a caller outside
    // a calculation run gets it opened for this look-up alone.
    const platform::dao::Database db =
        dbRefrigeranti.isOpen() ? dbRefrigeranti : frame::apriDatabase("Refrigeranti.mdb");
    auto rs = db.openTable("Vapore");
    const bool perPressione = T == 0;
    const char* chiave = perPressione ? "PSat" : "T";
    const double x = perPressione ? PSat : T;
    rs.setIndex(chiave);
    rs.seek(">=", {x});
    if (!rs.hasCurrent())
        return false;
    struct Riga {
        float T, P, r, v;
    };
    auto leggi = [&] {
        return Riga{frame::leggiCampoNumero(rs, "T"), frame::leggiCampoNumero(rs, "PSat"),
                    frame::leggiCampoNumero(rs, "CalVap"), frame::leggiCampoNumero(rs, "volSp")};
    };
    Riga sopra = leggi(), sotto{};
    rs.movePrevious();
    if (rs.hasCurrent()) {
        sotto = leggi();
    } else {
        // At the first row only an exact match has an answer: pair it with the next row.
        const float k = perPressione ? sopra.P : sopra.T;
        if (CSng(x) != k)
            return false;
        sotto = sopra;
        rs.moveNext();
        rs.moveNext();
        if (!rs.hasCurrent())
            return false;
        sopra = leggi();
    }
    double rapporto;
    if (perPressione) {
        rapporto = (PSat - sotto.P) / (static_cast<double>(sopra.P) - sotto.P);
        T = sotto.T + rapporto * (static_cast<double>(sopra.T) - sotto.T);
    } else {
        rapporto = (T - sotto.T) / (static_cast<double>(sopra.T) - sotto.T);
        PSat = sotto.P + rapporto * (static_cast<double>(sopra.P) - sotto.P);
    }
    caloreLatente = sotto.r + rapporto * (static_cast<double>(sopra.r) - sotto.r);
    volumeSpecifico = sotto.v + (PSat - sotto.P) / (static_cast<double>(sopra.P) - sotto.P) * (sopra.v - sotto.v);
    return true;
}

} // namespace properties
