/*
 * Fills the shared selection form with one product range: it creates the option groups, with the
 * choices that are on, greyed or hidden, and leaves the other panels and the events to the base
 * class. The constructor sets caption and size, then costruisci() calls back creaOpzioni() before
 * it builds the rest. Form_Load() runs the base load first and then settles what is visible. The
 * option arrays are the state shared with the base: hidden members stay in them with their checked
 * value.
 */
#include "frmrefrigeratoriage.h"

#include "engine/livelloutente.h"
#include "frame/core/globals.h"

namespace chillers {

frmRefrigeratoriAGE::frmRefrigeratoriAGE() : frmRefrigeratoriBase("frmRefrigeratoriAGE")
{
    setCaption("QXJ - Refrigeratori");
    setSizeTwips(13125, 8670);
    // Called here and not from the base constructor: it runs creaOpzioni(), which is pure virtual
    // in the base and reaches this class's version only once the base part is built.
    costruisci();
}

void frmRefrigeratoriAGE::creaOpzioni()
{
    picTipologia = pannello("picTipologia", 60, 60, 2820, 1260, "TIPOLOGIA", "d11");
    // Several types share a cell, such as 1, 4 and 6 in row 1, so at most one of a cell may be
    // visible; here 0, 4 and 9 are.
    membri(picTipologia, optTip, "optTip",
           {{0, 0, 0, "Refrigeratori", "d12", Acceso},
            {1, 1, 0, "Pompe di calore", "d13", Nascosto},
            {2, 2, 0, "Motoevaporanti", "d14", Nascosto},
            {3, 0, 0, "Motoevaporanti", "d14", Nascosto},
            {4, 1, 0, "Free cooling", "d16", Libero},
            {5, 3, 0, "Motoevaporanti PDC", "d15", Nascosto},
            {6, 1, 0, "Motoevaporanti", "d14", Nascosto},
            {7, 3, 0, "Hight temperature", "d94", Nascosto},
            {8, 3, 0, "Hight temperature WP", "d95", Nascosto},
            {9, 2, 0, "Refrigeratori-Solvarin Line", "d98", Libero}},
           2700);
    picCondensazione = pannello("picCondensazione", 60, 1380, 2820, 780, "CONDENSAZIONE (fluido primario)", "d0");
    membri(picCondensazione, optCond, "optCond",
           {{0, 0, 0, "Aria", "d1", Acceso | Bloccato},
            {1, 0, 1, "Acqua", "d2", Bloccato | Nascosto},
            {2, 1, 0, "Nessuna", nullptr, Nascosto}});
    picRefrigeranti = pannello("picRefrigeranti", 60, 2220, 2820, 780, " REFRIGERANTE", "d3");
    // R410A takes the cell of the hidden R22 and is the checked member; locked, it answers no
    // click but still counts as chosen.
    membri(picRefrigeranti, optRefr, "optRefr",
           {{0, 0, 0, "R22", "d4", Nascosto},
            {1, 0, 1, "R134a", "d5", Bloccato | Nascosto},
            {2, 1, 0, "R407C", "d6", Bloccato | Nascosto},
            {3, 0, 0, "R410A", "d89", Acceso | Bloccato}});
    // The recovery options are never offered: the panel stays hidden.
    picRecupero = pannello("picRecupero", 60, 3060, 2820, 780, "RECUPERO", nullptr);
    // "Nessuno" is on although hidden, so the group still has a checked member.
    membri(picRecupero, optRec, "optRec",
           {{0, 0, 0, "Nessuno", "d8", Acceso | Nascosto},
            {1, 0, 1, "Parziale", "d9", Nascosto},
            {2, 1, 0, "Totale", "d10", Nascosto},
            {3, 1, 1, "Totale Parallelo", "d85", Nascosto}});
    picRecupero->hide();

    picCompressori = pannello("picCompressori", 2940, 60, 2820, 1020, "COMPRESSORI", "d27");
    membri(picCompressori, chkcomp, "chkcomp",
           {{0, 0, 0, "Scroll", "d28", Acceso | Bloccato},
            {1, 0, 1, "Semiermetici", "d30", Acceso | Nascosto},
            {2, 1, 0, "Vite", "d31", Acceso | Nascosto},
            {3, 1, 1, "Rotativi", "d92", Acceso | Nascosto},
            {4, 2, 0, "Turbocor - 1", "d96", Acceso | Nascosto}});
    picVentilatori = pannello("picVentilatori", 2940, 1140, 2820, 780, "VENTILATORI", "d24");
    membri(picVentilatori, optVent, "optVent",
           {{0, 1, 1, "", "d26", Nascosto},
            {1, 0, 0, "Assiali", "d25", Acceso | Bloccato},
            {2, 0, 1, "Centrifughi", "d26", Bloccato | Nascosto}});
    // The longer caption on a row of its own.
    membri(picVentilatori, optVent, "optVent", {{3, 1, 0, "Alta prevalenza", "d90", Bloccato | Nascosto}}, 2700);
    picVersione = pannello("picVersione", 2940, 1980, 2820, 1740, "VERSIONE", "d17");
    // One version a row, so the longer captions are read whole; the short
    // ZU and DC beside them.
    membri(picVersione, optVers, "optVers",
           {{0, 0, 0, "S (standard)", "d18", Acceso},
            {1, 1, 0, "SL (silenziata)", "d19", Libero},
            {2, 2, 0, "SSL (super silenziata)", "d20", Libero}},
           2700);
    membri(picVersione, optVers, "optVers", {{3, 0, 1, "ZU", "d84", Nascosto}, {4, 1, 1, "DC", "d97", Nascosto}}, 1500);
    // Starts at 1020, right under the third version row (300 + 3 × 240); its three rows end at
    // 1740, the panel's height.
    membri(picVersione, chkvers, "chkvers",
           {{0, 0, 0, "SP (con serbatoio)", "d21", Libero},
            {1, 1, 0, "PU (con pompa)", "d22", Libero},
            {2, 2, 0, "SPU (con serbatoio e pompa)", "d23", Libero}},
           2700, 1020);
    Picture1 = pannello("Picture1", 2940, 3780, 2820, 540, "SCAMBIATORI", "d91");
    // Cells of 900 twips put the three on one row, at x 60, 960 and 1860; the default 1380 would
    // start the third at 2820, the panel's edge.
    membri(Picture1, optSc, "optSc",
           {{0, 0, 0, "Aria", "d86", Bloccato | Nascosto},
            {1, 0, 1, "Piastre", "d87", Acceso | Bloccato},
            {2, 0, 2, "Fascio", "d88", Bloccato | Nascosto}},
           900);
}

void frmRefrigeratoriAGE::Form_Load()
{
    frmRefrigeratoriBase::Form_Load();
    // After the base load, so that these three end up hidden whatever visibility it gave them.
    optCond(1)->hide();
    optVent(2)->hide();
    optVent(3)->hide();
    // The refrigerant temperatures of a result are for the maker's staff.
    const auto n = static_cast<std::size_t>(engine::lenLivelloUtente());
    // Only the first n characters count; a level shorter than n is compared whole. Hiding the
    // panel hides its labels and values too.
    picTecnico->setVisible(frame::livelloUtente.substr(0, n) == "INTERNO");
}

} // namespace chillers
