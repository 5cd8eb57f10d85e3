// The check of the compressor polynomials over the chillers' working range.
#include "frmrefrigeratoribase.h"

#include "exchangers/modcompressori.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"

namespace chillers {

std::vector<frmRefrigeratoriBase::PuntoPolinomi> frmRefrigeratoriBase::provaPolinomiCompressore(float& te, float& tc)
{
    const auto db = frame::apriDatabase("Refrigeratori.mdb");
    auto rs = db.openTable("Compressori");
    std::vector<PuntoPolinomi> punti;
    if (rs.eof())
        return punti;
    std::array<double, 9> c{}, a{};
    for (int i = 0; i < 9; ++i) {
        c[i] = frame::leggiCampoNumero(rs, "C" + std::to_string(i + 1));
        a[i] = frame::leggiCampoNumero(rs, i < 8 ? "A" + std::to_string(i + 1) : std::string("CA9"));
    }
    for (int condensazione = 30; condensazione <= 50; ++condensazione)
        for (int evaporazione = -3; evaporazione <= 10; ++evaporazione) {
            te = static_cast<float>(evaporazione);
            tc = static_cast<float>(condensazione);
            punti.push_back({te, tc, exchangers::polinomio9(c, te, tc), exchangers::polinomio9(a, te, tc)});
        }
    return punti;
}

} // namespace chillers
