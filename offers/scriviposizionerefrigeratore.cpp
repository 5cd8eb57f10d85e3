#include "scriviposizionerefrigeratore.h"

#include "listini.h"

#include "engine/risultati.h"
#include "engine/tipirefrigeratori.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/vbnum.h"
#include "properties/modfluidi.h"

#include <stdexcept>

namespace offers {

using platform::dao::Recordset;
namespace vb = platform::vb;

namespace {

// The first checked of chkvers(0) tank, (1) pump, (2) tank and pump; -1 none.
int versioneScelta(const FormRefrigeratoreOfferta& frm)
{
    for (int i = 0; i < 3; ++i)
        if (frm.chkvers(i) == 1)
            return i;
    return -1;
}

// The ending of the price list's option column: the model text's version
// ending, or its last three characters.
std::string finaleVersione(const std::string& modello)
{
    for (const char* lunga : {" SPU", " SI+PS"}) {
        const std::string f = lunga;
        if (modello.size() >= f.size() && modello.compare(modello.size() - f.size(), f.size(), f) == 0)
            return f;
    }
    return modello.size() > 3 ? modello.substr(modello.size() - 3) : modello;
}

std::string numeroSemplice(float v) { return vb::generalText(v, platform::Regional::current().decimalSeparator); }

// Transport and service weights and the dimensions of the chosen version:
// a tank adds its weight (the transport weight without its water) and the
// tank version's dimensions, a pump its weight.
void scriviPesiDimensioni(Recordset& rs, const Recordset& cat, int versione)
{
    auto n = [&cat](const char* campo) { return frame::leggiCampoNumero(cat, campo); };
    const bool serbatoio = versione == 0 || versione == 2;
    const bool pompa = versione == 1 || versione == 2;
    float trasporto = n("pesoTrasp");
    float funzionamento = n("PesoFunzionamento");
    if (serbatoio) {
        trasporto = trasporto + n("pesoSP") - n("contenutoAcquaSerbatoio");
        funzionamento += n("pesoSP");
    }
    if (pompa) {
        trasporto += n("pesoPU");
        funzionamento += n("pesoPU");
    }
    rs.set("pesoTrasp", trasporto);
    if (n("PesoFunzionamento") == 0)
        rs.set("pesoFunz", 0);
    else
        rs.set("pesoFunz", funzionamento);
    const char* const campi[2][3] = {{"Lung", "Larg", "Alt"}, {"SPLung", "SPLarg", "SPAlt"}};
    const auto& d = campi[serbatoio ? 1 : 0];
    rs.set("Dimensioni", numeroSemplice(n(d[0])) + "x" + numeroSemplice(n(d[1])) + "x" + numeroSemplice(n(d[2])));
}

} // namespace

void scriviPosizioneRefrigeratore(Recordset& rs, FormRefrigeratoreOfferta& frm, std::string& suffisso)
{
    auto& g = frm.flxResa();
    g.setRow(g.rowSel());
    const int r = g.row();
    if (r < 0 || r > engine::ultimaRigaRisultati)
        throw std::out_of_range("the selected grid row " + std::to_string(r) + " has no result");
    const engine::RisultatoSelezione& ris = engine::vRisultati[static_cast<size_t>(r)];
    const std::string& cod = engine::vCodRisultati[static_cast<size_t>(r)];

    auto cat = frame::dbRefrigeratori.openTable("Refrigeratori");
    cat.setIndex("PrimaryKey");
    cat.seek("=", {cod});

    const int versione = versioneScelta(frm);
    if (versione >= 0) {
        static const char* const fascio[] = {".SP", ".PU", "SPU"};
        static const char* const piastre[] = {".SI", ".PS", "SI+PS"};
        suffisso = frm.optSc(2) ? fascio[versione] : piastre[versione];
    }

    auto box = [&frm](int i) -> float {
        const platform::ValueControl* c = frm.txtCondizioni(i);
        return c ? frame::valoreControllo(*c) : 0.0f;
    };
    auto visibile = [&frm](int i) { return frm.txtCondizioni(i) && frm.condizioneVisibile(i); };
    auto cella = [&g, r](int c) {
        g.setCol(c);
        return g.textMatrix(r, c);
    };
    auto scriviFluido = [&rs](const char* campoCodice, const char* campoNome, const SceltaFluido& f) {
        rs.set(campoCodice, f.listIndex);
        rs.set(campoNome, properties::getFluidoLingua(static_cast<vb::Integer>(frame::linguaCorrente), f.testo));
    };

    // Identification and quantity.
    rs.set("codDescr", frame::leggiCampoTesto(cat, "codDescrizione") + suffisso);
    if (frame::valoreControllo(platform::FixedValue(frm.txtQuant())) == 0)
        frm.setTxtQuant("1");
    rs.set("Quant", frame::valoreControllo(platform::FixedValue(frm.txtQuant())));
    rs.set("Lingua", frame::linguaStampa);

    // Design conditions by unit type.
    const bool motocond = engine::isTipoMotocondensante(frm);
    const bool motoevap = engine::isTipoMotoevaporante(frm);
    const bool motoevapPdc = engine::isTipoMotoevaporantePdc(frm);
    const bool senzaCondensatore = motoevap || motoevapPdc;
    rs.set("TEstEvapIn", motocond ? 0.0f : box(0));
    rs.set("TEstEvapOut", motocond ? 0.0f : box(1));
    rs.set("TEvap", motocond ? box(21) : motoevapPdc ? box(22) : 0.0f);
    rs.set("TCond", motocond ? box(26) : senzaCondensatore ? box(24) : 0.0f);
    rs.set("TEstAriaEst", senzaCondensatore ? 0.0f : box(18));

    // The heating side by the catalogue row's own type (an unknown model is
    // no heat pump).
    const std::string codSerieCat = frame::leggiCampoTesto(cat, "codSerie");
    const char tipoCat = codSerieCat.size() >= 2 ? codSerieCat[1] : ' ';
    if (visibile(19) || visibile(3)) {
        if (tipoCat == '1' || tipoCat == '8')
            rs.set("TInvEvapIn", ris.TwInPDC);
        else
            rs.set("TInvEvapIn", box(2));
        rs.set("TInvEvapOut", box(3));
        rs.set("TInvAriaEst", box(19));
    } else {
        rs.set("TInvEvapIn", 0);
        rs.set("TInvEvapOut", 0);
        rs.set("TInvAriaEst", 0);
    }
    rs.set("TEstCondIn", box(6));
    rs.set("TEstCondOut", box(7));
    if (visibile(9)) {
        if (tipoCat == '1')
            rs.set("TInvCondIn", ris.TwInCNDPDC);
        else
            rs.set("TInvCondIn", box(8));
        rs.set("TInvCondOut", box(9));
    } else {
        rs.set("TInvCondIn", 0);
        rs.set("TInvCondOut", 0);
    }
    rs.set("RcIn", box(12));
    rs.set("RcOut", box(13));
    rs.set("UR", box(27));

    // A chiller's row carries no type, also where it replaces an air
    // conditioner's: the print of either family knows its own rows by it.
    rs.set("Tipo", nullptr);

    // The row as the grid shows it, capacities, powers; water flows in l/s.
    rs.set("codSerie", frm.codiceSerie());
    rs.set("Cod", cod);
    rs.set("Serie", cella(0));
    const std::string modello = cella(1);
    rs.set("Modello", modello);
    g.setCol(2);
    rs.set("Pf", frame::valoreControllo(g));
    // The total power input as the grid shows it ("-" reads 0).
    g.setCol(3);
    rs.set("PaTotale", frame::valoreControllo(g));
    rs.set("Pa", ris.Pa);
    if (const auto refr = frm.refrigeranteScelto())
        rs.set("Refr", *refr);
    auto litriSecondo = [](double m3h) { return m3h * 1000 / 3600; };
    rs.set("qwEvap", litriSecondo(ris.qwEvap));
    rs.set("dpwEvap", ris.dpwEvap);
    rs.set("qwEvapPDC", litriSecondo(ris.qwEvapPDC));
    rs.set("dpwEvapPDC", ris.dpwEvapPDC);
    rs.set("qwCond", litriSecondo(ris.qwCond));
    rs.set("dpwCond", ris.dpwCond);
    rs.set("qwCondPDC", litriSecondo(ris.qwCondPDC));
    rs.set("dpwCondPDC", ris.dpwCondPDC);
    rs.set("qwRec", litriSecondo(ris.qwRec));
    rs.set("dpwRec", ris.dpwRec);
    rs.set("Pt", ris.Pt);
    rs.set("Pat", ris.Pat);
    rs.set("Ptr", ris.Ptr);
    rs.set("Ptd", ris.Ptd);

    // Free cooling, current and fluids.
    if (engine::isTipoFreeCooling(frm)) {
        rs.set("Pfc", ris.Pfc);
        rs.set("TwInFC", box(4));
        rs.set("TwOutFC", box(5));
    }
    rs.set("CorrAssorbita", ris.CorrAssorbita);
    scriviFluido("codFluido2", "Fluido2", frm.cmbFluidi());
    scriviFluido("codFluido1", "Fluido1", frm.cmbFluidiPrimario());

    // Weights, dimensions, pump head left at the evaporator's flow, prices.
    scriviPesiDimensioni(rs, cat, versione);
    const std::string pompa = frame::leggiCampoTesto(cat, "PrevPompa");
    if (!pompa.empty())
        rs.set("PrevPompa", getPrevalenzaPompa(vb::CSng(litriSecondo(ris.qwEvap)), pompa) - ris.dpwEvap);
    rs.set("przAccessori", 0);
    rs.set("Accessori", "");
    const float quantita = frame::valoreControllo(platform::FixedValue(frm.txtQuant()));
    const std::string finale = finaleVersione(modello);
    rs.set("Listino", quantita * static_cast<double>(getPrezzoListinoRefrigeratore(cod, finale)));
    rs.set("Netto", quantita * static_cast<double>(getPrezzoListinoRefrigeratore(cod, finale)));
    g.setRow(r);
    g.setCol(2);
}

} // namespace offers
