#include "bilanciamento.h"

#include "allineamento.h"
#include "exchangers/datibatteria.h"
#include "exchangers/modcompressori.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"

#include <algorithm>
#include <cmath>

namespace engine {

double TevMin = 0, TevMax = 0, TcMin = 0, TcMax = 0;

std::string nomeRefrigerante(int indice)
{
    switch (indice) {
    case 0: return "R22";
    case 1: return "R134a";
    case 2: return "R407C";
    case 3: return "R410A";
    default: return "";
    }
}

namespace {
int corseAperte = 0;          // AvvisoUnoPerCorsa alive
bool avvisoDellaCorsa = false; // the run's link message already shown
} // namespace

AvvisoUnoPerCorsa::AvvisoUnoPerCorsa()
{
    if (corseAperte++ == 0)
        avvisoDellaCorsa = false;
}

AvvisoUnoPerCorsa::~AvvisoUnoPerCorsa() { --corseAperte; }

void segnalaCollegamento(std::int16_t messaggio, const std::string& serie, const std::string& modello, bool conBeep)
{
    if (corseAperte > 0) {
        if (avvisoDellaCorsa)
            return;
        avvisoDellaCorsa = true;
    }
    if (conBeep)
        platform::Beep();
    frame::mostraMessaggio(messaggio, " " + serie + " " + modello);
}

bool entroLimiti(double TE, double TC)
{
    return TE >= TevMin && TE <= TevMax && TC >= TcMin && TC <= TcMax;
}

void segnalaFuoriLimiti(double TE, double TC, const std::string& serie, const std::string& modello)
{
    if (!modoAllineamento)
        return;
    const auto& reg = platform::Regional::current();
    const auto avviso = [&](const char* nome, double t, double min, double max) {
        platform::MsgBox(std::string(nome) + reg.fixed(t, 2) + " fuori dai limiti [" + reg.text(min) + "/" +
                         reg.text(max) + "]. Impossibile Allineare la macchina " + serie + " " + modello);
    };
    if (TC < TcMin || TC > TcMax)
        avviso("TC calcolato: ", TC, TcMin, TcMax);
    if (TE < TevMin || TE > TevMax)
        avviso("TE calcolato: ", TE, TevMin, TevMax);
}

bool squilibrato(double differenza, float tol) { return std::fabs(platform::vb::CSng(differenza)) >= tol; }

namespace {
// Narrower than this, K, a bracket has closed: a side whose capacities change
// by up to ten per cent per kelvin is then balanced within half a per cent,
// unless its balance point has left the bracket.
constexpr double larghezzaChiusa = 0.05;
// First re-opening of a closed bracket, K; each further one doubles it. The
// other side moves a balance point by a fraction of its own move, so a small
// step finds it again in a few passes without giving up the bracket's work.
constexpr double primaRiapertura = 1;
} // namespace

Forcella::Forcella(double basso, double alto) : Forcella(basso, alto, larghezzaChiusa, primaRiapertura) {}

Forcella::Forcella(double basso, double alto, double chiusa, double riapertura)
    : basso0_(basso), alto0_(alto), basso_(basso), alto_(alto), chiusa_(chiusa), riapertura_(riapertura)
{
}

void Forcella::restringi(double t, bool sopra, bool riapri)
{
    (sopra ? basso_ : alto_) = t;
    if (!riapri || alto_ - basso_ >= chiusa_)
        return;
    if (sopra) {
        if (alto_ >= alto0_)
            uscita_ = true;
        alto_ = std::min(alto0_, basso_ + riapertura_);
    } else {
        if (basso_ <= basso0_)
            uscita_ = true;
        basso_ = std::max(basso0_, alto_ - riapertura_);
    }
    riapertura_ *= 2;
}

Radice cercaRadice(const std::function<double(double)>& squilibrio, double basso, double alto, double inizio,
                   double passo, bool crescente, float tol)
{
    // Narrower than this, K, the bracket holds no better temperature.
    constexpr double larghezzaMinima = 1e-4;
    const auto chiusa = [tol](double f) { return !std::isnan(f) && !squilibrato(f, tol); };
    double ultima = std::nan("");
    const auto valuta = [&](double t) {
        ultima = t;
        return squilibrio(t);
    };
    // What the evaluation leaves behind must belong to the temperature returned.
    const auto esito = [&](double t, double f, bool trovata) {
        return Radice{t, t == ultima ? f : valuta(t), trovata};
    };
    double a = std::clamp(inizio, basso, alto);
    double fa = valuta(a);
    if (std::isnan(fa) || chiusa(fa))
        return esito(a, fa, chiusa(fa));
    // Rising imbalance above 0: the balance lies lower.
    const double verso = (fa > 0) == crescente ? -1 : 1;
    double b = a, fb = fa;
    for (double p = passo; (fb > 0) == (fa > 0);) {
        const double t = std::clamp(b + verso * p, basso, alto);
        if (t == b)
            return esito(b, fb, false);
        const double ft = valuta(t);
        if (std::isnan(ft)) {
            // The side cannot be rated at t: its range ends before it.
            (verso < 0 ? basso : alto) = t;
            p /= 4;
            if (p < larghezzaMinima)
                return esito(b, fb, false);
            continue;
        }
        a = b;
        fa = fb;
        b = t;
        fb = ft;
        if (chiusa(fb))
            return esito(b, fb, true);
        p *= 2;
    }
    // Illinois: the end that stays has its imbalance halved, so that the
    // bracket closes from both sides.
    int lato = 0;
    for (int i = 0; i < 100; ++i) {
        double t = (a * fb - b * fa) / (fb - fa);
        // Every fourth step halves, whatever the slopes.
        if (i % 4 == 3 || !(t > std::min(a, b) && t < std::max(a, b)))
            t = (a + b) / 2;
        const double ft = valuta(t);
        if (std::isnan(ft))
            return esito(b, fb, false);
        if (chiusa(ft) || std::fabs(b - a) < larghezzaMinima)
            return esito(t, ft, chiusa(ft));
        if ((ft > 0) == (fb > 0)) {
            b = t;
            fb = ft;
            if (lato == -1)
                fa /= 2;
            lato = -1;
        } else {
            a = t;
            fa = ft;
            if (lato == 1)
                fb /= 2;
            lato = 1;
        }
    }
    return esito(b, fb, false);
}

void bilancioAnnidato(const std::function<double(double, double)>& evaporante,
                      const std::function<double(double, double)>& condensante, Ricerca te, Ricerca tc, float tol,
                      double& TE, double& TC)
{
    double teUltima = te.inizio;
    const auto latoTE = [&](double t) { return evaporante(t, TC); };
    const auto latoTC = [&](double t) {
        TC = t;
        TE = teUltima = cercaRadice(latoTE, te.basso, te.alto, teUltima, te.passo, true, tol).t;
        return condensante(TE, TC);
    };
    cercaRadice(latoTC, tc.basso, tc.alto, tc.inizio, tc.passo, false, tol);
}

void segnalaNonBilanciato(double TE, double TC, const std::string& serie, const std::string& modello)
{
    if (!modoAllineamento)
        return;
    const auto& reg = platform::Regional::current();
    platform::MsgBox("Bilanciamento non raggiunto (TE calcolato: " + reg.fixed(TE, 2) + ", TC calcolato: " +
                     reg.fixed(TC, 2) + "). Impossibile Allineare la macchina " + serie + " " + modello);
}

Compressori::Compressori(const platform::dao::Database& db, const platform::dao::Recordset& riga)
    : rs_(db.openTable("Compressori"))
{
    rs_.setIndex("PrimaryKey");
    cod1_ = frame::leggiCampoTesto(riga, "Compr1");
    cod2_ = frame::leggiCampoTesto(riga, "Compr2");
    n1_ = platform::vb::CInt(frame::leggiCampoNumero(riga, "NCompr1"));
    n2_ = platform::vb::CInt(frame::leggiCampoNumero(riga, "NCompr2"));
}

double Compressori::resa(double TE, double TC, double& potenza)
{
    double p1 = 0, p2 = 0;
    const double q2 = exchangers::getResaCompressore(rs_, cod2_, n2_, TE, TC, p2);
    const double q1 = exchangers::getResaCompressore(rs_, cod1_, n1_, TE, TC, p1);
    potenza = p2 + p1;
    return q2 + q1;
}

bool Compressori::collegamentoMancante()
{
    const auto manca = [this](const std::string& cod, short n) {
        if (n <= 0 || cod.empty())
            return false;
        return !exchangers::compressoreInTabella(rs_, cod);
    };
    return manca(cod1_, n1_) || manca(cod2_, n2_);
}

bool Compressori::collegati(const std::string& serie, const std::string& modello)
{
    if (!collegamentoMancante())
        return true;
    segnalaCollegamento(msgMancaCompressore, serie, modello, true);
    return false;
}

double Compressori::resaInBilancio(double TE, double TC, double& potenza, const std::string& serie,
                                   const std::string& modello)
{
    const double q = resa(TE, TC, potenza);
    if (q == 0)
        segnalaCollegamento(msgMancaCompressore, serie, modello, true);
    return q;
}

} // namespace engine
