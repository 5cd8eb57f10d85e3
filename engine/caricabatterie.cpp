/*
 * Loads a catalogue coil and its working conditions into the shared coil records that the rating
 * routines then read. Each setter first copies the geometry, then the temperatures and flows, and
 * last loads the coefficients, which depend on the geometry and the coil type. A setter returns
 * false for an unknown code before changing the record, which then still describes the previous
 * coil, so callers must check the code or the result. Refrigerant coils also set the global
 * current refrigerant.
 */
#include "caricabatterie.h"

#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/dao/keptbystamp.h"
#include "properties/modrefr.h"

#include <optional>

namespace engine {

using exchangers::DatiBatteria;
using platform::vb::CInt;

namespace {

// The fields of a catalogue coil row that leggiGeometria sets.
struct RigaBatteria {
    Integer nRanghi = 0, nCircuiti = 0, lunghezza = 0, altezza = 0;
    float diamTubi = 0, kv = 0, passoAlette = 0;
    std::string geometria;
};

// The balances set the same few coils up at every iteration: each code's
// row is read once while the table's stamp stays the same; nullptr when the
// catalogue has no such coil.
const RigaBatteria* rigaBatteria(const std::string& codice)
{
    // Unknown codes are kept too, as an empty optional: a null from find means not looked up yet,
    // while an empty entry means the catalogue lacks the coil, and neither kind of kept entry
    // needs another seek.
    static platform::dao::KeptByStamp<std::optional<RigaBatteria>> lette;
    auto& rs = frame::rsBatterie;
    if (const auto* r = lette.find(rs.tableStamp(), codice))
        return *r ? &**r : nullptr;
    // Moves the current record of the shared recordset, but only when the code is not kept yet; do
    // not count on its position after a call.
    rs.seek("=", {codice});
    std::optional<RigaBatteria> r;
    if (!rs.noMatch()) {
        r.emplace();
        r->nRanghi = CInt(frame::leggiCampoNumero(rs, "NumRanghi"));
        r->nCircuiti = CInt(frame::leggiCampoNumero(rs, "Alim"));
        r->diamTubi = frame::leggiCampoNumero(rs, "DiamTubi");
        r->geometria = frame::leggiCampoTesto(rs, "Geom");
        r->lunghezza = CInt(frame::leggiCampoNumero(rs, "A"));
        r->altezza = CInt(frame::leggiCampoNumero(rs, "B"));
        r->kv = frame::leggiCampoNumero(rs, "Kv");
        r->passoAlette = frame::leggiCampoNumero(rs, "PassoAlette");
    }
    // The pointer handed out refers to the kept entry itself, so leggiGeometria copies the fields
    // at once and does not hold on to it.
    const auto& tenuta = lette.keep(codice, std::move(r));
    return tenuta ? &*tenuta : nullptr;
}

} // namespace

// With conKv false the Kv already in the record stays as it was. On an unknown code nothing in b
// is touched.
bool leggiGeometria(const std::string& codice, DatiBatteria& b, bool conKv)
{
    const RigaBatteria* r = rigaBatteria(codice);
    if (!r)
        return false;
    b.NRanghi = r->nRanghi;
    b.NCircuiti = r->nCircuiti;
    b.DiamTubi = r->diamTubi;
    b.Geometria = r->geometria;
    b.Lunghezza = r->lunghezza;
    b.Altezza = r->altezza;
    if (conKv)
        b.Kv = r->kv;
    b.PassoAlette = r->passoAlette;
    // The row states no fin or tube thickness: those of its own geometry, not
    // those a rating of an earlier coil left in the record.
    b.spAlette = exchangers::spAletteGeometria(b.Geometria);
    b.spTubo = 0;
    b.matAlette = "Al";
    b.matTubi = "Cu";
    return true;
}

namespace {

// Needs b.Geometria already set, so it follows leggiGeometria in every setter.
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
    // Both water temperatures are given here, so a flow left by an earlier rating must not remain
    // beside them.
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
    // The refrigerant is held both in the record and in this global; change the two together, or
    // they would name different refrigerants.
    properties::refrigeranteCorrente = refrigerante;
    b.nCircolazione = 1;
    caricaCoefficienti(b, exchangers::tipoBED);
    return true;
}

// Unlike setBatteriaBED it takes no humidity and leaves URin and nCircolazione as the record holds
// them.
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

// Fills the second record, Batteria2, leaving the first coil's data in place. nBatterie divides
// the air flow and must not be 0.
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
    // Separate coils get their share of the qAria passed in, and their flow is cleared as in
    // setBatteriaAcqua.
    if (disposizione == "Separate") {
        b.qw = 0;
        b.qAria = qAria / nBatterie;
    } else {
        // Any other arrangement takes its water flow from the caller: qw = 3 is stored as 3000.
        b.qw = qw * 1000;
        // The air is that of the first coil, and the qAria argument is ignored, so Batteria must
        // be set before this call: 12000 there with nBatterie 2 gives 6000.
        b.qAria = exchangers::Batteria.qAria / nBatterie;
    }
    caricaCoefficienti(b, exchangers::tipoBFA);
    return true;
}

// The reverse of the other water setters: the flow is given and stored unscaled, and the leaving
// water temperature is unknown.
bool setBatteriaFC(const std::string& codice, float Tain, float Twin, double qw, double qAria, Integer codFluido)
{
    auto& b = exchangers::Batteria;
    if (!leggiGeometria(codice, b, true))
        return false;
    b.Tain = Tain;
    b.Twin = Twin;
    // Marks the leaving temperature as not given, replacing the value of an earlier coil.
    b.Twout = exchangers::nonDato;
    b.qw = qw;
    b.qAria = qAria;
    b.codFluido = codFluido;
    b.Fluido = std::to_string(codFluido);
    // Uses the coefficients of the BCA type, as setBatteriaBCA does.
    caricaCoefficienti(b, exchangers::tipoBCA);
    return true;
}

} // namespace engine
