#include "griglieaccessori.h"
#include "umidificatori.h"
#include "valoriofferta.h"

#include "engine/risultati.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"

#include <cmath>

namespace aircond {

namespace {

// Message: the catalogue of heaters and humidifiers could not be read.
constexpr std::int16_t msgCatalogoAccessori = 6900;

const platform::Regional& reg() { return platform::Regional::current(); }

// A power in kW as the grids show it in the user's capacity unit, read back
// from that text so that it carries the rounding the user sees.
double visto(double kW) { return reg().parse(frame::aUnitaUtente("CAP", static_cast<float>(kW))).value_or(0.0); }

// The catalogue value of a text field read as a number; "" gives 0.
float numero(const std::string& testo) { return static_cast<float>(reg().parse(testo).value_or(0.0)); }

} // namespace

GriglieAccessori::GriglieAccessori(const Controlli& c) : c_(c)
{
    for (platform::GridModel* g : {c_.GridUmid, c_.GridBattEL}) {
        g->setFixedCols(0);
        g->setVisible(false);
    }
}

int GriglieAccessori::rigaRisultato() const
{
    const auto& g = *c_.flxResa;
    const int r = g.rowSel();
    return g.rows() > 0 && r >= 0 && r < g.rows() && r <= engine::ultimaRigaRisultati ? r : -1;
}

std::string GriglieAccessori::getCodUmidificatore() const
{
    const int r = rigaRisultato();
    if (r < 0)
        return "";
    const auto& ris = engine::vRisultati[r];
    const auto db = frame::apriDatabase("Refrigeratori.mdb");
    // A model has a catalogue row per version: the row the result was rated
    // from comes first.
    auto rs = db.openQuery("select CodUmidificatore from Condizionatori where serie = ? and Modello = ? "
                           "order by Cod = ? desc",
                           {ris.Serie, ris.Modello, engine::vCodRisultati[r]});
    return rs.eof() ? "" : frame::leggiCampoTesto(rs, "CodUmidificatore");
}

bool GriglieAccessori::carica(ElencoAccessori elenco)
{
    const int r = rigaRisultato();
    if (r < 0)
        return true;
    const auto& ris = engine::vRisultati[r];
    const bool umidificatori = elenco == ElencoAccessori::Umidificatori;
    platform::GridModel& g = elenco == ElencoAccessori::BatterieEl ? *c_.GridBattEL : *c_.GridUmid;
    std::vector<float>& potenze = elenco == ElencoAccessori::BatterieEl ? potenzeBattEL_ : potenzeUmid_;

    struct Riga {
        std::string taglia;
        float kW;
    };
    std::vector<Riga> righe;
    try {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        auto rs = umidificatori
                      ? db.openQuery("select * from Umidificazione where CodUmidificatore = ? order by AssElet",
                                     {ris.CodUmidificatore})
                      : db.openQuery("select * from BatteriaEL where CodBattEL = ? order by AssElet", {ris.Codbattelet});
        for (; !rs.eof(); rs.moveNext())
            righe.push_back({frame::leggiCampoTesto(rs, umidificatori ? "Umidif" : "CodVideo"),
                             frame::leggiCampoNumero(rs, "AssElet")});
    } catch (const std::exception& e) {
        frame::mostraMessaggio(msgCatalogoAccessori,
                               " " + frame::descriviGuasto(e, frame::percorsoApp + "Refrigeratori.mdb"));
        return false;
    }
    if (righe.empty())
        return true;

    g.setRows(static_cast<int>(righe.size()) + 1);
    g.setFixedRows(1);
    std::string assorbimento = c_.LbUmid1->caption();
    frame::aggiornaEtichettaUnita(assorbimento, "CAP");
    c_.LbUmid1->setCaption(assorbimento);
    g.setTextMatrix(0, 0, (umidificatori ? c_.LbUmid0 : c_.LbUmid3)->caption());
    g.setTextMatrix(0, 1, assorbimento);
    g.setVisible(true);
    c_.lbNota->hide();
    potenze.clear();
    for (size_t i = 0; i < righe.size(); ++i) {
        const int riga = static_cast<int>(i) + 1;
        g.setTextMatrix(riga, 0, righe[i].taglia);
        g.setTextMatrix(riga, 1, frame::aUnitaUtente("CAP", righe[i].kW));
        potenze.push_back(righe[i].kW);
    }
    evidenziaScelta(g, potenze, umidificatori ? ris.UmidifScelto : ris.PotBattElScelta);
    return true;
}

// The entry the picked result row carries is highlighted, or none when the
// list has no entry of that power.
void GriglieAccessori::evidenziaScelta(platform::GridModel& g, const std::vector<float>& potenze, float kW)
{
    for (size_t i = 0; i < potenze.size(); ++i)
        if (std::fabs(potenze[i] - kW) < 1e-4f) {
            g.setRow(static_cast<int>(i) + 1);
            return;
        }
    g.setRowSel(-1);
}

void GriglieAccessori::nessunaScelta()
{
    for (platform::GridModel* g : {c_.GridUmid, c_.GridBattEL})
        g->setRowSel(-1);
}

void GriglieAccessori::GridUmid_Click(bool umidificatore)
{
    const auto& g = *c_.GridUmid;
    const int i = g.rowSel() - 1;
    if (i < 0 || i >= static_cast<int>(potenzeUmid_.size()))
        return;
    if (umidificatore)
        applicaUmidificatore(potenzeUmid_[i]);
    else
        applicaBatteriaEl(g.textMatrix(i + 1, 1), potenzeUmid_[i], false);
}

void GriglieAccessori::GridBattEL_Click()
{
    const auto& g = *c_.GridBattEL;
    const int i = g.rowSel() - 1;
    if (i < 0 || i >= static_cast<int>(potenzeBattEL_.size()))
        return;
    applicaBatteriaEl(g.textMatrix(i + 1, 1), potenzeBattEL_[i], true);
}

// The absorbed power of row r afresh from the power as rated and the
// accessories applied to that row, so that picks never add up and a pick
// on one row never reaches another: in kW, converted once, as the run
// converts its total. Every accessory picked counts with its own power, as
// in the full-load data.
void GriglieAccessori::scriviAssorbimento(int r)
{
    const auto& ris = engine::vRisultati[r];
    const double kW = ris.PaTotaleKW + (ris.PotBattElScelta - ris.PotbatteltKW) + (ris.UmidifScelto - ris.UmidifBase);
    c_.flxResa->setTextMatrix(r, 3, frame::aUnitaUtente("CAP", static_cast<float>(kW)));
}

void GriglieAccessori::applicaBatteriaEl(const std::string& testo, float kW, bool verificaUguale)
{
    const int r = rigaRisultato();
    if (r < 0)
        return;
    auto& ris = engine::vRisultati[r];
    if (verificaUguale && kW == ris.PotBattElScelta)
        return;
    // Kept in kW as the catalogue gives it, like the run does: the current
    // look-up of the offer compares it with the catalogue's powers.
    ris.PotBattElScelta = kW;
    c_.flxResa->setTextMatrix(r, c_.colonnaBatteria, testo);
    scriviAssorbimento(r);
    deltaBattEl = static_cast<float>(visto(kW) - ris.Potbattelt);
}

void GriglieAccessori::applicaUmidificatore(float kW)
{
    const int r = rigaRisultato();
    if (r < 0)
        return;
    auto& ris = engine::vRisultati[r];
    // The catalogue's humidifier value is its absorbed power in kW.
    const float base = numero(ris.Umidificatore);
    ris.UmidifBase = base;
    ris.UmidifScelto = kW;
    scriviAssorbimento(r);
    ris.Umidificazione = getUmidificatore(ris.CodUmidificatore, kW);
    c_.flxResa->setTextMatrix(r, 8, ris.Umidificazione);
    deltaUmidificatore = kW - base;
}

} // namespace aircond
