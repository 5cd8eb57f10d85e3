#include "siglaversione.h"

namespace engine {

std::string getSiglaVersione(const FormRefrigeratori& frm, const std::string& modello)
{
    std::string sigla = modello;
    if (frm.optVers(1))
        sigla += " SL";
    else if (frm.optVers(2))
        sigla += " SSL";

    const bool fascio = frm.optSc(2);
    static const char* const fineFascio[] = {" SP", " PU", " SPU"};
    static const char* const finePiastre[] = {" SI", " PS", " SI+PS"};
    for (int i = 0; i < 3; ++i) {
        if (frm.chkvers(i) != 0) {
            sigla += fascio ? fineFascio[i] : finePiastre[i];
            break;
        }
    }
    return sigla;
}

} // namespace engine
