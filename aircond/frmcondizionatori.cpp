// Layout of the standard air-conditioner form and the wiring of its events.
#include "frmcondizionatori.h"

#include <QEvent>

#include <algorithm>

namespace aircond {

using namespace platform::forms;

namespace {
// Twips: the accessory grids (their two columns and the frame, which does
// not shrink with a form shown smaller), their height (a heading on two
// lines and three sizes), the width the upper part is drawn for.
constexpr int larghezzaGrigliaAccessori = 1440 + 1890 + 60, altezzaGrigliaAccessori = 1500;
constexpr int spazioAccessori = 2 * larghezzaGrigliaAccessori + 240;
constexpr int larghezzaDisegno = 13080;
} // namespace

frmCondizionatori::frmCondizionatori()
    : frmCondizionatori("frmCondizionatori", 6,
                        {{2295, " Serie", "d34"}, {495, "Pf [kW]", "d38"}, {495, "Ps [kW]", "d39"},
                         {495, "Pa [kW]", "d40"}, {495, "Pt [kW]", "d41"}, {495, "Pa [kW]", "d42"},
                         {615, "[kW]", "d44"}, {315, " M [%]", "d45"}, {780, "Deum [kg/h]", "d91"}},
                        {{2, 0, 0, "", nullptr}, {0, 1, 3, "Freddo", "d35"}, {1, 4, 5, "Caldo", "d36"},
                         {5, 6, 7, "Batteria", "d37"}, {3, 8, 8, "", nullptr}}) // "Batteria" needs more than its column
{
}

frmCondizionatori::frmCondizionatori(const std::string& name, int colonnaAccessorio, const std::vector<Colonna>& colonne,
                                     const std::vector<Gruppo>& gruppi)
    : frmCondizionatoriBase(name), colonnaAccessorio_(colonnaAccessorio)
{
    setCaption("Condizionatori");
    creaOpzioni();
    creaCondizioni(21);
    creaFluido();
    creaListe();
    creaRisultati(colonne, gruppi);
    // A wider result grid widens the form by as much: the accessory grids stay beside it.
    const int larghezza = std::max(larghezzaDisegno, xDettagli_ + spazioAccessori);
    setSizeTwips(larghezza, 10860);
    creaAccessori();
    creaOfferte();
    allargaA(larghezza);
    collegaEventiComuni();
    collegaEventi();
}

frmCondizionatori::~frmCondizionatori() = default;

void frmCondizionatori::creaOpzioni()
{
    fraTipo = testo(nuovo<Frame>(this, "fraTipo", -1, 120, 60, 12840, 1140), "TIPOLOGIA", "d30");
    const char* tipi[][2] = {
        {"Condizionatori autonomi per condensazione remota", "d1"},
        {"Condizionatori autonomi ", "d2"},
        {"Condizionatori autonomi con condensazione ad acqua di torre o dry cooler", "d3"},
        {"Rafreddamento ad acqua", "d82"},
        {"Acqua di pozzo", "d95"},
        {"Acqua HT", "d96"},
    };
    for (int i = 0; i < 6; ++i)
        optTip.add(i, testo(nuovo<OptionButton>(fraTipo, "optTip", i, 120 + (i / 3) * 6660, 240 + (i % 3) * 285,
                                                i < 3 ? 6600 : 6000, 270),
                            tipi[i][0], tipi[i][1]));

    // Left column: refrigerant, remote condensers, air discharge and fan,
    // compressor and margin, version, additional coil.
    const int x = 120, w = 5400;
    Picture7 = testo(nuovo<Label>(this, "Picture7", -1, x, 1260, w, 255), "REFRIGERANTE", "d9");
    striscia(Picture7);
    auto* fraRefr = nuovo<QWidget>(this, "fraRefr", -1, x, 1530, w, 300);
    const char* refr[][2] = {{"R22", "d10"}, {"R134a", "d11"}, {"R407C", "d12"}, {"H2O", "d74"}, {"R410A", "d83"}};
    for (int i = 0; i < 5; ++i) {
        optRefr.add(i, testo(nuovo<OptionButton>(fraRefr, "optRefr", i, 60 + i * 1040, 15, 1000, 270), refr[i][0], refr[i][1]));
        optRefr(i)->hide();
    }

    Picture11 = testo(nuovo<Label>(this, "Picture11", -1, x, 1860, w, 255), "CONDENSATORI REMOTI", "d60");
    striscia(Picture11);
    auto* fraCond = nuovo<QWidget>(this, "fraCondensazione", -1, x, 2130, w, 585);
    const char* cond[][2] = {{"VKT", "d61"},        {"VKT SL", "d62"},      {"VKT SSL", "d63"},
                             {"A cura cliente", "d64"}, {"nessuno", nullptr}, {"VKT (SV)", "d84"},
                             {"VKT SL (SL)", "d85"}, {"VKT SSL(SV)", "d104"}};
    // Two rows, each as wide as its texts need ("By the customer", "VKT SSL (SV)");
    // "nessuno" (4) shares the place of "A cura cliente": it is only checked by code.
    const int xCond[] = {60, 1260, 2460, 3660, 3660, 60, 1260, 2580};
    const int wCond[] = {1200, 1200, 1200, 1740, 1740, 1200, 1320, 1440};
    for (int i = 0; i < 8; ++i)
        optCondensazione.add(i, testo(nuovo<OptionButton>(fraCond, "optCondensazione", i, xCond[i],
                                                          15 + (i >= 4 ? 285 : 0), wCond[i], 270),
                                      cond[i][0], cond[i][1]));
    optCondensazione(4)->hide();
    optCondensazione(4)->setEnabled(false);
    optCondensazione(7)->hide();
    std::vector<QWidget*> refrigeranti, condensatori;
    for (auto& [i, o] : optRefr.items())
        refrigeranti.push_back(o);
    for (auto& [i, o] : optCondensazione.items())
        condensatori.push_back(o);
    titoloDelGruppo(Picture7, refrigeranti);
    titoloDelGruppo(Picture11, condensatori);
    auto* fraFlusso = nuovo<QWidget>(this, "fraFlusso", -1, x, 2730, w, 300);
    OptFlusso.add(0, testo(nuovo<OptionButton>(fraFlusso, "OptFlusso", 0, 60, 15, 2580, 270), "Flusso Aria Verticale", "d75"));
    OptFlusso.add(1, testo(nuovo<OptionButton>(fraFlusso, "OptFlusso", 1, 2640, 15, 2580, 270), "Flusso Aria Horizontale", "d76"));

    fraVent = testo(nuovo<Frame>(this, "fraVent", -1, x, 3060, w, 600), "MANDATA ARIA", "d13");
    const char* vent[][2] = {{"Nessuno", "d33"}, {"U - Verso l'alto", "d14"}, {"D - Sottopavimento", "d15"}, {"D - AltaPrevalenza", "d15"}};
    const int colVent[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        optVent.add(i, testo(nuovo<OptionButton>(fraVent, "optVent", i, 90 + colVent[i] * 2580, 255, 2520, 270), vent[i][0], vent[i][1]));
    optVent(0)->hide();
    optVent(3)->hide();
    fraFan = testo(nuovo<Frame>(this, "fraFan", -1, x, 3690, 2580, 600), "VENTILATORE", "d29");
    OptTipoFan.add(0, testo(nuovo<OptionButton>(fraFan, "OptTipoFan", 0, 90, 255, 1380, 270), "Centrifugo", "d103"));
    OptTipoFan.add(1, testo(nuovo<OptionButton>(fraFan, "OptTipoFan", 1, 1470, 255, 1080, 270), "Plag-Fan", "d100"));

    PicCompr = testo(nuovo<Frame>(this, "PicCompr", -1, x + 2640, 3690, w - 2640, 600), "COMPRESSORE", "d28");
    optCompr.add(0, testo(nuovo<OptionButton>(PicCompr, "optCompr", 0, 90, 255, 1200, 270), "SCROLL", "d108"));
    optCompr.add(1, testo(nuovo<OptionButton>(PicCompr, "optCompr", 1, 1290, 255, 1260, 270), "INVERTER", "d109"));
    fraResa = testo(nuovo<Frame>(this, "fraResa", -1, x, 4320, w, 600), "MARGINE DI RESA", "d27");
    for (int i = 0; i < 3; ++i) {
        const std::string t = std::to_string((i + 1) * 10) + " %";
        optResa.add(i, nuovo<OptionButton>(fraResa, "optResa", i, 90 + i * 1260, 255, 1200, 270));
        optResa(i)->setText(qs(t));
        setTag(optResa(i), "0." + std::to_string(i + 1));
    }

    fraVers = testo(nuovo<Frame>(this, "fraVers", -1, x, 4950, w, 1290), "VERSIONE", "d26");
    const char* vers[][2] = {{" Raffreddamento", "d7"},
                             {" Raffreddamento + Riscaldamento elettrico", "d8"},
                             {"Raffreddamento + Riscaldamento elettrico + Umid + Deum", "d6"},
                             {" Raffreddamento + umidificazione", "d81"}};
    for (int i = 0; i < 4; ++i)
        optVers.add(i, testo(nuovo<OptionButton>(fraVers, "optVers", i, 60, 240 + i * 255, w - 60, 255), vers[i][0], vers[i][1]));

    fraAcc = testo(nuovo<Frame>(this, "fraAcc", -1, x, 6270, w, 840), "BATTERIA AGGIUNTIVA", "d16");
    const char* acc[][2] = {{"Batteria elettrica", "d92"}, {"Batteria ad acqua calda", "d17"}, {"Hot gas coil", "d93"}, {"", nullptr}};
    const int posAcc[][2] = {{90, 240}, {2640, 240}, {90, 510}, {2640, 510}};
    for (int i = 0; i < 4; ++i) {
        OptAcc.add(i, testo(nuovo<OptionButton>(fraAcc, "OptAcc", i, posAcc[i][0], posAcc[i][1], 2520, 270), acc[i][0], acc[i][1]));
        OptAcc(i)->setEnabled(i == 3);
    }
    OptAcc(3)->hide();

    // Check boxes that the form keeps hidden.
    chkAggiuntiva = testo(nuovo<CheckBox>(this, "chkAggiuntiva", -1, x, 6540, 2400, 270), "Batteria ad acqua calda", "d17");
    ChkHotGas = testo(nuovo<CheckBox>(this, "ChkHotGas", -1, x, 6540, 2400, 270), "Hot gas coil", "d93");
    ChkVent = testo(nuovo<CheckBox>(this, "ChkVent", -1, x, 6540, 2700, 270), "Ventilatore alta prevalenza", "d86");
    chkAggiuntiva->hide();
    ChkHotGas->hide();
    ChkVent->hide();

    optCondensazione(0)->setChecked(true);
    optTip(0)->setChecked(true);
    optRefr(4)->setChecked(true);
    optVent(1)->setChecked(true);
    OptTipoFan(0)->setChecked(true);
    optVers(0)->setChecked(true);
    optCompr(0)->setChecked(true);
    OptAcc(3)->setChecked(true);
    optResa(0)->setChecked(true);
    OptFlusso(0)->setChecked(true);
}

// The hot-gas reheat coil's boxes (19, 20) and the fluid panel's title strip.
void frmCondizionatori::creaFluido()
{
    lbDescBatGas = testo(nuovo<Label>(fraCondizioni, "lbDescBatGas", -1, 120, 750 + 6 * 285 + 15, 3660, 255),
                         "Hot Gas Coils", "d94");
    lbDescBatGas->hide();
    txtCondizioni(19)->hide();
    txtCondizioni(20)->hide();
    // Fluid panel.
    Picture9 = nuovo<QWidget>(this, "Picture9", -1, 5520, 4110, 7440, 255);
    Picture9->setAutoFillBackground(true);
    QPalette pal = Picture9->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    Picture9->setPalette(pal);
    // The title lies on its strip and shows only with it.
    LbFluido = testo(nuovo<Label>(Picture9, "LbFluido", -1, 120, 0, 3000, 255), "FLUIDO", "d68");
    striscia(LbFluido);
    LbFluido->setAutoFillBackground(false);
    LbFluido->hide();
}

void frmCondizionatori::creaAccessori()
{
    lbNota = testo(nuovo<Label>(this, "lbNota", -1, 120, 9360, 6300, 240),
                   "per modificare i dati clicca 1 volte sulla griglia ---------------------", "d89");
    lbNota->hide();

    // Accessory grids, hidden until a row pick lists the row's accessories.
    GridBattEL = add(new platform::FlexGrid(this), "GridBattEL");
    place(GridBattEL, xDettagli_, 8760, larghezzaGrigliaAccessori, altezzaGrigliaAccessori);
    GridUmid = add(new platform::FlexGrid(this), "GridUmid");
    place(GridUmid, xDettagli_ + larghezzaGrigliaAccessori + 120, 8760, larghezzaGrigliaAccessori,
          altezzaGrigliaAccessori);
    for (platform::FlexGrid* g : {GridBattEL, GridUmid}) {
        g->grid().setCols(2);
        g->grid().setVisible(false); // the grid widget follows its model's visibility
        // A heading too long for its column ("Absorbed power [Ton]") goes
        // on to a second line, its unit with it, rather than being cut.
        g->setRigheATesto(true);
    }
    const char* umid[][2] = {{"Umidificazione", "d87"}, {"Assorbimento [kW]", "d88"}, {"", nullptr}, {"Modello", "d90"}};
    for (int i : {0, 1, 3}) {
        LbUmid.add(i, testo(nuovo<Label>(this, "LbUmid", i, xDettagli_ + larghezzaGrigliaAccessori + 120, 8520, 2100,
                                          240),
                            umid[i][0], umid[i][1]));
        LbUmid(i)->hide();
    }
    CmdEsci = testo(nuovo<CommandButton>(this, "CmdEsci", -1, xDettagli_, 9720, 600, 300), "END");
    CmdEsci2 = testo(nuovo<CommandButton>(this, "CmdEsci2", -1, xDettagli_ + 660, 9720, 600, 300), "END");
    CmdEsci->hide();
    CmdEsci2->hide();
    accessori_ = std::make_unique<GriglieAccessori>(GriglieAccessori::Controlli{
        &flxResa->grid(), &GridUmid->grid(), &GridBattEL->grid(), LbUmid(0), LbUmid(1), LbUmid(3), lbNota, colonnaAccessorio_});
}

// The upper part is drawn for the design width: on a wider form the frames,
// the fluid strip and the model list reach its right margin, and the
// commands at the right edge follow it.
void frmCondizionatori::allargaA(int larghezza)
{
    const int dx = twips(larghezza) - twips(larghezzaDisegno);
    if (dx <= 0)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{fraTipo, fraCondizioni, Picture9, lbModelli, lstModelli})
        w->resize(w->width() + dx, w->height());
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSeleziona, cmdNoModelli, cmdCopia, CmdDiagramma, Command1})
        w->move(w->x() + dx, w->y());
}

void frmCondizionatori::collegaEventi()
{
    auto gruppo = [this](ControlArray<OptionButton>& g, void (frmCondizionatori::*h)(int)) {
        for (auto& [i, o] : g.items())
            connect(o, &OptionButton::Click, this, [this, h, i = i] { (this->*h)(i); });
    };
    gruppo(optTip, &frmCondizionatori::optTip_Click);
    gruppo(optRefr, &frmCondizionatori::optRefr_Click);
    gruppo(optVent, &frmCondizionatori::optVent_Click);
    gruppo(OptTipoFan, &frmCondizionatori::OptTipoFan_Click);
    gruppo(optCompr, &frmCondizionatori::optCompr_Click);
    gruppo(optVers, &frmCondizionatori::optVers_Click);
    gruppo(optCondensazione, &frmCondizionatori::optCondensazione_Click);
    gruppo(OptAcc, &frmCondizionatori::OptAcc_Click);
    connect(ChkVent, &CheckBox::Click, this, &frmCondizionatori::ChkVent_Click);
    connect(ChkHotGas, &CheckBox::Click, this, &frmCondizionatori::ChkHotGas_Click);
    for (auto& [i, t] : txtCondizioni.items())
        t->installEventFilter(this);
    GridUmid->grid().onClick([this] { GridUmid_Click(); });
    GridBattEL->grid().onClick([this] { GridBattEL_Click(); });
    connect(CmdEsci, &CommandButton::clicked, this, &frmCondizionatori::CmdEsci_Click);
    connect(CmdEsci2, &CommandButton::clicked, this, &frmCondizionatori::CmdEsci2_Click);
}

bool frmCondizionatori::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<TextBox*>(o); t && t->objectName() == "txtCondizioni")
            txtCondizioni_GotFocus(controlIndex(t));
    return frmCondizionatoriBase::eventFilter(o, e);
}

} // namespace aircond
