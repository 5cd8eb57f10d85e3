#include "cartellaprogramma.h"
#include "frame/core/avvio.h"
#include "frame/core/campifile.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/testiavvio.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/guasto.h"
#include "support/filedanneggiati.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace frame;

namespace {
std::string leggi(const std::string& f)
{
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(linguaTxt, MissingFileIsCreatedWithOneAndTheRunKeepsLanguageZero)
{
    CartellaProgramma cartella;
    leggiLingua();
    EXPECT_EQ(linguaCorrente, 0);
    EXPECT_EQ(linguaStampa, 0);
    EXPECT_EQ(leggi(cartella.file("lingua.txt")), "1\r\n");
    // The end of the run writes the run's language, which the next start reads.
    salvaLingua();
    EXPECT_EQ(leggi(cartella.file("lingua.txt")), "0\r\n");
    linguaCorrente = 1;
    salvaLingua();
    linguaCorrente = 0;
    leggiLingua();
    EXPECT_EQ(linguaCorrente, 1);
    EXPECT_EQ(linguaStampa, 1);
}

TEST(linguaTxt, TheLastNumberCounts)
{
    struct Caso { const char* contenuto; int atteso; };
    const Caso casi[] = {{"3,1", 1}, {"3\r\n1\r\n", 1}, {"2\r\n", 2}, {"-4\r\n", -4}, {"", 0}, {"  5 , 6\n", 6}};
    for (const Caso& c : casi) {
        CartellaProgramma cartella;
        cartella.write("lingua.txt", c.contenuto);
        linguaStampa = 9;
        leggiLingua();
        EXPECT_EQ(linguaCorrente, c.atteso) << c.contenuto;
        EXPECT_EQ(linguaStampa, c.atteso) << c.contenuto;
    }
}

TEST(linguaTxt, NothingIsWrittenWhenTheFileWasDeleted)
{
    CartellaProgramma cartella;
    linguaCorrente = 1;
    salvaLingua();
    EXPECT_FALSE(std::filesystem::exists(cartella.file("lingua.txt")));
}

TEST(campiFile, FieldsEndAtCommasAndLineEndsAndLoseTheirQuotes)
{
    CartellaProgramma cartella;
    const auto campi = leggiCampiFile(cartella.write("f.txt", "  \"setup 2,1.exe\" , due\r\ntre\n\"\"\n"));
    ASSERT_TRUE(campi);
    EXPECT_EQ(*campi, (std::vector<std::string>{"setup 2,1.exe", "due", "tre", ""}));
    EXPECT_FALSE(leggiCampiFile(cartella.file("manca.txt")));
}

// A catalogue that cannot be used stops the start-up with the program's own
// message, in the interface language, naming the file and its cause.
TEST(Avvio, ADamagedCatalogueIsToldInTheProgramsWords)
{
    for (const CasoDanno& caso : casiDanno()) {
        SCOPED_TRACE(caso.nome);
        CartellaProgramma cartella;
        const std::string file = cartella.file("Refrigeratori.db");
        danneggia(file, caso.danno);
        apriTesti();
        linguaCorrente = static_cast<int>(caso.danno) % 2;
        std::string testo;
        try {
            apriCatalogo();
        } catch (const std::exception& e) {
            testo = testoFallimento(msgAvvioNonRiuscito, e);
        }
        chiudiCatalogo();
        if (caso.danno == Danno::PaginaCentrale || caso.danno == Danno::UltimaPagina) {
            if (testo.empty())
                continue; // the tables opened at start-up do not lie on that page
        }
        ASSERT_FALSE(testo.empty()) << "the catalogue opened";
        EXPECT_EQ(testo.rfind(testoMessaggio(msgAvvioNonRiuscito) + "\n", 0), 0u) << testo;
        EXPECT_NE(testo.find(testoMessaggio(static_cast<std::int16_t>(caso.messaggio)) + " " + file),
                  std::string::npos)
            << testo;
        for (const char* grezzo : {"SQL", "The database", "Database file", ".mdb", "Not a valid", "damaged ("})
            EXPECT_EQ(testo.find(grezzo), std::string::npos) << grezzo << " in: " << testo;
    }
}

// A file of the program folder that the user may not read is told by that
// cause, in the interface language, naming the file (the data layer's own
// test shows an ordinary user meeting it).
TEST(Avvio, AFileTheUserMayNotReadIsToldByThatCause)
{
    CartellaProgramma cartella;
    apriTesti();
    for (const int lingua : {0, 1}) {
        linguaCorrente = lingua;
        const std::string file = cartella.file("Refrigeratori.db");
        const platform::dao::DaoError e(platform::VbError::NoPermission, "No permission to read the database " + file,
                                        file);
        EXPECT_EQ(descriviGuasto(e), testoMessaggio(msgFileSenzaPermesso) + " " + file);
        EXPECT_NE(testoMessaggio(msgFileSenzaPermesso), testoMessaggio(msgErroreFile));
    }
    linguaCorrente = 0;
}

// The password setting is read once, and again when a file does not open
// with it: a password changed in the settings while the program runs opens
// the files written with it.
TEST(Avvio, APasswordChangedInTheSettingsOpensTheFilesWrittenWithIt)
{
    CartellaProgramma cartella;
    apriDatabase("testi.mdb"); // the setting as the folder starts: the default
    platform::dao::createDatabase(cartella.file("nuovo.db"), "altra-chiave")
        .executeScript("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (7);");
    cartella.write("settings.ini", "DatabasePassword=altra-chiave\n");
    const auto db = apriDatabase("nuovo.mdb");
    EXPECT_EQ(db.openQuery("SELECT a FROM t").value(0).toDouble(), 7);
    // A file that neither the password read nor the setting now opens is told as before.
    cartella.write("settings.ini", "DatabasePassword=sbagliata\n");
    platform::dao::createDatabase(cartella.file("terzo.db"), "terza-chiave").executeScript("CREATE TABLE t (a INTEGER);");
    EXPECT_THROW(apriDatabase("terzo.mdb"), platform::dao::DaoError);
}

// A sound file of the program under another password (a store of another
// installation, a file re-keyed) is told as that, never as damage, for
// every file of the program, opened as the program opens it, in both
// languages; the texts file itself in the words built into the program.
TEST(Avvio, EveryFileUnderAnotherPasswordIsToldAsThat)
{
    struct Caso {
        const char* file;
        std::function<void()> apri;
    };
    const Caso casi[] = {
        {"Offerte.db", [] { apriDatabase("Offerte.mdb"); }},
        {"Listino.db", [] { apriDatabase("Listino.mdb"); }},
        {"Disegni.db", [] { apriDatabase("Disegni.mdb"); }},
        {"testi.db", [] { apriDatabase("testi.mdb"); }},
        {"Refrigeratori.db", [] { apriDatabase("Refrigeratori.mdb"); }},
        {"fluidi.db", [] { apriDatabase("fluidi.mdb"); }},
        {"Download.db",
         [] {
             platform::dao::Database::open(percorsoApp + "Download.mdb",
                                           platform::password(platform::PasswordSetting::Second));
         }},
        {"Refrigeranti.db",
         [] {
             platform::dao::suFile(percorsoApp + "Refrigeranti.mdb", [] { apriDatabase("Refrigeranti.mdb"); });
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file);
        CartellaProgramma cartella;
        const std::string file = cartella.file(caso.file);
        if (!std::filesystem::exists(file))
            std::filesystem::copy_file(std::filesystem::path(ORVISEL_APP_DIR) / caso.file, file);
        danneggia(file, Danno::AltraPassword);
        for (const int lingua : {0, 1}) {
            linguaCorrente = lingua;
            try {
                caso.apri();
                ADD_FAILURE() << "opened";
            } catch (const std::exception& e) {
                EXPECT_EQ(descriviGuasto(e), *testoIncorporato(msgFilePasswordErrata, lingua) + " " + file);
            }
        }
        platform::dao::releaseIdleConnections();
    }
}

// The messages built into the program say what the texts file says, word
// for word, in both languages, with its buttons, icon and title; every
// question of the texts file (a box with more than an OK button) is one of
// them, so that none is ever asked without its words.
TEST(Avvio, TheBuiltInMessagesAreTheTextsOfTheTextsFile)
{
    CartellaProgramma cartella;
    for (const int lingua : {0, 1}) {
        linguaCorrente = lingua;
        for (const std::int16_t numero : numeriIncorporati())
            EXPECT_EQ(testoIncorporato(numero, lingua), testoMessaggio(numero)) << numero << " in " << lingua;
    }
    auto rs = apriDatabase("testi.mdb").openTable("Messaggi");
    int domande = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string codice = rs.value("Codice").toString();
        if (codice.empty() || codice.find_first_not_of("0123456789") != std::string::npos)
            continue; // a code of mostraErrore's, never told without the file
        const auto numero = static_cast<std::int16_t>(std::stoi(codice));
        const int lingua = static_cast<int>(rs.value("Lingua").toDouble());
        const int symbol = static_cast<int>(rs.value("Symbol").toDouble());
        SCOPED_TRACE(codice + " in " + std::to_string(lingua));
        const bool domanda = (symbol & 0xF) != platform::vbOKOnly;
        domande += domanda ? 1 : 0;
        const auto incorporato = messaggioIncorporato(numero, lingua);
        if (!incorporato) {
            EXPECT_FALSE(domanda) << "a question without built-in words";
            continue;
        }
        EXPECT_EQ(incorporato->symbol, symbol);
        EXPECT_EQ(rs.value("Titolo").toString(), "Orvisel");
    }
    EXPECT_GT(domande, 0);
    EXPECT_EQ(testoIncorporato(msgAvvioNonRiuscito, 3), testoIncorporato(msgAvvioNonRiuscito, 0));
    EXPECT_FALSE(testoIncorporato(6700, 0)); // a message of the calibration
}

// A folder of the program folder that the user may not enter, and a path
// longer than the database library takes, are told by those causes in the
// interface language, naming the file (and, for the path, how long it may
// be). An administrator may enter any folder: an ordinary user opens the
// file, in a process of its own that hands back the words through a pipe.
TEST(Avvio, AClosedFolderAndAPathTooLongAreToldByTheirCause)
{
    namespace fs = std::filesystem;
    CartellaProgramma cartella;
    fs::permissions(cartella.file(""), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(cartella.file("Archivi"));
    fs::copy_file(fs::path(ORVISEL_APP_DIR) / "Archivi" / "Refrigeranti.db", cartella.file("Archivi/Refrigeranti.db"));
    fs::permissions(cartella.file("Archivi"), fs::perms::none);
    const std::string file = cartella.file("Archivi/Refrigeranti.db");
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        ::close(tubo[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        std::string testi;
        for (const int lingua : {0, 1}) {
            linguaCorrente = lingua;
            try {
                platform::dao::Database::open(percorsoApp + "Archivi\\Refrigeranti.mdb",
                                              platform::password(platform::PasswordSetting::Second));
                testi += "opened";
            } catch (const std::exception& e) {
                testi += descriviGuasto(e);
            }
            testi += '\n';
        }
        const bool scritto = ::write(tubo[1], testi.data(), testi.size()) == static_cast<ssize_t>(testi.size());
        ::_exit(scritto ? 0 : 3);
    }
    ::close(tubo[1]);
    std::string testi;
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;)
        testi.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    fs::permissions(cartella.file("Archivi"), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
    EXPECT_EQ(testi, *testoIncorporato(msgCartellaSenzaPermesso, 0) + " " + file + "\n" +
                         *testoIncorporato(msgCartellaSenzaPermesso, 1) + " " + file + "\n");

    // The path too long, with the length it may have.
    const std::string lungo = cartella.file(std::string(250, 'x') + "/" + std::string(250, 'y') + "/Offerte.db");
    fs::create_directories(fs::path(lungo).parent_path());
    fs::copy_file(fs::path(ORVISEL_APP_DIR) / "Offerte.db", lungo);
    for (const int lingua : {0, 1}) {
        linguaCorrente = lingua;
        std::string atteso = *testoIncorporato(msgPercorsoTroppoLungo, lingua);
        atteso.replace(atteso.find("%1"), 2, std::to_string(platform::dao::longestDatabasePath()));
        try {
            platform::dao::Database::open(lungo, platform::password(platform::PasswordSetting::Database));
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            EXPECT_EQ(descriviGuasto(e), atteso + " " + lungo);
        }
    }
}
