#include "condizionirefrigeratori.h"

#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/keptbystamp.h"

#include <utility>

namespace engine {

namespace {

constexpr int ultimaCondizione = 27;
constexpr std::int16_t msgUscitaNonPiuFredda = 2311;
constexpr std::int16_t msgUscitaNonPiuCalda = 2312;
constexpr std::int16_t msgFluidoNonArriva = 2313;

bool visibile(const FormRefrigeratori& frm, int i) { return frm.txtCondizioni(i) && frm.condizioneVisibile(i); }

double valore(const FormRefrigeratori& frm, int i)
{
    return frm.txtCondizioni(i) ? frame::valoreControllo(*frm.txtCondizioni(i)) : 0.0;
}

// Every visible box must hold a number: a blank or mistyped box would
// otherwise rate as 0 °C without a word.
bool condizioniNumeriche(const FormRefrigeratori& frm)
{
    const auto& reg = platform::Regional::current();
    for (int i = 0; i <= ultimaCondizione; ++i) {
        if (visibile(frm, i) && !reg.parseTyped(frm.txtCondizioni(i)->valueText())) {
            frame::mostraNumeroNonValido(frm.nomeCondizione(i));
            return false;
        }
    }
    return true;
}

// Water in and out of each exchanger must go the way the exchanger moves
// heat: equal temperatures carry no heat and leave the flow undefined.
bool versiCoerenti(const FormRefrigeratori& frm)
{
    struct Coppia {
        int in, out;
        bool raffredda; // the water leaves colder than it enters
    };
    static constexpr Coppia coppie[] = {
        {0, 1, true},   // user side, cooling
        {2, 3, false},  // user side, heating
        {6, 7, false},  // condenser
        {8, 9, true},   // source side, heating
        {12, 13, false} // heat recovery
    };
    for (const auto& c : coppie) {
        if (!visibile(frm, c.in) || !visibile(frm, c.out))
            continue;
        const double in = valore(frm, c.in), out = valore(frm, c.out);
        if (c.raffredda ? out < in : out > in)
            continue;
        frame::mostraMessaggio(c.raffredda ? msgUscitaNonPiuFredda : msgUscitaNonPiuCalda,
                               " " + frm.nomeCondizione(c.out));
        return false;
    }
    return true;
}

} // namespace

bool verificaLimite(double valore, const std::string& chiave, const std::string& extra)
{
    // Each run checks its conditions: a limit is sought once while the table stays as it is.
    struct Limite {
        bool trovato = false;
        float vMin = 0, vMax = 0;
    };
    static platform::dao::KeptByStamp<Limite> letti;
    auto rs = frame::dbTesti.openTable("Messaggi");
    const std::string tenuto = chiave + '\n' + std::to_string(frame::linguaCorrente);
    const Limite* l = letti.find(rs.tableStamp(), tenuto);
    if (!l) {
        Limite nuovo;
        rs.setIndex("PrimaryKey");
        rs.seek("=", {chiave, frame::linguaCorrente});
        if (!rs.noMatch())
            nuovo = {true, frame::leggiCampoNumero(rs, "VMin"), frame::leggiCampoNumero(rs, "VMax")};
        l = &letti.keep(tenuto, nuovo);
    }
    const float vMin = l->vMin, vMax = l->vMax;
    const float v = platform::vb::CSng(valore);
    if (!l->trovato || !(vMin > v || vMax < v))
        return false;

    rs.setIndex("PrimaryKey");
    rs.seek("=", {chiave, frame::linguaCorrente});
    platform::Beep();
    std::string testo = frame::leggiCampoTesto(rs, "Messaggio");
    if (!extra.empty()) {
        testo += extra;
    } else {
        const char sep = platform::Regional::current().decimalSeparator;
        testo += " [" + platform::vb::formatFixed(vMin, 1, sep) + "\u00f7" + platform::vb::formatFixed(vMax, 1, sep) + "]";
    }
    platform::MsgBox(testo, platform::vbCritical, frame::leggiCampoTesto(rs, "Titolo"));
    return true;
}

bool verificaCondizioni(const FormRefrigeratori& frm)
{
    if (!condizioniNumeriche(frm))
        return false;

    bool fuori = false;
    if (visibile(frm, 18))
        fuori = verificaLimite(valore(frm, 18), chiaveAriaEsterna, "");
    if (visibile(frm, 1)) {
        const std::string& chiave = frm.optTip(8) || frm.optTip(7) ? chiaveUscitaAltaTemp : chiaveUscitaAcqua;
        const bool fuoriUscita = verificaLimite(valore(frm, 1), chiave, "");
        const bool fuoriSalto = verificaLimite(valore(frm, 0) - valore(frm, 1), chiaveSaltoTermico, "");
        fuori = fuori || fuoriUscita || fuoriSalto;
    }
    // The temperatures and the humidity given for the balances: a TC below
    // TE, or air wetter than saturated, is no state a unit can be rated at.
    const std::pair<int, const std::string*> dati[] = {{21, &chiaveTeData},   {22, &chiaveTeData},
                                                       {24, &chiaveTcData},   {26, &chiaveTcData},
                                                       {27, &chiaveUmidita}};
    for (const auto& [box, chiave] : dati)
        if (!fuori && visibile(frm, box))
            fuori = verificaLimite(valore(frm, box), *chiave, "");
    return !fuori && versiCoerenti(frm);
}

bool verificaFluidi(const FormRefrigeratori& frm, double tMinUtente, double tMinPrimario)
{
    const std::pair<int, double> uscite[] = {{1, tMinUtente}, {9, tMinPrimario}};
    for (const auto& [box, tMin] : uscite) {
        if (visibile(frm, box) && valore(frm, box) <= tMin) {
            frame::mostraMessaggio(msgFluidoNonArriva, " " + frm.nomeCondizione(box));
            return false;
        }
    }
    return true;
}

} // namespace engine
