/*
 * Loads one coil geometry from the database and derives from it the sections, surfaces and factors
 * that the coil model works with. initDB comes first, on a connected dbCoils, because
 * set_Geometria moves and seeks in the table it opens. set_Geometria then fills the public fields
 * and the admitted rows, and the formulas read those fields afresh at each call, so a changed PA
 * or dMin takes effect at once. The fin-pitch list and the header quotes are looked up by the
 * loaded Geometria, so they follow it.
 */
#include "coilsgeometrie.h"

#include "coils.h"
#include "frame/core/readers.h"

#include <cmath>
#include <cstdlib>

namespace exchangers {

using frame::leggiCampoNumero;
using frame::leggiCampoTesto;
using platform::vb::CInt;
using platform::vb::CSng;

namespace {

struct Collettore {
    const char* pollici;
    Integer mm;
};

// Header sizes: inch designation and outer diameter.
constexpr Collettore collettori[] = {
    {"\u00bd''", 22}, {"\u00be''", 28}, {"1''", 35},  {"1\u00bc''", 42}, {"1\u00bd''", 48},
    {"1\u00be''", 54}, {"2''", 60},      {"2\u00bd''", 76}, {"3''", 89},      {"4''", 114},
};

// The header designation as a number of millimetres, when it is one.
bool numeroCollettore(const std::string& testo, double& valore)
{
    // The whole text must be a number: "35" gives 35, while "1''" stops at the apostrophes and is
    // refused, although valore has already been overwritten with 1.
    if (testo.empty())
        return false;
    char* fine = nullptr;
    valore = std::strtod(testo.c_str(), &fine);
    return fine && *fine == '\0';
}

} // namespace

cls_Coils_Geometrie::~cls_Coils_Geometrie()
{
    // The recordsets are closed before the connection they were opened on.
    rsQuote_.close();
    rsParametri_.close();
    dbCoils.close();
}

Integer cls_Coils_Geometrie::getCurNR()
{
    // The entries start at 1, and the 0 past the end is what stops the row search loop.
    if (cursoreRanghi_ > nRanghi_)
        return 0;
    return ranghi_[cursoreRanghi_++];
}

// Scans the list without moving the cursor, so a check does not disturb a row search under way.
bool cls_Coils_Geometrie::rangoAmmesso(Integer ranghi) const
{
    for (Integer i = 1; i <= nRanghi_; ++i)
        if (ranghi_[i] == ranghi)
            return true;
    return false;
}

void cls_Coils_Geometrie::initDB()
{
    rsParametri_ = dbCoils.openTable("ParametriBatterie");
    rsParametri_.setIndex("PrimaryKey");
}

bool cls_Coils_Geometrie::set_Geometria(const std::string& Geom)
{
    if (Geom.empty()) {
        rsParametri_.moveFirst();
        if (!rsParametri_.hasCurrent())
            return false;
    } else {
        rsParametri_.seek("=", {Geom});
        if (rsParametri_.noMatch())
            return false;
    }
    const auto& rs = rsParametri_;
    Geometria = leggiCampoTesto(rs, "Geometria");
    LD = leggiCampoNumero(rs, "spAlette");
    De = leggiCampoNumero(rs, "De");
    // Each load makes the tube round again; an oval tube needs its dMin set after this call.
    dMin = De;
    Di = De - 2 * spTubi;
    PTubi = leggiCampoNumero(rs, "PTubi");
    PRanghi = leggiCampoNumero(rs, "PRanghi");
    confTubi = CInt(leggiCampoNumero(rs, "confTubi"));
    kDeum = 1;
    if (Tipo == "BAF")
        KCorr = leggiCampoNumero(rs, "FCorrBFA");
    else if (Tipo == "BAC")
        KCorr = leggiCampoNumero(rs, "FCorrBCA");
    else if (Tipo == "BCC")
        KCorr = leggiCampoNumero(rs, "FCorrBC");
    else if (Tipo == "BED")
        KCorr = leggiCampoNumero(rs, "FCorrBE");
    else
        KCorr = 1;
    kDeum = leggiCampoNumero(rs, "KCorrDeum");
    KdpAria = leggiCampoNumero(rs, "FCorrDpAria");
    // Di / 2000 is the radius in metres: a Di of 14 mm gives 0.007² · 22/7 = 0.000154 m².
    sezTubo = CSng((Di / 2000.0) * (Di / 2000.0) * pi);
    // The row searches and the input checks read the admitted rows of the
    // geometry just loaded, never those of an earlier one.
    loadRanghiAmmessi();
    return true;
}

void cls_Coils_Geometrie::loadRanghiAmmessi()
{
    auto leggi = [&](const std::string& geometria) {
        auto rs = dbCoils.openDynaset("RanghiAmmessi", "Geometria = ?", {geometria}, "NRanghi");
        nRanghi_ = 0;
        // The list holds 20 row counts; further rows are left out.
        for (; rs.hasCurrent() && nRanghi_ < 20; rs.moveNext())
            ranghi_[++nRanghi_] = CInt(leggiCampoNumero(rs, "NRanghi"));
    };
    // Rows come in ascending order, so a search that takes them in turn meets the smallest coil
    // first. A geometry without rows of its own uses those stored under "*"; if these are missing
    // too, getCurNR gives 0 at once.
    leggi(Geometria);
    if (nRanghi_ == 0)
        leggi("*");
    cursoreRanghi_ = 1;
}

Single cls_Coils_Geometrie::faa() const
{
    const double b = PRanghi / De;
    const double a = PTubi / De;
    if (confTubi == 1)
        return CSng(1 + 0.7 * (b / a - 0.3) / (std::pow(psi(), 1.5) * (b / a + 0.7) * (b / a + 0.7)));
    return CSng(1 + 2 / (3 * b));
}

Single cls_Coils_Geometrie::faw() const
{
    // Both faces of the fin cell less the tube's hole, plus the bare tube left between two fins.
    return CSng(2 * ((PTubi / 1000.0) * (PRanghi / 1000.0) - (De / 1000.0) * (De / 1000.0) * pi / 4) +
                (PA - LD) * (De / 1000.0 * pi) / 1000);
}

Single cls_Coils_Geometrie::fi() const { return CSng((Di / 1000.0) * pi * (PA / 1000.0)); }

Single cls_Coils_Geometrie::psi() const { return CSng(PTubi * PA / ((PA - LD) * (PTubi - De))); }

// Mean over the rows, the first counting 1 and each later one faa(): with faa() 1.3 and 4 rows, (3
// · 1.3 + 1) / 4 = 1.225. ranghi must be at least 1.
Single cls_Coils_Geometrie::fk(Integer ranghi) const { return CSng(((ranghi - 1) * faa() + 1) / ranghi); }

std::string cls_Coils_Geometrie::get_Geometria(Integer n) const
{
    return n >= 0 && n < nGeom ? geometrie_[n] : std::string();
}

void cls_Coils_Geometrie::loadGeometrie(const std::string& applicazione)
{
    nGeom = 0;
    auto rs = dbCoils.openDynaset("Geometrie", {}, {}, "Geometria");
    // The application is matched as a substring, so an empty one admits every row, up to the size
    // of the array.
    for (; rs.hasCurrent() && nGeom < static_cast<Integer>(geometrie_.size()); rs.moveNext())
        if (leggiCampoTesto(rs, "Applicazioni").find(applicazione) != std::string::npos)
            geometrie_[nGeom++] = leggiCampoTesto(rs, "Geometria");
}

Single cls_Coils_Geometrie::get_PassoAlette(Integer n) const { return n >= 0 && n < nPassi ? passi_[n] : 0; }

void cls_Coils_Geometrie::loadPassiAlette()
{
    nPassi = 0;
    auto rs = dbCoils.openDynaset("Alette", "Geom = ?", {Geometria}, "Passo");
    // Only pitches whose fin thickness equals LD exactly are kept, so LD must be loaded before.
    for (; rs.hasCurrent() && nPassi < static_cast<Integer>(passi_.size()); rs.moveNext())
        if (leggiCampoNumero(rs, "Spessore") == LD)
            passi_[nPassi++] = leggiCampoNumero(rs, "Passo");
}

Single cls_Coils_Geometrie::getRT() const
{
    std::string diam;
    const Integer ranghi = Parent ? Parent->NRanghi : Integer(0);
    const double x = (ranghi - 1) * static_cast<double>(PRanghi) + diamCollmm(diam) + 40;
    // Rounds up to the next ten, after dropping less than half a millimetre: 141 gives 150, but
    // 140.3 rounds to 140 and stays there.
    const double intero = platform::vb::roundHalfEven(x);
    if (std::fmod(intero, 10) != 0)
        return CSng(std::floor(x / 10) * 10 + 10);
    return CSng(intero);
}

bool cls_Coils_Geometrie::get_QuoteBatteria(const std::string& tipo, Single Valore, Integer)
{
    if (!rsQuote_.isOpen()) {
        rsQuote_ = dbCoils.openTable("QuoteBatterie");
        rsQuote_.setIndex("PrimaryKey");
    }
    // The seek can land on the next type or geometry when no height class is large enough, hence
    // the check of both fields.
    rsQuote_.seek(">=", {Geometria, tipo, Valore});
    const bool trovata = !rsQuote_.noMatch() && leggiCampoTesto(rsQuote_, "Geometria") == Geometria &&
                         leggiCampoTesto(rsQuote_, "Tipo") == tipo;
    if (!trovata) {
        G = "0";
        KK = KD = AD = RN = RT = 0;
        return false;
    }
    G = leggiCampoTesto(rsQuote_, "G");
    KK = leggiCampoNumero(rsQuote_, "KK");
    KD = leggiCampoNumero(rsQuote_, "KD");
    AD = leggiCampoNumero(rsQuote_, "AD");
    RN = leggiCampoNumero(rsQuote_, "RN");
    RT = getRT();
    return true;
}

// An empty Diam is filled in for the caller from diamCollettore. A numeric diamCollettore decides
// the result whatever Diam holds; otherwise the designation must match the table exactly, and an
// unknown one counts as 22.
Integer cls_Coils_Geometrie::diamCollmm(std::string& Diam) const
{
    if (Diam.empty())
        Diam = diamCollettore;
    double valore = 0;
    if (numeroCollettore(diamCollettore, valore))
        return CInt(valore);
    for (const auto& c : collettori)
        if (Diam == c.pollici)
            return c.mm;
    return 22;
}

std::string cls_Coils_Geometrie::diamCollPollici(Integer& Diam) const
{
    double valore = 0;
    // Diam 0 asks for the coil's own header and receives its millimetres; a size that is not in
    // the table gives an empty text.
    if (Diam == 0 && numeroCollettore(diamCollettore, valore))
        Diam = static_cast<Integer>(std::trunc(valore));
    if (Diam <= 0)
        return std::to_string(Diam);
    for (const auto& c : collettori)
        if (Diam == c.mm)
            return c.pollici;
    return {};
}

Single cls_Coils_Geometrie::spCollettore() const
{
    std::string diam;
    const Integer d = diamCollmm(diam);
    if (d < 48)
        return 1.0F;
    if (d < 76)
        return 1.5F;
    if (d < 100)
        return 2.0F;
    return 2.5F;
}

double cls_Coils_Geometrie::DHidr() const
{
    if (dMin == De)
        return Di;
    return CSng(4 * sezOvale() / perimetroOvale());
}

double cls_Coils_Geometrie::sezTubi() const
{
    if (dMin == De)
        return (Di / 2.0) * (Di / 2.0) * pi / 1e6;
    return sezOvale() / 1e6;
}

Single cls_Coils_Geometrie::supTubo(Single l) const
{
    if (dMin == De)
        return CSng(De * pi / 1000 * l);
    return CSng(perimetroOvale() / 1000.0 * l);
}

double cls_Coils_Geometrie::sezOvale() const { return (dMin - 2.0 * spTubi) * (De - 2.0 * spTubi) * pi / 4; }

Single cls_Coils_Geometrie::perimetroOvale() const
{
    const double r1 = std::fabs(De / 2.0);
    const double r2 = std::fabs(dMin / 2.0);
    const double a = std::max(r1, r2);
    const double b = std::min(r1, r2);
    // Flat ellipses take the series in b/a, rounder ones the series in (a - b)/(a + b). With De 16
    // and dMin 4, a = 8 and b = 2: 2.24 > 2 chooses serieCayley.
    if (CSng(0.28 * a) > b)
        return CSng(4 * a * serieCayley((b / a) * (b / a)));
    return CSng(pi * (a + b) * serieKummer(((a - b) / (a + b)) * ((a - b) / (a + b))));
}

Single serieKummer(double h)
{
    double t = 1;
    double s = 0;
    for (int n = 1; n < 10000; ++n) {
        const double k = (n - 1.5) / n;
        t = t * h * k * k;
        // Stops once a term no longer changes the sum. For a circle h is 0, the first term
        // vanishes and the factor is 1.
        if (s + t == s)
            break;
        s += t;
    }
    return CSng(s + 1);
}

Single serieCayley(double p)
{
    double A = std::log(16 / p) - 1;
    double B = p / 4;
    double termine = A * B;
    if (termine == 0)
        return 1;
    double somma = 0;
    double f = 1;
    double e = 0.5;
    for (int d = 2; d < 10000; ++d) {
        const double l = 0.5 / (d * (d - 0.5));
        // A holds the logarithmic part and B the power part of each term; f and e carry half of
        // the previous step's correction into the next one.
        A = A - f - l;
        const double m = (d - 0.5) / d;
        B = m * B * p * e;
        const double nuovo = A * B;
        somma += termine;
        if (somma + nuovo == somma)
            break;
        termine = nuovo;
        f = l;
        e = m;
    }
    return CSng(somma + 1);
}

} // namespace exchangers
