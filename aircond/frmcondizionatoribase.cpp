// Layout and events of what the air-conditioner selection forms share:
// condition boxes, required capacity with the series and model lists, the
// result grid with its details, the offer group.
#include "frmcondizionatoribase.h"
#include "frmcondizionatori_contratto.h"
#include "frmgrafico.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <numeric>
#include <utility>

namespace aircond {

using namespace platform::forms;

// Contratto is only declared in the header, so its creation here and its deletion in the
// destructor stay in this file, where the type is complete. The form owns the object, which is
// built on the form itself; a reference got from contratto() ends with the form.
frmCondizionatoriBase::frmCondizionatoriBase(const std::string& name) : FormSelezione(name), contratto_(new Contratto(*this))
{
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    // The label is never laid out for reading: its caption is the form's current series code, and
    // its Change event is what sets the lists and the boxes going.
    lblCodSerie = nuovo<Label>(this, "lblCodSerie", -1, 0, 0, 1200, 240);
    lblCodSerie->hide();
}

frmCondizionatoriBase::~frmCondizionatoriBase() { delete contratto_; }

engine::FormCondizionatori& frmCondizionatoriBase::contratto() { return *contratto_; }

// The new caption reaches lblCodSerie_Change through the label's event, so nothing is listed or
// masked until collegaEventiComuni has connected it. GetCodSerie is pure virtual: this must not
// run while the base constructor does.
void frmCondizionatoriBase::ricostruisciCodice() { lblCodSerie->setCaption(GetCodSerie()); }

// `nBox` may be 21 at most, the entries of the table below: 19 gives the boxes of the mask, 21
// adds the hot-gas coil's pair. The texts set here empty no grid, since the boxes are connected
// only later, in collegaEventiComuni.
void frmCondizionatoriBase::creaCondizioni(int nBox)
{
    fraCondizioni = testo(nuovo<Frame>(this, "fraCondizioni", -1, 5520, 1260, 7440, 2790), "CONDIZIONI DI PROGETTO", "d31");
    QWidget* p = fraCondizioni;
    // Columns of the boxes: summer IN, summer OUT, winter IN, winter OUT.
    const int colX[] = {3840, 4680, 5760, 6600};
    const int wBox = 720, hBox = 270;
    // A season's caption spans its IN and OUT boxes with the gap between them: 720 + 120 + 720 =
    // 1560.
    lbStagione.add(0, testo(nuovo<Label>(p, "lbStagione", 0, colX[0], 240, 1560, 240), "Estate", "d49"));
    lbStagione.add(1, testo(nuovo<Label>(p, "lbStagione", 1, colX[2], 240, 1560, 240), "Inverno", "d50"));
    // colX alternates IN and OUT, so the parity of the column picks the caption: 0 and 2 are IN, 1
    // and 3 are OUT.
    for (int i = 0; i < 4; ++i)
        lbInOut.add(i, testo(nuovo<Label>(p, "lbInOut", i, colX[i], 480, wBox, 240), i % 2 ? "OUT" : "IN", i % 2 ? "d53" : "d52"));
    for (auto& [i, l] : lbStagione.items())
        l->setAlignment(Qt::AlignCenter);
    for (auto& [i, l] : lbInOut.items())
        l->setAlignment(Qt::AlignCenter);

    // Row r begins at 750 + r * 285, which leaves 15 twips between boxes 270 high. The last row,
    // 6, begins at 2460 and ends at 2730, just inside the frame's 2790.
    const int y0 = 750, passo = 285;
    // The caption begins 15 twips below its boxes and is 15 shorter, so both end on the same line;
    // it stops at 3780, short of the first column at 3840.
    auto riga = [&](const char* nome, int r, const char* caption, const char* campo) {
        return testo(nuovo<Label>(p, nome, -1, 120, y0 + r * passo + 15, 3660, 255), caption, campo);
    };
    lblEvaporatore = riga("lblEvaporatore", 0, "Batteria ad acqua", "d54");
    lblCondensatore = riga("lblCondensatore", 1, "Batteria aggiuntiva ad acqua", "d55");
    Label2 = riga("Label2", 2, "T.aria esterna B.S. [°C] ", "d57");
    Label3 = riga("Label3", 3, "T.aria interna  B.S. [°C] / U.R. [%]", "d58");
    Label4 = riga("Label4", 4, "Condensatore ad acqua", "d56");
    Label1 = riga("Label1", 5, "T. condensazione", "d59");

    // box: row, column, designer text (°C or %)
    const struct {
        // An entry's position is the box's index, which the mask, the rating's box lists and the
        // slashes use: entries must not be reordered to match the screen. Index and place do
        // differ: box 12 stands in row 3 between 10 and 11, and box 13 in row 2 after 9.
        int riga, colonna;
        const char* testo;
    } boxes[] = {
        {0, 0, "7"},  {0, 1, " 12"}, {0, 2, "45"}, {0, 3, "40"}, // water coil
        {1, 0, "7"},  {1, 1, "12"},  {1, 2, "45"}, {1, 3, "40"}, // additional water coil
        {2, 0, "35"}, {2, 2, "7"},                                // outdoor air
        {3, 0, "24"}, {3, 2, "20"},  {3, 1, "50"},                // indoor air, RH
        {2, 3, "90"},                                             // outdoor RH in winter
        {4, 0, "15"}, {4, 1, "30"},  {4, 2, "15"}, {4, 3, "10"}, // water condenser
        {5, 0, "45"},                                             // condensing temperature
        {6, 0, "40"}, {6, 1, "45"},                               // hot-gas reheat coil
    };
    for (int i = 0; i < nBox; ++i) {
        auto* t = nuovo<TextBox>(p, "txtCondizioni", i, colX[boxes[i].colonna], y0 + boxes[i].riga * passo, wBox, hBox);
        t->setText(boxes[i].testo);
        t->setMaxLength(5);
        t->setAlignment(Qt::AlignRight);
        txtCondizioni.add(i, t);
    }
    // Tab takes the boxes as they read, row by row, not by index.
    std::vector<int> lettura(nBox);
    std::iota(lettura.begin(), lettura.end(), 0);
    // Sorting by row, then column, gives for rows 2 and 3 the order 8, 9, 13, 10, 12, 11. Only the
    // list of indices is sorted; the boxes keep theirs.
    std::stable_sort(lettura.begin(), lettura.end(), [&](int a, int b) {
        return std::pair(boxes[a].riga, boxes[a].colonna) < std::pair(boxes[b].riga, boxes[b].colonna);
    });
    // Qt builds the chain from consecutive pairs, each starting where the last one ended, so the
    // pairs must be set in reading order. With fewer than two boxes the loop does nothing.
    for (size_t k = 1; k < lettura.size(); ++k)
        setTabOrder(txtCondizioni(lettura[k - 1]), txtCondizioni(lettura[k]));
    // The slash between a dry bulb and the relative humidity beside it.
    lnTUR.add(0, nuovo<Label>(p, "lnTUR", 0, colX[0] + wBox, y0 + 3 * passo, colX[1] - colX[0] - wBox, hBox));
    // Each slash fills the 120 twips between two boxes: this one from 6480 to 6600, between boxes
    // 9 and 13, the first from 4560 to 4680, between 10 and 12.
    lnTUR.add(1, nuovo<Label>(p, "lnTUR", 1, colX[2] + wBox, y0 + 2 * passo, colX[3] - colX[2] - wBox, hBox));
    for (auto& [i, l] : lnTUR.items()) {
        l->setCaption("/");
        l->setAlignment(Qt::AlignCenter);
    }

    // Fluids of the water coils and the condenser, shown by the unit type.
    lbDryCooler = testo(nuovo<Label>(this, "lbDryCooler", -1, 5520, 4440, 3000, 255), "Fluido condensatore", "d4");
    // It lies exactly over lbDryCooler, as both name the one list cmbFluidoPrimario: only one of
    // the two may show at a time.
    lbAcquaRefr = testo(nuovo<Label>(this, "lbAcquaRefr", -1, 5520, 4440, 3000, 255), "Fluido acqua refrigerata", "d5");
    cmbFluidoPrimario = nuovo<ComboBox>(this, "cmbFluidoPrimario", -1, 8640, 4410, 3000, 315);
    lbFluidoBAgg = testo(nuovo<Label>(this, "lbFluidoBAgg", -1, 5520, 4800, 3000, 255), "Fluido batteria agg.", "d72");
    cmbFluidi = nuovo<ComboBox>(this, "cmbFluidi", -1, 8640, 4770, 3000, 315);
    for (QWidget* w : std::initializer_list<QWidget*>{lbDryCooler, lbAcquaRefr, cmbFluidoPrimario, lbFluidoBAgg, cmbFluidi})
        w->hide();
}

void frmCondizionatoriBase::creaListe()
{
    lblPfnom = testo(nuovo<Label>(this, "lblPfnom", -1, 5520, 5250, 3000, 255), "Potenza frigorifera richiesta", "d18");
    txtPfnom = nuovo<TextBox>(this, "txtPfnom", -1, 8640, 5220, 960, 300);
    txtPfnom->setAlignment(Qt::AlignRight);
    lblKw = testo(nuovo<Label>(this, "lblKw", -1, 9660, 5250, 720, 255), "[kW]", "d19");
    cmdSeleziona = testo(nuovo<CommandButton>(this, "cmdSeleziona", -1, 10560, 5160, 2400, 420), "SELEZIONA", "d20");
    cmdSeleziona->setDefault(false);

    // The lists end where the result grid's headings begin (7200).
    lbSerie = testo(nuovo<Label>(this, "lbSerie", -1, 6300, 5640, 2880, 240), "Serie", "d24");
    lstSerie = add(new ListBox(ListBox::Stile::Normale, this), "lstSerie");
    place(lstSerie, 6300, 5880, 2880, 1320);
    lstSerie->setColumns(2);
    lbModelli = testo(nuovo<Label>(this, "lbModelli", -1, 9240, 5640, 3720, 240), "Modelli", "d25");
    lstModelli = add(new ListBox(ListBox::Stile::CheckBox, this), "lstModelli");
    place(lstModelli, 9240, 5880, 3720, 1320);
    lstModelli->setColumns(3);
    cmdSiModelli = testo(nuovo<CommandButton>(this, "cmdSiModelli", -1, 9240, 7320, 1800, 360), "Tutti", "d105");
    cmdNoModelli = testo(nuovo<CommandButton>(this, "cmdNoModelli", -1, 11160, 7320, 1800, 360), "Nessuno", "d106");
}

void frmCondizionatoriBase::creaOfferte()
{
    fraOfferte = testo(nuovo<Frame>(this, "fraOfferte", -1, 120, 9660, 5280, 1080), "GESTIONE OFFERTE", "d21");
    Label17 = testo(nuovo<Label>(fraOfferte, "Label17", -1, 120, 285, 960, 255), "Offerta", "d22");
    cmbOfferte = nuovo<ComboBox>(fraOfferte, "cmbOfferte", -1, 1080, 240, 1920, 315);
    Label18 = testo(nuovo<Label>(fraOfferte, "Label18", -1, 120, 645, 960, 255), "Posizione", "d23");
    cmbPosizioni = nuovo<ComboBox>(fraOfferte, "cmbPosizioni", -1, 1080, 600, 1920, 315);
    for (ComboBox* c : {cmbOfferte, cmbPosizioni})
        c->setEditable(true);
    Label19 = testo(nuovo<Label>(fraOfferte, "Label19", -1, 3120, 285, 600, 255), "Q.tà", "d43");
    txtQuant = nuovo<TextBox>(fraOfferte, "txtQuant", -1, 3720, 240, 480, 300);
    // The quantity stays at 1 in a box that is hidden, together with its label, because the save
    // button takes their place.
    txtQuant->setText("1");
    Label19->hide();
    txtQuant->hide();
    cmdSalvaOfferta = testo(nuovo<CommandButton>(fraOfferte, "cmdSalvaOfferta", -1, 3120, 225, 2040, 345), "Salva", "d111");
    cmdStampa = testo(nuovo<CommandButton>(fraOfferte, "cmdStampa", -1, 3120, 600, 2040, 345), "Stampa", "d112");
    cmdOfferte = nuovo<CommandButton>(fraOfferte, "cmdOfferte", -1, 3120, 600, 600, 345);
    cmdOfferte->hide();
    cmdOfferte->setEnabled(false);

    cmdCopia = testo(nuovo<CommandButton>(this, "cmdCopia", -1, 10440, 10380, 1200, 360), "Copia", "d110");
    cmdCopia->setToolTip("Copia");
    CmdDiagramma = testo(nuovo<CommandButton>(this, "CmdDiagramma", -1, 9840, 10380, 480, 360), "", "d101");
    CmdDiagramma->setIcon(frmgrafico::icona());
    CmdDiagramma->setToolTip("Diagramma psicrometrico");
    Command1 = testo(nuovo<CommandButton>(this, "Command1", -1, 11760, 10380, 1200, 360), "Chiudi", "d107");
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

// Needs the columns in screen order, with `da` and `a` of each group being valid positions in
// `colonne`. It also sets xDettagli_, so a form can place its own panels to the right of the grid
// only after this call.
void frmCondizionatoriBase::creaRisultati(const std::vector<Colonna>& colonne, const std::vector<Gruppo>& gruppi)
{
    // Heading labels over the grid columns; column i is as wide as Titolo(i)
    // less 15 twips, the line the next heading shares with it, so that each
    // heading's edges stand on its column's. The grid keeps room for its
    // scroll bar beside the columns; the last heading, and the grid's last
    // column, reach its right edge.
    const int x0 = 120, yGruppi = 7200, yTitoli = 7440, hTitoli = 450; // two lines of heading
    // Worked example for widths 1000, 800 and 600: the columns end at 2520 and the right edge
    // `bordo` is 2820.
    int x = x0;
    for (const Colonna& c : colonne)
        x += c.larghezza;
    const int bordo = x + 300;
    const int ultima = static_cast<int>(colonne.size()) - 1;
    std::vector<int> left;
    int sinistra = x0;
    // With those widths the headings begin at 120, 1105 and 1890, each 15 twips before the
    // previous one ends; the last is 2820 - 1890 = 930 wide instead of 600.
    for (int i = 0; i <= ultima; ++i) {
        const Colonna& c = colonne[i];
        left.push_back(sinistra);
        const int w = i == ultima ? bordo - sinistra : c.larghezza;
        auto* l = testo(nuovo<Label>(this, "Titolo", i, sinistra, yTitoli, w, hTitoli), c.caption, c.campo);
        // Keeps the column's declared width with its heading, since the last heading is stretched
        // and its own width no longer tells it.
        l->setProperty("larghezzaTwips", c.larghezza);
        l->setWordWrap(true);
        l->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        Titolo.add(i, l);
        sinistra += c.larghezza - 15;
    }
    // Group headings; Titoli(2), over the series column, holds the series being rated.
    for (const Gruppo& g : gruppi) {
        // A group runs from the left of its first column to the right of its last. In the example,
        // columns 0 to 1 give 1105 + 800 - 120 = 1785, while columns 1 to 2 reach the grid's edge:
        // 2820 - 1105 = 1715.
        const int w = (g.a == ultima ? bordo : left[g.a] + colonne[g.a].larghezza) - left[g.da];
        auto* l = testo(nuovo<Label>(this, "Titoli", g.indice, left[g.da], yGruppi, w, 240), g.caption, g.campo);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(g.indice == 2 ? QFrame::NoFrame : QFrame::Panel);
        titoloIntero(l);
        Titoli.add(g.indice, l);
    }

    flxResa = add(new platform::FlexGrid(this), "flxResa");
    // The grid begins right under the headings, at 7890, and ends at 9300, so it is 1410 high.
    place(flxResa, x0, yTitoli + hTitoli, bordo - x0, 9300 - yTitoli - hTitoli);
    flxResa->setUltimaColonnaAlBordo(true);
    xDettagli_ = bordo + 165;
    flxResa->grid().setCols(static_cast<int>(colonne.size()));
    flxResa->grid().setFixedCols(0);
    // The headings are labels outside the grid, so it has no fixed rows and row 0 is already a
    // result. It starts without rows, which svuotaAlCambio takes as nothing to empty.
    flxResa->grid().setFixedRows(0);
    flxResa->grid().setRows(0);
    // The designation shows whole, on a second line when the column is too
    // narrow for the remote condenser's name and size.
    flxResa->setRigheATesto(true);

    // Technical details of the picked row (internal levels only).
    picDati = nuovo<QWidget>(this, "picDati", -1, xDettagli_, 7800, 6360, 660);
    picDati->setAutoFillBackground(true);
    lbDescr.add(9, testo(nuovo<Label>(picDati, "lbDescr", 9, 60, 60, 2700, 255), "T. evaporazione [°C]", "d46"));
    lbDescr.add(13, testo(nuovo<Label>(picDati, "lbDescr", 13, 60, 360, 2700, 255), "T. condensazione [°C]", "d47"));
    // The four values fill column by column: 0 and 2 stand beside the evaporating temperature, 1
    // and 3 beside the condensing one.
    for (int i = 0; i < 4; ++i) {
        auto* l = nuovo<Label>(picDati, "lbRis", i, 2820 + (i / 2) * 840, 60 + (i % 2) * 300, 780, 255);
        l->setFrameShape(QFrame::Panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbRis.add(i, l);
    }
    lbCodDescr = nuovo<Label>(this, "lbCodDescr", -1, xDettagli_, 8460, 1200, 240);
    lbCodDescr->hide();
}

// Call it once the four layout steps are done and the form has made its optResa buttons and
// chkAggiuntiva: it uses these controls directly, and boxes or buttons added to their arrays later
// stay unconnected.
void frmCondizionatoriBase::collegaEventiComuni()
{
    // The index is copied into each handler, as the loop's own variable is gone by the time a
    // button is clicked.
    for (auto& [i, o] : optResa.items())
        connect(o, &OptionButton::Click, this, [this, i = i] { optResa_Click(i); });
    connect(chkAggiuntiva, &CheckBox::Click, this, &frmCondizionatoriBase::chkAggiuntiva_Click);
    connect(lblCodSerie, &Label::Change, this, &frmCondizionatoriBase::lblCodSerie_Change);
    connect(lstSerie, &ListBox::Click, this, &frmCondizionatoriBase::lstSerie_Click);
    flxResa->installEventFilter(this);
    flxResa->grid().onClick([this] { flxResa_Click(); });
    connect(cmdSeleziona, &CommandButton::clicked, this, [this] { cmdSeleziona_Click(); });
    connect(cmdSiModelli, &CommandButton::clicked, this, &frmCondizionatoriBase::cmdSiModelli_Click);
    connect(cmdNoModelli, &CommandButton::clicked, this, &frmCondizionatoriBase::cmdNoModelli_Click);
    connect(Command1, &CommandButton::clicked, this, [this] { unload(); });
    connect(cmdSalvaOfferta, &CommandButton::clicked, this, &frmCondizionatoriBase::cmdSalvaOfferta_Click);
    connect(cmdStampa, &CommandButton::clicked, this, &frmCondizionatoriBase::cmdStampa_Click);
    connect(cmdCopia, &CommandButton::clicked, this, &frmCondizionatoriBase::cmdCopia_Click);
    connect(CmdDiagramma, &CommandButton::clicked, this, &frmCondizionatoriBase::CmdDiagramma_Click);

    for (auto& [i, t] : txtCondizioni.items())
        svuotaAlCambio(t);
    // chkAggiuntiva gets a second Click handler here; Qt runs handlers in the order they were
    // connected, so chkAggiuntiva_Click comes before the grid is emptied.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFluidoPrimario, cmbFluidi, chkAggiuntiva})
        svuotaAlCambio(w);

    for (ComboBox* c : {cmbOfferte, cmbPosizioni})
        maiuscoleDigitate(c);
    connect(cmbOfferte, &ComboBox::Click, this, &frmCondizionatoriBase::cmbOfferte_Click);
    // A pick from the list arrives as Click; the filter adds the moment the focus leaves the box,
    // for a name that was typed.
    cmbOfferte->installEventFilter(this);
}

// Accepts text boxes, combo boxes, check boxes and option buttons; any other widget is passed over
// without a message, so a new kind of input needs its own branch.
void frmCondizionatoriBase::svuotaAlCambio(QWidget* w)
{
    auto svuota = [this] {
        // An already empty grid is left alone, so typing several characters does not set it up
        // again at each one. The false keeps the model list with its ticks.
        if (flxResa->grid().rows() > 0)
            initGriglia(false);
    };
    // textChanged also fires when code sets the text, so filling a box from the program empties
    // the grid just as typing does.
    if (auto* t = qobject_cast<QLineEdit*>(w))
        connect(t, &QLineEdit::textChanged, this, svuota);
    else if (auto* c = qobject_cast<ComboBox*>(w))
        connect(c, &ComboBox::Click, this, svuota);
    else if (auto* k = qobject_cast<CheckBox*>(w))
        connect(k, &CheckBox::Click, this, svuota);
    else if (auto* o = qobject_cast<OptionButton*>(w))
        connect(o, &OptionButton::Click, this, svuota);
}

// Sees the events of the grid and of cmbOfferte, the controls this class installs it on, before
// they do.
bool frmCondizionatoriBase::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && o == flxResa) {
        flxResa_GotFocus();
    } else if (e->type() == QEvent::FocusOut && o == cmbOfferte) {
        // The list of the offer's positions follows the offer typed.
        cmbOfferte_Click();
    }
    // The event is passed on whatever was done above: returning true here would keep the focus
    // change from the control itself.
    return Form::eventFilter(o, e);
}

} // namespace aircond
