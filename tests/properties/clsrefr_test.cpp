// The refrigerant table database: the shipped tables read back between their
// rows, the fits at the edges of the tables, the table builders' grids and
// the cycle records.
#include "frame/core/globals.h"
#include "platform/basic/settings.h"
#include "platform/basic/vberror.h"
#include "platform/dao/database.h"
#include "platform/dao/guasto.h"
#include "properties/clsrefr.h"
#include "support/filedanneggiati.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

using namespace properties;
using platform::dao::Database;

namespace {

Database tabelleSpedite()
{
    return Database::open(ORVISEL_APP_DIR "/Archivi\\Refrigeranti.mdb",
                          platform::password(platform::PasswordSetting::Second));
}

const char* const colonneSaturazione[] = {"TDew", "TBubble", "P",  "Dl",        "Dv",  "Hl",  "Hv",
                                          "Sl",   "Sv",      "Cvl", "Cvv",      "Cpl", "Cpv", "HeatVapor",
                                          "Tml",  "Tmv",     "vl",  "vv",       "cdtl", "cdtv"};
const char* const colonneFase[] = {"T", "P", "d", "H", "S", "Cp", "Cv", "v", "cdt"};

// A plain database with the three tables; the rows are copied in by the tests.
Database nuovoDb(const TempFolder& tmp)
{
    auto db = platform::dao::createDatabase(tmp.file("Refrigeranti.db"), "");
    std::string sat = "CREATE TABLE Saturazione (Refrigerante TEXT COLLATE NOCASE";
    for (auto c : colonneSaturazione)
        sat += std::string(", ") + c + " SINGLE";
    db.executeScript(sat + ")");
    for (auto t : {"Vapore", "Liquido"}) {
        std::string s = std::string("CREATE TABLE ") + t + " (Refrigerante TEXT COLLATE NOCASE";
        for (auto c : colonneFase)
            s += std::string(", ") + c + " SINGLE";
        db.executeScript(s + ")");
    }
    return db;
}

void inserisci(const Database& db, const std::string& tabella, const std::vector<platform::dao::Value>& valori)
{
    std::string campi = "Refrigerante", segni = "?";
    const auto& colonne = tabella == "Saturazione" ? std::vector<std::string>(std::begin(colonneSaturazione),
                                                                             std::end(colonneSaturazione))
                                                   : std::vector<std::string>(std::begin(colonneFase),
                                                                             std::end(colonneFase));
    for (std::size_t i = 0; i + 1 < valori.size(); ++i) {
        campi += ", " + colonne[i];
        segni += ", ?";
    }
    db.execute("INSERT INTO " + tabella + " (" + campi + ") VALUES (" + segni + ")", valori);
}

// Copies the shipped rows of one table that `tieni` accepts.
void copia(const Database& da, const Database& a, const std::string& tabella,
           const std::function<bool(const platform::dao::Recordset&)>& tieni)
{
    auto rs = da.openQuery("SELECT * FROM " + tabella);
    a.beginTrans();
    for (; !rs.eof(); rs.moveNext()) {
        if (!tieni(rs))
            continue;
        std::vector<platform::dao::Value> v{rs.value("Refrigerante")};
        const int n = tabella == "Saturazione" ? 20 : 9;
        for (int i = 0; i < n; ++i)
            v.push_back(rs.value(tabella == "Saturazione" ? colonneSaturazione[i] : colonneFase[i]));
        inserisci(a, tabella, v);
    }
    a.commitTrans();
}

double relativo(double calcolato, double atteso) { return std::fabs(calcolato / atteso - 1); }

} // namespace

TEST(RefrigerantTables, LoadEveryRefrigerantByNameInAnyCase)
{
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    cls_Refr refr;
    ASSERT_TRUE(refr.Refrigeranti);
    std::vector<std::string> nomi;
    for (int i = 1; i <= refr.Refrigeranti->count(); ++i)
        nomi.push_back(refr.Refrigeranti->item(i)->Refrigerante);
    EXPECT_EQ(nomi, (std::vector<std::string>{"R134a", "R22", "R32", "R404A", "R407C", "R410A", "R717"}));
    auto& r = refr.refrigerante("r410a");
    EXPECT_EQ(&r, refr.Refrigeranti->item("R410A").get());
    EXPECT_EQ(r.minTemp(), -50);
    EXPECT_EQ(r.maxTemp(), 69);
    EXPECT_FLOAT_EQ(r.minP, 0.1085502F); // dew pressure at -50 °C, MPa
    EXPECT_GT(r.maxP, 4.5F);
    // Known values: R134a 292.80 kPa at 0 °C, ammonia 429.25 kPa with 1261.8 kJ/kg.
    EXPECT_NEAR(refr.refrigerante("R134a").PDew(0), 0.29280, 1e-5);
    auto& nh3 = refr.refrigerante("R717");
    const Single p = static_cast<Single>(nh3.PDew(0));
    EXPECT_NEAR(p, 0.42925, 1e-5);
    EXPECT_NEAR(nh3.HvSat(p) - nh3.HlSat(p), 1261.8, 0.1);
    EXPECT_THROW(refr.refrigerante("R1234yf"), platform::VbError);
}

// Every second saturation row is left out of a copy of the shipped tables;
// the copy's fits must give the rows it lost. The same for every second
// pressure of the superheated and subcooled tables. The grids of the copy are
// twice as coarse as the shipped ones, so the shipped fits between rows do at
// least as well.
TEST(RefrigerantTables, ValuesBetweenRowsAgreeWithTheRowsLeftOut)
{
    TempFolder tmpSat, tmpFasi;
    const Database spedite = tabelleSpedite();
    // Temperature blocks of the superheated and subcooled tables kept every
    // second one (the multiples of 10 °C); the odd multiples of 5 are left out.
    auto tenuta = [](const platform::dao::Recordset& rs) {
        return std::fmod(std::fabs(rs.value("T").toDouble()), 10.0) == 0;
    };
    auto tutte = [](const auto&) { return true; };
    // One copy with half the saturation rows, one with half the pressures of
    // the two other tables.
    const Database radaSat = nuovoDb(tmpSat);
    copia(spedite, radaSat, "Saturazione", [](const auto& rs) {
        const double t = rs.value("TDew").toDouble();
        return std::fmod(std::fabs(t), 2.0) == 0 || t >= 68; // keep the last rows of R410A
    });
    const Database radaFasi = nuovoDb(tmpFasi);
    copia(spedite, radaFasi, "Saturazione", tutte);
    for (auto t : {"Vapore", "Liquido"}) {
        copia(spedite, radaSat, t, tutte);
        copia(spedite, radaFasi, t, tenuta);
    }
    cls_Refr ridotto(radaSat);
    cls_Refr ridottoFasi(radaFasi);

    int confronti = 0;
    for (int k = 1; k <= ridotto.Refrigeranti->count(); ++k) {
        const std::string nome = ridotto.Refrigeranti->item(k)->Refrigerante;
        auto& r = ridotto.refrigerante(nome);
        // Saturation rows left out, within the table (the two rows at each end need four neighbours).
        auto sat = spedite.openQuery("SELECT * FROM Saturazione WHERE Refrigerante = ? ORDER BY TDew", {nome});
        for (; !sat.eof(); sat.moveNext()) {
            const double t = sat.value("TDew").toDouble();
            if (std::fmod(std::fabs(t), 2.0) == 0 || t < -47 || t > 60)
                continue;
            SCOPED_TRACE(testing::Message() << nome << " saturation at " << t);
            const Single P = static_cast<Single>(sat.value("P").toDouble());
            EXPECT_NEAR(r.PDew(static_cast<Single>(t)) / P, 1, 0.005);
            EXPECT_NEAR(r.TDew(P), t, 0.02);
            EXPECT_NEAR(r.TBubble(P), sat.value("TBubble").toDouble(), 0.02);
            const std::pair<const char*, double (cls_Refr_DatiRefrigerante::*)(Single)> valori[] = {
                {"Hl", &cls_Refr_DatiRefrigerante::HlSat},   {"Hv", &cls_Refr_DatiRefrigerante::HvSat},
                {"Sl", &cls_Refr_DatiRefrigerante::SlSat},   {"Sv", &cls_Refr_DatiRefrigerante::SvSat},
                {"Dl", &cls_Refr_DatiRefrigerante::DlSat},   {"Dv", &cls_Refr_DatiRefrigerante::DvSat},
                {"Cpl", &cls_Refr_DatiRefrigerante::CPlSat}, {"Cpv", &cls_Refr_DatiRefrigerante::CPvSat},
                {"Cvl", &cls_Refr_DatiRefrigerante::CvlSat}, {"Cvv", &cls_Refr_DatiRefrigerante::CvvSat},
                {"vl", &cls_Refr_DatiRefrigerante::vlSat},   {"vv", &cls_Refr_DatiRefrigerante::vvSat},
                {"cdtl", &cls_Refr_DatiRefrigerante::llSat}, {"Tml", &cls_Refr_DatiRefrigerante::TmlSat},
                {"Tmv", &cls_Refr_DatiRefrigerante::TmvSat}};
            for (const auto& [colonna, getter] : valori) {
                EXPECT_LT(relativo((r.*getter)(P), sat.value(colonna).toDouble()), 0.005) << colonna;
                ++confronti;
            }
            if (!(nome == "R32" && t < -34)) // no vapour conductivity below -39 °C in the source
                EXPECT_LT(relativo(r.lvSat(P), sat.value("cdtv").toDouble()), 0.005);
        }
        // Superheated and subcooled rows at the temperatures left out, in the
        // blocks of at least four rows (-15 to 105 °C vapour, -15 to 45 °C liquid).
        for (auto t : {"Vapore", "Liquido"}) {
            const bool vapore = std::string(t) == "Vapore";
            auto rs = spedite.openQuery(std::string("SELECT * FROM ") + t + " WHERE Refrigerante = ?", {nome});
            auto& c = ridottoFasi.refrigerante(nome);
            for (; !rs.eof(); rs.moveNext()) {
                const Single P = static_cast<Single>(rs.value("P").toDouble());
                const Single T = static_cast<Single>(rs.value("T").toDouble());
                if (tenuta(rs) || T < -15 || T > (vapore ? 105 : 45))
                    continue;
                const double tSat = vapore ? c.TDew(P) : c.TBubble(P);
                // Off the saturation line, within the table's reach (the blocks
                // around a row left out cover up to 45 K of superheat), and away
                // from the dense vapour and liquid next to a dew or bubble line
                // above 35 °C (within 15 K), where cp turns too fast for a grid of 10 K.
                const double distanza = std::fabs(T - tSat);
                if (distanza < 1 || distanza > 40 || (tSat > 35 && distanza <= 15))
                    continue;
                SCOPED_TRACE(testing::Message() << nome << " " << t << " at " << P << " MPa, " << T << " C");
                const double h = vapore ? c.HGas(P, T) : c.HLiq(P, T);
                EXPECT_LT(relativo(h, rs.value("H").toDouble()), 0.005);
                const double d = vapore ? c.DGas(P, T) : c.DLiq(P, T);
                EXPECT_LT(relativo(d, rs.value("d").toDouble()), 0.005);
                const double s = vapore ? c.SGas(P, T) : c.SLiq(P, T);
                EXPECT_LT(relativo(s, rs.value("S").toDouble()), 0.005);
                const double cp = vapore ? c.CPGas(P, T) : c.CpLiq(P, T);
                EXPECT_LT(relativo(cp, rs.value("Cp").toDouble()), 0.005);
                const double mu = vapore ? c.vGas(P, T) : c.vLiq(P, T);
                EXPECT_LT(relativo(mu, rs.value("v").toDouble()), 0.005);
                ++confronti;
            }
        }
    }
    EXPECT_GT(confronti, 5000);
}

namespace {

struct Surriscaldato {
    const char* refrigerante;
    double tSat, pKPa, h50; // dew temperature, dew pressure, vapour enthalpy J/kg at tSat + 50 K
};

// Column hV_superheat50 of the CoolProp reference saturation tables (IIR
// reference), at dew temperatures off the 5 K grid of the superheated table:
// both the pressure and the temperature lie between its rows.
const Surriscaldato surriscaldati[] = {
    {"R22", -27, 185.6925, 426750.5},     {"R22", 3, 548.4185, 442906.6},      {"R22", 28, 1130.949, 455174.7},
    {"R22", 44, 1688.69, 462228.9},       {"R134a", -13, 177.9165, 433577.7}, {"R134a", 12, 443.0145, 452381.4},
    {"R134a", 44, 1130.116, 475356.1},    {"R32", -13, 524.366, 561961.4},    {"R32", 28, 1829.512, 581085.8},
    {"R404A", 3, 659.8152, 416662.3},     {"R404A", 44, 1996.707, 444003.5},  {"R407C", 12, 687.5998, 463622.2},
    {"R407C", 58, 2412.19, 490965.5},     {"R410A", -27, 304.2637, 454704.7}, {"R410A", 12, 1150.394, 477904.1},
    {"R410A", 44, 2662.35, 493036.7},     {"R717", 3, 479.5532, 1589991},     {"R717", 28, 1098.727, 1625005},
};

} // namespace

TEST(RefrigerantTables, SuperheatedVapourBetweenRowsAgreesWithTheReference)
{
    cls_Refr refr(tabelleSpedite());
    for (const auto& s : surriscaldati) {
        SCOPED_TRACE(testing::Message() << s.refrigerante << " at " << s.tSat);
        auto& r = refr.refrigerante(s.refrigerante);
        const Single P = static_cast<Single>(s.pKPa / 1000);
        EXPECT_LT(relativo(r.HGas(P, static_cast<Single>(s.tSat + 50)), s.h50 / 1000), 0.005);
        EXPECT_NEAR(r.TDew(P), s.tSat, 0.02);
        // Back from the enthalpy to the temperature, and the same state by entropy.
        EXPECT_NEAR(r.TGas_by_H(P, static_cast<Single>(s.h50 / 1000)), s.tSat + 50, 0.3);
        const Single S = r.SGas(P, static_cast<Single>(s.tSat + 50));
        EXPECT_LT(relativo(r.HGas_by_S(P, S), s.h50 / 1000), 0.005);
    }
}

namespace {

// Two made-up refrigerants whose saturation columns are straight lines in
// the dew temperature, so that every fit is exact: RA from -40.5 °C (then
// -40 to 60 by 2.5 K), RB from -7.5 °C. P = 0.5 + 0.01·TDew MPa, a glide of 2 K.
// RA has vapour blocks at 0 to 25 °C (the last with two rows only) and liquid
// blocks at -30 to 0 °C; H = 400 + T + 10 P for the vapour, 150 + T + P for the liquid.
Database dbInventato(const TempFolder& tmp)
{
    Database db = nuovoDb(tmp);
    db.beginTrans();
    auto saturazione = [&](const char* nome, double t) {
        std::vector<platform::dao::Value> v{nome, t, t - 2, 0.5 + 0.01 * t};
        for (int i = 3; i < 20; ++i)
            v.push_back(100.0 * i + t);
        inserisci(db, "Saturazione", v);
    };
    saturazione("RA", -40.5);
    for (double t = -40; t <= 60; t += 2.5) {
        saturazione("RA", t);
        if (t >= -7.5)
            saturazione("RB", t);
    }
    for (double t = 0; t <= 25; t += 5)
        for (double p : t < 25 ? std::vector<double>{0.3, 0.4, 0.5, 0.6, 0.7} : std::vector<double>{0.5, 0.6})
            inserisci(db, "Vapore", {"RA", t, p, 10.0, 400 + t + 10 * p, 2.0, 1.0, 0.8, 12.0, 10.0});
    for (double t = -30; t <= 0; t += 5)
        for (double p : {0.6, 0.7, 0.8, 0.9, 1.0})
            inserisci(db, "Liquido", {"RA", t, p, 1200.0, 150 + t + p, 1.0, 1.3, 0.8, 200.0, 90.0});
    db.commitTrans();
    return db;
}

std::vector<Single> valori(const platform::Collection<cls_Refr_PuntiSaturazione>& v, Single cls_Refr_PuntiSaturazione::*m)
{
    std::vector<Single> x;
    for (int i = 1; i <= v.count(); ++i)
        x.push_back(v.item(i).get()->*m);
    return x;
}

} // namespace

TEST(RefrigerantTables, SaturationTablesFollowTheirGrid)
{
    TempFolder tmp;
    cls_Refr refr(dbInventato(tmp));
    struct Caso {
        const char* refrigerante;
        const char* variabile;
        Single dMin, dMax, step;
        std::vector<Single> attesi;
    };
    const Caso casi[] = {
        {"RA", "Temp", -10, 10, 5, {-10, -5, 0, 5, 10}},
        {"RA", "Temp", -10, 12, 5, {-10, -5, 0, 5, 10, 12}}, // the limit replaces 15
        {"RB", "Temp", -10, 10, 5, {-7, 0, 5, 10}},          // off-grid start: (-7 + 5 + 10) / 5 rounds to 2
        {"RA", "Temp", -10, 70, 20, {-10, 10, 30, 50, 60}},  // not above the table's last dew temperature
        {"RA", "temp", -10, 10, 5, {}},                      // names compare exactly
        {"RA", "Temp", -10, 10, 0, {}},                      // no step, no run
        {"RA", "Press", 0.2F, 0.4F, 0.1F, {0.2F, 0.3F, 0.4F}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.refrigerante << " " << c.variabile << " " << c.dMin << " " << c.dMax);
        platform::Collection<cls_Refr_PuntiSaturazione> v;
        refr.creaTabellaSat(c.refrigerante, c.variabile, c.dMin, c.dMax, c.step, v);
        const bool temperatura = std::string(c.variabile) == "Temp";
        const auto x = valori(v, temperatura ? &cls_Refr_PuntiSaturazione::TDew : &cls_Refr_PuntiSaturazione::P);
        ASSERT_EQ(x.size(), c.attesi.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], c.attesi[i], 1e-5);
            const auto& p = *v.item(static_cast<int>(i) + 1);
            // Every value at the point's own pressure; the bubble pressure set, the heat of vaporisation not.
            EXPECT_NEAR(p.TDew, (p.P - 0.5) / 0.01, 1e-3);
            EXPECT_NEAR(p.TBubble, p.TDew - 2, 1e-3);
            EXPECT_NEAR(p.PBubble, p.P, 1e-5);
            EXPECT_NEAR(p.Hv, 600 + p.TDew, 1e-2);
            EXPECT_EQ(p.HeatVap, 0);
            EXPECT_EQ(p.TSupv != 0, temperatura);
        }
    }
}

TEST(RefrigerantTables, PhaseTablesStartAtTheSaturationLine)
{
    TempFolder tmp;
    cls_Refr refr(dbInventato(tmp));
    // The dew pressure at 0 °C (0.5) lies below PMin: the vapour run starts there.
    platform::Collection<cls_Refr_PuntiVapore> gas;
    refr.creaTabellaGas("RA", 0, 0, 5, 0.6F, 0.8F, 0.1F, gas);
    ASSERT_EQ(gas.count(), 4);
    const Single attese[] = {0.5F, 0.6F, 0.7F, 0.8F};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(gas.item(i)->P, attese[i - 1]);
        EXPECT_EQ(gas.item(i)->T, 0);
    }
    // The liquid from the bubble pressure at -20 °C (0.32) up.
    platform::Collection<cls_Refr_PuntiLiquido> liquido;
    refr.creaTabellaLiquido("RA", -20, -20, 5, 0.1F, 0.5F, 0.1F, liquido);
    ASSERT_EQ(liquido.count(), 3);
    EXPECT_NEAR(liquido.item(1)->P, 0.32, 1e-5);
    EXPECT_NEAR(liquido.item(2)->P, 0.4, 1e-6);
    EXPECT_NEAR(liquido.item(3)->P, 0.5, 1e-6);
    // An unknown refrigerant fails at the look-up and appends nothing.
    EXPECT_THROW(refr.creaTabellaGas("R1234yf", 0, 10, 5, 0.1F, 1, 0.1F, gas), platform::VbError);
    EXPECT_EQ(gas.count(), 4);
}

// A temperature block of fewer than four rows is fitted through its own
// rows only, and a liquid below the third table temperature is fitted through
// the table temperatures there are: both give the table's own values.
TEST(RefrigerantTables, FitsAtTheEdgesOfTheTablesStayWithinTheirRows)
{
    TempFolder tmp;
    cls_Refr refr(dbInventato(tmp));
    auto& r = refr.refrigerante("RA");
    EXPECT_NEAR(r.HGas(0.55F, 25), 400 + 25 + 5.5, 1e-3); // block of two rows
    EXPECT_NEAR(r.HGas(0.45F, 12), 400 + 12 + 4.5, 1e-3);
    EXPECT_NEAR(r.HLiq(0.3F, -28), 150 - 28 + 0.3, 1e-3);  // below the third liquid temperature
    int inizio = 0, fine = 0;
    ASSERT_TRUE(r.trovaBloccoVapore(40, inizio, fine)); // above the table: the last block
    EXPECT_EQ(fine - inizio, 1);
    ASSERT_TRUE(r.trovaBloccoVapore(7, inizio, fine)); // between two temperatures: the higher one
    EXPECT_EQ(inizio, 11);
    EXPECT_EQ(fine, 15);
}

TEST(RefrigerantTables, SaturationCachesAnswerAsAFreshObject)
{
    TempFolder tmp;
    const Database db = dbInventato(tmp);
    cls_Refr a(db), b(db);
    auto& r = a.refrigerante("RA");
    auto& nuovo = b.refrigerante("RA");
    const double hl = r.HlSat(0.52F);
    EXPECT_EQ(r.PDew(7), nuovo.PDew(7));
    EXPECT_EQ(r.HvSat(0.52F), cls_Refr(db).refrigerante("RA").HvSat(0.52F));
    EXPECT_EQ(hl, nuovo.HlSat(0.52F));
    // PBubble leaves the temperature window of PDew as it was.
    EXPECT_NEAR(r.PBubble(-3), 0.49, 1e-6);
    EXPECT_EQ(r.T, 7);
    EXPECT_EQ(r.PDew(7), nuovo.PDew(7));
    EXPECT_NEAR(r.TDew_by_S(r.SvSat(0.52F)), 2, 1e-4);
}

TEST(RefrigerantTables, RowsLoadNumbersOnly)
{
    TempFolder tmp;
    const Database db = nuovoDb(tmp);
    // An empty table loads no refrigerant at all.
    EXPECT_FALSE(cls_Refr(db).Refrigeranti);
    db.execute("INSERT INTO Vapore (Refrigerante, T, P, H) VALUES ('RZ', 5, 0.5, NULL)");
    auto rs = db.openQuery("SELECT * FROM Vapore");
    cls_Refr_PuntiVapore p;
    p.loadDati(rs);
    EXPECT_EQ(p.T, 5);
    EXPECT_FLOAT_EQ(p.P, 0.5F);
    EXPECT_EQ(p.H, 0); // null
    auto senza = db.openQuery("SELECT T FROM Vapore");
    p.loadDati(senza);
    EXPECT_EQ(p.P, 0); // column missing
    db.execute("UPDATE Vapore SET H = 'abc'");
    auto testo = db.openQuery("SELECT * FROM Vapore");
    EXPECT_THROW(p.loadDati(testo), platform::VbError);
}

TEST(RefrigerantTables, CycleRecords)
{
    cls_Refr_Trasf ciclo;
    EXPECT_EQ(ciclo.Te, 2);
    EXPECT_EQ(ciclo.DTSurr, 5);
    EXPECT_EQ(ciclo.Tc, 40);
    EXPECT_EQ(ciclo.DTSub, 5);
    EXPECT_EQ(ciclo.vProperty->count(), 0);
    ciclo.resetProperty();
    ASSERT_EQ(ciclo.vProperty->count(), 4);
    EXPECT_EQ(ciclo.vProperty->item(4)->H, 0);
    auto punto = std::make_shared<cls_Refr_Property>();
    ciclo.addPoint(punto);
    punto->T = 12;
    EXPECT_EQ(ciclo.vProperty->count(), 5);
    EXPECT_EQ(ciclo.vProperty->item(5)->T, 12);
    cls_Refr_Graph grafico;
    EXPECT_FALSE(grafico.Refr);
    EXPECT_EQ(grafico.Trasformazione.Tc, 40);
}

// A grid index beyond 16 bits fails with an overflow; the points stored up
// to then stay.
TEST(RefrigerantTables, GridBeyondSixteenBitsOverflows)
{
    TempFolder tmp;
    cls_Refr refr(dbInventato(tmp));
    platform::Collection<cls_Refr_PuntiSaturazione> v;
    try {
        refr.creaTabellaSat("RA", "Press", 0, 1, 1e-5F, v);
        FAIL() << "no overflow";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.code(), platform::VbError::Overflow);
    }
    ASSERT_GT(v.count(), 20000); // from the lowest pressure, 0.095
    EXPECT_NEAR(v.item(v.count())->P, 0.32767, 1e-4); // grid index 32767
}

// The pressure window: two rows on either side of the pressure, the first
// four rows below the fourth row's pressure, rows n-4 to n-1 above row n-4.
TEST(RefrigerantTables, SaturationWindowsSurroundThePressure)
{
    TempFolder tmp;
    cls_Refr refr(dbInventato(tmp));
    auto& r = refr.refrigerante("RA");
    const int n = r.righeSaturazione(); // rows at -40.5, then -40 to 60 by 2.5 K
    ASSERT_EQ(n, 42);
    auto pressione = [](double tDew) { return static_cast<Single>(0.5 + 0.01 * tDew); };
    struct Caso {
        double tDew;
        int inizio;
    };
    const Caso casi[] = {
        {-60, 1},      // below the table: extrapolated from rows 1-4
        {-36, 1},      // between rows 3 and 4
        {-33.75, 3},   // between rows 4 and 5
        {-1.25, 16},   // between rows 17 and 18
        {48.75, n - 6}, // between rows n-5 and n-4
        {51.25, n - 4}, // above row n-4
        {80, n - 4},    // above the table: the last row is not used
    };
    for (const auto& c : casi) {
        r.HlSat(pressione(c.tDew));
        EXPECT_EQ(r.finestraPressione(), c.inizio) << c.tDew;
        EXPECT_NEAR(r.TDew(pressione(c.tDew)), c.tDew, 5e-3); // straight columns: exact also outside
    }
}

// The refrigerant tables of the folder "Archivi" that cannot be read come out
// naming that file and the cause, for the program's message.
TEST(ClsRefrFile, ATableFileThatCannotBeReadIsNamedWithItsCause)
{
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "Archivi");
    const std::string file = (tmp.path() / "Archivi" / "Refrigeranti.db").string();
    const std::string prima = frame::percorsoApp;
    frame::percorsoApp = tmp.path().string() + "/";
    for (const CasoDanno& caso : casiDanno()) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::copy_file(ORVISEL_APP_DIR "/Archivi/Refrigeranti.db", file,
                                   std::filesystem::copy_options::overwrite_existing);
        danneggia(file, caso.danno);
        try {
            cls_Refr tabelle;
            ADD_FAILURE() << "read";
        } catch (const platform::dao::GuastoFile& g) {
            EXPECT_EQ(g.file(), file);
            EXPECT_EQ(g.causa(), caso.causa) << g.what();
        }
        platform::dao::releaseIdleConnections();
    }
    frame::percorsoApp = prima;
}
