#include "scriviposizionecondizionatore.h"

#include "listini.h"

#include "engine/risultati.h"
#include "engine/tipicdz.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/vbnum.h"
#include "properties/modfluidi.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace offers {

using platform::dao::Recordset;
namespace vb = platform::vb;

namespace {

// The catalogue fields that the electrical data are made of: per
// compressor its maximum input and current and its locked-rotor current; the
// indoor fans together; the outdoor fans of all condensers together in kW,
// and the current of one condenser's fans.
struct DatiCatalogo {
    bool senzaVentilatoriCond = false; // condenser by the customer, or none
    float nCompressori = 0, PotMaxAssCompr = 0, PnVentTotIndoor = 0, PnVentOutdoor = 0, Ncond = 0;
    float IMaxAssCompr = 0, ISpuntoCompr = 0, InVenttotIndoor = 0, InVentOutdoor = 0;
};

// Accessory powers and currents of the filed row.
struct Accessori {
    float potenzaBatteria = 0, potenzaUmidificatore = 0;
    float correnteBatteria = 0, correnteUmidificatore = 0;
};

std::string conBarra(std::string s)
{
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// Full-load power input, full-load current and starting current, all three
// over the same loads, every one that may run at once: the compressors at
// their maximum input, the indoor fans, the condenser fans of a unit that
// has its own, and the heater and humidifier of the chosen version. The
// start is one compressor's, the others running.
void scriviDatiElettrici(Recordset& rs, const DatiCatalogo& c, const Accessori& a, bool risc, bool umid)
{
    float potenza = c.PnVentTotIndoor, corrente = c.InVenttotIndoor;
    if (!c.senzaVentilatoriCond) {
        potenza += c.PnVentOutdoor;
        corrente += c.Ncond * c.InVentOutdoor;
    }
    if (risc) {
        potenza += a.potenzaBatteria;
        corrente += a.correnteBatteria;
    }
    if (umid) {
        potenza += a.potenzaUmidificatore;
        corrente += a.correnteUmidificatore;
    }
    const float nC = c.nCompressori;
    const float fli = c.PotMaxAssCompr * nC + potenza;
    // In the capacity unit, rounded as the grid shows its powers.
    rs.set("FLI", platform::Regional::current().parse(frame::aUnitaUtente("CAP", fli)).value_or(0.0));
    rs.set("FLA", c.IMaxAssCompr * nC + corrente);
    rs.set("SA", c.ISpuntoCompr + std::max(nC - 1, 0.0f) * c.IMaxAssCompr + corrente);
}

} // namespace

std::string percorsoInArchivi(const std::string& percorso)
{
    if (percorso.empty() || percorso == "-")
        return percorso;
    const std::string archivi = conBarra(frame::percorsoApp) + "Archivi/";
    const std::string p = conBarra(percorso);
    if (p.size() <= archivi.size() || p.compare(0, archivi.size(), archivi) != 0)
        return "-";
    for (const auto& parte : std::filesystem::path(p.substr(archivi.size())))
        if (parte == ".." || parte.string().find(':') != std::string::npos)
            return "-";
    return percorso;
}

void scriviPosizioneCondizionatore(Recordset& rs, FormCondizionatoreOfferta& frm)
{
    auto& g = frm.flxResa();
    g.setRow(g.rowSel());
    const int r = g.row();
    if (r < 0 || r > engine::ultimaRigaRisultati)
        throw std::out_of_range("the selected grid row " + std::to_string(r) + " has no result");
    const engine::RisultatoSelezione& ris = engine::vRisultati[static_cast<size_t>(r)];
    const std::string& cod = engine::vCodRisultati[static_cast<size_t>(r)];

    auto cat = frame::dbRefrigeratori.openTable("Condizionatori");
    cat.setIndex("PrimaryKey");
    cat.seek("=", {cod});

    // Working values: a larger heater picked on the row raises its power, a
    // smaller one does not lower it; the humidifier follows any pick.
    Accessori acc;
    const float dBatt = frm.deltaBattEl(r);
    acc.potenzaBatteria = dBatt > 0 ? ris.PotbatteltKW + dBatt : ris.PotbatteltKW;
    if (!ris.Umidificatore.empty()) {
        const float dUmid = frm.deltaUmidificatore(r);
        acc.potenzaUmidificatore = frame::valoreControllo(platform::FixedValue(ris.Umidificatore)) + dUmid;
        acc.correnteUmidificatore =
            getCorrenteUmidificatore(ris.CodUmidificatore, ris.Umidificazione, ris.UmidifScelto);
    }
    acc.correnteBatteria = getCorrenteBattEl(ris.Codbattelet, acc.potenzaBatteria);

    DatiCatalogo dati;
    dati.senzaVentilatoriCond = [&] {
        const std::string codSerie = frame::leggiCampoTesto(cat, "CodSerie");
        return !codSerie.empty() && (codSerie[0] == '3' || codSerie[0] == '4');
    }();
    dati.nCompressori = frame::leggiCampoNumero(cat, "NCOMPR1") + frame::leggiCampoNumero(cat, "NCOMPR2");
    dati.PotMaxAssCompr = frame::leggiCampoNumero(cat, "PotMaxAssCompr");
    dati.PnVentTotIndoor = frame::leggiCampoNumero(cat, "PnVentTotIndoor");
    dati.PnVentOutdoor = frame::leggiCampoNumero(cat, "PnVentOutdoor");
    dati.Ncond = frame::leggiCampoNumero(cat, "Ncond");
    dati.IMaxAssCompr = frame::leggiCampoNumero(cat, "IMaxAssCompr");
    dati.ISpuntoCompr = frame::leggiCampoNumero(cat, "ISpuntoCompr");
    dati.InVenttotIndoor = frame::leggiCampoNumero(cat, "InVenttotIndoor");
    dati.InVentOutdoor = frame::leggiCampoNumero(cat, "InVentOutdoor");

    auto box = [&frm](int i) -> float {
        const platform::ValueControl* c = frm.txtCondizioni(i);
        return c ? frame::valoreControllo(*c) : 0.0f;
    };
    auto colonna = [&g](int c) {
        g.setCol(c);
        return frame::valoreControllo(g);
    };
    auto scriviFluido = [&rs](const char* campoCodice, const char* campoNome, const SceltaFluido& f) {
        rs.set(campoCodice, f.listIndex);
        rs.set(campoNome, properties::getFluidoLingua(static_cast<vb::Integer>(frame::linguaCorrente), f.testo));
    };

    // Identification, drawings, pictures, fluids.
    rs.set("codDescr", frame::leggiCampoTesto(cat, "codDescrizione"));
    rs.set("Tipo", "Cdz");
    rs.set("PathDisegno", getPathDisegno(ris.Disegno, "STD"));
    rs.set("PathDisegnoCond", getPathDisegno(ris.DisegnoCond, "STD"));
    rs.set("PathDisegno2", getPathDisegno(ris.DisegnoCond, "OPZ"));
    rs.set("PathImageUnita", percorsoInArchivi(ris.PathImageUnita));
    rs.set("PathImage", percorsoInArchivi(ris.PathImage));
    rs.set("CodImage", ris.CodImage);
    rs.set("LogoSW", "Orvisel");
    rs.set("FlussoAria", ris.FlussoAria);
    rs.set("Cod", cod);
    rs.set("codSerie", frm.lblCodSerie());
    rs.set("CorrUM", frame::aUnitaUtente("CAP", acc.potenzaUmidificatore));
    rs.set("Umidificazione", ris.Umidificazione);
    rs.set("Serie", ris.Serie);
    rs.set("Modello", ris.Modello);
    rs.set("TipoCompr", ris.TipoCompr);
    const auto battAgg = frm.cmbFluidoBattAgg();
    // The special variants' water-cooled units take the added coil's fluid.
    const bool raffreddataAdAcqua = frm.optTip(1) || frm.optTip(2);
    scriviFluido("codFluido1", "Fluido1", raffreddataAdAcqua && battAgg ? *battAgg : frm.cmbFluidoPrimario());
    scriviFluido("codFluido2", "Fluido2", frm.cmbFluidi());
    rs.set("SerieMod", frm.descrizioneCDZ(ris.Serie, ris.Modello, ris.SiglaCondRemoto));

    // Capacities, powers, currents and water data: the grid's cells as the
    // user saw them; condenser flows in l/s.
    rs.set("Pf", colonna(1));
    rs.set("Ps", colonna(2));
    rs.set("PaTotale", colonna(3));
    rs.set("Pa", vb::CSng(ris.Pa));
    rs.set("battAcqua", ris.battAcqua);
    const bool formStandard = frame::filtroCondAria1 || frame::filtroCondAcqua1 || frame::filtroAcquaRef1;
    rs.set("battEl", colonna(formStandard ? 6 : 4));
    rs.set("Corrassorbita", getCorrenteBattElTesto(ris.Codbattelet, ris.PotBattElScelta));
    rs.set("dpwEvap", ris.dpwEvap);
    rs.set("qwEvapPDC", ris.qwEvapPDC);
    rs.set("dpwEvapPDC", ris.dpwEvapPDC);
    rs.set("qwCond", ris.qwCond * 1000 / 3600);
    rs.set("dpwCond", ris.dpwCond);
    rs.set("qwCondPDC", ris.qwCondPDC / 3600);
    rs.set("dpwCondPDC", ris.dpwCondPDC);
    rs.set("Pt", ris.Pt);
    rs.set("Pat", ris.Pat);

    // Quantity and design conditions, in display units as typed.
    float quantita = frame::valoreControllo(platform::FixedValue(frm.txtQuant()));
    if (quantita == 0) {
        frm.setTxtQuant("1");
        quantita = 1;
    }
    rs.set("Quant", quantita);
    rs.set("TEvap", frm.lbRis0());
    const bool acquaRefrigerata = frm.optTip(3);
    rs.set("TEstEvapIn", box(0));
    rs.set("TEstEvapOut", box(1));
    // A unit rated at a given condensing temperature files the one it was
    // rated at: the balance raises it above the outdoor air when needed.
    if (engine::isCondensazioneRemota(frm.lblCodSerie()))
        rs.set("TCond", static_cast<float>(frame::valoreControllo(
                            platform::FixedValue(frame::aUnitaUtente("TEMP", static_cast<float>(ris.Tc))))));
    else
        rs.set("TCond", box(18));
    rs.set("TEstCondIn", box(acquaRefrigerata ? 0 : 14));
    rs.set("TEstCondOut", box(acquaRefrigerata ? 1 : 15));
    rs.set("TInvCondIn", box(acquaRefrigerata ? 2 : 16));
    rs.set("TInvCondOut", box(acquaRefrigerata ? 3 : 17));
    rs.set("TEstAriaEst", box(8));
    rs.set("TInvAriaEst", box(9));
    rs.set("TEstAriaInt", box(10));
    rs.set("TInvAriaInt", box(11));
    rs.set("TInvEvapIn", box(6));
    rs.set("TInvEvapOut", box(7));
    rs.set("RcIn", box(12));
    rs.set("RcOut", box(13));

    // Options, supply air, prices (of one unit: the quantity is the report's).
    rs.set("Refr", frm.refrigeranteScelto());
    rs.set("TipoBattAcc", frm.optAcc(0) ? "EL" : frm.optAcc(1) ? "H2O" : frm.optAcc(2) ? "GAS" : "-");
    rs.set("TbsOutBatt", ris.TbsOutBatt);
    rs.set("UrOutBatt", ris.UrOutBatt);
    rs.set("PathDiagrammaPS", conBarra(frame::percorsoApp) + "Archivi/");
    rs.set("przAccessori", 0);
    rs.set("Accessori", "");
    rs.set("Listino", getPrezzoListinoCdz(cod));
    rs.set("Netto", getPrezzoListinoCdz(cod));

    // The second coil of the special variants.
    rs.set("UsoBattFCdual", "NO");
    if (frm.nomeForm() == "frmCondizionatori_Lumidar") {
        if (frm.optTip(0)) {
            rs.set("UsoBattFCdual", "DF");
            rs.set("PfBattFCdual", ris.PfDF);
            rs.set("PsBattFCdual", ris.PsDF);
            rs.set("qwBattFCdual", ris.qwDF);
            rs.set("dpwBattFCdual", ris.dpwDF);
            rs.set("TwinBattAggFCdual", box(19));
            rs.set("TwOutBattAggFCdual", ris.TwOutBattAgg);
        } else if (raffreddataAdAcqua) {
            // The Free Cooling unit, on condenser or on tower water.
            rs.set("UsoBattFCdual", "FC");
            rs.set("PfBattFCdual", ris.Pfc);
            rs.set("PsBattFCdual", ris.PsFC);
            rs.set("qwBattFCdual", ris.qwFC);
            rs.set("dpwBattFCdual", ris.dpwFC);
            rs.set("TwinBattAggFCdual", box(21));
            rs.set("TwOutBattAggFCdual", ris.TwOutBattAgg);
        } else if (frm.optTip(3)) {
            // "DCS": the second coil behind the main one, which the sheet
            // then lists apart from the unit it makes up with it.
            rs.set("UsoBattFCdual", ris.UrOutPrincipale > 0 ? "DCS" : "DC");
            rs.set("PfBattFCdual", ris.PfDC);
            rs.set("PsBattFCdual", ris.PsDC);
            rs.set("qwBattFCdual", ris.qwDC);
            rs.set("dpwBattFCdual", ris.dpwDC);
            rs.set("TwinBattAggFCdual", box(19));
            rs.set("TwOutBattAggFCdual", ris.TwOutBattAgg);
            if (battAgg)
                scriviFluido("codFluido1", "Fluido1", *battAgg);
        }
    }

    rs.set("battaggiuntiva", frm.aggiuntiva());

    scriviDatiElettrici(rs, dati, acc, frm.conRiscaldamento(), frm.conUmidificazione());

    rs.set("DescrqaUM", frame::etichettaUnita("A"));
    rs.set("DescrcapUM", frame::etichettaUnita("CAP"));
    rs.set("DescrqwUM", frame::etichettaUnita("QW"));
    rs.set("DescrdpaUM", frame::etichettaUnita("DPA"));
    rs.set("DescrdpwUM", frame::etichettaUnita("DPW"));
    rs.set("DescrTempUM", frame::etichettaUnita("TEMP"));
    rs.set("DescrvaUM", frame::etichettaUnita("VEL"));
    cat.close();
}

} // namespace offers
