/*
 * Selects the refrigeration models that suit one form's request. A temporary object checks fluids
 * and conditions, opens the catalogue and walks the rows of the form's query. Each row goes
 * through a cheap preselection, the cooling and heating ratings, the heat recovery and the
 * acceptance test; a kept one is written to the shared result rows and to the grid under the same
 * row number. The steps pass data through the object's working values and through variables
 * outside it, such as the temperature limits, so their order is fixed: limits before a rating,
 * cooling before the heating and recovery that start from its flows.
 */
#include "selezionerefrigeratori.h"

#include "assorbimenti.h"
#include "bilanciamento.h"
#include "calcolochiller.h"
#include "calcolomotocond.h"
#include "calcolopdc.h"
#include "calcolorecupero.h"
#include "condizionirefrigeratori.h"
#include "freecooling.h"
#include "modellitenuti.h"
#include "risultati.h"
#include "siglaversione.h"
#include "tipirefrigeratori.h"

#include "exchangers/evaporatori.h"
#include "exchangers/getkcorr.h"
#include "exchangers/modcompressori.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/datarun.h"
#include "platform/dao/guasto.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <cmath>
#include <optional>

namespace engine {

// Tolerance on the required capacity, in percent, applied to the final rating by accettato and,
// two and a half times as wide, to the estimate by stimaVicina. It is not constant, so a change
// affects the models still to be rated.
double percResa = 10;

namespace {

using platform::dao::Recordset;
using platform::vb::CInt;
using platform::vb::CSng;
using platform::vb::Integer;

constexpr std::int16_t msgNessunRisultato = 2000;
constexpr std::int16_t msgFluidoSconosciuto = 2823;
// Must equal the number of cells that scriviRiga builds, since its loop reads that many.
constexpr int colonneGriglia = 9;

// What one fluid offers the run: its lowest tabulated temperature and its
// properties at 42.5 °C.
struct Fluido {
    double tMin = 0;
    double cp = 0, rho = 0, mu = 0;
};

// The properties module works on the fluid loaded last: the two getters take no fluid code, so
// they must follow the load directly. The figures are copied out here because the next load
// replaces them.
Fluido caricaFluido(Integer codice)
{
    properties::caricaFluido(codice);
    Fluido f;
    f.tMin = properties::getTempMinFluido();
    double c = 0;
    properties::getProprietaFluido(CSng(85.0 / 2), c, f.cp, f.rho, f.mu);
    return f;
}

// The refrigerant mixture table, open while the models are rated, however
// the rating ends.
struct TabellaMiscele {
    // Opening in the constructor and closing in the destructor covers exceptions too. Copies are
    // forbidden, as each copy would close the table once more.
    TabellaMiscele() { properties::apriPropMiscele(); }
    ~TabellaMiscele() { properties::chiudiPropMiscele(); }
    TabellaMiscele(const TabellaMiscele&) = delete;
    TabellaMiscele& operator=(const TabellaMiscele&) = delete;
};

// The working values of one run. They are set to 0 once, not per model: a
// value that no rating of the run's unit type writes stays 0.
struct Valori {
    double Pf = 0, Pa = 0, Te = 0, Tc = 0;
    double qwEvap = 0, dpwEvap = 0, qwCond = 0, dpwCond = 0;
    double Pt = 0, Pat = 0, TeInv = 0, TcInv = 0;
    double qwEvapPDC = 0, dpwEvapPDC = 0, qwCondPDC = 0, dpwCondPDC = 0, TwInPDC = 0, TwInCNDPDC = 0;
    double Pfc = 0, TwOutFC = 0, dpwFC = 0;
    double Ptd = 0, Ptr = 0, TeRec = 0, TcRec = 0, qwRec = 0, dpwRec = 0;
};

// One decimal below 100, none from 100 up: 45.67 shows as 45.7 and 123.4 as 123. The choice is
// made before rounding, so 99.96 still gets its decimal.
std::string numeroGriglia(double v)
{
    return platform::vb::formatFixed(v, v >= 100 ? 0 : 1, platform::Regional::current().decimalSeparator);
}

// One object serves one run. It keeps the form by reference, so the form must outlive it, and its
// working values pass from one model to the next without being cleared.
class Corsa {
public:
    Corsa(FormRefrigeratori& frm, double richiesta, const std::string& serie)
        : frm_(frm), richiesta_(richiesta), serie_(serie)
    {
    }

    void esegui();

private:
    bool fluidiNoti() const;
    void caricaFluidi();
    void prepara(const Recordset& riga);
    bool selezionato(const Recordset& riga, int i);
    bool stimaVicina(const Recordset& riga);
    void limitiRaffreddamento(const Recordset& riga);
    void limitiRiscaldamento(const Recordset& da);
    void limitiRiscaldamentoModello(const Recordset& riga);
    bool valutaModelli(const std::string& sql);
    void valuta(const Recordset& riga);
    void recupero(const Recordset& riga);
    bool accettato() const;
    bool scriviRiga(const Recordset& riga, int r);

    double rfEvap() const { return frame::valoreControllo(frm_.txtFSporcEvap()); }
    double rfCond() const { return frame::valoreControllo(frm_.txtFSporcCond()); }
    Integer fluidoUtente() const { return CInt(frm_.codFluido()); }
    Integer fluidoPrimario() const { return CInt(frm_.codFluidoPrimario()); }

    FormRefrigeratori& frm_;
    // Required capacity; 0 means that none is given and the models selected in the list are rated
    // instead.
    const double richiesta_;
    const std::string serie_;
    platform::dao::Database db_;
    Recordset rsSerie_, rsCompressori_;
    Fluido primario_, acqua_, utente_;
    // Margins taken off the lowest evaporating temperature: mP_ in heating, mU_ in cooling.
    float mP_ = 0, mU_ = 0;
    Valori v_;
    // Outcome of the last selection test, kept between rows; a row for which neither case applies
    // leaves it as it was.
    bool selezione_ = false;
};

// Prepares the run in steps, each of which guards the next: known fluids, then conditions, then a
// query and something to rate, then the data file. Whatever step refuses, the control reaches the
// end and reports that nothing was found; only a data file failure leaves earlier, with its own
// message.
void Corsa::esegui()
{
    const platform::dao::DataRun letture; // each file looked at once for another program's write
    const exchangers::BatterieTenute batterie; // the coil database opened once for the whole run
    // Optional, so that the hourglass can be ended before a message or the click handler runs, not
    // only at the end of the function.
    std::optional<platform::Hourglass> clessidra(std::in_place);
    AvvisoUnoPerCorsa avviso;

    auto& griglia = frm_.flxResa();
    griglia.setRows(0);
    // The grid is widened when too narrow and never narrowed.
    if (griglia.cols() < colonneGriglia)
        griglia.setCols(colonneGriglia);
    bool trovato = false;

    const bool fluidi = fluidiNoti();
    if (fluidi)
        caricaFluidi();
    // The fluids must be loaded by now, as the last check compares the form with their lowest
    // temperatures.
    if (fluidi && verificaCondizioni(frm_) && verificaFluidi(frm_, utente_.tMin, primario_.tMin)) {
        const bool formChiller = frm_.nomeForm() == "frmRefrigeratoriAGE" || frm_.nomeForm() == "frmMotocond";
        const std::string sql = formChiller ? getSQLRefrigeratori(frm_) : getSQLRefrigeratori2(frm_);
        if ((frm_.modelliCount() > 0 || richiesta_ > 0) && !sql.empty()) {
            try {
                // The database and both tables are members, so they stay open for the rating after
                // this step. Each index is chosen here because the later seeks rely on it.
                platform::dao::suFile(frame::percorsoApp + "Refrigeratori.mdb", [&] {
                    db_ = frame::apriDatabase("Refrigeratori.mdb");
                    rsSerie_ = db_.openTable("Serie");
                    rsSerie_.setIndex("PrimaryKey");
                    rsCompressori_ = db_.openTable("Compressori");
                    rsCompressori_.setIndex("PrimaryKey");
                });
                // Inside the try as well, since the ratings go on reading the tables; a failure
                // halfway also drops the grid rows already written.
                trovato = valutaModelli(sql);
            } catch (const platform::dao::DaoError& e) {
                // A data file that cannot be read: the run rates nothing.
                griglia.setRows(0);
                clessidra.reset();
                frame::mostraGuasto(frame::msgSelezioneNonEseguita, e);
                return;
            }
        }
    }

    clessidra.reset();
    // A run that keeps nothing leaves the grid without rows, so that no save
    // can file a row that no model filled.
    if (griglia.rows() > 0) {
        // The first row is made current before the click handler runs, so that it finds a chosen
        // row.
        griglia.setRow(0);
        frm_.flxResa_Click();
    }
    if (!trovato) {
        platform::Beep();
        frame::mostraMessaggio(msgNessunRisultato);
    }
}

// Rates the models that the query lists; true when a row was kept.
bool Corsa::valutaModelli(const std::string& sql)
{
    // Kept for the process: the models' rows outlive the form that asked.
    static ModelliTenuti modelli("Refrigeratori");
    Recordset& riga = *modelli.righe(db_, sql);
    if (!riga.hasCurrent())
        return false;
    // Opened only once there is a model to rate, and closed on each way out of the function.
    const TabellaMiscele miscele;
    bool trovato = false;
    int r = 0;
    // Two counters run here: i counts each row of the query, because it is the model's place in
    // the form's list, while r counts the kept rows alone. If only the third model is kept, i is 2
    // and r is 0.
    for (int i = 0; riga.hasCurrent(); riga.moveNext(), ++i) {
        prepara(riga);
        if (!selezionato(riga, i))
            continue;
        valuta(riga);
        // Needs the capacity, power and flow that valuta has just left in the working values.
        recupero(riga);
        if (!accettato())
            continue;
        // A refusal means that the result rows are full, so no later model could be stored either
        // and the run ends.
        if (!scriviRiga(riga, r))
            break;
        ++r;
        trovato = true;
    }
    return trovato;
}

// A fluid code the fluid table has no properties of cannot be rated.
bool Corsa::fluidiNoti() const
{
    for (const Integer codice : {fluidoUtente(), fluidoPrimario()}) {
        if (!properties::fluidoNoto(codice)) {
            frame::mostraMessaggio(msgFluidoSconosciuto, " " + std::to_string(codice));
            return false;
        }
    }
    return true;
}

// Loads the user's fluid last, so that it is the one left current in the properties module. Water,
// code 0, is loaded as the reference for the pressure drop in recupero.
void Corsa::caricaFluidi()
{
    primario_ = caricaFluido(fluidoPrimario());
    // A fluid tabulated down to -10 °C gives a margin of 10.2, which turns a lowest evaporating
    // temperature of 2 °C into -8.2 °C. One tabulated from 0.2 °C gives no margin.
    mP_ = CSng(0.2 - primario_.tMin);
    acqua_ = caricaFluido(0);
    utente_ = caricaFluido(fluidoUtente());
    mU_ = CSng(0.2 - utente_.tMin);
}

// Must run before each model is rated. The flag is cleared so that a flow out of limits in one
// model does not reject the next, the row's correction factor is handed to the exchanger code, and
// the series table is placed on the model's series for the limits read later.
void Corsa::prepara(const Recordset& riga)
{
    exchangers::portataFuoriLimiti = false;
    exchangers::kCorrPfCorrente = CSng(exchangers::getKCorr(riga, "kCorrPf"));
    rsSerie_.seek("=", {frm_.codiceSerie(), frame::leggiCampoTesto(riga, "Serie")});
}

// The model is rated when the user selected it in the list (no capacity) or
// a capacity is given, it has the tank version asked for, and its
// compressors come near the capacity.
bool Corsa::selezionato(const Recordset& riga, int i)
{
    // The list index must match the row index of the query; rows past the end of the list count as
    // not selected.
    if (frm_.modelliCount() > 0 && richiesta_ == 0)
        selezione_ = i < frm_.modelliCount() && frm_.modelloSelezionato(i);
    else if (richiesta_ > 0)
        selezione_ = true;
    // A version with tank only for the models that have one.
    if (frm_.chkvers(0) == 1 || frm_.chkvers(2) == 1)
        selezione_ = selezione_ && frame::leggiCampoNumero(riga, "PesoSP") > 0;
    if (!selezione_)
        return false;
    // Without a required capacity the estimate is skipped, which also keeps stimaVicina from
    // dividing by 0.
    return richiesta_ == 0 || stimaVicina(riga);
}

// The compressors alone at TE = water out - 5, TC = air + 15 tell whether the
// model can come near the required capacity before a whole balance is spent
// on it.
bool Corsa::stimaVicina(const Recordset& riga)
{
    // With water leaving at 7 °C and air at 35 °C the compressors are read at TE 2 and TC 50 °C.
    const double TE = frm_.get_TwOut() - 5, TC = frm_.get_Ta() + 15;
    double potenza = 0;
    // Both compressor groups are added up, each with its own type and number. The power that the
    // calls return is not used.
    const double stima =
        exchangers::getResaCompressore(rsCompressori_, frame::leggiCampoTesto(riga, "Compr2"),
                                       CInt(frame::leggiCampoNumero(riga, "NCompr2")), TE, TC, potenza) +
        exchangers::getResaCompressore(rsCompressori_, frame::leggiCampoTesto(riga, "Compr1"),
                                       CInt(frame::leggiCampoNumero(riga, "NCompr1")), TE, TC, potenza);
    // Dividing by 40 instead of 100 makes the estimate's band 2.5 times the final one: at 10
    // percent the limit is 0.25. For a request of 200, an estimate of 240 (0.2) passes and one of
    // 260 (0.3) is dropped.
    return std::abs(stima - richiesta_) / richiesta_ <= percResa / 40;
}

// Takes all four limits from one row, never a mixture: the model's own when its TcMaxEst is not 0,
// otherwise those of the series that prepara looked up.
void Corsa::limitiRaffreddamento(const Recordset& riga)
{
    const Recordset& da = frame::leggiCampoNumero(riga, "TcMaxEst") == 0 ? rsSerie_ : riga;
    // A series row that is not there reads as zeros.
    auto campo = [&](const char* nome) { return da.hasCurrent() ? frame::leggiCampoNumero(da, nome) : 0.0f; };
    // Only the lower evaporating limit moves with the fluid: one tabulated to lower temperatures
    // allows colder evaporation.
    TevMin = campo("TevMinEst") - mU_;
    TevMax = campo("TevMaxEst");
    TcMin = campo("TcMinEst");
    TcMax = campo("TcMaxEst");
}

// Overwrites the same four variables that the cooling limits use, so it may run only after the
// cooling rating is done. The margin is that of the primary fluid here, not the user's.
void Corsa::limitiRiscaldamento(const Recordset& da)
{
    auto campo = [&](const char* nome) { return da.hasCurrent() ? frame::leggiCampoNumero(da, nome) : 0.0f; };
    TevMin = campo("TevMinInv") - mP_;
    TevMax = campo("TevMaxInv");
    TcMin = campo("TcMinInv");
    TcMax = campo("TcMaxInv");
}

// Same choice as in cooling: a TcMaxInv of 0 in the model's row means that the series gives the
// limits.
void Corsa::limitiRiscaldamentoModello(const Recordset& riga)
{
    limitiRiscaldamento(frame::leggiCampoNumero(riga, "TcMaxInv") == 0 ? rsSerie_ : riga);
}

// The ratings of the form's unit type.
void Corsa::valuta(const Recordset& riga)
{
    // The cooling limits are set again for each model, because the heating rating of the previous
    // one has replaced them.
    limitiRaffreddamento(riga);
    auto& v = v_;
    const Integer fu = fluidoUtente();

    auto chillerAria = [&] {
        v.Pf = calcoloChillerAria(db_, riga, serie_, fu, rfEvap(), frm_.get_Ta(), frm_.get_TwIn(), frm_.get_TwOut(),
                                  v.Te, v.Tc, v.Pa, v.qwEvap, v.dpwEvap);
    };
    auto chillerAcqua = [&] {
        v.Pf = calcoloChillerAcqua(db_, riga, serie_, fu, fluidoPrimario(), rfEvap(), rfCond(), frm_.get_TwInCND(),
                                   frm_.get_TwOutCND(), frm_.get_TwIn(), frm_.get_TwOut(), v.Te, v.Tc, v.Pa, v.qwEvap,
                                   v.dpwEvap, v.qwCond, v.dpwCond);
    };
    // The condensing temperature is an input here, reloaded from the form for each model before
    // the call.
    auto tcImposto = [&] {
        v.Tc = frm_.get_Tc();
        v.Pf = calcoloChillerTcImposto(db_, riga, serie_, fu, rfEvap(), frm_.get_TwIn(), frm_.get_TwOut(), v.Te,
                                       v.Tc, v.Pa, v.qwEvap, v.dpwEvap);
    };

    if (isTipoRefrigeratore(frm_)) {
        isCondensazioneAriaRefr(frm_) ? chillerAria() : chillerAcqua();
    } else if (isTipoFreeCooling(frm_)) {
        chillerAria();
        // Follows the chiller rating because the coil is worked out with the water flow found
        // there.
        v.Pfc = calcoloFreeCooling(frame::leggiCampoTesto(riga, "BattFC"),
                                   CInt(frame::leggiCampoNumero(riga, "nBattFC")), CSng(frm_.get_TaFC()),
                                   CSng(frm_.get_TwInFC()), v.TwOutFC, v.qwEvap, v.dpwFC,
                                   frame::leggiCampoNumero(riga, "qAriaFC"), fu, frame::leggiCampoNumero(riga, "kCorrPfc"));
    } else if (isTipoPompaCaloreRefr(frm_)) {
        if (isCondensazioneAriaRefr(frm_)) {
            chillerAria();
            limitiRiscaldamentoModello(riga);
            // The heating rating starts from the water flow of the cooling one. The inlet
            // temperature is copied to a working value, which is the one stored in the result row.
            v.qwEvapPDC = v.qwEvap;
            v.TwInPDC = frm_.get_TwInPDC();
            v.Pt = calcoloPdcAriaAcqua(db_, riga, serie_, fu, rfEvap(), frm_.get_TaPDC(), frm_.get_UR(), v.TwInPDC,
                                       frm_.get_TwOutPDC(), v.TeInv, v.TcInv, v.Pat, v.qwEvapPDC, v.dpwEvapPDC);
        } else {
            chillerAcqua();
            limitiRiscaldamentoModello(riga);
            // In heating the exchangers change roles: the condenser flow of the cooling rating
            // starts the evaporator side and the evaporator flow the condenser side. The two
            // fluids change places in the call as well.
            v.qwEvapPDC = v.qwCond;
            v.TwInPDC = frm_.get_TwInPDC();
            v.qwCondPDC = v.qwEvap;
            v.TwInCNDPDC = frm_.get_TwInCNDPDC();
            v.Pt = calcoloPdcAcquaAcqua(db_, riga, serie_, fluidoPrimario(), fu, rfEvap(), rfCond(), v.TwInPDC,
                                        frm_.get_TwOutPDC(), v.TwInCNDPDC, frm_.get_TwOutCNDPDC(), v.TeInv, v.TcInv,
                                        v.Pat, v.qwEvapPDC, v.dpwEvapPDC, v.qwCondPDC, v.dpwCondPDC);
        }
    } else if (isTipoMotoevaporante(frm_)) {
        tcImposto();
    } else if (isTipoMotocondensante(frm_)) {
        // The evaporating temperature is imposed by the form, while the condensing one comes out
        // of the rating.
        v.Te = frm_.get_Te();
        if (isCondensazioneAriaRefr(frm_))
            v.Pf = calcoloMotocondAria(db_, riga, serie_, frm_.get_Ta(), v.Te, v.Tc, v.Pa);
        else
            v.Pf = calcoloMotocondAcqua(db_, riga, serie_, fu, rfCond(), frm_.get_TwInCND(), frm_.get_TwOutCND(),
                                        v.qwCond, v.dpwCond, v.Te, v.Tc, v.Pa);
        v.TeInv = frm_.get_TePDC();
        if (isTipoMotocondReversibile(frm_)) {
            // These units take their heating limits from the series row alone, whatever the
            // model's row holds; so do the motor-evaporating heat pumps below.
            limitiRiscaldamento(rsSerie_);
            v.Pt = calcoloMotocondPdc(db_, riga, serie_, frm_.get_TaPDC(), frm_.get_UR(), frm_.get_TcPDC(), v.Pat);
        }
    } else if (isTipoMotoevaporantePdc(frm_)) {
        tcImposto();
        v.TeInv = frm_.get_TePDC();
        v.qwEvapPDC = v.qwEvap;
        limitiRiscaldamento(rsSerie_);
        double twIn = frm_.get_TwInPDC();
        v.Pt = calcoloPdcTeImposto(db_, riga, serie_, fu, rfEvap(), twIn, frm_.get_TwOutPDC(), v.TeInv, v.TcInv,
                                   v.Pat, v.qwEvapPDC, v.dpwEvapPDC);
    }
}

// Works out the heat recovery chosen on the form, at most one kind per run: option 1 fills Ptd,
// options 2 and 3 fill Ptr. With none of them set the recovery values stay 0.
void Corsa::recupero(const Recordset& riga)
{
    auto& v = v_;
    if (frm_.optRec(1)) {
        // A fifth of the heat rejected, capacity plus compressor power, times the model's
        // correction: 100 and 25 with a factor of 1 give 25.
        v.Ptd = (v.Pf + v.Pa) * 0.2 * exchangers::getKCorr(riga, "kCorrPtd");
        // Equal recovery temperatures carry no heat: no flow rather than a
        // division by zero.
        v.qwRec = frm_.get_TwOutRec() == frm_.get_TwinRec()
                      ? 0.0
                      : properties::getPortataFluido(v.Ptd, frm_.get_TwOutRec(), frm_.get_TwinRec(), utente_.cp,
                                                     utente_.rho);
        // Type "FT" looks in one exchanger table, any other text in the other.
        Recordset& scambiatori =
            frame::leggiCampoTesto(riga, "tipoRec") == "FT" ? frame::rsCondensatoriFT : frame::rsCondensatoriPiastre;
        // Figures used when the table is not open or the exchanger is not found: a drop of 0.05 at
        // a flow of 1.
        double Mn = 1, Dpn = 0.05;
        if (scambiatori.isOpen()) {
            scambiatori.seek("=", {frame::leggiCampoTesto(riga, "Rec1")});
            // A row without its nominal flow cannot scale the drop: the
            // default exchanger's figures stand for it.
            if (!scambiatori.noMatch() && frame::leggiCampoNumero(scambiatori, "Mn") > 0) {
                Mn = frame::leggiCampoNumero(scambiatori, "Mn");
                Dpn = frame::leggiCampoNumero(scambiatori, "Dpn");
            }
        }
        // Corrects the drop for the user's fluid against water: 1 for water itself, about 1.07
        // when density times viscosity is twice that of water.
        const double fattoreFluido = std::pow((utente_.rho * utente_.mu) / (acqua_.rho * acqua_.mu), 0.1);
        // The drop grows with the square of the flow: twice the nominal flow gives four times Dpn.
        v.dpwRec = v.qwRec * v.qwRec * Dpn / (Mn * Mn) * fattoreFluido;
    } else if (frm_.optRec(3)) {
        // Local variables take the power and evaporator figures of the recovery rating, so that
        // those of the cooling rating in v_ stay as they are.
        double pa = 0, qwEvap = 0, dpwEvap = 0;
        v.Ptr = calcoloRecuperoTotale(db_, riga, serie_, fluidoPrimario(), rfEvap(), frm_.get_TwinRec(),
                                      frm_.get_TwOutRec(), frm_.get_TwIn(), frm_.get_TwOut(), v.TeRec, v.TcRec, pa,
                                      qwEvap, dpwEvap, v.qwRec, v.dpwRec);
    } else if (frm_.optRec(2)) {
        float dT = CSng(frm_.get_TwOutRec() - frm_.get_TwinRec());
        // A copy is passed, so the compressor power kept for the result row cannot change here;
        // the evaporator flow and drop are passed directly.
        double pa = v.Pa;
        v.Ptr = calcoloRecuperoParziale(v.Pf, pa, dT, v.qwEvap, v.qwRec, v.dpwEvap, v.dpwRec);
    }
}

bool Corsa::accettato() const
{
    // Written as a negated test so that a capacity that is not a number is refused too.
    if (!(v_.Pf > 0) || exchangers::portataFuoriLimiti)
        return false;
    // Heat pumps and reversible condensing units must also give heat: a good cooling capacity
    // alone does not keep them.
    if ((isTipoPompaCaloreRefr(frm_) || isTipoMotocondReversibile(frm_)) && !(v_.Pt > 0))
        return false;
    // For a request of 200, a capacity of 215 is off by 7.5 percent and is kept at a tolerance of
    // 10, while 175 is off by -12.5 and is dropped. Without a request the deviation is 0.
    const float scarto = richiesta_ != 0 ? CSng((v_.Pf - richiesta_) * 100 / richiesta_) : 0.0f;
    return std::abs(scarto) <= CSng(percResa);
}

// The record, the model code and the grid cells of a kept model; false when
// the result rows are full.
bool Corsa::scriviRiga(const Recordset& riga, int r)
{
    // Asked for before the grid is touched, so a refusal leaves the grid with the rows already
    // written and both stay in step.
    RisultatoSelezione* ris = nuovaRigaRisultati(r, frame::leggiCampoTesto(riga, "Cod"));
    if (!ris)
        return false;
    auto& griglia = frm_.flxResa();
    griglia.setRows(r + 1);
    griglia.setRow(r);

    const auto& v = v_;
    // Options 1 and 2 both bring a pump, whose draw then counts in the total power and current.
    const bool pompa = frm_.chkvers(1) == 1 || frm_.chkvers(2) == 1;
    ris->Serie = frame::leggiCampoTesto(riga, "Serie");
    ris->Modello = frame::leggiCampoTesto(riga, "Modello");
    ris->Pf = v.Pf;
    ris->Pa = v.Pa;
    ris->PaTot = getPotenzaAssorbita(riga, v.Pa, pompa);
    ris->CorrAssorbita = getCorrenteAssorbita(riga, v.Pa, pompa);
    ris->Pt = v.Pt;
    ris->Pat = v.Pat;
    ris->PatTot = getPotenzaAssorbita(riga, v.Pat, pompa);
    ris->Ptd = v.Ptd;
    ris->Ptr = v.Ptr;
    ris->Te = v.Te;
    ris->Tc = v.Tc;
    ris->TeInv = v.TeInv;
    ris->TcInv = v.TcInv;
    ris->TeRec = v.TeRec;
    ris->TcRec = v.TcRec;
    ris->qwEvap = v.qwEvap;
    ris->dpwEvap = v.dpwEvap;
    ris->qwEvapPDC = v.qwEvapPDC;
    ris->dpwEvapPDC = v.dpwEvapPDC;
    ris->qwCond = v.qwCond;
    ris->dpwCond = v.dpwCond;
    ris->qwCondPDC = v.qwCondPDC;
    ris->dpwCondPDC = v.dpwCondPDC;
    ris->qwRec = v.qwRec;
    ris->dpwRec = v.dpwRec;
    ris->TwInPDC = v.TwInPDC;
    ris->TwInCNDPDC = v.TwInCNDPDC;
    ris->Pfc = v.Pfc;
    ris->TwOutFC = v.TwOutFC;
    ris->dpwBattFC = v.dpwFC;

    const std::string nulla = "-";
    const bool riscalda =
        isTipoPompaCaloreRefr(frm_) || isTipoMotocondReversibile(frm_) || isTipoMotoevaporantePdc(frm_);
    std::string recuperato = nulla, uscitaFC = nulla;
    // One column serves both free cooling and heat recovery. A free-cooling unit shows its coil
    // there, with the water outlet beside it; in the others total recovery comes before partial.
    if (isTipoFreeCooling(frm_)) {
        if (v.Pfc > 0) {
            recuperato = numeroGriglia(v.Pfc);
            uscitaFC = platform::vb::formatFixed(v.TwOutFC, 1, platform::Regional::current().decimalSeparator);
        }
    } else if (v.Ptr > 0) {
        recuperato = numeroGriglia(v.Ptr);
    } else if (v.Ptd > 0) {
        recuperato = numeroGriglia(v.Ptd);
    }
    // The order is that of the grid columns. The absorbed power is dashed when the compressors
    // draw nothing and the total is below 100, and the last cell is the deviation from the request
    // in whole percent, such as 8 for 108 against 100.
    const std::string celle[] = {
        ris->Serie,
        getSiglaVersione(frm_, ris->Modello),
        numeroGriglia(v.Pf),
        v.Pa == 0 && ris->PaTot < 100 ? nulla : numeroGriglia(ris->PaTot),
        riscalda ? numeroGriglia(v.Pt) : nulla,
        riscalda ? numeroGriglia(ris->PatTot) : nulla,
        recuperato,
        uscitaFC,
        richiesta_ != 0 ? platform::vb::formatFixed((v.Pf - richiesta_) * 100 / richiesta_, 0,
                                                    platform::Regional::current().decimalSeparator)
                        : nulla,
    };
    for (int c = 0; c < colonneGriglia; ++c) {
        griglia.setCol(c);
        griglia.setText(celle[c]);
    }
    return true;
}

} // namespace

// The object lives only for this statement, so its tables and form reference are released before
// the caller goes on.
void calcSelezioneRefrigeratori(FormRefrigeratori& frm, double richiesta, const std::string& serie)
{
    Corsa(frm, richiesta, serie).esegui();
}

} // namespace engine
