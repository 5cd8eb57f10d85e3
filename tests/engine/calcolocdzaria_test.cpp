#include "catalogo.h"
#include "engine/allineamento.h"
#include "engine/caricabatterie.h"
#include "engine/calcolocdzaria.h"
#include "engine/calcolocdzremota.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "exchangers/coildx.h"
#include "support/tempfolder.h"
#include "engine/tipicdz.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <cmath>


using namespace engine;

namespace {

class CondAria : public ::testing::Test {
protected:
    CatalogoSpedito catalogo;
    UiDiProva ui;
};

} // namespace

// Every shipped air-cooled model, uncorrected, at indoor air 24 °C / 50 % and
// outdoor air 35 °C (46 °C for the hot-climate condensers): within 15 % of
// its catalogue capacity, at evaporating and condensing temperatures of a
// real unit.
TEST_F(CondAria, EveryShippedModelMeetsItsCatalogueAtNominalConditions)
{
    auto rs = frame::dbRefrigeratori.openQuery("select * from Condizionatori order by Serie, Indice");
    int modelli = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string codSerie = frame::leggiCampoTesto(rs, "codSerie");
        if (scegliRatingCDZ(codSerie) != RatingCDZ::CondAria)
            continue;
        const std::string nome = frame::leggiCampoTesto(rs, "Cod");
        SCOPED_TRACE(nome);
        catalogo.impostaLimiti(rs);
        const double tae = (codSerie[0] == '5' || codSerie[0] == '6') ? 46 : 35;
        double te = 0, tc = 0, pa = 0, ps = 0;
        const double pf = calcoloCDZCondAria(frame::dbRefrigeratori, rs, frame::leggiCampoTesto(rs, "Serie"), tae,
                                             24, 50, te, tc, pa, ps) /
                          exchangers::getKCorr(rs, "kCorrPf");
        const double pfNom = frame::leggiCampoNumero(rs, "PfNom");
        SCOPED_TRACE(::testing::Message() << "Pf " << pf << " of " << pfNom << ", TE " << te << ", TC " << tc);
        EXPECT_NEAR(pf, pfNom, 0.15 * pfNom);
        EXPECT_GE(te, 5);
        EXPECT_LE(te, 10);
        EXPECT_GE(tc, 45);
        EXPECT_LE(tc, tae + 20);
        EXPECT_GT(ps, 0.5 * pf);
        EXPECT_LE(ps, pf * exchangers::getKCorr(rs, "kCorrPf"));
        ++modelli;
    }
    EXPECT_GE(modelli, 12);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// A unit sold with the condenser for 46 °C outdoor air (condenser digit 5 or
// 6) has a larger outdoor coil than the same unit with the standard VKT
// condenser (digit 0): wherever both are rated it lists at least the
// capacity of the standard unit, nearly its sensible capacity, and no more
// input, at every outdoor temperature and in dry and humid rooms.
TEST_F(CondAria, HotClimateCondenserListsAtLeastTheStandardUnit)
{
    auto copie = frame::dbRefrigeratori.openQuery(
        "select * from Condizionatori where substr(codSerie, 1, 1) in ('5', '6') and Serie in ('VKA', 'VKB')");
    int confronti = 0;
    for (; !copie.eof(); copie.moveNext()) {
        const std::string cod = frame::leggiCampoTesto(copie, "Cod");
        const std::string codSerie = frame::leggiCampoTesto(copie, "codSerie");
        const std::string modello = cod.substr(0, cod.find('-'));
        // The standard unit of the same options: the series' own row, or its copy.
        auto standard = frame::dbRefrigeratori.openQuery(
            "select * from Condizionatori where codSerie = ? and (Cod = ? or Cod = ?)",
            {"0" + codSerie.substr(1), modello, modello + "-0" + codSerie.substr(1)});
        ASSERT_FALSE(standard.eof()) << cod;
        for (const double tae : {25.0, 35.0, 40.0, 46.0})
            for (const auto& [tai, uri] : {std::pair{24.0, 50.0}, std::pair{27.0, 60.0}, std::pair{26.0, 35.0}}) {
                SCOPED_TRACE(::testing::Message() << cod << " Tae " << tae << " room " << tai << " / " << uri);
                double te = 0, tc = 0, pa = 0, ps = 0, teS = 0, tcS = 0, paS = 0, psS = 0;
                catalogo.impostaLimiti(standard);
                const double pfS = calcoloCDZCondAria(frame::dbRefrigeratori, standard, "VK", tae, tai, uri, teS,
                                                      tcS, paS, psS);
                catalogo.impostaLimiti(copie);
                const double pf =
                    calcoloCDZCondAria(frame::dbRefrigeratori, copie, "VK", tae, tai, uri, te, tc, pa, ps);
                if (pfS == 0)
                    continue;
                ASSERT_GT(pf, 0);
                EXPECT_GE(pf, pfS);
                // In a humid room the colder coil of the larger capacity
                // takes more of it as latent load: its sensible may fall a
                // little short of the standard unit's.
                EXPECT_GE(ps, psS - 0.01 * pfS);
                EXPECT_LE(pa, paS);
                ++confronti;
            }
    }
    EXPECT_GT(confronti, 272 * 10);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// A Dual Fluid unit sold with the condenser for 46 °C outdoor air (condenser
// digit 5 or 6) is the unit of the same options with the VKT condenser: the
// same compressors, indoor and second coils. Rated at the condensing
// temperature of the form (raised to the outdoor air + 2 K), it lists what
// that unit lists, at every outdoor temperature, in dry and humid rooms.
TEST_F(CondAria, RemoteDualFluidWithTheHotClimateCondenserRatesAsItsBase)
{
    auto copie = frame::dbRefrigeratori.openQuery(
        "select * from Condizionatori where substr(codSerie, 1, 1) in ('5', '6') and Serie = 'VKDF'");
    int confronti = 0;
    for (; !copie.eof(); copie.moveNext()) {
        const std::string cod = frame::leggiCampoTesto(copie, "Cod");
        const std::string codSerie = frame::leggiCampoTesto(copie, "codSerie");
        const std::string modello = cod.substr(0, cod.find('-'));
        auto base = frame::dbRefrigeratori.openQuery(
            "select * from Condizionatori where codSerie = ? and (Cod = ? or Cod = ?)",
            {"0" + codSerie.substr(1), modello, modello + "-0" + codSerie.substr(1)});
        ASSERT_FALSE(base.eof()) << cod;
        for (const auto& [tae, tcDato] : {std::pair{35.0, 45.0}, std::pair{46.0, 45.0}, std::pair{25.0, 50.0}})
            for (const auto& [tai, uri] : {std::pair{24.0, 50.0}, std::pair{27.0, 60.0}, std::pair{26.0, 35.0}}) {
                SCOPED_TRACE(::testing::Message() << cod << " Tae " << tae << " TC " << tcDato << " room " << tai
                                                  << " / " << uri);
                double te = 0, tc = tcDato, pa = 0, ps = 0, teB = 0, tcB = tcDato, paB = 0, psB = 0;
                catalogo.impostaLimiti(base);
                const double pfB =
                    calcoloCDZCondRemota(frame::dbRefrigeratori, base, "VKDF", tae, tai, uri, teB, tcB, paB, psB);
                catalogo.impostaLimiti(copie);
                const double pf =
                    calcoloCDZCondRemota(frame::dbRefrigeratori, copie, "VKDF", tae, tai, uri, te, tc, pa, ps);
                ASSERT_GT(pfB, 0);
                EXPECT_NEAR(pf, pfB, 1e-4 * pfB);
                EXPECT_NEAR(ps, psB, 1e-4 * pfB);
                EXPECT_NEAR(pa, paB, 1e-4 * paB);
                EXPECT_EQ(exchangers::getKCorr(copie, "kCorrPfDual"), exchangers::getKCorr(base, "kCorrPfDual"));
                EXPECT_EQ(exchangers::getKCorr(copie, "kCorrPsDual"), exchangers::getKCorr(base, "kCorrPsDual"));
                ++confronti;
            }
    }
    EXPECT_EQ(confronti, 240 * 9);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

namespace {

// Model rows of our own beside the shipped catalogue, which still gives the
// compressors and coils: VKA10 (R410A) and VKC13 (R407C) as shipped, and
// variants of them.
class CondAriaVarianti : public CondAria {
protected:
    void SetUp() override
    {
        db = platform::dao::createDatabase(dir.file("m.db"), "");
        db.executeScript(R"(
            CREATE TABLE M (Cod TEXT PRIMARY KEY, Modello TEXT, Refrigerante SHORT, PfNom SINGLE,
                Compr1 TEXT, NCompr1 SHORT, Compr2 TEXT, NCompr2 SHORT,
                BattIndoorED TEXT, nBattIndoorED SHORT, PortataAriaIndoor SINGLE,
                BattOutdoor TEXT, nBattOutdoor SHORT, PortataAriaOutdoor SINGLE,
                kCorrPf DOUBLE, kCorrPs DOUBLE, kCorrPa DOUBLE);
            INSERT INTO M VALUES
              ('A', '10', 3, 9.3, 'SCA100', 1, NULL, 0, 'VKA10-EV', 1, 1950, 'VKA10-CD', 1, 4300, 1, 1, 1),
              ('C', '13', 2, 12.4, 'SCC130', 1, NULL, 0, 'VKC13-EV', 1, 2500, 'VKC13-CD', 1, 5800, 1, 1, 1);
        )");
        engine::TevMin = 0;
        engine::TevMax = 15;
        engine::TcMin = 30;
        engine::TcMax = 60;
    }
    void TearDown() override { engine::modoAllineamento = false; }

    // Adds a copy of row `da` under `cod` with `modifiche` ("field = value, ...").
    void variante(const std::string& da, const std::string& cod, const std::string& modifiche)
    {
        db.execute("INSERT INTO M SELECT ?, Modello, Refrigerante, PfNom, Compr1, NCompr1, Compr2, NCompr2, "
                   "BattIndoorED, nBattIndoorED, PortataAriaIndoor, BattOutdoor, nBattOutdoor, PortataAriaOutdoor, "
                   "kCorrPf, kCorrPs, kCorrPa FROM M WHERE Cod = ?",
                   {cod, da});
        db.execute("UPDATE M SET " + modifiche + " WHERE Cod = ?", {cod});
    }

    struct Esito {
        double pf, te, tc, pa, ps;
    };
    Esito valuta(const std::string& cod, double tae = 35, double uri = 50)
    {
        auto rs = db.openTable("M");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {cod});
        Esito e{0, 0, 0, 0, 0};
        e.pf = calcoloCDZCondAria(frame::dbRefrigeratori, rs, "VK", tae, 24, uri, e.te, e.tc, e.pa, e.ps);
        return e;
    }

    TempFolder dir;
    platform::dao::Database db;
};

} // namespace

TEST_F(CondAriaVarianti, CompressorsMeetTheCoilsAtTheBalancePoint)
{
    for (const char* cod : {"A", "C"}) {
        SCOPED_TRACE(cod);
        const auto e = valuta(cod);
        ASSERT_GT(e.pf, 0);
        // The indoor coil rated afresh at the final TE absorbs what the compressors deliver.
        ASSERT_TRUE(setBatteriaBED(cod == std::string("A") ? "VKA10-EV" : "VKC13-EV", e.te, e.tc, 24, 50,
                                   cod == std::string("A") ? 1950 : 2500, cod == std::string("A") ? "R410A" : "R407C"));
        exchangers::calcolaBatteria(exchangers::Batteria);
        EXPECT_NEAR(exchangers::Batteria.Qt / 1000, e.pf, 0.03 * e.pf);
    }
    // The R407C condenser rejects the compressors' heat at the final TC.
    const auto e = valuta("C");
    ASSERT_TRUE(setBatteriaBCC("VKC13-CD", e.te, e.tc, 35, 5800, "R407C"));
    exchangers::calcolaBatteria(exchangers::Batteria);
    EXPECT_NEAR(exchangers::Batteria.Qt / 1000, e.pf + e.pa, 0.03 * (e.pf + e.pa));
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(CondAriaVarianti, R410AIsRatedAtTheMidpointOfTheCondensingBracket)
{
    EXPECT_EQ(valuta("A", 35).tc, 53.5);
    EXPECT_EQ(valuta("A", 40).tc, 56);
    const auto c = valuta("C", 35);
    EXPECT_NE(c.tc, 53.5); // other refrigerants bisect it
}

TEST_F(CondAriaVarianti, CorrectionFactorsMultiplyAndZeroOrEmptyCountsAsOne)
{
    const auto base = valuta("A");
    ASSERT_GT(base.pf, 0);
    variante("A", "K1", "kCorrPf = 0.9, kCorrPs = 0, kCorrPa = NULL");
    variante("A", "K2", "kCorrPf = 0, kCorrPs = 1.1, kCorrPa = 1.2");
    variante("A", "K3", "kCorrPs = 5");
    ASSERT_LT(base.ps, base.pf); // a coil that removes moisture
    const auto k1 = valuta("K1");
    EXPECT_NEAR(k1.pf, static_cast<double>(0.9f) * base.pf, 1e-9); // the stored single, widened
    // The sensible capacity keeps its share of the corrected total.
    EXPECT_NEAR(k1.ps, static_cast<double>(0.9f) * base.ps, 1e-9);
    EXPECT_NEAR(k1.pa, base.pa, 1e-9);
    // The sensible factor multiplies the latent-to-sensible ratio.
    const auto k2 = valuta("K2");
    EXPECT_NEAR(k2.pf, base.pf, 1e-9);
    EXPECT_NEAR(exchangers::rapportoLatente(k2.pf, k2.ps),
                static_cast<double>(1.1f) * exchangers::rapportoLatente(base.pf, base.ps), 1e-9);
    EXPECT_NEAR(k2.pa, static_cast<double>(1.2f) * base.pa, 1e-6);
    // However large, it leaves some sensible capacity.
    const auto k3 = valuta("K3");
    EXPECT_GT(k3.ps, 0);
    EXPECT_LT(k3.ps, base.ps);
}

TEST_F(CondAriaVarianti, OutsideTheLimitsNoResult)
{
    const auto base = valuta("C");
    ASSERT_GT(base.pf, 0);
    // Bounds are inside.
    engine::TevMin = engine::TevMax = base.te;
    engine::TcMin = engine::TcMax = base.tc;
    EXPECT_EQ(valuta("C").pf, base.pf);

    engine::TevMax = base.te - 0.01;
    const auto fuori = valuta("C");
    EXPECT_EQ(fuori.pf, 0);
    EXPECT_EQ(fuori.te, base.te); // the last pass stays in the outputs
    EXPECT_EQ(fuori.pa, base.pa);
    EXPECT_TRUE(ui.ui->messaggi.empty());

    // In calibration mode the temperatures outside are named, TC first.
    engine::modoAllineamento = true;
    engine::TcMin = base.tc + 1;
    engine::TcMax = 60;
    EXPECT_EQ(valuta("C").pf, 0);
    ASSERT_EQ(ui.ui->messaggi.size(), 2u);
    EXPECT_EQ(ui.ui->messaggi[0].prompt.rfind("TC calcolato: ", 0), 0u);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find(" fuori dai limiti ["), std::string::npos);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("/60]. Impossibile Allineare la macchina VK 13"), std::string::npos);
    EXPECT_EQ(ui.ui->messaggi[1].prompt.rfind("TE calcolato: ", 0), 0u);
}

TEST_F(CondAriaVarianti, BrokenCatalogueLinksGiveNoResultWithTheirMessage)
{
    ASSERT_GT(valuta("A").pf, 0); // a good unit rated first leaves its coils in the records
    struct Caso {
        const char* modifiche;
        const char* messaggio;
        int beep;
    } casi[] = {
        {"BattIndoorED = 'NESSUNA'", "Manca il collegamento allo scambiatore GAS/ARIA per il modello VK 10", 1},
        {"BattOutdoor = 'NESSUNA'", "Manca il collegamento al condensatore ad aria per il modello VK 10", 0},
        {"Compr1 = 'NESSUNO'", "Manca il collegamento al compressore per il modello VK 10", 1},
        {"Compr2 = 'NESSUNO', NCompr2 = 1", "Manca il collegamento al compressore per il modello VK 10", 1},
        {"Compr1 = NULL", "Manca il collegamento al compressore per il modello VK 10", 1},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modifiche);
        const std::string cod = "R" + std::to_string(n++);
        variante("A", cod, c.modifiche);
        ui.ui->messaggi.clear();
        ui.ui->beep_ = 0;
        EXPECT_EQ(valuta(cod).pf, 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 1u);
        EXPECT_EQ(ui.ui->messaggi[0].prompt, c.messaggio);
        EXPECT_EQ(ui.ui->messaggi[0].title, "ATTENZIONE");
        EXPECT_EQ(ui.ui->messaggi[0].code, platform::vbCritical);
        EXPECT_EQ(ui.ui->beep_, c.beep);
    }
    // A code with no compressors counted is no link at all.
    variante("A", "S", "Compr2 = 'NESSUNO', NCompr2 = 0");
    ui.ui->messaggi.clear();
    EXPECT_GT(valuta("S").pf, 0);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(CondAriaVarianti, UnitsWithoutCoilsOrAirGiveNoResultQuietly)
{
    variante("A", "N1", "nBattIndoorED = 0");
    variante("A", "N2", "nBattOutdoor = 0");
    variante("A", "N3", "PortataAriaIndoor = 0");
    variante("A", "N4", "PortataAriaOutdoor = NULL");
    for (const char* cod : {"N1", "N2", "N3", "N4"}) {
        SCOPED_TRACE(cod);
        EXPECT_EQ(valuta(cod).pf, 0);
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(CondAriaVarianti, NoNominalCapacityRunsThePassLimitAndStillRates)
{
    const auto base = valuta("C");
    variante("C", "Z", "PfNom = NULL");
    const auto z = valuta("Z");
    EXPECT_NEAR(z.pf, base.pf, 0.02 * base.pf);
    EXPECT_NEAR(z.te, base.te, 0.3);
}

// A coil rated at the previous TE must not pass for balanced because the
// compressors at the new TE happen to match it: with this unit the
// compressors at TE 9 deliver what the coil absorbs at TE 4.
TEST_F(CondAriaVarianti, EvaporatorIsRatedAgainAfterTheEvaporatingTemperatureMoves)
{
    db.executeScript(R"(
        CREATE TABLE Batterie (Cod TEXT PRIMARY KEY COLLATE NOCASE, NumRanghi DOUBLE, Alim DOUBLE,
            DiamTubi DOUBLE, Geom TEXT, A DOUBLE, B DOUBLE, Kv SINGLE, PassoAlette DOUBLE);
        INSERT INTO Batterie VALUES ('EV', 4, 10, 9.52, '20', 800, 500, 0, 2.1),
                                    ('CD', 2, 9, 9.52, '20', 1200, 850, 0, 2.1);
        INSERT INTO M VALUES ('X', '13', 3, 12, 'SCA130', 1, NULL, 0, 'EV', 1, 2500, 'CD', 1, 5600, 1, 1, 1);
    )");
    auto spedite = std::move(frame::rsBatterie);
    frame::rsBatterie = db.openTable("Batterie");
    frame::rsBatterie.setIndex("PrimaryKey");
    const auto e = valuta("X");
    ASSERT_TRUE(setBatteriaBED("EV", e.te, e.tc, 24, 50, 2500, "R410A"));
    exchangers::calcolaBatteria(exchangers::Batteria);
    frame::rsBatterie = std::move(spedite);
    EXPECT_NEAR(exchangers::Batteria.Qt / 1000, e.pf, 0.03 * e.pf);
    EXPECT_LT(e.te, 7);
}

namespace {

// The imbalances of a balance point as the balance itself sees them: the
// coils rated at (TE, TC) through the same entries as inside its loop.
struct Squilibri {
    double evaporatore, condensatore, tol;
};
Squilibri squilibriA(const platform::dao::Recordset& rs, double tae, double tai, double uri, double te, double tc)
{
    using frame::leggiCampoNumero;
    using frame::leggiCampoTesto;
    const double v = leggiCampoNumero(rs, "Refrigerante");
    const std::string refr = nomeRefrigerante(static_cast<int>(v));
    const double nIn = leggiCampoNumero(rs, "nBattIndoorED"), nOut = leggiCampoNumero(rs, "nBattOutdoor");
    const double qIn = leggiCampoNumero(rs, "PortataAriaIndoor") / nIn;
    const double qOut = leggiCampoNumero(rs, "PortataAriaOutdoor") / nOut;
    Compressori compressori(frame::dbRefrigeratori, rs);
    double potenza = 0;
    const double comp = compressori.resa(te, tc, potenza);
    setBatteriaBCC(leggiCampoTesto(rs, "BattOutdoor"), te, tc, tae, qOut, refr);
    exchangers::calcolaBatteria(exchangers::Batteria);
    setBatteriaBED(leggiCampoTesto(rs, "BattIndoorED"), te, tc, tai, uri, qIn, refr);
    exchangers::calcolaBatteria(exchangers::Batteria);
    const CoilDbAperto coilDb;
    setBatteriaBED(leggiCampoTesto(rs, "BattIndoorED"), te, tc, tai, uri, qIn, refr);
    exchangers::calcolaBED(exchangers::Batteria);
    const double evap = nIn * exchangers::Batteria.Qt / 1000;
    setBatteriaBCC(leggiCampoTesto(rs, "BattOutdoor"), te, tc, tae, qOut, refr);
    exchangers::calcolaBCC(exchangers::Batteria);
    const double cond = refr == "R410A" ? comp + potenza : nOut * exchangers::Batteria.Qt / 1000;
    return {comp - evap, comp + potenza - cond, static_cast<float>(leggiCampoNumero(rs, "PfNom") * 0.01)};
}

} // namespace

// Along an outdoor sweep 25-46 °C every shipped air-cooled model balances
// both sides within the tolerance, its capacity falling as the outdoor air
// warms; with saturated indoor air the evaporating temperature lies above its
// bracket for most models, and those give no result rather than the top of
// the bracket as if balanced.
TEST_F(CondAria, OutdoorSweepBalancesOrGivesNoResult)
{
    auto rs = frame::dbRefrigeratori.openQuery("select * from Condizionatori order by Serie, Indice");
    engine::TevMin = -50; // the check is on the balance, not on the limits
    engine::TevMax = 50;
    engine::TcMin = -50;
    engine::TcMax = 100;
    int saturiSenzaRisultato = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (scegliRatingCDZ(frame::leggiCampoTesto(rs, "codSerie")) != RatingCDZ::CondAria)
            continue;
        const std::string nome = frame::leggiCampoTesto(rs, "Cod");
        for (const double uri : {50.0, 100.0}) {
            double precedente = 1e9;
            for (double tae = 25; tae <= 46; tae += uri == 50 ? 1 : 7) {
                SCOPED_TRACE(::testing::Message() << nome << " Tae " << tae << " URi " << uri);
                double te = 0, tc = 0, pa = 0, ps = 0;
                const double pf = calcoloCDZCondAria(frame::dbRefrigeratori, rs, "VK", tae, 24, uri, te, tc, pa, ps);
                if (pf == 0) {
                    EXPECT_EQ(uri, 100);
                    ++saturiSenzaRisultato;
                    continue;
                }
                const auto s = squilibriA(rs, tae, 24, uri, te, tc);
                EXPECT_LT(std::fabs(s.evaporatore), s.tol) << "TE " << te << " TC " << tc;
                EXPECT_LT(std::fabs(s.condensatore), s.tol) << "TE " << te << " TC " << tc;
                if (uri == 50) {
                    EXPECT_LT(pf, precedente);
                }
                precedente = pf;
            }
        }
    }
    EXPECT_GT(saturiSenzaRisultato, 0);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// Saturated indoor air puts the balance point above the evaporating bracket
// [Tai − 30, Tai − 10]. A unit balanced on both sides searches the model's
// limits too and rates the point that lies within them; an "R410A" unit
// bisects TE in the bracket alone. A balance beyond the search gives no
// result, and in calibration mode a message naming the model.
TEST_F(CondAriaVarianti, ABalanceThatLeavesItsBracketGivesNoResult)
{
    const auto a = valuta("A", 35, 100);
    EXPECT_EQ(a.pf, 0);
    EXPECT_GT(a.te, 13.9); // closed on the top of its bracket
    const auto c = valuta("C", 35, 100);
    EXPECT_GT(c.pf, 0);
    EXPECT_GT(c.te, 14);
    EXPECT_LE(c.te, engine::TevMax);
    engine::TevMax = 14;
    const auto fuori = valuta("C", 35, 100);
    EXPECT_EQ(fuori.pf, 0);
    EXPECT_EQ(fuori.te, 14); // closed on the top of its search
    EXPECT_TRUE(ui.ui->messaggi.empty());
    engine::modoAllineamento = true;
    EXPECT_EQ(valuta("C", 35, 100).pf, 0);
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_EQ(ui.ui->messaggi[0].prompt.rfind("Bilanciamento non raggiunto (TE calcolato: 14.00", 0), 0u)
        << ui.ui->messaggi[0].prompt;
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("). Impossibile Allineare la macchina VK 13"), std::string::npos);
}

// One broken catalogue shows its fault model after model: within a run the
// link message shows once.
TEST_F(CondAriaVarianti, ABrokenLinkIsReportedOncePerRun)
{
    variante("A", "R1", "Compr1 = 'NESSUNO'");
    variante("A", "R2", "Compr1 = 'NESSUNO'");
    {
        const AvvisoUnoPerCorsa corsa;
        EXPECT_EQ(valuta("R1").pf, 0);
        EXPECT_EQ(valuta("R2").pf, 0);
        EXPECT_EQ(ui.ui->messaggi.size(), 1u);
    }
    const AvvisoUnoPerCorsa nuovaCorsa;
    EXPECT_EQ(valuta("R2").pf, 0);
    EXPECT_EQ(ui.ui->messaggi.size(), 2u);
}

// The data sheet describes what the series is: its fans and compressors as
// digits 5 (3 and up: plug fan) and 8 (1: inverter) of its code say.
TEST_F(CondAria, ShippedSeriesDescribeTheirFansAndCompressors)
{
    auto testi = frame::apriDatabase("testi.mdb");
    auto serie = frame::dbRefrigeratori.openQuery(
        "select distinct codSerie, codDescrizione from Condizionatori where codSerie like '0%'");
    int n = 0;
    for (; !serie.eof(); serie.moveNext(), ++n) {
        const std::string codice = frame::leggiCampoTesto(serie, "codSerie");
        const std::string descr = frame::leggiCampoTesto(serie, "codDescrizione");
        SCOPED_TRACE(codice + " " + descr);
        auto par = testi.openQuery("select p.Testo from Paragrafi_2015 s join Paragrafi p on p.CodParagrafo = "
                                   "s.CodParagrafi where s.Codice = ? and p.Lingua = 1",
                                   {descr});
        std::string testo;
        for (; !par.eof(); par.moveNext())
            testo += frame::leggiCampoTesto(par, "Testo") + "\n";
        const bool plug = codice.size() == 8 && codice[4] >= '3';
        const bool inverter = codice.size() == 8 && codice[7] == '1';
        EXPECT_EQ(testo.find("Plug fans") != std::string::npos, plug) << testo;
        EXPECT_EQ(testo.find("centrifugal fans") != std::string::npos, !plug) << testo;
        EXPECT_EQ(testo.find("inverter") != std::string::npos, inverter) << testo;
    }
    EXPECT_GE(n, 3);
}
