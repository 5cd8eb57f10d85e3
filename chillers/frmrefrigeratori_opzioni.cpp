// Option handlers of the chiller form: each choice rebuilds the series code,
// writes the design conditions that belong to it and offers or chooses the
// members of the other groups that it implies. Choosing a member from here
// runs its own handler first, as a user's click would.
#include "frmrefrigeratoribase.h"

#include "engine/selezionerefrigeratori.h"
#include "platform/basic/regional.h"

#include <vector>

namespace chillers {


void frmRefrigeratoriBase::scrivi(int box, const std::string& testo) { txtCondizioni(box)->setText(qs(testo)); }

// Uses the same regional settings that parse the boxes, so a written value can be read back.
std::string frmRefrigeratoriBase::unDecimale(double v) { return platform::Regional::current().fixed(v, 1); }

// Gives -1 when nothing is on, so callers' tests such as "<= 1" also pass for a group without a
// choice.
int frmRefrigeratoriBase::indiceOpzione(const ControlArray<OptionButton>& g)
{
    for (int i = 0; i < g.count(); ++i)
        if (g.has(i) && g(i)->value())
            return i;
    return -1;
}

void frmRefrigeratoriBase::aggiornaVersioni()
{
    // Version 3 needs all five conditions: type 0, condensation 0, recovery 0, fans 1 and optSc 1
    // allow it, while fans 2 alone rules it out.
    const bool zu = indiceOpzione(optTip) <= 1 && indiceOpzione(optCond) != 1 && indiceOpzione(optRec) <= 0 &&
                    indiceOpzione(optVent) <= 1 && indiceOpzione(optSc) <= 1;
    if (zu) {
        optVers(3)->show();
    } else {
        // The choice moves to version 0 before the button is hidden, or the code would keep the
        // digit of a version no longer on offer.
        if (optVers(3)->value())
            optVers(0)->setValue(true);
        optVers(3)->hide();
    }
    soloVersioniConSerie();
}

// Puts each visible version's digit into the current code and asks whether series exist: from
// "0010100", version 2 is tried as "0010120". It hides but never shows, so callers must first show
// the candidates and rebuild the code. Returns the first version with a series, or -1.
int frmRefrigeratoriBase::nascondiVersioniSenzaSerie()
{
    // Digit 6 of the code is the version.
    constexpr std::size_t cifraVersione = 5;
    std::string codice = lblCodSerie->caption();
    if (codice.size() <= cifraVersione)
        return -1;
    int prima = -1;
    // Collected first and hidden after the loop, because hiding depends on at least one version
    // having a series.
    std::vector<OptionButton*> senza;
    for (auto& [v, o] : optVers.items()) {
        if (o->isHidden())
            continue;
        codice[cifraVersione] = static_cast<char>('0' + v);
        if (!codiceConSerie(codice))
            senza.push_back(o);
        else if (prima < 0)
            prima = v;
    }
    // Where no version lists a series, the other choices list nothing
    // either: the versions stay as they are.
    if (prima >= 0)
        for (OptionButton* o : senza)
            o->hide();
    return prima;
}

void frmRefrigeratoriBase::soloVersioniConSerie()
{
    const int prima = nascondiVersioniSenzaSerie();
    const int scelta = indiceOpzione(optVers);
    // A choice that is still visible stays; only a missing or hidden one gives way to the first
    // version with a series.
    if (prima >= 0 && (scelta < 0 || optVers(scelta)->isHidden()))
        optVers(prima)->setValue(true);
}

void frmRefrigeratoriBase::optTip_Click(int i)
{
    optVent(optCond(0)->value() ? 1 : 0)->setValue(true);
    // Must precede the reading of the code below. A new code can also hide versions, which is why
    // they are shown again afterwards.
    ricostruisciCodice();
    for (int v = 0; v <= 3; ++v)
        optVers(v)->show();
    for (auto& [k, c] : chkvers.items())
        c->show();
    for (auto& [k, o] : optRec.items())
        o->show();
    const std::string codice = lblCodSerie->caption();
    // The second digit is the unit type; 7 and 8 start from 23/18 and 35 instead of 12/7 and 45.
    const bool altaTemperatura = codice.size() >= 2 && (codice[1] == '7' || codice[1] == '8');
    scrivi(0, altaTemperatura ? "23" : "12");
    scrivi(1, altaTemperatura ? "18" : "7");
    scrivi(3, altaTemperatura ? "35" : "45");
    titoliFreeCooling(false);
    optRec(1)->show();
    cmbFluidi->setListIndex(0);
    switch (i) {
    case 1:
    case 8:
        optVers(0)->setValue(true);
        for (int v = 1; v <= 3; ++v)
            optVers(v)->show();
        break;
    case 2:
        for (auto& [k, c] : chkvers.items())
            c->show();
        optVers(0)->setValue(true);
        optVers(1)->show();
        optVers(2)->show();
        for (int v = 1; v <= 3; ++v)
            optVent(v)->hide();
        break;
    case 3:
        for (auto& [k, c] : chkvers.items())
            c->hide();
        // Choice 0 is set before the others are hidden, so that no hidden option stays selected.
        optRec(0)->setValue(true);
        for (int r = 1; r <= 3; ++r)
            optRec(r)->hide();
        break;
    case 4:
        titoliFreeCooling(true);
        optCond(1)->hide();
        optRec(1)->hide();
        optRec(2)->hide();
        // Replaces the 12 and 7 written above, so it has to come after the common defaults.
        scrivi(0, "15");
        scrivi(1, "10");
        cmbFluidi->setListIndex(6);
        break;
    case 5:
        for (auto& [k, c] : chkvers.items())
            c->show();
        optRec(0)->setValue(true);
        for (int r = 1; r <= 3; ++r)
            optRec(r)->hide();
        optCond(1)->hide();
        optCond(0)->hide();
        optVent(0)->setValue(true);
        break;
    default:
        break;
    }
    // Types 2 and 5 may keep fan choice 0; with condensation 0 the other types move on to choice
    // 1.
    if (i != 2 && i != 5 && optCond(0)->value() && optVent(0)->value())
        optVent(1)->setValue(true);
    aggiornaVersioni();
    optCond(1)->hide();
    optVent(2)->hide();
    optVent(3)->hide();
}

void frmRefrigeratoriBase::optCond_Click(int i)
{
    if (i == 1 || i == 2) {
        optVent(0)->setValue(true);
        picVentilatori->hide();
    } else {
        // Only fan choice 0 is replaced here; a choice of 2 or 3 survives.
        if (optVent(0)->value())
            optVent(1)->setValue(true);
        picVentilatori->show();
    }
    // Version 4 goes with condensation 1. If it was chosen and is now hidden, aggiornaVersioni
    // below picks another that lists a series.
    optVers(4)->setVisible(optCond(1)->value());
    ricostruisciCodice();
    aggiornaVersioni();
}

void frmRefrigeratoriBase::optRefr_Click(int i)
{
    ricostruisciCodice();
    // Refrigerant 3 leaves box 24 and the version as they are.
    if (i == 0 || i == 1)
        scrivi(24, "47");
    else if (i == 2)
        scrivi(24, unDecimale(45));
    if (i <= 2)
        optVers(0)->setValue(true);
    aggiornaVersioni();
}

void frmRefrigeratoriBase::optRec_Click(int i)
{
    ricostruisciCodice();
    if (i == 1) {
        scrivi(12, "40");
        scrivi(13, "45");
    }
    // Choice 1 locks the two boxes at 40 and 45; another choice unlocks them but keeps the values
    // until someone edits them.
    txtCondizioni(12)->setReadOnly(i == 1);
    txtCondizioni(13)->setReadOnly(i == 1);
    aggiornaVersioni();
}

void frmRefrigeratoriBase::optVent_Click(int i)
{
    ricostruisciCodice();
    for (int v = 1; v <= varianti().ultimoVentilatore; ++v)
        optVent(v)->setVisible(i != 0);
    aggiornaVersioni();
}

void frmRefrigeratoriBase::optVers_Click(int)
{
    // Version 4 does not exist on every form, hence the has() test. It moves the condenser water
    // from 30/35 to 40/45 and selects another primary fluid.
    const bool dc = optVers.has(4) && optVers(4)->value();
    scrivi(6, dc ? "40" : "30");
    scrivi(7, dc ? "45" : "35");
    cmbFluidiPrimario->setListIndex(dc ? 7 : 0);
    const bool zu = optVers(3)->value();
    for (auto& [k, c] : chkvers.items()) {
        // Cleared before hiding, so that no tick remains in a box the user cannot see.
        if (zu)
            c->setValue(0);
        c->setVisible(!zu);
    }
    ricostruisciCodice();
}

void frmRefrigeratoriBase::optSc_Click(int)
{
    ricostruisciCodice();
    aggiornaVersioni();
}

// Choices 0, 1 and 2 give 10, 20 and 30; Form_Load sets the same 10 for its initial choice 0.
void frmRefrigeratoriBase::optResa_Click(int i) { engine::percResa = (i + 1) * 10; }

void frmRefrigeratoriBase::chkvers_Click(int i)
{
    // At most one of tank, pump, tank and pump.
    if (chkvers(i)->value() != 1)
        return;
    // Clearing a box runs this handler for it too, but that call returns at once because its value
    // is no longer 1.
    for (auto& [k, c] : chkvers.items())
        if (k != i)
            c->setValue(0);
}

// The list is refilled with every model ticked, so ticks the user had removed are lost, and so is
// the result shown.
void frmRefrigeratoriBase::chkcomp_Click(int)
{
    initGriglia(true);
    loadModelli(*lstModelli);
}

} // namespace chillers
