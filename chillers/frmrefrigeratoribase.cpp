// Layout and events of what the two chiller forms share: the panels of the
// options, the condition boxes, the required capacity with the fouling
// factors and the fluids, the series and model lists, the result grid with
// the details of the picked row, and the offer panel.
#include "frmrefrigeratoribase.h"
#include "frmrefrigeratori_contratto.h"

#include <QEvent>
#include <QStyle>

namespace chillers {

using namespace platform::forms;

// Makes only what does not depend on the derived form. The panels wait for costruisci(), since
// they need the derived creaOpzioni() and the widths set by setVarianti().
frmRefrigeratoriBase::frmRefrigeratoriBase(const std::string& name)
    : FormSelezione(name), contratto_(new Contratto(*this))
{
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    // Never shown: the label holds the series code, and its Change signal is what starts
    // lblCodSerie_Change() when code writes a new caption.
    lblCodSerie = nuovo<Label>(this, "lblCodSerie", -1, 0, 0, 1200, 240);
    lblCodSerie->hide();
}

// The form owns contratto_ through a raw pointer. The deletion stands here because the header only
// declares the class, and deleting needs its full definition.
frmRefrigeratoriBase::~frmRefrigeratoriBase() { delete contratto_; }

// The reference is valid only as long as the form lives.
offers::FormRefrigeratoreOfferta& frmRefrigeratoriBase::contratto() { return *contratto_; }

// The title label's name comes from the panel's: the first three letters are dropped, so
// "picRichieste" gives "lbTitoloRichieste". A titled panel therefore needs a name of at least
// three characters, or substr throws. The strip takes the top 240 twips, so contents start below
// it; a null title makes no strip.
QWidget* frmRefrigeratoriBase::pannello(const std::string& nome, int l, int t, int w, int h, const char* titolo,
                                        const char* campo)
{
    auto* p = nuovo<QWidget>(this, nome, -1, l, t, w, h);
    if (titolo)
        striscia(testo(nuovo<Label>(p, "lbTitolo" + nome.substr(3), -1, 0, 0, w, 240), titolo, campo));
    return p;
}

// Order matters at the end: collegaEventi() connects the controls that exist by then, so it must
// follow all the others. Coming last, it also lets the initial texts and checks be set without
// running a handler. Call it once per form, after setVarianti(), because the selection and result
// layouts read the variant.
void frmRefrigeratoriBase::costruisci()
{
    creaOpzioni();
    creaRichieste();
    creaSelezione();
    creaCondizioni();
    creaRisultati();
    collegaEventi();
}

void frmRefrigeratoriBase::creaRichieste()
{
    // Wide enough for a fluid list to show "Glicole etilenico 40%" whole.
    const int w = larghezzaRichieste, destra = w - 60;
    picRichieste = pannello("picRichieste", 5820, 60, w, 2790, "RESA RICHIESTA", "d33");
    QWidget* p = picRichieste;
    // Found by the name pannello() composed; renaming the panel without changing this text leaves
    // the pointer null.
    lbTitoloRichieste = p->findChild<Label*>("lbTitoloRichieste");
    txtPfnom = nuovo<TextBox>(p, "txtPfnom", -1, 120, 300, 960, 285);
    txtPfnom->setAlignment(Qt::AlignRight);
    lbKw = nuovo<Label>(p, "lbKw", -1, 1140, 330, 480, 240);
    lbKw->setCaption("kW");
    frMargine = testo(nuovo<Frame>(p, "frMargine", -1, 60, 600, destra - 60, 480), "MARGINE", "d34");
    // Captions and tags run in parallel: the tag carries the margin as a fraction, so "20 %" goes
    // with "0.20". Change both together.
    const char* margini[] = {"10 %", "20 %", "30 %"};
    const char* tags[] = {"0.1", "0.20", "0.3"};
    for (int i = 0; i < 3; ++i) {
        // Below the frame's title: their circles clear it.
        auto* o = nuovo<OptionButton>(frMargine, "optResa", i, 90 + i * 900, 225, 840, 240);
        // Qualified because the form has a setCaption of its own, which would hide the namespace
        // function in a plain call.
        platform::forms::setCaption(o, margini[i]);
        setTag(o, tags[i]);
        optResa.add(i, o);
    }

    lbSporcamento = testo(nuovo<Label>(p, "lbSporcamento", -1, 60, 1110, destra - 60, 240), "Fattore di sporcamento", "d32");
    // Captions left, boxes and lists from x 1080, units after the boxes.
    const int xBox = 1080, wBox = 960, xUnita = xBox + wBox + 30;
    lbSporcEvap = testo(nuovo<Label>(p, "lbSporcEvap", -1, 60, 1380, xBox - 60, 240), "Secondario", "d78");
    txtFSporcEvap = nuovo<TextBox>(p, "txtFSporcEvap", -1, xBox, 1350, wBox, 285);
    lbUmSporcEvap = nuovo<Label>(p, "lbUmSporcEvap", -1, xUnita, 1380, destra - xUnita, 240);
    lbUmSporcEvap->setCaption(" [m²K/W]");
    // The indices of lb1 follow neither creation nor position: 2 is the fouling caption, 0 its
    // unit and 1 the fluid caption below. All three are hidden together with the condenser boxes.
    lb1.add(2, testo(nuovo<Label>(p, "lb1", 2, 60, 1680, xBox - 60, 240), "Primario", "d77"));
    txtFSporcCond = nuovo<TextBox>(p, "txtFSporcCond", -1, xBox, 1650, wBox, 285);
    lb1.add(0, nuovo<Label>(p, "lb1", 0, xUnita, 1680, destra - xUnita, 240));
    lb1(0)->setCaption(" [m²K/W]");

    lbFluido = testo(nuovo<Label>(p, "lbFluido", -1, 60, 1950, destra - 60, 240), "Fluido", "d40");
    lbFluidoSecondario =
        testo(nuovo<Label>(p, "lbFluidoSecondario", -1, 60, 2190, xBox - 60, 240), "Secondario", "d78");
    cmbFluidi = nuovo<ComboBox>(p, "cmbFluidi", -1, xBox, 2160, destra - xBox, 315);
    lb1.add(1, testo(nuovo<Label>(p, "lb1", 1, 60, 2520, xBox - 60, 240), "Primario", "d77"));
    cmbFluidiPrimario = nuovo<ComboBox>(p, "cmbFluidiPrimario", -1, xBox, 2490, destra - xBox, 315);
    // The fluids of the condenser side show with water condensation only.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFSporcCond, cmbFluidiPrimario, lb1(0), lb1(1), lb1(2)})
        w->hide();

    picOfferta = pannello("picOfferta", 5820, 2880, w, 1590, "GESTIONE OFFERTE", "d60");
    QWidget* o = picOfferta;
    testo(nuovo<Label>(o, "lbOfferta", -1, 60, 300, 900, 240), "Offerta", "d55");
    cmbOfferte = nuovo<ComboBox>(o, "cmbOfferte", -1, 960, 270, destra - 960, 315);
    testo(nuovo<Label>(o, "lbPosizione", -1, 60, 630, 900, 240), "Posizione", "d56");
    cmbPosizioni = nuovo<ComboBox>(o, "cmbPosizioni", -1, 960, 600, destra - 960, 315);
    // Editable, so a name can be typed as well as picked. A pick in cmbOfferte reaches its handler
    // by signal, a typed name through eventFilter().
    for (ComboBox* c : {cmbOfferte, cmbPosizioni}) {
        c->setEditable(true);
        maiuscoleDigitate(c);
    }
    testo(nuovo<Label>(o, "lbQuant", -1, 60, 960, 900, 240), "Q.tà", "d73");
    txtQuant = nuovo<TextBox>(o, "txtQuant", -1, 960, 930, 480, 285);
    txtQuant->setText("1");
    txtQuant->setAlignment(Qt::AlignRight);
    // The two buttons split the width with a gap of 60: with destra at 3300 each is 1590 wide, the
    // first from 60 to 1650, the second from 1710 to 3300.
    cmdSalvaOfferta = testo(nuovo<CommandButton>(o, "cmdSalvaOfferta", -1, 60, 1260, (destra - 120) / 2, 300), "Salva", "d57");
    cmdStampa = testo(nuovo<CommandButton>(o, "cmdStampa", -1, destra - (destra - 120) / 2, 1260, (destra - 120) / 2, 300), "Stampa", "d58");
}

void frmRefrigeratoriBase::creaSelezione()
{
    // The width comes from the variant, so a form that changes it must do so before costruisci().
    // At the default 3780 each command is 1830 wide, with 120 between them.
    const int w = varianti_.larghezzaSelezione, wComando = (w - 120) / 2;
    // No panel title: each of the two lists below gets a strip of its own.
    picSelezione = pannello("picSelezione", xSelezione, 60, w, 4380, nullptr, nullptr);
    QWidget* p = picSelezione;
    striscia(testo(nuovo<Label>(p, "lbSerie", -1, 0, 0, w, 240), "SERIE", "d35"));
    // Built by hand instead of with nuovo(), because the list style is given to the constructor;
    // add() and place() then do the naming and placing.
    lstSerie = add(new ListBox(ListBox::Stile::Normale, p), "lstSerie");
    place(lstSerie, 0, 270, w, 1260);
    lstSerie->setColumns(2);
    striscia(testo(nuovo<Label>(p, "lbModelli", -1, 0, 1590, w, 240), "MODELLI", "d36"));
    lstModelli = add(new ListBox(ListBox::Stile::CheckBox, p), "lstModelli");
    place(lstModelli, 0, 1860, w, 2040);
    lstModelli->setColumns(2);
    cmdSiModelli = testo(nuovo<CommandButton>(p, "cmdSiModelli", -1, 0, 3960, wComando, 360), "Tutti", "d37");
    cmdNoModelli = testo(nuovo<CommandButton>(p, "cmdNoModelli", -1, w - wComando, 3960, wComando, 360), "Nessuno", "d38");
}

namespace {
// Where each condition box sits: row (evaporator, condenser, recovery,
// outdoor air, evaporating and condensing temperature) and column (cooling
// in and out, heating in and out, free cooling and the narrow box beside it).
struct PostoBox {
    int riga, colonna;
    // The text the box starts with; an empty one reads as 0 through the getters.
    const char* testo;
};
// The position in this table is the box index that the get_ procedures use, so entries may be
// edited but not reordered. Entry 6, for instance, is row 1, column 0 with "30": the condenser
// inlet in cooling, read by get_TwInCND(). Entry 27, "87", is the humidity of get_UR().
constexpr PostoBox postiBox[28] = {
    {0, 0, "12"}, {0, 1, "7"},  {0, 2, "0"},  {0, 3, "45"}, {0, 4, "15"}, {3, 4, "5"},  {1, 0, "30"},
    {1, 1, "35"}, {1, 2, "40"}, {1, 3, "10"}, {1, 4, ""},   {1, 5, ""},   {2, 0, "40"}, {2, 1, "45"},
    {2, 2, ""},   {2, 3, ""},   {2, 4, ""},   {2, 5, ""},   {3, 0, "35"}, {3, 2, "7"},  {5, 4, ""},
    {4, 0, "5"},  {4, 2, "4"},  {4, 4, ""},   {5, 0, "45"}, {5, 3, ""},   {5, 2, "45"}, {3, 3, "87"},
};
// Left edges in pairs, one pair a season: boxes of 600 stand 60 apart within a pair (1620 and
// 2280), and a wider gap leads to the next pair at 3060.
constexpr int xColonna[] = {1620, 2280, 3060, 3720, 4500, 5160};
// Row r starts at 780 + r × 330, so box 13, in row 2, lies at y 1440.
constexpr int yRiga0 = 780, passoRiga = 330;
} // namespace

void frmRefrigeratoriBase::creaCondizioni()
{
    picCondizioniNominali = pannello("picCondizioniNominali", 60, 4500, 5760, 2880, nullptr, nullptr);
    QWidget* p = picCondizioniNominali;
    const char* colonne[][2] = {{"ESTATE", "d47"}, {"INVERNO", "d48"}, {"FC", "d49"}};
    for (int c = 0; c < 3; ++c) {
        // Each season starts at an even column, at x 1620, 3060 and 4500; its heading is 1260
        // wide, the two boxes and the gap between them.
        const int x = xColonna[2 * c];
        auto* titolo = testo(nuovo<Label>(p, "lbColonna", c, x, 0, 1260, 240), colonne[c][0], colonne[c][1]);
        striscia(titolo);
        lbColonna.add(c, titolo);
        // Three labels a season, numbered from 3 × c: winter has 3 for "Fluido", 4 for "IN" and 5
        // for "OUT".
        lbInOut.add(3 * c, testo(nuovo<Label>(p, "lbInOut", 3 * c, x, 270, 1260, 240), "Fluido", "d51"));
        lbInOut.add(3 * c + 1, testo(nuovo<Label>(p, "lbInOut", 3 * c + 1, x, 510, 600, 240), "IN", "d53"));
        lbInOut.add(3 * c + 2, testo(nuovo<Label>(p, "lbInOut", 3 * c + 2, x + 660, 510, 600, 240), "OUT", "d54"));
    }
    const char* righe[][2] = {{"Evaporatore", "d41"},       {"Condensatore", "d42"},
                              {"Recupero Calore", "d43"},   {"T. aria est. [°C]", "d44"},
                              {"T. di evap. [°C]", "d45"},  {"T. di cond. [°C]", "d46"}};
    for (int r = 0; r < 6; ++r)
        lbRiga.add(r, testo(nuovo<Label>(p, "lbRiga", r, 60, yRiga0 + r * passoRiga + 30, 1500, 240), righe[r][0],
                            righe[r][1]));
    for (int i = 0; i < 28; ++i) {
        const PostoBox& b = postiBox[i];
        // Boxes in column 5 are narrow, and so is 25, which stands in an ordinary column beside
        // box 26.
        const bool stretto = b.colonna == 5 || i == 25;
        auto* t = nuovo<TextBox>(p, "txtCondizioni", i, xColonna[b.colonna], yRiga0 + b.riga * passoRiga,
                                 stretto ? 360 : 600, 285);
        t->setText(b.testo);
        // Five characters are enough for a signed value with one decimal, such as "-12.5".
        t->setMaxLength(5);
        t->setAlignment(Qt::AlignCenter);
        txtCondizioni.add(i, t);
    }
    // Relative humidity: two digits, so at most 99.
    txtCondizioni(27)->setMaxLength(2);
    // The slash fills the 60 twips between box 19 (outdoor air in heating, ending at 3660) and box
    // 27 (its humidity, starting at 3720).
    lbBarra = nuovo<Label>(p, "lbBarra", -1, xColonna[3] - 60, yRiga0 + 3 * passoRiga + 30, 60, 240);
    lbBarra->setCaption("/");
    // Tab takes the boxes as they read, row by row.
    std::vector<int> ordine(28);
    for (int i = 0; i < 28; ++i)
        ordine[i] = i;
    // Index order is not reading order: box 5 lies in row 3. Sorting by row and then column gives
    // 0, 1, 2, 3, 4, 6 and so on, and row 3 becomes 18, 19, 27, 5.
    std::stable_sort(ordine.begin(), ordine.end(), [](int a, int b) {
        return std::pair(postiBox[a].riga, postiBox[a].colonna) < std::pair(postiBox[b].riga, postiBox[b].colonna);
    });
    // Links each box to the one before it. The pairs must go in ascending order, since
    // setTabOrder() places the second widget right after the first and a later call could break an
    // earlier link.
    for (size_t k = 1; k < ordine.size(); ++k)
        setTabOrder(txtCondizioni(ordine[k - 1]), txtCondizioni(ordine[k]));
}

void frmRefrigeratoriBase::creaRisultati()
{
    const int x0 = 5880;
    cmdSeleziona = testo(nuovo<CommandButton>(this, "cmdSeleziona", -1, x0, 4500, 2400, 420), "SELEZIONA", "d39");
    cmdCopia = testo(nuovo<CommandButton>(this, "cmdCopia", -1, x0 + 2520, 4500, 1200, 420), "Copia", "d59");
    // The close command under the right edge of the model list.
    Command1 = testo(nuovo<CommandButton>(this, "Command1", -1, xSelezione + varianti_.larghezzaSelezione - 1200, 4500,
                                          1200, 420),
                     "Esci", "d61");
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Below the visible area, as designed; it does nothing, so it stays hidden.
    ppt = nuovo<CommandButton>(this, "ppt", -1, x0, 9000, 600, 300);
    ppt->hide();

    // Headings: the designer widths; each grid column is its heading less
    // 15 twips, since neighbouring headings overlap by that much.
    const auto [wSerie, wModello] = larghezzeSerieModello();
    struct Colonna {
        int larghezza;
        const char* caption;
        const char* campo;
    };
    // The order is that of the grid columns: series, model, then pairs for cooling, heating and
    // recovery, and the percentage last. The column spans of the groups below are indices into
    // this table and into left.
    const Colonna colonne[] = {{wSerie, "Serie", "d64"},     {wModello, "Modello", "d65"}, {555, "Pf [kW]", "d66"},
                               {555, "Pa [kW]", "d67"},       {555, "Pt [kW]", "d68"},      {555, "Pa [kW]", "d67"},
                               {555, "Pr [kW]", "d69"},       {765, "Pa [kW]", "d67"},      {315, "%", "d93"}};
    const int yGruppi = 5040, yTitoli = 5280, hTitoli = 450;
    std::vector<int> left;
    int x = x0;
    // Records where each heading starts, for the group titles and the free-cooling headings. With
    // the default widths the first starts are 5880, 7380 and 8520, and x ends at 12270, from which
    // the grid's width is taken.
    for (int i = 0; i < 9; ++i) {
        left.push_back(x);
        auto* l = testo(nuovo<Label>(this, "Titolo", i, x, yTitoli, colonne[i].larghezza, hTitoli), colonne[i].caption,
                        colonne[i].campo);
        l->setProperty("larghezzaTwips", colonne[i].larghezza);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        Titolo.add(i, l);
        x += colonne[i].larghezza - 15;
    }
    // The free-cooling headings of columns 6 and 7 take the place of the
    // recovery ones; column 7 is wide enough for "Tw out" on one line.
    Titolo.add(10, testo(nuovo<Label>(this, "Titolo", 10, left[6], yTitoli, colonne[6].larghezza, hTitoli), "  Pr [kW]",
                         "d66"));
    Titolo.add(11, testo(nuovo<Label>(this, "Titolo", 11, left[7], yTitoli, colonne[7].larghezza, hTitoli),
                         "Tw out [°C]", "d79"));
    // da and a are the first and last column a group title spans, both included.
    struct Gruppo {
        int indice, da, a;
        const char* caption;
        const char* campo;
    };
    // The index is the member number in Titoli, not a position. Groups 6 and 4 cover the same
    // columns 6 and 7, and titoliFreeCooling() decides which of them shows.
    const Gruppo gruppi[] = {{2, 0, 1, "", nullptr},          {8, 2, 3, "Raffreddamento", "d62"},
                             {9, 4, 5, "Riscaldamento", "d63"}, {6, 6, 7, "Recupero", "d80"},
                             {4, 6, 7, "Recupero", "d49"},      {3, 8, 8, "", nullptr}};
    for (const Gruppo& g : gruppi) {
        // From the left edge of the first column to the right edge of the last: for columns 2 and
        // 3 with the default widths, 9060 + 555 - 8520 = 1095.
        const int w = left[g.a] + colonne[g.a].larghezza - left[g.da];
        auto* l = testo(nuovo<Label>(this, "Titoli", g.indice, left[g.da], yGruppi, w, 240), g.caption, g.campo);
        l->setAlignment(Qt::AlignCenter);
        // An empty caption only fills the place, so it gets no frame. Captions here may be empty
        // but not null, since the first character is read.
        l->setFrameShape(g.caption[0] ? QFrame::Panel : QFrame::NoFrame);
        // Two grid columns wide: a smaller font keeps "Raffreddamento" whole.
        QFont piccolo = l->font();
        piccolo.setPointSizeF(7);
        l->setFont(piccolo);
        titoloIntero(l);
        Titoli.add(g.indice, l);
    }
    // These two were made outside the column loop, so they get the same look as the others here.
    for (int i : {10, 11}) {
        Titolo(i)->setWordWrap(true);
        Titolo(i)->setAlignment(Qt::AlignCenter);
        Titolo(i)->setFrameShape(QFrame::Panel);
    }
    // Starts with the recovery headings. It must come after both sets exist, because it reaches
    // all six labels by index.
    titoliFreeCooling(false);

    flxResa = add(new platform::FlexGrid(this), "flxResa");
    // The top touches the headings' lower edge (5280 + 450 = 5730) and the bottom stays at 7500,
    // so moving the headings down shortens the grid.
    place(flxResa, x0, yTitoli + hTitoli, x - x0 + 300, 7500 - yTitoli - hTitoli);
    flxResa->grid().setCols(9);
    // No fixed columns or rows: the labels above serve as headings, so row 0 is already a result.
    // The grid starts with no rows at all.
    flxResa->grid().setFixedCols(0);
    flxResa->grid().setFixedRows(0);
    flxResa->grid().setRows(0);
    // A designation too long for its column goes on to a second line.
    flxResa->setRigheATesto(true);

    // Refrigerant temperatures of the picked row: cooling, heating, recovery.
    picTecnico = nuovo<QWidget>(this, "picTecnico", -1, x0, 7560, 7140, 600);
    Label8 = testo(nuovo<Label>(picTecnico, "Label8", -1, 60, 30, 2400, 255), "T. evaporazione [°C]", "d71");
    Label9 = testo(nuovo<Label>(picTecnico, "Label9", -1, 60, 315, 2400, 255), "T. condensazione [°C]", "d72");
    // Even indices are evaporating and odd ones condensing temperatures, one column for each pair:
    // 0 and 1 cooling, 2 and 3 heating, 4 and 5 recovery. Index 5 thus lands at x 4320, y 315.
    for (int i = 0; i < 6; ++i) {
        auto* l = nuovo<Label>(picTecnico, "lbRis", i, 2520 + (i / 2) * 900, 30 + (i % 2) * 285, 840, 255);
        l->setFrameShape(QFrame::Panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbRis.add(i, l);
    }
    lbCodDescr = nuovo<Label>(this, "lbCodDescr", -1, x0, 8200, 1200, 240);
    lbCodDescr->hide();
}

// The two sets lie on top of each other, so one call switches both and exactly one set is left on.
void frmRefrigeratoriBase::titoliFreeCooling(bool mostra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Titoli(4), Titolo(10), Titolo(11)})
        w->setVisible(mostra);
    for (QWidget* w : std::initializer_list<QWidget*>{Titoli(6), Titolo(6), Titolo(7)})
        w->setVisible(!mostra);
}

// Connects the Click of each control now in the array to one handler, which is passed the
// control's index. Calling through the member pointer keeps virtual dispatch, so a derived form's
// override runs without connecting anything itself. Controls added to the array later are not
// connected.
template <class T>
void frmRefrigeratoriBase::collega(const ControlArray<T>& arr, void (frmRefrigeratoriBase::*handler)(int))
{
    // The index is copied into the lambda by name, since a structured binding cannot be captured
    // directly in C++17 and the loop variable is gone when the click comes.
    for (auto& [i, c] : arr.items())
        connect(c, &T::Click, this, [this, handler, i = i] { (this->*handler)(i); });
}

void frmRefrigeratoriBase::collegaEventi()
{
    collega(optTip, &frmRefrigeratoriBase::optTip_Click);
    collega(optCond, &frmRefrigeratoriBase::optCond_Click);
    collega(optRefr, &frmRefrigeratoriBase::optRefr_Click);
    collega(optRec, &frmRefrigeratoriBase::optRec_Click);
    collega(optVent, &frmRefrigeratoriBase::optVent_Click);
    collega(optVers, &frmRefrigeratoriBase::optVers_Click);
    collega(optSc, &frmRefrigeratoriBase::optSc_Click);
    collega(optResa, &frmRefrigeratoriBase::optResa_Click);
    collega(chkvers, &frmRefrigeratoriBase::chkvers_Click);
    collega(chkcomp, &frmRefrigeratoriBase::chkcomp_Click);
    // textChanged also fires when code sets the text, not just on typing, so a handler that writes
    // a box runs this one again for that box.
    for (auto& [i, t] : txtCondizioni.items())
        connect(t, &TextBox::textChanged, this, [this, i = i] { txtCondizioni_Change(i); });
    connect(txtPfnom, &TextBox::textChanged, this, &frmRefrigeratoriBase::txtPfnom_Change);
    // The code label is never clicked; a new caption is its only event, and it leads from the
    // option groups to the series list.
    connect(lblCodSerie, &Label::Change, this, &frmRefrigeratoriBase::lblCodSerie_Change);
    connect(lstSerie, &ListBox::Click, this, &frmRefrigeratoriBase::lstSerie_Click);
    // A plain callback of the grid, not a Qt connection: nothing disconnects it, but the grid is a
    // child of this form and goes with it.
    flxResa->grid().onClick([this] { flxResa_Click(); });
    connect(cmdSeleziona, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdSeleziona_Click);
    connect(cmdSiModelli, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdSiModelli_Click);
    connect(cmdNoModelli, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdNoModelli_Click);
    connect(cmdSalvaOfferta, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdSalvaOfferta_Click);
    connect(cmdStampa, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdStampa_Click);
    connect(cmdCopia, &CommandButton::clicked, this, &frmRefrigeratoriBase::cmdCopia_Click);
    connect(Command1, &CommandButton::clicked, this, [this] { unload(); });
    connect(ppt, &CommandButton::clicked, this, &frmRefrigeratoriBase::ppt_Click);
    connect(cmbOfferte, &ComboBox::Click, this, &frmRefrigeratoriBase::cmbOfferte_Click);
    // Needed besides the Click connection, because typing a name and leaving the box picks nothing
    // from the list.
    cmbOfferte->installEventFilter(this);
}

bool frmRefrigeratoriBase::eventFilter(QObject* o, QEvent* e)
{
    // The list of the offer's positions follows the offer typed.
    if (e->type() == QEvent::FocusOut && o == cmbOfferte)
        cmbOfferte_Click();
    // The event is only observed: it still goes to the base class, whose answer is returned, so
    // the combo box handles its loss of focus as usual.
    return FormSelezione::eventFilter(o, e);
}

} // namespace chillers
