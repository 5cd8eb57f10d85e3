#include "frmmotocond.h"

namespace chillers {

frmMotocond::frmMotocond() : frmRefrigeratoriBase("frmMotocond")
{
    setCaption("QXJ QUILVADORENT - Motocondensanti");
    setSizeTwips(12810, 8640);
    Varianti v;
    v.ultimaCondensazione = 1;
    v.ultimoTipo = 7;
    v.ultimaVersione = 3;
    v.verificaAcquaCalda = false;
    v.adeguaAnticongelante = false;
    v.condensatoreStretto = true;
    v.colonna8Centrata = true;
    v.ultimoVentilatore = 2;
    v.tipo5SenzaVentilatori = false;
    v.serieSvuotaRichiesta = true;
    v.larghezzaSelezione = 12810 - xSelezione - 90; // within the narrower window
    setVarianti(v);
    costruisci();
    // Its own design values, its own grid heading and no user-side fluid.
    const struct {
        int box;
        const char* testo;
    } valori[] = {{1, "6"}, {2, "40"}, {9, "45"}, {5, "4"}, {22, ""}, {26, "40"}};
    for (const auto& [i, t] : valori)
        scrivi(i, t);
    scrivi(24, unDecimale(47.7));
    platform::forms::setDataField(Titolo(8), "");
    for (QWidget* w : std::initializer_list<QWidget*>{txtFSporcEvap, lbSporcEvap, lbUmSporcEvap, cmbFluidi,
                                                     lbFluidoSecondario, picTecnico})
        w->hide();
}

void frmMotocond::creaOpzioni()
{
    picTipologia = pannello("picTipologia", 60, 60, 2820, 1260, "TIPOLOGIA", "d11");
    membri(picTipologia, optTip, "optTip",
           {{0, 0, 0, "Refrigeratori", "d12", Nascosto},
            {1, 1, 0, "Pompe di calore", "d13", Nascosto},
            {2, 2, 0, "Motoevaporanti", "d14", Nascosto},
            {3, 0, 0, "Motocondensanti", "d14", Acceso},
            {4, 2, 0, "Free cooling", "d16", Nascosto},
            {5, 3, 0, "Motoevaporanti", "d15", Nascosto},
            {6, 1, 0, "Motocondensanti reversibili", "d90", Libero},
            {7, 3, 0, "Hight temperature", nullptr, Nascosto}},
           2700);
    picCondensazione = pannello("picCondensazione", 60, 1380, 2820, 780, "CONDENSAZIONE", "d0");
    membri(picCondensazione, optCond, "optCond", {{0, 0, 0, "Aria", "d1", Acceso}, {1, 0, 1, "Acqua", "d2", Libero}});
    picRefrigeranti = pannello("picRefrigeranti", 60, 2220, 2820, 780, " REFRIGERANTE", "d3");
    membri(picRefrigeranti, optRefr, "optRefr",
           {{0, 0, 0, "R22", "d4", Nascosto},
            {1, 0, 1, "R134a", "d5", Libero},
            {2, 1, 0, "R407C", "d6", Libero},
            {3, 0, 0, "R410A", "d89", Acceso}});
    picRecupero = pannello("picRecupero", 60, 3060, 2820, 780, "RECUPERO", nullptr);
    membri(picRecupero, optRec, "optRec",
           {{0, 0, 0, "Nessuno", "d8", Acceso | Nascosto},
            {1, 0, 1, "Parziale", "d9", Nascosto},
            {2, 1, 0, "Totale", "d10", Nascosto},
            {3, 1, 1, "Totale Parallelo", "d82", Nascosto}});
    picRecupero->hide();

    picCompressori = pannello("picCompressori", 2940, 60, 2820, 1020, "COMPRESSORI", "d27");
    // "Semiermetici" has a row of its own, so that it reads whole in every language.
    membri(picCompressori, chkcomp, "chkcomp",
           {{0, 0, 0, "Scroll", "d28", Acceso},
            {3, 0, 1, "Rotativi", "d95", Acceso},
            {2, 2, 0, "Vite", "d31", Acceso | Nascosto},
            {4, 2, 1, "Turbocor - 1", "d96", Nascosto}});
    membri(picCompressori, chkcomp, "chkcomp", {{1, 1, 0, "Semiermetici", "d30", Acceso}}, 2700);
    picVentilatori = pannello("picVentilatori", 2940, 1140, 2820, 780, "VENTILATORI", "d24");
    membri(picVentilatori, optVent, "optVent",
           {{0, 1, 1, "Option1", nullptr, Nascosto},
            {1, 0, 0, "Assiali", "d25", Acceso},
            {2, 0, 1, "Centrifughi", "d26", Libero}});
    // The long caption has the panel's whole row.
    membri(picVentilatori, optVent, "optVent", {{3, 1, 0, "AP (Alta Prevalenza)", "d93", Libero}}, 2700);
    // One a row, as on the chiller form; the tank and pump under "ZU", which
    // the reversible type shows with them.
    picVersione = pannello("picVersione", 2940, 1980, 2820, 1980, "VERSIONE", "d17");
    membri(picVersione, optVers, "optVers",
           {{0, 0, 0, "Standard", "d18", Acceso},
            {1, 1, 0, "Silenziata", "d19", Libero},
            {2, 2, 0, "Super silenziata", "d20", Libero},
            {3, 3, 0, "ZU", "d86", Libero}},
           2700);
    membri(picVersione, chkvers, "chkvers",
           {{0, 0, 0, "SP (con serbatoio)", "d21", Nascosto},
            {1, 1, 0, "PU (con pompa)", "d22", Nascosto},
            {2, 2, 0, "SPU (con serbatoio e pompa)", "d23", Nascosto}},
           2700, 1260);
    Picture1 = pannello("Picture1", 2940, 3780, 2820, 540, "SCAMBIATORI", nullptr);
    membri(Picture1, optSc, "optSc",
           {{0, 0, 0, "Aria", nullptr, Acceso | Nascosto},
            {1, 0, 1, "Piastre", nullptr, Nascosto},
            {2, 0, 2, "Fascio", nullptr, Nascosto}},
           900);
    Picture1->hide();
}

void frmMotocond::optTip_Click(int i)
{
    for (int v = 0; v <= 2; ++v) {
        optVers(v)->show();
        chkvers(v)->show();
        optRec(v)->show();
    }
    scrivi(0, "12");
    scrivi(1, "6");
    titoliFreeCooling(false);
    optRec(1)->show();
    cmbFluidi->setListIndex(0);
    switch (i) {
    case 1:
        optVers(0)->setValue(true);
        optVers(1)->hide();
        optVers(2)->hide();
        break;
    case 2:
        for (auto& [k, c] : chkvers.items())
            c->show();
        optRec(0)->setValue(true);
        optRec(1)->hide();
        optRec(2)->hide();
        optVers(0)->setValue(true);
        optVers(1)->show();
        optVers(2)->hide();
        break;
    case 3:
        for (auto& [k, c] : chkvers.items())
            c->hide();
        optRec(0)->setValue(true);
        optRec(1)->hide();
        optRec(2)->hide();
        break;
    case 4:
        titoliFreeCooling(true);
        if (optVers(2)->value())
            optVers(0)->setValue(true);
        optVers(2)->hide();
        scrivi(0, "16");
        scrivi(1, "10");
        cmbFluidi->setListIndex(6);
        break;
    default:
        break;
    }
    if (i != 2 && optVent(0)->value())
        optVent(1)->setValue(true);
    ricostruisciCodice();
    aggiornaVersioni();
}

void frmMotocond::aggiornaVersioni()
{
    for (auto& [v, o] : optVers.items())
        o->show();
    soloVersioniConSerie();
}

void frmMotocond::optCond_Click(int i)
{
    ricostruisciCodice();
    if (i == 1)
        optVent(0)->setValue(true);
    else if (i == 0 && optVent(0)->value())
        optVent(1)->setValue(true);
    aggiornaVersioni();
}

void frmMotocond::optRefr_Click(int i)
{
    ricostruisciCodice();
    if (i == 0 || i == 1) {
        scrivi(24, "47");
        scrivi(21, "4");
    } else if (i == 2) {
        scrivi(24, unDecimale(47.7));
        scrivi(21, "4");
    } else if (i == 3) {
        scrivi(21, "5");
    }
    aggiornaVersioni();
}

void frmMotocond::chkvers_Click(int i)
{
    // Every click clears the other two; their own clicks, raised by the
    // clearing, must not clear the box just ticked.
    if (azzerando_)
        return;
    azzerando_ = true;
    for (auto& [k, c] : chkvers.items())
        if (k != i)
            c->setValue(0);
    azzerando_ = false;
}

} // namespace chillers
