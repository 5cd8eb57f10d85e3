// The catalogue calibration on a copy of the shipped program folder: factors
// spoiled, both tables calibrated, every model rated again at its nominal
// conditions.
#include "engine/allineamento.h"
#include "engine/calcolochiller.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzaria.h"
#include "engine/calcolomotocond.h"
#include "engine/nominali.h"
#include "exchangers/getkcorr.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "frame/forms/frmpassword.h"
#include "platform/basic/appenv.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/dao/lockwait.h"
#include "properties/modrefr.h"
#include "support/bloccoaltroprogramma.h"
#include "support/discopieno.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace engine;
using platform::dao::Database;
using platform::dao::Recordset;

namespace {

// Keeps what was shown; counts the hourglass and the repaints it allowed.
struct UiAllineamento : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int occupato = 0, maiOccupato = 0, ripaintiSottoClessidra = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
    void setBusy(bool on) override
    {
        occupato += on ? 1 : -1;
        maiOccupato += on ? 1 : 0;
    }
    void doEvents() override
    {
        if (occupato > 0)
            ++ripaintiSottoClessidra;
    }
    bool mostrato(const std::string& inizio) const
    {
        for (const auto& m : messaggi)
            if (m.prompt.rfind(inizio, 0) == 0)
                return true;
        return false;
    }
};

using Fattori = std::map<std::string, std::map<std::string, double>>; // model code -> factor -> value

const std::vector<std::string> fattoriRefrigeratori = {"kCorrPf", "kCorrPa", "kCorrPfc", "kCorrPt", "kCorrPat"};
const std::vector<std::string> fattoriCondizionatori = {"kCorrPf",  "kCorrPs",  "kCorrPa",     "kCorrPt",
                                                        "kCorrPat", "kCorrPtAgg", "kCorrPfDual", "kCorrPsDual"};

struct Allineamento : ::testing::Test {
    TempFolder cartella;
    std::unique_ptr<ProgrammaAperto> programma;
    std::shared_ptr<UiAllineamento> ui = std::make_shared<UiAllineamento>();
    std::string cartellaPrima = platform::programFolder();

    void SetUp() override
    {
        copiaProgramma(cartella.path());
        platform::setProgramFolder(cartella.path().string());
        programma = std::make_unique<ProgrammaAperto>(cartella.path().string());
        platform::setUi(ui);
    }
    void TearDown() override
    {
        platform::setUi(nullptr);
        modoAllineamento = false;
        programma.reset();
        platform::setProgramFolder(cartellaPrima);
    }

    void sql(const std::string& script) const
    {
        Database::open(cartella.file("Refrigeratori.db"), platform::password(platform::PasswordSetting::Database))
            .executeScript(script);
    }

    // Factors far from any calibrated value, so that a model left out shows.
    void guastaFattori() const
    {
        sql("UPDATE Refrigeratori SET kCorrPf = 1.7, kCorrPa = 0.6, kCorrPfc = 1.3, kCorrPt = 1.4, kCorrPat = 0.8;"
            "UPDATE Condizionatori SET kCorrPf = 1.7, kCorrPs = 0.6, kCorrPa = 1.3, kCorrPt = 1.4, kCorrPat = 0.8,"
            " kCorrPtAgg = 0.5, kCorrPfDual = 1.6, kCorrPsDual = 0.7;");
    }

    static std::string messaggio(int n)
    {
        auto rs = frame::dbTesti.openTable("Messaggi");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {std::to_string(n), 0});
        return rs.noMatch() ? std::string("?") : rs.value("Messaggio").toString();
    }

    static Fattori fattori(const std::string& tabella, const std::vector<std::string>& campi)
    {
        Fattori f;
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM " + tabella);
        for (; !rs.eof(); rs.moveNext())
            for (const auto& c : campi) {
                const auto v = rs.value(c);
                f[frame::leggiCampoTesto(rs, "Cod")][c] = v.isNull() ? 0 : v.toDouble();
            }
        return f;
    }

    // Every model of the table (but those of `esclusi`) rated with its stored
    // factors shows within 1 % of each catalogue value; returns how many
    // quantities were compared.
    static int verificaNominali(const std::string& tabella, ValutazioneNominale (*valuta)(const Database&,
                                                                                       const Recordset&, Recordset&),
                                const std::set<std::string>& esclusi = {})
    {
        properties::apriPropMiscele();
        auto righe = frame::dbRefrigeratori.openTable(tabella);
        auto serie = frame::dbRefrigeratori.openTable("Serie");
        serie.setIndex("PrimaryKey");
        int confronti = 0;
        for (; !righe.eof(); righe.moveNext()) {
            const std::string cod = frame::leggiCampoTesto(righe, "Cod");
            if (esclusi.count(cod))
                continue;
            const auto v = valuta(frame::dbRefrigeratori, righe, serie);
            EXPECT_TRUE(v.valutata) << cod;
            for (const auto& g : v.grandezze) {
                const double catalogo = frame::leggiCampoNumero(righe, g.catalogo);
                if (catalogo <= 0)
                    continue;
                EXPECT_NEAR(g.mostrata, catalogo, 0.01 * catalogo) << cod << " " << g.catalogo;
                ++confronti;
            }
        }
        properties::chiudiPropMiscele();
        return confronti;
    }
};

} // namespace

TEST_F(Allineamento, SpoiledFactorsAreCalibratedSoThatEveryModelGivesItsCatalogueFigures)
{
    guastaFattori();
    modoAllineamento = true;
    const auto inizio = std::chrono::steady_clock::now();
    const auto chiller = allineaRefrigeratori();
    const auto cdz = allineaCondizionatori();
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();

    EXPECT_GT(chiller.modelli, 50);
    EXPECT_GT(cdz.modelli, 50);
    EXPECT_TRUE(chiller.nonAllineati.empty()) << chiller.nonAllineati.front();
    EXPECT_TRUE(cdz.nonAllineati.empty()) << cdz.nonAllineati.front();
    EXPECT_TRUE(chiller.errore.empty() && cdz.errore.empty());
    // 6 ms a model: the 2 s that the run of 319 models was given.
    EXPECT_LT(secondi / (chiller.modelli + cdz.modelli), 0.006);
    ASSERT_EQ(ui->messaggi.size(), 2u);
    EXPECT_EQ(ui->messaggi[0].prompt, "CHILLER: Dati aggiornati.");
    EXPECT_EQ(ui->messaggi[1].prompt, "CONDIZIONATORI: Dati aggiornati.");
    EXPECT_EQ(ui->messaggi[1].code, platform::vbInformation);
    // Under the hourglass, which is back to the default pointer at the end,
    // with a repaint after every model.
    EXPECT_EQ(ui->occupato, 0);
    EXPECT_EQ(ui->ripaintiSottoClessidra, chiller.modelli + cdz.modelli);

    // Written to the file, not only to this program's copy of the rows.
    programma.reset();
    platform::dao::releaseIdleConnections();
    programma = std::make_unique<ProgrammaAperto>(cartella.path().string());
    EXPECT_GT(verificaNominali("Refrigeratori", valutaRefrigeratore), 2 * chiller.modelli);
    EXPECT_GT(verificaNominali("Condizionatori", valutaCondizionatore), 2 * cdz.modelli);

    // A second run finds the same factors.
    const Fattori primiChiller = fattori("Refrigeratori", fattoriRefrigeratori);
    const Fattori primiCdz = fattori("Condizionatori", fattoriCondizionatori);
    allineaRefrigeratori();
    allineaCondizionatori();
    for (const auto& [tabella, primi, campi] :
         {std::tuple{"Refrigeratori", &primiChiller, &fattoriRefrigeratori},
          std::tuple{"Condizionatori", &primiCdz, &fattoriCondizionatori}}) {
        const Fattori secondi = fattori(tabella, *campi);
        for (const auto& [cod, valori] : *primi)
            for (const auto& [campo, k] : valori)
                EXPECT_NEAR(secondi.at(cod).at(campo), k, 1e-6 * std::fabs(k)) << cod << " " << campo;
    }
}

// The nominal rating of one row of Condizionatori: the quantity of `fattore`.
GrandezzaNominale grandezza(const std::string& cod, const std::string& fattore)
{
    properties::apriPropMiscele();
    auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {cod});
    auto serie = frame::dbRefrigeratori.openTable("Serie");
    serie.setIndex("PrimaryKey");
    const auto v = valutaCondizionatore(frame::dbRefrigeratori, riga, serie);
    properties::chiudiPropMiscele();
    for (const auto& g : v.grandezze)
        if (g.fattore == fattore)
            return g;
    ADD_FAILURE() << cod << " has no " << fattore;
    return {};
}

// The band of a calibrated factor: the chillers' factors and the air
// conditioners' capacity and input within 10 %, the added or second coils'
// within 15 %. The sensible factors correct the latent-to-sensible ratio, a
// small part of the capacity that the coil models follow less closely: from
// 0.6 to 1.25. The sample figures of a few series rest on a basis that the
// program's ratings do not follow as closely; they are named with the sample
// catalogue in the README, each with its own band.
std::pair<double, double> fascia(const std::string& tabella, const std::string& cod, const std::string& campo)
{
    static const std::map<std::pair<std::string, std::string>, std::pair<double, double>> eccezioni = {
        {{"VMP", "kCorrPtAgg"}, {0.85, 1.16}}, {{"VMS", "kCorrPtAgg"}, {0.85, 1.16}},
    };
    const std::string serie = cod.substr(0, cod.find_first_of("0123456789"));
    if (const auto e = eccezioni.find({serie, campo}); e != eccezioni.end())
        return e->second;
    if (campo == "kCorrPs" || campo == "kCorrPsDual")
        return {0.60, 1.25};
    if (tabella == "Condizionatori" && campo != "kCorrPf" && campo != "kCorrPa")
        return {0.85, 1.15};
    return {0.90, 1.10};
}

// The program folder ships calibrated: calibrating the catalogue just built,
// even after a selection rated a coil of another fin geometry than the first
// coil the calibration rates, moves no factor, and every factor lies within
// its band, so that a figure never depends on what was rated before or on
// whether staff ever calibrated.
TEST_F(Allineamento, ShippedCatalogueHoldsTheFactorsThatACalibrationWrites)
{
    const std::map<std::string, const std::vector<std::string>*> campi = {
        {"Refrigeratori", &fattoriRefrigeratori}, {"Condizionatori", &fattoriCondizionatori}};
    std::map<std::string, Fattori> spediti;
    for (const auto& [tabella, c] : campi)
        spediti[tabella] = fattori(tabella, *c);

    ASSERT_GT(grandezza("VKW57-10", "kCorrPf").calcolata, 0); // a "32" coil, 0.15 mm fins
    modoAllineamento = true;
    EXPECT_TRUE(allineaRefrigeratori().nonAllineati.empty());
    EXPECT_TRUE(allineaCondizionatori().nonAllineati.empty());
    for (const auto& [tabella, c] : campi) {
        const Fattori calibrati = fattori(tabella, *c);
        for (const auto& [cod, valori] : spediti.at(tabella))
            for (const auto& [campo, k] : valori) {
                const double nuovo = calibrati.at(cod).at(campo);
                EXPECT_NEAR(k, nuovo, 1e-6 * nuovo) << cod << " " << campo;
                // An empty factor that no rating wrote counts as 1.
                const auto [minimo, massimo] = fascia(tabella, cod, campo);
                if (nuovo != 0) {
                    EXPECT_TRUE(nuovo >= minimo && nuovo <= massimo) << cod << " " << campo << " " << nuovo;
                }
            }
    }
}

// The Dual Fluid second coils of every size are stated on one basis (their
// coils circuited for the water they carry), so that their calibrated
// factors lie together: the capacity factors within 6 % of each other, the
// sensible factors within 15 %. VKDF25's coil, circuited for the unit's
// capacity, was rated where its tubes turn laminar, on the edge between the
// dry and the wet coil: kCorrPsDual 0.653 beside 0.85 to 0.94.
TEST_F(Allineamento, DualFluidSecondCoilsAreCalibratedAsOneFamily)
{
    const Fattori f = fattori("Condizionatori", fattoriCondizionatori);
    for (const char* campo : {"kCorrPfDual", "kCorrPsDual"}) {
        double minimo = 1e9, massimo = 0;
        for (const char* cod : {"VKDF06", "VKDF10", "VKDF16", "VKDF25", "VKDF40"}) {
            const double k = f.at(cod).at(campo);
            minimo = std::min(minimo, k);
            massimo = std::max(massimo, k);
        }
        EXPECT_LE(massimo / minimo, std::string(campo) == "kCorrPfDual" ? 1.06 : 1.15)
            << campo << " " << minimo << " to " << massimo;
    }
}

// Every second water coil and every hot-water coil has its own figures, so
// that a calibration writes its factors (their band is checked with the
// shipped catalogue's).
TEST_F(Allineamento, EverySecondCoilHasTheFiguresItsFactorsAreCalibratedOn)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE BattAggFcDual <> ''");
    int seconde = 0;
    for (; !rs.eof(); rs.moveNext(), ++seconde) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        EXPECT_GT(frame::leggiCampoNumero(rs, "PsNomDual"), 0) << cod;
        EXPECT_LE(frame::leggiCampoNumero(rs, "PsNomDual"), frame::leggiCampoNumero(rs, "PfNomDual")) << cod;
    }
    EXPECT_GT(seconde, 100);

    // Likewise every hot-water coil, whose factor kCorrPtAgg the run calibrates.
    auto calde = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE BattAgg1 <> ''");
    int nCalde = 0;
    for (; !calde.eof(); calde.moveNext(), ++nCalde)
        EXPECT_GT(frame::leggiCampoNumero(calde, "PtAggNom"), 0) << frame::leggiCampoTesto(calde, "Cod");
    EXPECT_GT(nCalde, 100);
}

// A model whose balance gives no result keeps the factors it had, is named
// at the end, and the other models are calibrated all the same.
TEST_F(Allineamento, ModelThatCannotBeRatedKeepsItsFactorsAndIsNamed)
{
    struct Caso {
        const char* tabella;
        const char* cod;
        const char* guasto;   // SQL that breaks the model
        const char* messaggio; // what the run says when it meets it
        const char* nome;
        EsitoAllineamento (*allinea)();
        ValutazioneNominale (*valuta)(const Database&, const Recordset&, Recordset&);
        const std::vector<std::string>* campi;
    };
    const Caso casi[] = {
        {"Refrigeratori", "ORA22", "UPDATE Refrigeratori SET Compr1 = 'NESSUNO' WHERE Cod = 'ORA22';",
         "Manca il collegamento al compressore per il modello ORA 22", "ORA 22", allineaRefrigeratori,
         valutaRefrigeratore, &fattoriRefrigeratori},
        {"Condizionatori", "VKA08", "UPDATE Condizionatori SET Compr1 = 'NESSUNO' WHERE Cod = 'VKA08';",
         "Manca il collegamento al compressore per il modello VKA 08", "VKA 08", allineaCondizionatori,
         valutaCondizionatore, &fattoriCondizionatori},
        // Condensing above the model's own limits: the calibration-mode message.
        {"Condizionatori", "VKC20",
         "UPDATE Condizionatori SET TevMinEst = -10, TevMaxEst = 20, TcMinEst = 20, TcMaxEst = 30 WHERE Cod = 'VKC20';",
         "TC calcolato: ", "VKC 20", allineaCondizionatori, valutaCondizionatore, &fattoriCondizionatori},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cod);
        ui->messaggi.clear();
        guastaFattori();
        sql(c.guasto);
        const Fattori prima = fattori(c.tabella, *c.campi);

        modoAllineamento = true;
        const auto esito = c.allinea();
        ASSERT_EQ(esito.nonAllineati, std::vector<std::string>{c.nome});
        EXPECT_EQ(fattori(c.tabella, *c.campi).at(c.cod), prima.at(c.cod));
        verificaNominali(c.tabella, c.valuta, {c.cod});
        // What the balance said, the closing message, then the model named.
        EXPECT_TRUE(ui->mostrato(c.messaggio));
        ASSERT_GE(ui->messaggi.size(), 3u);
        const auto& ultimo = ui->messaggi.back();
        EXPECT_EQ(ultimo.prompt.rfind("Modelli non allineati", 0), 0u) << ultimo.prompt;
        EXPECT_NE(ultimo.prompt.find(std::string("\n") + c.nome), std::string::npos);
        sql(std::string("DELETE FROM ") + c.tabella + " WHERE Cod = '" + c.cod + "';");
    }
}

namespace {

// The numbers that stand for "%1" and "%2" in `testo`, written from the
// message `modello`; nullopt when `testo` is not that message.
std::optional<std::pair<double, double>> segnaposti(const std::string& testo, const std::string& modello)
{
    const auto p1 = modello.find("%1"), p2 = modello.find("%2");
    if (p1 == std::string::npos || p2 == std::string::npos || p1 > p2 || testo.rfind(modello.substr(0, p1), 0) != 0)
        return std::nullopt;
    const std::string mezzo = modello.substr(p1 + 2, p2 - p1 - 2), dopo = modello.substr(p2 + 2);
    const auto b = testo.find(mezzo, p1), c = b + mezzo.size();
    if (b == std::string::npos || testo.size() < c + dopo.size() ||
        testo.compare(testo.size() - dopo.size(), dopo.size(), dopo) != 0)
        return std::nullopt;
    const auto& r = platform::Regional::current();
    const auto x = r.parse(testo.substr(p1, b - p1)), y = r.parse(testo.substr(c, testo.size() - dopo.size() - c));
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

} // namespace

// A catalogue sensible capacity below the least that the model's coils can
// list beside its total (the listing at an endless sensible factor) is one
// that no factor reaches: the model keeps its factors and is named with the
// figure and that least, in the user's language. A figure just above it is
// calibrated and shown. On a catalogue of these few models.
TEST_F(Allineamento, SensibleThatNoCoilGivesIsNamedWithTheLeastAndKeepsTheFactors)
{
    struct Caso {
        const char* cod;
        const char* nome;
        const char* fattore;
        const char* sensibile;
        double quota; // of the least listed sensible
    };
    const Caso casi[] = {
        {"VKW57-10", "VKW 57", "kCorrPs", "PsNom", 0.9},        // chilled-water coil
        {"VKA08", "VKA 08", "kCorrPs", "PsNom", 0.9},           // direct expansion
        {"VKDF10", "VKDF 10", "kCorrPsDual", "PsNomDual", 0.9}, // Dual Fluid second coil
        {"VKW20-10", "VKW 20", "kCorrPs", "PsNom", 1.02},       // reachable
    };
    std::string codici;
    std::map<std::string, double> minime;
    for (const Caso& c : casi) {
        codici += std::string(codici.empty() ? "'" : ", '") + c.cod + "'";
        sql(std::string("UPDATE Condizionatori SET ") + c.fattore + " = 1e6 WHERE Cod = '" + c.cod + "';");
        const GrandezzaNominale g = grandezza(c.cod, c.fattore);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.cod)});
        minime[c.cod] = g.mostrata;
        // Every figure set below has a latent part to match.
        ASSERT_GT(g.mostrata, 0) << c.cod;
        ASSERT_LT(c.quota * g.mostrata, frame::leggiCampoNumero(riga, g.catalogoTotale)) << c.cod;
    }
    sql("DELETE FROM Condizionatori WHERE Cod NOT IN (" + codici + ");");
    guastaFattori();
    for (const Caso& c : casi)
        sql(std::string("UPDATE Condizionatori SET ") + c.sensibile + " = " + std::to_string(c.quota * minime.at(c.cod)) +
            " WHERE Cod = '" + c.cod + "';");
    const Fattori prima = fattori("Condizionatori", fattoriCondizionatori);

    const int linguaPrima = frame::linguaCorrente;
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        ui->messaggi.clear();
        modoAllineamento = true;
        const auto esito = allineaCondizionatori();
        const std::string modello = frame::testoMessaggio(6702);
        ASSERT_EQ(esito.nonAllineati.size(), 3u);
        for (const Caso& c : casi) {
            if (c.quota > 1)
                continue;
            const std::string inizio = std::string(c.nome) + ": " + c.sensibile + " ";
            const auto trovata = std::find_if(esito.nonAllineati.begin(), esito.nonAllineati.end(),
                                              [&](const std::string& v) { return v.rfind(c.nome, 0) == 0; });
            ASSERT_NE(trovata, esito.nonAllineati.end()) << c.nome;
            const std::string& voce = *trovata;
            ASSERT_EQ(voce.rfind(inizio, 0), 0u) << voce;
            const auto valori = segnaposti(voce.substr(inizio.size()), modello);
            ASSERT_TRUE(valori) << voce << " | " << modello;
            EXPECT_NEAR(valori->first, c.quota * minime.at(c.cod), 0.006) << voce;
            EXPECT_NEAR(valori->second, minime.at(c.cod), 0.006 + 1e-3 * minime.at(c.cod)) << voce;
            EXPECT_EQ(fattori("Condizionatori", fattoriCondizionatori).at(c.cod), prima.at(c.cod));
            EXPECT_NE(ui->messaggi.back().prompt.find("\n" + voce), std::string::npos);
        }
        EXPECT_EQ(ui->messaggi.back().prompt.rfind(frame::testoMessaggio(6700), 0), 0u) << ui->messaggi.back().prompt;
        verificaNominali("Condizionatori", valutaCondizionatore, {"VKW57-10", "VKA08", "VKDF10"});
        guastaFattori();
    }
    frame::linguaCorrente = linguaPrima;
}

// A catalogue sensible capacity above the total beside it is no coil's: the
// model keeps its factors and is named with both figures, whatever the
// coil gives at the rating point, as one whose sensible no coil reaches.
TEST_F(Allineamento, SensibleAboveTheTotalIsNamedAndKeepsTheFactors)
{
    struct Caso {
        const char* cod;
        const char* nome;
        const char* sensibile;
        const char* totale;
    };
    const Caso casi[] = {
        {"VKW12-10", "VKW 12", "PsNom", "PfNom"},           // the chilled-water coil
        {"VKDF10", "VKDF 10", "PsNomDual", "PfNomDual"}, // the Dual Fluid second coil
    };
    std::string codici;
    for (const Caso& c : casi)
        codici += std::string(codici.empty() ? "'" : ", '") + c.cod + "'";
    sql("DELETE FROM Condizionatori WHERE Cod NOT IN (" + codici + ");"
        "UPDATE Condizionatori SET PsNom = 14.3 WHERE Cod = 'VKW12-10';"
        "UPDATE Condizionatori SET PsNomDual = 1.04 * PfNomDual WHERE Cod = 'VKDF10';");
    guastaFattori();
    const Fattori prima = fattori("Condizionatori", fattoriCondizionatori);
    std::map<std::string, std::pair<double, double>> figure;
    for (const Caso& c : casi) {
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.cod)});
        figure[c.cod] = {frame::leggiCampoNumero(riga, c.sensibile), frame::leggiCampoNumero(riga, c.totale)};
        ASSERT_GT(figure[c.cod].second, 0) << c.cod;
        ASSERT_GT(figure[c.cod].first, figure[c.cod].second) << c.cod;
    }
    EXPECT_NEAR(figure.at("VKW12-10").second, 13.3, 1e-6);

    modoAllineamento = true;
    const auto esito = allineaCondizionatori();
    ASSERT_EQ(esito.nonAllineati.size(), 2u);
    const std::string modello = frame::testoMessaggio(6703);
    ASSERT_NE(modello.find("%1"), std::string::npos);
    for (const Caso& c : casi) {
        const std::string inizio = std::string(c.nome) + ": " + c.sensibile + " ";
        const auto voce = std::find_if(esito.nonAllineati.begin(), esito.nonAllineati.end(),
                                       [&](const std::string& v) { return v.rfind(inizio, 0) == 0; });
        ASSERT_NE(voce, esito.nonAllineati.end()) << c.nome << " | " << esito.nonAllineati.front();
        const auto valori = segnaposti(voce->substr(inizio.size()), modello);
        ASSERT_TRUE(valori) << *voce << " | " << modello;
        EXPECT_NEAR(valori->first, figure.at(c.cod).first, 0.006) << *voce;
        EXPECT_NEAR(valori->second, figure.at(c.cod).second, 0.006) << *voce;
        EXPECT_EQ(fattori("Condizionatori", fattoriCondizionatori).at(c.cod), prima.at(c.cod)) << c.cod;
        EXPECT_NE(ui->messaggi.back().prompt.find("\n" + *voce), std::string::npos);
    }
    EXPECT_EQ(ui->messaggi.back().prompt.rfind(frame::testoMessaggio(6700), 0), 0u) << ui->messaggi.back().prompt;
}

// The check rates what the selection shows: a chilled-water unit with a
// wrong kCorrPf shows it; a second water coil with catalogue figures
// (PfNomDual, PsNomDual) has its factors calibrated, on the Dual Fluid units
// (factors applied as stored) and on the Dual Coils units (through getKCorr).
TEST_F(Allineamento, ChecksAndSecondCoilsAreWhatTheSelectionShows)
{
    std::map<std::string, double> kPs;
    for (const char* cod : {"VKDF10", "VKD06-10"}) {
        const double pf = grandezza(cod, "kCorrPfDual").calcolata, ps = grandezza(cod, "kCorrPsDual").calcolata;
        ASSERT_GT(pf, 0) << cod;
        ASSERT_LT(ps, pf) << cod;
        // The sensible factor corrects the latent-to-sensible ratio; the
        // figures are ones that a coil no colder than its water can give.
        kPs[cod] = exchangers::rapportoLatente(1.05 * pf, 0.95 * ps) / exchangers::rapportoLatente(pf, ps);
        sql("UPDATE Condizionatori SET PfNomDual = " + std::to_string(1.05 * pf) + ", PsNomDual = " +
            std::to_string(0.95 * ps) + " WHERE Cod = '" + cod + "';");
    }
    guastaFattori();
    modoAllineamento = true;
    EXPECT_TRUE(allineaCondizionatori().nonAllineati.empty());
    programma.reset();
    platform::dao::releaseIdleConnections();
    programma = std::make_unique<ProgrammaAperto>(cartella.path().string());
    const Fattori f = fattori("Condizionatori", fattoriCondizionatori);
    for (const char* cod : {"VKDF10", "VKD06-10"}) {
        EXPECT_NEAR(f.at(cod).at("kCorrPfDual"), 1.05, 1e-3) << cod;
        EXPECT_NEAR(f.at(cod).at("kCorrPsDual"), kPs.at(cod), 1e-3 * kPs.at(cod)) << cod;
    }
    verificaNominali("Condizionatori", valutaCondizionatore);

    // A factor spoiled after the calibration: the check no longer matches.
    const double pfNom = grandezza("VKW06-10", "kCorrPf").mostrata;
    sql("UPDATE Condizionatori SET kCorrPf = 1.5 * kCorrPf WHERE Cod = 'VKW06-10';");
    EXPECT_NEAR(grandezza("VKW06-10", "kCorrPf").mostrata, 1.5 * pfNom, 1e-6 * pfNom);

    // The hot-water coil shows times its factor as stored, an empty one as 1.
    for (const auto& [valore, k] : {std::pair{"0.8", 0.8}, {"NULL", 1.0}, {"1.12", 1.12}}) {
        sql(std::string("UPDATE Condizionatori SET kCorrPtAgg = ") + valore + " WHERE Cod = 'VKW06-11';");
        const auto pt = grandezza("VKW06-11", "kCorrPtAgg");
        ASSERT_GT(pt.calcolata, 0);
        EXPECT_NEAR(pt.mostrata, k * pt.calcolata, 1e-6 * pt.calcolata) << valore;
    }
}

TEST_F(Allineamento, EmptyTableShowsOnlyTheClosingMessage)
{
    sql("DELETE FROM Refrigeratori;");
    EXPECT_EQ(allineaRefrigeratori().modelli, 0);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt, "CHILLER: Dati aggiornati.");
    EXPECT_EQ(ui->maiOccupato, 0);
}

// An error of the data engine half-way through (a locked record) undoes the
// whole run: no model is left calibrated and the others reset to 1.
TEST_F(Allineamento, ErrorHalfWayLeavesTheCatalogueAsItWas)
{
    guastaFattori();
    sql("CREATE TRIGGER bloccato BEFORE UPDATE ON Refrigeratori WHEN NEW.Cod = 'ORF34' AND NEW.kCorrPf <> 1 "
        "BEGIN SELECT RAISE(ABORT, 'record bloccato'); END;");
    const Fattori prima = fattori("Refrigeratori", fattoriRefrigeratori);

    const auto esito = allineaRefrigeratori();
    EXPECT_NE(esito.errore.find("record bloccato"), std::string::npos) << esito.errore;
    EXPECT_EQ(fattori("Refrigeratori", fattoriRefrigeratori), prima);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt.rfind("Allineamento interrotto", 0), 0u) << ui->messaggi[0].prompt;
    EXPECT_EQ(ui->occupato, 0);

    // Nothing holds the file afterwards: the next run calibrates.
    sql("DROP TRIGGER bloccato;");
    EXPECT_TRUE(allineaRefrigeratori().errore.empty());
    EXPECT_NE(fattori("Refrigeratori", fattoriRefrigeratori).at("ORF34").at("kCorrPf"), 1.7);
}

// A disk that fails under the writes (full, or an I/O error) undoes the run
// and is told as it is, naming the catalogue file: the rollback that SQLite
// already made must not put its own error in the place of the real one.
TEST_F(Allineamento, AFullDiskIsToldAsSuchAndTheFactorsStay)
{
    guastaFattori();
    const Fattori prima = fattori("Refrigeratori", fattoriRefrigeratori);
    EsitoAllineamento esito;
    {
        DiscoPieno pieno(2048);
        esito = allineaRefrigeratori();
    }
    const std::string file = cartella.file("Refrigeratori.db");
    EXPECT_TRUE(esito.errore.find(messaggio(6407) + " " + file) != std::string::npos ||
                esito.errore.find(messaggio(6408) + " " + file) != std::string::npos)
        << esito.errore;
    EXPECT_EQ(esito.errore.find("rollback"), std::string::npos) << esito.errore;
    EXPECT_EQ(fattori("Refrigeratori", fattoriRefrigeratori), prima);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt.rfind("Allineamento interrotto", 0), 0u) << ui->messaggi[0].prompt;

    // With room again, the next run calibrates.
    EXPECT_TRUE(allineaRefrigeratori().errore.empty());
    EXPECT_NE(fattori("Refrigeratori", fattoriRefrigeratori).at("ORF34").at("kCorrPf"), 1.7);
}

// The calibration command of the user-level form runs both calibrations.
TEST_F(Allineamento, CommandAtTheCalibrationLevelRunsBoth)
{
    guastaFattori();
    auto& f = frame::frmPassword::instance();
    f.load();
    for (char c : std::string("orvtaratura"))
        QTest::keyClick(f.txtChiave, c);
    f.cmdAllinea->click();

    EXPECT_TRUE(modoAllineamento);
    EXPECT_TRUE(f.isEnabled());
    ASSERT_EQ(ui->messaggi.size(), 2u);
    EXPECT_EQ(ui->messaggi[0].prompt, "CHILLER: Dati aggiornati.");
    EXPECT_EQ(ui->messaggi[1].prompt, "CONDIZIONATORI: Dati aggiornati.");
    EXPECT_NE(fattori("Refrigeratori", fattoriRefrigeratori).at("ORA22").at("kCorrPf"), 1.7);
    EXPECT_NE(fattori("Condizionatori", fattoriCondizionatori).at("VKA08").at("kCorrPs"), 0.6);
    platform::forms::SharedForm<frame::frmPassword>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Another program holds the catalogue locked when the calibration command
// runs both calibrations: one wait for the lock, one message naming the file
// in use, and neither table changed.
TEST_F(Allineamento, ACatalogueLockedByAnotherProgramIsToldOnceAfterOneWait)
{
    guastaFattori();
    const Fattori chillerPrima = fattori("Refrigeratori", fattoriRefrigeratori);
    const Fattori cdzPrima = fattori("Condizionatori", fattoriCondizionatori);
    modoAllineamento = true;
    const std::string file = cartella.file("Refrigeratori.db");
    std::chrono::steady_clock::duration durata{};
    {
        BloccoAltroProgramma blocco(file, platform::password(platform::PasswordSetting::Database));
        ASSERT_TRUE(blocco.preso());
        const auto inizio = std::chrono::steady_clock::now();
        allineaCatalogo();
        durata = std::chrono::steady_clock::now() - inizio;
    }
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt.rfind("Allineamento interrotto", 0), 0u) << ui->messaggi[0].prompt;
    EXPECT_NE(ui->messaggi[0].prompt.find(messaggio(6413) + " " + file), std::string::npos) << ui->messaggi[0].prompt;
    EXPECT_LT(durata, std::chrono::milliseconds(platform::dao::busyTimeoutMs * 3 / 2));
    EXPECT_EQ(fattori("Refrigeratori", fattoriRefrigeratori), chillerPrima);
    EXPECT_EQ(fattori("Condizionatori", fattoriCondizionatori), cdzPrima);
    EXPECT_EQ(ui->occupato, 0);
}

// The digits of the series code and the series name that change the nominal
// conditions: each model is rated as the balance at those conditions rates
// it, and not as at the conditions of its kind's other units.
TEST_F(Allineamento, CodeDigitsAndSeriesNameChooseTheNominalConditions)
{
    using Rating = std::function<double(const Recordset&)>;
    const auto& db = frame::dbRefrigeratori;
    double TE = 0, TC = 0, Pa = 0, Ps = 0, qw = 0, dpw = 0, qwc = 0, dpwc = 0;
    const auto chillerAria = [&](double twIn, double twOut) -> Rating {
        return [&, twIn, twOut](const Recordset& r) {
            return calcoloChillerAria(db, r, "", 0, 0.000022, 35, twIn, twOut, TE, TC, Pa, qw, dpw);
        };
    };
    const auto chillerAcqua = [&](Integer fluidoCond, double twIn, double twOut) -> Rating {
        return [&, fluidoCond, twIn, twOut](const Recordset& r) {
            return calcoloChillerAcqua(db, r, "", 0, fluidoCond, 0.000022, 0.000044, twIn, twOut, 12, 7, TE, TC, Pa,
                                       qw, dpw, qwc, dpwc);
        };
    };
    const auto motocond = [&](double te) -> Rating {
        return [&, te](const Recordset& r) { return calcoloMotocondAria(db, r, "", 35, te, TC, Pa); };
    };
    const auto cdzAria = [&](double tae) -> Rating {
        return [&, tae](const Recordset& r) { return calcoloCDZCondAria(db, r, "", tae, 24, 50, TE, TC, Pa, Ps); };
    };
    const auto cdzAcqua = [&](double twIn, double twOut, double tai, double uri) -> Rating {
        return [&, twIn, twOut, tai, uri](const Recordset& r) {
            return calcoloCDZCondAcqua(db, r, "", twIn, twOut, 0, 0, tai, uri, qw, dpw, TE, TC, Pa, Ps);
        };
    };
    struct Caso {
        const char* tabella;
        const char* cod;
        const char* codSerie;
        const char* serie;
        Rating atteso, altro;
    };
    const Caso casi[] = {
        {"Refrigeratori", "ORA22", "0030101", "ORAHT", chillerAria(23, 18), chillerAria(12, 7)},
        {"Refrigeratori", "ORA22", "0030101", "HTORA", chillerAria(12, 7), chillerAria(23, 18)},
        {"Refrigeratori", "OWC56", "1020042", "OWC", chillerAcqua(7, 40, 45), chillerAcqua(0, 30, 35)},
        {"Refrigeratori", "OCA15", "0330100", "OCA", motocond(5), motocond(4)},
        {"Condizionatori", "VKC20", "50261000", "VKC", cdzAria(46), cdzAria(35)},
        {"Condizionatori", "VKH20", "42263000", "VKH", cdzAcqua(35, 40, 27, 47), cdzAcqua(30, 35, 24, 50)},
    };
    properties::apriPropMiscele();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.cod) + " " + c.codSerie + " " + c.serie);
        sql(std::string("INSERT INTO Serie (codSerie, Serie) VALUES ('") + c.codSerie + "', '" + c.serie + "');" +
            "UPDATE " + c.tabella + " SET codSerie = '" + c.codSerie + "', Serie = '" + c.serie +
            "', TevMinEst = -30, TevMaxEst = 30, TcMinEst = 0, TcMaxEst = 80 WHERE Cod = '" + c.cod + "';");
        auto righe = db.openTable(c.tabella);
        righe.setIndex("PrimaryKey");
        righe.seek("=", {std::string(c.cod)});
        auto tabSerie = db.openTable("Serie");
        tabSerie.setIndex("PrimaryKey");
        const auto v = std::string(c.tabella) == "Refrigeratori" ? valutaRefrigeratore(db, righe, tabSerie)
                                                                   : valutaCondizionatore(db, righe, tabSerie);
        ASSERT_TRUE(v.valutata);
        const double Pf = v.grandezze.at(0).calcolata, atteso = c.atteso(righe), altro = c.altro(righe);
        EXPECT_GT(Pf, 0);
        EXPECT_NEAR(Pf, atteso, 1e-9 * atteso);
        EXPECT_GT(std::fabs(Pf - altro), 0.01 * Pf);
        sql(std::string("DELETE FROM Serie WHERE codSerie = '") + c.codSerie + "' AND Serie = '" + c.serie + "';");
    }
    properties::chiudiPropMiscele();
}
