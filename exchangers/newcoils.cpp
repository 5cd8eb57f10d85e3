#include "newcoils.h"
#include "coildx.h"
#include "coilsteam.h"
#include "coilwater.h"
#include "tuborefrigerante.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/dao/keptbystamp.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <cmath>
#include <optional>

namespace exchangers {

namespace {

using frame::leggiCampoNumero;
using platform::vb::CInt;
using platform::vb::CSng;

// The circuit rule changes a count at most a couple of times; a bound keeps
// a rule that would not settle from looping.
constexpr int maxPassateCircuiti = 10;

// Coefficients of one geometry row as the field reader gives them; all 0
// without a row.
struct CoeffGeometria {
    Single kGeometria = 0, kByPass = 0, di = 0, de = 0;
    Single fCorrBFA = 0, fCorrBED = 0, fCorrBCA = 0, fCorrBCC = 0;
    Single passoTubi = 0, passoRanghi = 0, spAlette = 0;
};

bool trova(platform::dao::Recordset& rs, const std::string& chiave)
{
    rs.seek("=", {chiave});
    return !rs.noMatch();
}

// The loader runs at every balance iteration: each geometry's row is sought
// and read once while the table's stamp stays the same (so a geometry kept
// leaves the current row where it was); nullptr when it has no row.
const CoeffGeometria* coeffGeometria(const std::string& geometria)
{
    static platform::dao::KeptByStamp<std::optional<CoeffGeometria>> lette;
    const auto& rs = rsParametriBatterie;
    if (const auto* c = lette.find(rs.tableStamp(), geometria))
        return *c ? &**c : nullptr;
    if (!trova(rsParametriBatterie, geometria)) {
        lette.keep(geometria, std::nullopt);
        return nullptr;
    }
    CoeffGeometria c;
    c.kGeometria = leggiCampoNumero(rs, "kGeometria");
    c.kByPass = leggiCampoNumero(rs, "kByPass");
    c.di = leggiCampoNumero(rs, "Di");
    c.de = leggiCampoNumero(rs, "De");
    c.fCorrBFA = leggiCampoNumero(rs, "FCorrBFA");
    c.fCorrBED = leggiCampoNumero(rs, "FCorrBED");
    c.fCorrBCA = leggiCampoNumero(rs, "FCorrBCA");
    c.fCorrBCC = leggiCampoNumero(rs, "FCorrBCC");
    c.passoTubi = leggiCampoNumero(rs, "PTubi");
    c.passoRanghi = leggiCampoNumero(rs, "PRanghi");
    c.spAlette = leggiCampoNumero(rs, "SpAlette");
    return &*lette.keep(geometria, c);
}

// Makes the row of `geometria` the current one, sought only when another row
// stands there: the balances load the same coil at every iteration.
bool portaSullaRiga(const std::string& geometria)
{
    if (const platform::dao::Value* chiave = rsParametriBatterie.field("Geometria");
        chiave && chiave->isText() && chiave->text() == geometria)
        return true;
    return trova(rsParametriBatterie, geometria);
}

// A row of the materials table as a rating reads it.
struct Materiale {
    bool trovato = false;
    float k = 0, kRigatura = 0, dpfFactor = 0, eRigatura = 0;
};

// Every rating asks for its fin and tube materials: each is read once while
// the table's stamp stays the same.
const Materiale& materiale(const std::string& nome)
{
    static platform::dao::KeptByStamp<Materiale> letti;
    if (const auto* m = letti.find(rsMateriali.tableStamp(), nome))
        return *m;
    Materiale m;
    if (trova(rsMateriali, nome)) {
        m.trovato = true;
        m.k = leggiCampoNumero(rsMateriali, "K");
        m.kRigatura = leggiCampoNumero(rsMateriali, "KRigatura");
        m.dpfFactor = leggiCampoNumero(rsMateriali, "dpfFactor");
        m.eRigatura = leggiCampoNumero(rsMateriali, "ERigatura");
    }
    return letti.keep(nome, m);
}

// The limits table, opened with the other two.
platform::dao::Recordset rsMessaggi;

// Openings and keepers now alive; `aperto` while the tables are this
// module's own opening (a caller that set them itself is left alone).
int aperture = 0;
int tenute = 0;
bool aperto = false;

void chiudiDatabaseBatterie()
{
    aperto = false;
    rsParametriBatterie.close();
    rsMateriali.close();
    rsMessaggi.close();
    dbNewCoils.close();
}

void apriDatabaseBatterie()
{
    if (!aperto) {
        try {
            dbNewCoils = frame::apriDatabase("coils.mdb");
            rsParametriBatterie = dbNewCoils.openTable("ParametriBatterie");
            rsMateriali = dbNewCoils.openTable("Materiali");
            rsMessaggi = dbNewCoils.openTable("Messaggi");
        } catch (...) {
            chiudiDatabaseBatterie();
            throw;
        }
        aperto = true;
    }
    // Each opening finds the tables as a fresh one does: on the first row.
    rsParametriBatterie.setIndex("Primarykey");
    rsMateriali.setIndex("Primarykey");
    rsMessaggi.setIndex("Primarykey");
}

// Geometry, dimensions and materials a rating can work with: every pitch,
// diameter, count and conductivity the cores divide by is positive.
bool datiValidi(const DatiBatteria& b, const CoeffGeometria& g)
{
    return g.passoTubi > 0 && g.passoRanghi > 0 && DiCorrente > 0
           && DeCorrente > DiCorrente && b.PassoAlette > b.spAlette && b.spAlette > 0 && b.Lunghezza > 0
           && b.NTubi > 0 && kAlette > 0 && kTubi > 0 && (b.qAria > 0 || b.Va > 0 || b.tipo == tipoBCC); // a condenser defaults to 3 m/s
}

void nessunRisultato(DatiBatteria& b)
{
    b.Qt = 0;
    b.Qs = 0;
}

// One pass of the dispatch; false when a water coil was given too little to rate.
bool valutaTipo(DatiBatteria& b)
{
    if (b.tipo == tipoBFA) {
        if (calcolaBFA(b) != 0)
            return false;
        if (!verificaLimiteBatteria(b.Twout - b.Twin, limiteDTAcquaFredda))
            b.Qt = 0;
    } else if (b.tipo == tipoBCA) {
        if (calcolaBCA(b) != 0)
            return false;
        if (!verificaLimiteBatteria(b.Twin - b.Twout, limiteDTAcquaCalda))
            b.Qt = 0;
    } else if (b.tipo == tipoBED) {
        calcolaBED(b);
    } else if (b.tipo == tipoBCC) {
        calcolaBCC(b);
    } else if (b.tipo == tipoBCV) {
        calcolaBCV(b);
    }
    return true;
}

void valuta(DatiBatteria& b)
{
    const CoeffGeometria* riga = coeffGeometria(b.Geometria);
    if (!riga) {
        nessunRisultato(b);
        return;
    }
    const CoeffGeometria& g = *riga;
    caricaCoeffBatteria(b.Geometria, b.tipo); // the cores read the row: it must be the current one
    if (b.spTubo != 0)
        DeCorrente = DiCorrente + 2 * b.spTubo;
    if (g.passoTubi > 0)
        b.NTubi = CInt(CSng(static_cast<Single>(b.Altezza) / g.passoTubi));
    KvCorrente = b.Kv;
    if (b.spAlette == 0)
        b.spAlette = g.spAlette;

    const Materiale& alette = materiale(b.matAlette);
    kAlette = alette.trovato ? alette.k : 0;
    if (const Materiale& tubi = materiale(b.matTubi); tubi.trovato) {
        kTubi = tubi.k;
        KRigaturaTubo = tubi.kRigatura;
        dpfFactorTubo = tubi.dpfFactor;
        ERigaturaTubo = tubi.eRigatura;
    } else {
        kTubi = 0;
    }
    // The material seeks move no geometry row: the pitches stay those of b.Geometria.
    if (!datiValidi(b, g)) {
        nessunRisultato(b);
        return;
    }
    properties::caricaFluido(b.codFluido);

    for (int passata = 0; passata < maxPassateCircuiti; ++passata) {
        circuitiCambiati = 0;
        if (!valutaTipo(b)) {
            // Nothing rated: no capacity of an earlier coil may pass for this one's.
            nessunRisultato(b);
            return;
        }
        if (verificaCircuiti(b) && !circuitiCambiati)
            return;
    }
}

} // namespace

BatterieAperte::BatterieAperte()
{
    apriDatabaseBatterie();
    ++aperture;
}

BatterieAperte::~BatterieAperte()
{
    if (--aperture == 0 && tenute == 0)
        chiudiDatabaseBatterie();
}

BatterieTenute::BatterieTenute() { ++tenute; }

BatterieTenute::~BatterieTenute()
{
    if (--tenute == 0 && aperture == 0 && aperto)
        chiudiDatabaseBatterie();
}

void calcolaBatteria(DatiBatteria& b)
{
    const BatterieAperte aperte;
    valuta(b);
}

void caricaCoeffBatteria(const std::string& geometria, const std::string& tipo)
{
    static const CoeffGeometria nessuna;
    const CoeffGeometria* c = &nessuna;
    const CoeffGeometria* riga =
        rsParametriBatterie.isOpen() && portaSullaRiga(geometria) ? coeffGeometria(geometria) : nullptr;
    if (riga) {
        c = riga;
        kGeometria = c->kGeometria;
        kByPass = c->kByPass;
        DiCorrente = c->di;
        DeCorrente = c->de;
    }
    if (tipo == tipoBFA) {
        FCorr = c->fCorrBFA;
    } else if (tipo == tipoBED) {
        FCorr = c->fCorrBED;
    } else if (tipo == tipoBCA) {
        FCorr = c->fCorrBCA;
    } else if (tipo == tipoBCC || tipo == tipoBCV) {
        FCorr = c->fCorrBCC;
        if (Batteria.Refrigerante == "R717")
            FCorr = CSng(FCorr * 1.16);
    } else {
        FCorr = 1;
    }
}

double spAletteGeometria(const std::string& geometria)
{
    if (!rsParametriBatterie.isOpen())
        return 0;
    const CoeffGeometria* c = coeffGeometria(geometria);
    return c ? c->spAlette : 0;
}

bool verificaLimiteBatteria(double valore, Integer idLimite)
{
    // Every water coil rated asks: each limit is read once while the table stays as it is.
    struct Limite {
        bool trovato = false;
        Single min = 0, max = 0;
    };
    static platform::dao::KeptByStamp<Limite> letti;
    platform::dao::Recordset proprio; // when a caller opened the database itself
    if (!rsMessaggi.isOpen()) {
        proprio = dbNewCoils.openTable("Messaggi");
        proprio.setIndex("Primarykey");
    }
    platform::dao::Recordset& rs = rsMessaggi.isOpen() ? rsMessaggi : proprio;
    const std::string chiave = std::to_string(idLimite) + ' ' + std::to_string(frame::linguaCorrente);
    const Limite* l = letti.find(rs.tableStamp(), chiave);
    if (!l) {
        Limite nuovo;
        rs.seek("=", {static_cast<int>(idLimite), frame::linguaCorrente});
        if (!rs.noMatch())
            nuovo = {true, leggiCampoNumero(rs, "Min"), leggiCampoNumero(rs, "Max")};
        l = &letti.keep(chiave, nuovo);
    }
    const Single v = CSng(valore);
    return l->trovato && v >= l->min && v <= l->max;
}

bool verificaCircuiti(DatiBatteria& b)
{
    if (b.NCircuiti <= 0)
        return true;
    const double d = platform::vb::roundHalfEven(static_cast<double>(b.NRanghi) * b.NTubi / b.NCircuiti);
    const std::string& g = b.Geometria;
    const Integer r = b.NRanghi;
    Integer nuovi = b.NCircuiti;
    if (g == "20" || g == "32") {
        if (r > 10 && d < 5)
            nuovi = calcolaCircuiti(r, b.NTubi, 6);
        else if (r >= 5 && r <= 10 && b.tipo != tipoBCV && d < 3)
            nuovi = calcolaCircuiti(r, b.NTubi, 4);
    } else if (g == "52" || g == "56" || g == "66") {
        if (r > 10 && d < 5)
            nuovi = calcolaCircuiti(r, b.NTubi, 6);
        else if (r >= 7 && r <= 10 && d < 3)
            nuovi = calcolaCircuiti(r, b.NTubi, 4);
    } else if (g == "36") {
        if (d < r)
            nuovi = b.NTubi;
    }
    if (nuovi == b.NCircuiti)
        return true;
    b.NCircuiti = nuovi;
    circuitiCambiati = 1;
    return b.Qt == 0;
}

Integer calcolaCircuiti(Integer ranghi, Integer tubiRango, Integer tubiCircuito)
{
    const Integer n = platform::vb::checkedInteger(static_cast<long long>(ranghi) * tubiRango);
    const double t = std::max<Integer>(tubiCircuito, 1);
    double i = std::max(std::floor(n / t), 1.0);
    while (n / i < t && i <= n)
        i += 1;
    return static_cast<Integer>(i);
}

} // namespace exchangers
