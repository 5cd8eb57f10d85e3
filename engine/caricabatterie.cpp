#include "caricabatterie.h"

#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "properties/modrefr.h"

namespace engine {

using exchangers::DatiBatteria;
using platform::vb::CInt;

bool leggiGeometria(const std::string& codice, DatiBatteria& b, bool conKv)
{
    auto& rs = frame::rsBatterie;
    rs.seek("=", {codice});
    if (rs.noMatch())
        return false;
    b.NRanghi = CInt(frame::leggiCampoNumero(rs, "NumRanghi"));
    b.NCircuiti = CInt(frame::leggiCampoNumero(rs, "Alim"));
    b.DiamTubi = frame::leggiCampoNumero(rs, "DiamTubi");
    b.Geometria = frame::leggiCampoTesto(rs, "Geom");
    b.Lunghezza = CInt(frame::leggiCampoNumero(rs, "A"));
    b.Altezza = CInt(frame::leggiCampoNumero(rs, "B"));
    if (conKv)
        b.Kv = frame::leggiCampoNumero(rs, "Kv");
    b.PassoAlette = frame::leggiCampoNumero(rs, "PassoAlette");
    // The row states no fin or tube thickness: those of its own geometry, not
    // those a rating of an earlier coil left in the record.
    b.spAlette = exchangers::spAletteGeometria(b.Geometria);
    b.spTubo = 0;
    b.matAlette = "Al";
    b.matTubi = "Cu";
    return true;
}

namespace {

void caricaCoefficienti(DatiBatteria& b, const char* tipo)
{
    b.tipo = tipo;
    exchangers::caricaCoeffBatteria(b.Geometria, b.tipo);
}

bool setBatteriaAcqua(const char* tipo, const std::string& codice, double Twin, double Twout, double Tain,
                      double URin, double qAria, Integer codFluido)
{
    auto& b = exchangers::Batteria;
    if (!leggiGeometria(codice, b, true))
        return false;
    b.qw = 0;
    b.Twin = Twin;
    b.Twout = Twout;
    b.Tain = Tain;
    b.URin = URin;
    b.qAria = qAria;
    b.codFluido = codFluido;
    caricaCoefficienti(b, tipo);
    return true;
}

} // namespace

bool setBatteriaBED(const std::string& codice, double TE, double TC, double Tain, double URin, double qAria,
                    const std::string& refrigerante)
{
    auto& b = exchangers::Batteria;
    if (!leggiGeometria(codice, b, true))
        return false;
    b.Te = TE;
    b.TSurr = 4;
    b.Tc = TC;
    b.TSub = 3;
    b.Tain = Tain;
    b.URin = URin;
    b.qAria = qAria;
    b.Refrigerante = refrigerante;
    properties::refrigeranteCorrente = refrigerante;
    b.nCircolazione = 1;
    caricaCoefficienti(b, exchangers::tipoBED);
    return true;
}

bool setBatteriaBCC(const std::string& codice, double TE, double TC, double Tain, double qAria,
                    const std::string& refrigerante)
{
    auto& b = exchangers::Batteria;
    if (!leggiGeometria(codice, b, true))
        return false;
    b.Te = TE;
    b.TSurr = 4;
    b.Tc = TC;
    b.TSub = 3;
    b.Tain = Tain;
    b.qAria = qAria;
    b.Refrigerante = refrigerante;
    properties::refrigeranteCorrente = refrigerante;
    caricaCoefficienti(b, exchangers::tipoBCC);
    return true;
}

bool setBatteriaBCA(const std::string& codice, double Twin, double Twout, double Tain, double URin, double qAria,
                    Integer codFluido)
{
    return setBatteriaAcqua(exchangers::tipoBCA, codice, Twin, Twout, Tain, URin, qAria, codFluido);
}

bool setBatteriaBFA(const std::string& codice, double Twin, double Twout, double Tain, double URin, double qAria,
                    Integer codFluido)
{
    return setBatteriaAcqua(exchangers::tipoBFA, codice, Twin, Twout, Tain, URin, qAria, codFluido);
}

bool setBatteriaBFA2(const std::string& codice, double Twin, double Twout, double Tain, double URin, double qAria,
                     Integer codFluido, double nBatterie, double qw, const std::string& disposizione)
{
    auto& b = exchangers::Batteria2;
    if (!leggiGeometria(codice, b, false))
        return false;
    b.Twin = Twin;
    b.Twout = Twout;
    b.Tain = Tain;
    b.URin = URin;
    b.codFluido = codFluido;
    if (disposizione == "Separate") {
        b.qw = 0;
        b.qAria = qAria / nBatterie;
    } else {
        b.qw = qw * 1000;
        b.qAria = exchangers::Batteria.qAria / nBatterie;
    }
    caricaCoefficienti(b, exchangers::tipoBFA);
    return true;
}

bool setBatteriaFC(const std::string& codice, float Tain, float Twin, double qw, double qAria, Integer codFluido)
{
    auto& b = exchangers::Batteria;
    if (!leggiGeometria(codice, b, true))
        return false;
    b.Tain = Tain;
    b.Twin = Twin;
    b.Twout = exchangers::nonDato;
    b.qw = qw;
    b.qAria = qAria;
    b.codFluido = codFluido;
    b.Fluido = std::to_string(codFluido);
    caricaCoefficienti(b, exchangers::tipoBCA);
    return true;
}

} // namespace engine
