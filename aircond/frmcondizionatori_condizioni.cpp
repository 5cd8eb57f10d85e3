// Condition boxes of the air-conditioner forms, handed to the run in °C and
// percent; on the standard form shown in the user's display units and
// checked before a run.
#include "frmcondizionatori.h"

#include "engine/bilanciamento.h"
#include "engine/condizionirefrigeratori.h"
#include "engine/tipicdz.h"
#include "frame/core/clsutilities.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "frame/forms/testiform.h"
#include "platform/basic/regional.h"

namespace aircond {

namespace {
// The water must leave colder (warmer) than it enters.
constexpr std::int16_t msgUscitaPiuFredda = 2311;
constexpr std::int16_t msgUscitaPiuCalda = 2312;
// Boxes that hold a relative humidity in percent in every unit system.
bool isUmidita(int box) { return box == 12 || box == 13; }
} // namespace

double frmCondizionatori::temperatura(int box) const
{
    return frame::daUnitaUtente(frame::valoreControllo(*txtCondizioni(box)), "TEMP");
}

std::string frmCondizionatori::temperaturaVista(double gradiC) const
{
    return frame::aUnitaUtente("TEMP", static_cast<float>(gradiC));
}

void frmCondizionatori::scriviTemperatura(int box, double gradiC)
{
    txtCondizioni(box)->setText(platform::forms::qs(frame::aUnitaUtente("TEMP", static_cast<float>(gradiC))));
}

double frmCondizionatoriBase::get_TwIn() const { return temperatura(0); }
double frmCondizionatoriBase::get_TwOut() const { return temperatura(1); }
double frmCondizionatoriBase::get_TwInPDC() const { return temperatura(2); }
double frmCondizionatoriBase::get_TwOutPDC() const { return temperatura(3); }
double frmCondizionatoriBase::get_TwInAgg() const { return temperatura(4); }
double frmCondizionatoriBase::get_TwOutAgg() const { return temperatura(5); }
double frmCondizionatoriBase::get_TwInAggPDC() const { return temperatura(6); }
double frmCondizionatoriBase::get_TwOutAggPDC() const { return temperatura(7); }
double frmCondizionatoriBase::get_TaEsterna() const { return temperatura(8); }
double frmCondizionatoriBase::get_TaEsternaPDC() const { return temperatura(9); }
double frmCondizionatoriBase::get_TaInterna() const { return temperatura(10); }
double frmCondizionatoriBase::get_TaInternaPDC() const { return temperatura(11); }
double frmCondizionatoriBase::get_URInterna() const { return frame::valoreControllo(*txtCondizioni(12)); }
double frmCondizionatoriBase::get_UREsternaPDC() const { return frame::valoreControllo(*txtCondizioni(13)); }
double frmCondizionatoriBase::get_TwInCND() const { return temperatura(14); }
double frmCondizionatoriBase::get_TwOutCND() const { return temperatura(15); }
double frmCondizionatoriBase::get_TcCDZ() const { return temperatura(18); }
double frmCondizionatori::get_TwinRec() const { return temperatura(19); }
double frmCondizionatori::get_TwOutRec() const { return temperatura(20); }

void frmCondizionatori::txtCondizioni_GotFocus(int)
{
    if (frame::utilita.getValue(*txtCondizioni(12)) > 100)
        txtCondizioni(12)->setText("100");
}

// At load, after the screen texts: the boxes and the unit captions in the
// display units.
void frmCondizionatori::impostaUnita()
{
    frame::aggiornaEtichettaUnita(*lblKw, "CAP");
    for (int i = 0; i <= 20; ++i)
        if (!isUmidita(i))
            txtCondizioni(i)->setText(platform::forms::qs(
                frame::aUnitaUtente("TEMP", frame::valoreControllo(*txtCondizioni(i)))));
    for (int i = 1; i <= 6; ++i)
        frame::aggiornaEtichettaUnita(*Titolo(i), "CAP");
    for (Label* l : {Label1, Label2, Label3, lbDescr(9), lbDescr(13)})
        frame::aggiornaEtichettaUnita(*l, "TEMP");
}

// At unload: the boxes back in °C. A box that holds no number keeps its text.
void frmCondizionatori::convertiCondizioni()
{
    const auto& reg = platform::Regional::current();
    for (int i = 0; i <= 20; ++i) {
        if (isUmidita(i) || !reg.parse(platform::forms::ss(txtCondizioni(i)->text())))
            continue;
        const float c = frame::daUnitaUtente(frame::valoreControllo(*txtCondizioni(i)), "TEMP");
        txtCondizioni(i)->setText(platform::forms::qs(reg.text(c)));
    }
}

// The inputs of a run must be numbers: a visible box that is blank or holds
// no number (a grouping mark out of place included), a negative humidity or
// an outdoor humidity in heating above 100 %, an air temperature outside what
// the balances can rate, condenser water outside what the water-cooled
// series can condense, water that leaves a coil or condenser at the
// temperature it enters, condenser or chilled-water coil water that leaves
// colder than it enters, or hot-water coil water that leaves warmer, stops
// the run with a message naming the row;
// a blank water outlet
// of the chilled-water coil is allowed (the nominal flow is used).
Label* frmCondizionatori::rigaCondizione(int box) const
{
    if (box <= 3) return lblEvaporatore;
    if (box <= 7) return lblCondensatore;
    if (box == 8 || box == 9 || box == 13) return Label2;
    if (box <= 12) return Label3;
    if (box <= 17) return Label4;
    return Label1;
}

bool frmCondizionatori::condizioniValide()
{
    if (!richiestaLeggibile())
        return false;
    const auto& reg = platform::Regional::current();
    for (int i = 0; i <= 18; ++i) {
        TextBox* t = txtCondizioni(i);
        if (t->isHidden())
            continue;
        const std::string s = platform::forms::ss(t->text());
        if (i == 1 && s.find_first_not_of(' ') == std::string::npos)
            continue;
        if (!reg.parseTyped(s)) {
            frame::mostraNumeroNonValido(rigaCondizione(i)->caption());
            t->setFocus();
            t->selectAll();
            return false;
        }
    }
    // Numbers, but conditions no air conditioner meets: said once, naming the
    // box and the range, rather than as a broken link model after model.
    for (int i : {12, 13}) {
        if (!txtCondizioni(i)->isHidden() && frame::valoreControllo(*txtCondizioni(i)) < 0) {
            frame::mostraMessaggio(2301, " " + rigaCondizione(i)->caption());
            txtCondizioni(i)->setFocus();
            txtCondizioni(i)->selectAll();
            return false;
        }
    }
    auto fuoriCampo = [&](int i, const engine::CampoTemperatura& campo) {
        if (txtCondizioni(i)->isHidden() || campo.contiene(temperatura(i)))
            return false;
        frame::mostraMessaggio(6101, " " + rigaCondizione(i)->caption() + ": " +
                                         frame::aUnitaUtente("TEMP", static_cast<float>(campo.min)) + " ... " +
                                         frame::aUnitaUtente("TEMP", static_cast<float>(campo.max)));
        txtCondizioni(i)->setFocus();
        txtCondizioni(i)->selectAll();
        return true;
    };
    if (fuoriCampo(8, engine::campoAriaEsterna) || fuoriCampo(10, engine::campoAriaInterna))
        return false;

    // Outdoor air in heating wetter than saturated is no state to rate at.
    if (!txtCondizioni(13)->isHidden() &&
        engine::verificaLimite(frame::valoreControllo(*txtCondizioni(13)), engine::chiaveUmidita, "")) {
        txtCondizioni(13)->setFocus();
        txtCondizioni(13)->selectAll();
        return false;
    }

    const std::string codice = lblCodSerie->caption();
    auto uguali = [&](int in, int out) {
        if (txtCondizioni(out)->text().trimmed().isEmpty() || temperatura(in) != temperatura(out))
            return false;
        frame::mostraMessaggio(2302, " " + rigaCondizione(in)->caption());
        txtCondizioni(out)->setFocus();
        return true;
    };
    // A coil's water goes the way the coil moves heat: the chilled water
    // warms, the hot water cools (the chiller run's messages).
    auto versoSbagliato = [&](int in, int out, bool scalda) {
        if (txtCondizioni(out)->text().trimmed().isEmpty() ||
            (scalda ? temperatura(out) <= temperatura(in) : temperatura(out) >= temperatura(in)))
            return false;
        frame::mostraMessaggio(scalda ? msgUscitaPiuFredda : msgUscitaPiuCalda, " " + rigaCondizione(in)->caption());
        txtCondizioni(out)->setFocus();
        txtCondizioni(out)->selectAll();
        return true;
    };
    // The checks of the water the code's rating takes: a unit on tower water
    // whose code also names a chilled-water variant is rated water-cooled.
    const auto rating = engine::scegliRatingCDZ(codice);
    if (rating == engine::RatingCDZ::AcquaRefrigerata && (uguali(0, 1) || versoSbagliato(0, 1, false)))
        return false;
    if (rating == engine::RatingCDZ::CondAcqua) {
        if (uguali(14, 15))
            return false;
        // The condenser heats its water: colder water out would rate no unit.
        if (temperatura(15) < temperatura(14)) {
            frame::mostraMessaggio(6501, " " + rigaCondizione(14)->caption());
            txtCondizioni(15)->setFocus();
            txtCondizioni(15)->selectAll();
            return false;
        }
        if (fuoriCampo(14, engine::campoAcquaCondensatore) || fuoriCampo(15, engine::campoAcquaCondensatore))
            return false;
    }
    if (OptAcc(1)->value() && (uguali(6, 7) || versoSbagliato(6, 7, true)))
        return false;
    return altreCondizioniValide();
}

} // namespace aircond
