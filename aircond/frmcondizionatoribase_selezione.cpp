// Steps that the selection runs of the air-conditioner forms share.
#include "frmcondizionatoribase.h"
#include "selezionecdz.h"

#include "engine/bilanciamento.h"
#include "engine/calcolocdzacqua.h"
#include "engine/caricabatterie.h"
#include "engine/immaginireport.h"
#include "engine/querycdz.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "platform/basic/regional.h"
#include "platform/dao/guasto.h"
#include "properties/modrefr.h"
#include "exchangers/coilwater.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "properties/modfluidi.h"

#include <algorithm>
#include <cmath>

namespace aircond {

using exchangers::Batteria;
using platform::dao::Recordset;

// The mixture properties stay open exactly as long as a Corsa lives, so the unique_ptr from
// avviaSelezione closes them on each way out, a thrown DaoError included.
frmCondizionatoriBase::Corsa::Corsa() { properties::apriPropMiscele(); }
frmCondizionatoriBase::Corsa::~Corsa() { properties::chiudiPropMiscele(); }

namespace {
// Messages: nothing to rate (no series picked, or no model ticked and no
// capacity required); options that match no series; a run that listed no
// model; one that listed none because the condenser water kept the
// condensing temperature below the units' limit (the water and the
// temperatures follow).
constexpr std::int16_t msgNienteDaValutare = 2350;
constexpr std::int16_t msgNessunaSerie = 2351;
constexpr std::int16_t msgNessunRisultato = 2000;
constexpr std::int16_t msgCondensazioneSottoLimite = 2857;

std::string unDecimale(double t) { return platform::Regional::current().fixed(t, 1); }
} // namespace

// Runs the given selection and makes sure that an empty outcome is explained once. Only a DaoError
// is caught here; other exceptions pass through to the caller.
void frmCondizionatoriBase::eseguiSelezione(const std::function<void()>& selezione)
{
    // Compared with the count after the run: if avviaSelezione or the selection has already shown
    // a message, no second one follows.
    const long detti = platform::messaggiMostrati();
    // Cleared first, or a limit met in an earlier run would be reported as the reason for this
    // one.
    engine::condensazioneSottoLimite.reset();
    try {
        selezione();
    } catch (const platform::dao::DaoError& e) {
        // The failure can come after some rows were listed, so the grid is set up afresh before
        // the message.
        initGriglia(false);
        frame::mostraGuasto(frame::msgSelezioneNonEseguita, e);
        return;
    }
    // A run that lists nothing says why, unless it already has.
    auto& g = flxResa->grid();
    // A grid can hold a row without text, so the first cell decides whether anything was listed.
    const bool elencati = g.rows() >= 1 && !g.textMatrix(0, 0).empty();
    if (elencati || platform::messaggiMostrati() != detti)
        return;
    if (const auto& c = engine::condensazioneSottoLimite)
        frame::mostraMessaggio(msgCondensazioneSottoLimite, " " + unDecimale(c->TwIn) + " -> " + unDecimale(c->TwOut) +
                                                                " °C (TC " + unDecimale(c->TC) + " < " +
                                                                unDecimale(c->TcMin) + " °C)");
    else
        frame::mostraMessaggio(msgNessunRisultato, "");
}

// Checks the input first and touches the database last; a null result means there is nothing to
// run. The caller owns the returned Corsa, whose modelli stands on its first record.
std::unique_ptr<frmCondizionatoriBase::Corsa> frmCondizionatoriBase::avviaSelezione(double richiesta)
{
    initGriglia(false);
    // With no series listed there is none to pick: the options are what to change.
    if (lstSerie->listCount() < 1) {
        frame::mostraMessaggio(msgNessunaSerie, "");
        return nullptr;
    }
    const std::string sql = engine::getSQLCondizionatori(contratto());
    // Without a capacity the ticked models are rated: with none ticked the
    // user has to tick some, whatever the list holds.
    if (sql.empty() || (richiesta <= 0 && lstModelli->selCount() == 0)) {
        frame::mostraMessaggio(msgNienteDaValutare, "");
        return nullptr;
    }
    const std::string codice = lblCodSerie->caption();
    const auto rating = engine::scegliRatingCDZ(codice);
    if (!rating || !valutabile(*rating)) {
        // No rating of this form reaches the code's units: say so rather
        // than list nothing.
        frame::mostraMessaggio(2303, " " + codice);
        return nullptr;
    }
    // Made before the database is opened: if that throws, the unique_ptr destroys the Corsa and
    // the mixture properties are closed again.
    auto c = std::make_unique<Corsa>();
    c->codice = codice;
    c->rating = *rating;
    platform::dao::suFile(frame::percorsoApp + "Refrigeratori.mdb", [&] {
        c->db = frame::apriDatabase("Refrigeratori.mdb");
        c->modelli = modelliTenuti_.righe(c->db, sql);
        c->tabSerie = c->db.openTable("Serie");
    });
    // DAO searches a table by key through its current index, so this must come before any look-up
    // in Serie.
    c->tabSerie.setIndex("PrimaryKey");
    // No message here: eseguiSelezione sees the empty grid and gives the reason.
    if (c->modelli->eof())
        return nullptr;
    return c;
}

std::string frmCondizionatoriBase::formatoResa(double v, double riferimento)
{
    return platform::Regional::current().fixed(v, riferimento >= 100 ? 0 : 1);
}

// Packs the text colour with red in the lowest byte, then green, then blue: pure blue becomes 255
// << 16, or 16711680.
unsigned frmCondizionatoriBase::coloreGriglia(const QWidget* w)
{
    const QColor c = w->palette().color(QPalette::WindowText);
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}

// An empty field is accepted, as it means that no capacity is required. Ask this before
// richiestaDigitata, which cannot tell unreadable text from none.
bool frmCondizionatoriBase::richiestaLeggibile()
{
    if (txtPfnom->text().trimmed().isEmpty() || frame::valoreDigitato(*txtPfnom))
        return true;
    frame::mostraNumeroNonValido(lblPfnom->caption());
    txtPfnom->setFocus();
    return false;
}

// Empty and unreadable text both give 0, which daValutare takes as a request to rate the ticked
// models.
double frmCondizionatoriBase::richiestaDigitata() const { return frame::valoreDigitato(*txtPfnom).value_or(0); }

// The condition before the question mark is the whole "richiesta == 0 && listCount >= 1". So 0
// rates model i only if ticked, 0 with an empty list rates nothing, and 50 rates every i, ticked
// or not.
bool frmCondizionatoriBase::daValutare(int i, double richiesta) const
{
    return richiesta == 0 && lstModelli->listCount() >= 1 ? lstModelli->selected(i) : richiesta > 0;
}

// A TcMaxEst of 0 marks a model without limits of its own; all four then come from the series,
// never a mix of both. tabSerie must already stand on the model's series. The limits are
// engine-wide and hold until the next call.
void frmCondizionatoriBase::limitiModello(const Recordset& rs, const Recordset& tabSerie)
{
    const Recordset* fonte = &rs;
    if (frame::leggiCampoNumero(rs, "TcMaxEst") == 0)
        fonte = &tabSerie;
    engine::TevMin = frame::leggiCampoNumero(*fonte, "TevMinEst");
    engine::TevMax = frame::leggiCampoNumero(*fonte, "TevMaxEst");
    engine::TcMin = frame::leggiCampoNumero(*fonte, "TcMinEst");
    engine::TcMax = frame::leggiCampoNumero(*fonte, "TcMaxEst");
}

bool frmCondizionatoriBase::nelMargine(double Pf, double richiesta) const
{
    // The capacity is tested as the user would read it: one that rounds to zero in the chosen
    // unit, such as 0.04 shown with one decimal, is left out even when no capacity is required.
    const double mostrata = inUnitaUtente("CAP", Pf);
    if (!(platform::Regional::current().parse(formatoResa(mostrata, mostrata)).value_or(0.0) > 0))
        return false;
    if (richiesta == 0)
        return true;
    // The deviation is relative to the required capacity and counts both ways: with 50 required
    // and a percResaCdz of 10, a Pf of 44 is 12 percent off and is dropped. Both the double and
    // the float comparison must hold.
    return std::fabs(Pf - richiesta) / richiesta <= percResaCdz / 100 &&
           std::fabs(static_cast<float>((Pf - richiesta) * 100 / richiesta)) <= static_cast<float>(percResaCdz);
}

namespace {
// The first fluid's properties at the coil's mean water temperature.
void proprietaFluido(float t)
{
    properties::caricaFluido(0);
    double C = 0;
    properties::getProprietaFluido(t, C, properties::cpFluido, properties::densitaFluido, properties::viscositaFluido);
}
} // namespace

// Loads the shared Batteria from the model's record and rates it; on true the caller reads the
// results there, before another coil is set. False means that nothing was rated.
bool frmCondizionatoriBase::calcolaBatteriaFredda(const Recordset& rs)
{
    // Water asked to leave no colder than the room air enters cannot cool
    // it: the coil rates nothing rather than a flow that never warms so far.
    const bool uscitaData = !txtCondizioni(1)->text().trimmed().isEmpty();
    if (uscitaData && get_TwOut() >= get_TaInterna())
        return false;
    // 9.5 is the mean of the 12 and 7 degrees used for the nominal flow below. The call also fills
    // cpFluido and densitaFluido, which that flow needs.
    proprietaFluido(9.5f);
    if (!engine::setBatteriaBFA(frame::leggiCampoTesto(rs, "BattIndoorW"), get_TwIn(), get_TwOut(), get_TaInterna(),
                                get_URInterna(), frame::leggiCampoNumero(rs, "PortataAriaIndoor"),
                                static_cast<platform::vb::Integer>(std::max(0, cmbFluidoPrimario->listIndex()))))
        return false;
    // With no outlet temperature typed, the flow is the one that carries the nominal capacity
    // between 12 and 7 degrees. It has to be set after setBatteriaBFA and before calcolaBatteria,
    // which rates the coil with it.
    if (txtCondizioni(1)->text().trimmed().isEmpty())
        Batteria.qw = properties::getPortataFluido(frame::leggiCampoNumero(rs, "PfNom"), 12, 7, properties::cpFluido,
                                                   properties::densitaFluido) *
                      1000;
    exchangers::calcolaBatteria(Batteria);
    return true;
}

// Heating counterpart of calcolaBatteriaFredda, using the same shared Batteria. The three output
// arguments are written only when it returns true.
bool frmCondizionatoriBase::calcolaBatteriaCalda(const Recordset& rs, double& resa, double& qw, double& dpw)
{
    proprietaFluido(42.5f);
    if (!engine::setBatteriaBCA(frame::leggiCampoTesto(rs, "BattAgg1"), get_TwInAggPDC(), get_TwOutAggPDC(),
                                get_TaInternaPDC(), 50, frame::leggiCampoNumero(rs, "PortataAriaIndoor"),
                                static_cast<platform::vb::Integer>(std::max(0, cmbFluidi->listIndex()))))
        return false;
    exchangers::calcolaBatteria(Batteria);
    const double kPtAgg = frame::numeroDaTesto(frame::leggiCampoTesto(rs, "KcorrptAgg"), 1.0);
    // One factor corrects both capacity and flow: a Qt of 8000 with 0.9 gives a resa of 7.2. The
    // pressure drop is then taken at the corrected flow, not at Batteria.qw.
    resa = kPtAgg * Batteria.Qt / 1000;
    qw = kPtAgg * Batteria.qw;
    dpw = exchangers::perditaAcqua(Batteria, qw);
    return true;
}

// Keeps result index and grid row equal: the first result takes row 0, and with three rows present
// the next takes row 3. The result is reserved before the grid grows, so a null return leaves grid
// and primaRiga untouched.
engine::RisultatoSelezione* frmCondizionatoriBase::nuovaRiga(bool& primaRiga, const Recordset& rs)
{
    auto& g = flxResa->grid();
    const int riga = primaRiga ? 0 : g.rows();
    engine::RisultatoSelezione* ris = engine::nuovaRigaRisultati(riga, frame::leggiCampoTesto(rs, "Cod"));
    if (!ris)
        return nullptr;
    g.setRows(riga + 1);
    primaRiga = false;
    g.setRow(riga);
    return ris;
}

// Fills the descriptive fields from the record where corsa.modelli stands, so call it before
// moving to the next model.
void frmCondizionatoriBase::datiModello(engine::RisultatoSelezione& ris, Corsa& corsa, const std::string& serie)
{
    const Recordset& rs = *corsa.modelli;
    ris.Serie = serie;
    ris.Modello = frame::leggiCampoTesto(rs, "Modello");
    ris.CodImage = frame::leggiCampoTesto(rs, "CodImage");
    const auto& immagine = corsa.immagini.di(corsa.db, ris.CodImage);
    ris.PathImageUnita = immagine.immagine;
    ris.Eurovent = immagine.eurovent;
    ris.PathImage = engine::cartellaImmagini();
    ris.codDescr = frame::leggiCampoTesto(rs, "codDescrizione");
}

} // namespace aircond
