/*
 * Looks up evaporator and condenser rows by code and keeps them in memory for repeated ratings.
 * Each function picks the plate or the other table, asks that table's keeper for the code under
 * the current stamp, and only on a miss seeks the row, copies its fields and stores them. The
 * tables must already be open with their code index set, as nothing here does that.
 */
#include "righescambiatori.h"

#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/dao/keptbystamp.h"

namespace exchangers {

using frame::leggiCampoNumero;
using platform::vb::CInt;

const RigaEvaporatore& rigaEvaporatore(bool piastre, const std::string& codice)
{
    // One keeper per table: the two have their own stamps, and a code present in both must not
    // return the other's row.
    static platform::dao::KeptByStamp<RigaEvaporatore> lette[2];
    auto& rs = piastre ? frame::rsEvaporatoriPiastre : frame::rsEvaporatori;
    auto& kept = lette[piastre ? 1 : 0];
    if (const auto* r = kept.find(rs.tableStamp(), codice))
        return *r;
    RigaEvaporatore r;
    rs.seek("=", {codice});
    if (!rs.noMatch()) {
        r.trovata = true;
        r.vw = leggiCampoNumero(rs, "vw");
        r.Mn = leggiCampoNumero(rs, "Mn");
        r.supScambio = leggiCampoNumero(rs, "supScambio");
        r.dpn = leggiCampoNumero(rs, "Dpn");
        r.kCorr = leggiCampoNumero(rs, "kCorr");
        r.qwMin = leggiCampoNumero(rs, "qwMin");
        r.qwMax = leggiCampoNumero(rs, "qwMax");
        // Fields of the other kind of exchanger stay 0.
        if (piastre) {
            r.nPiastreNom = leggiCampoNumero(rs, "NPiastreNom");
        } else {
            r.nTubiTotale = leggiCampoNumero(rs, "NTubiTotale");
            r.lunghezza = leggiCampoNumero(rs, "Lunghezza");
            r.diametroTubi = leggiCampoNumero(rs, "DiametroTubi");
            r.esp = leggiCampoNumero(rs, "esp");
        }
    }
    // A code without a row is kept too, with trovata false, so it is not sought again until the
    // stamp changes.
    return kept.keep(codice, r);
}

const RigaCondensatore& rigaCondensatore(bool piastre, const std::string& codice)
{
    static platform::dao::KeptByStamp<RigaCondensatore> lette[2];
    auto& rs = piastre ? frame::rsCondensatoriPiastre : frame::rsCondensatoriFT;
    auto& kept = lette[piastre ? 1 : 0];
    if (const auto* r = kept.find(rs.tableStamp(), codice))
        return *r;
    RigaCondensatore r;
    rs.seek("=", {codice});
    if (!rs.noMatch()) {
        r.trovata = true;
        r.vwNom = leggiCampoNumero(rs, "vw");
        r.Mn = leggiCampoNumero(rs, "Mn");
        r.sup = leggiCampoNumero(rs, "supScambio");
        // The pass count is made whole by CInt, while the plate count stays as read.
        r.nNom = piastre ? leggiCampoNumero(rs, "NPiastreNom") : CInt(leggiCampoNumero(rs, "nPassiNom"));
        r.dpn = leggiCampoNumero(rs, "Dpn");
        r.kCorr = leggiCampoNumero(rs, "kCorr");
    }
    return kept.keep(codice, r);
}

} // namespace exchangers
