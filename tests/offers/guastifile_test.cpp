// A damaged file met by the save, the print or the offer list: one message,
// in the interface language, naming the file that failed and its cause in the
// program's own words. The advice to restore the offer store is given only
// when the offer store is the damaged file.
#include "cartellaofferte.h"

#include "frame/core/messaggi.h"
#include "offers/cmdstampa.h"
#include "offers/listeofferte.h"
#include "platform/basic/quoting.h"
#include "platform/basic/settings.h"
#include "frame/core/guastifile.h"
#include "platform/dao/filecheck.h"
#include "support/filedanneggiati.h"
#include "support/letturesorvegliate.h"

#include <chrono>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <sqlite3.h>

using namespace testofferte;

namespace {

enum class Azione { Salva, Stampa, Elenco };

struct CasoFile {
    const char* file;
    Azione azione;
    int messaggio; // the message that the cause goes into
    const char* nome;
};

class GuastiFile : public CartellaOfferte, public ::testing::WithParamInterface<CasoFile> {
protected:
    // The handles that the program keeps through a session are closed while
    // the file is spoiled (`chiudiTenuti`) and opened again as far as they open.
    void riapriTenuti()
    {
        auto prova = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const std::exception&) {
                // A file that does not open stays closed.
            }
        };
        prova([] { frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb"); });
        prova([] { frame::dbTesti = frame::apriDatabase("testi.mdb"); });
        prova([] {
            frame::dbDisegni = frame::apriDatabase("Disegni.mdb");
            frame::rsUnitDisegni = frame::dbDisegni.openTable("Unit_Disegni");
            frame::rsUnitDisegni.setIndex("PrimaryKey");
        });
        prova([] { properties::dbFluidi = frame::apriDatabase("fluidi.mdb"); });
    }

    // Runs the action once, a save into position `posizione`; true when it
    // went through.
    bool agisci(Azione a, const std::string& posizione)
    {
        switch (a) {
        case Azione::Salva: return offers::salvaPosizioneCondizionatore("OFF", posizione, form);
        case Azione::Stampa: return offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori);
        case Azione::Elenco: {
            ListaProva lista;
            offers::caricaOfferte(lista);
            return !lista.voci.empty();
        }
        }
        return false;
    }
};

// Each kind of damage of the file, in Italian and in English by turns.
TEST_P(GuastiFile, OneMessageNamesTheFileThatFailedAndItsCause)
{
    const CasoFile& caso = GetParam();
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    const std::string file = dir.file(caso.file);
    const std::string fileOriginale = file + ".orig";
    chiudiTenuti();
    std::filesystem::copy_file(file, fileOriginale);
    const bool offerte = std::string(caso.file) == "Offerte.db";
    for (const CasoDanno& danno : casiDanno()) {
        // The texts cannot tell anything once they do not open at all.
        const bool apertura = danno.danno != Danno::PaginaCentrale && danno.danno != Danno::UltimaPagina;
        if (std::string(caso.file) == "testi.db" && apertura)
            continue;
        SCOPED_TRACE(danno.nome);
        danneggia(file, danno.danno);
        riapriTenuti();
        const int lingua = static_cast<int>(danno.danno) % 2;
        frame::linguaCorrente = lingua;
        ui->mostrati.clear();

        // A position of its own: a save that an earlier damage let through
        // leaves nothing to overwrite.
        const bool riuscita = agisci(caso.azione, std::to_string(2 + static_cast<int>(danno.danno)));

        if (ui->mostrati.empty()) {
            // Damage that the action does not read lets it through.
            EXPECT_FALSE(apertura) << "nothing told";
            EXPECT_TRUE(riuscita);
        } else {
            EXPECT_FALSE(riuscita);
            ASSERT_EQ(ui->mostrati.size(), 1u) << ui->mostrati[1];
            const std::string& testo = ui->mostrati[0];
            // The offer store found damaged says so with its own message.
            const int causa = danno.messaggio;
            const bool proprio = offerte && caso.azione == Azione::Salva && causa == 6404;
            const int messaggioAtteso = proprio ? 6202 : caso.messaggio;
            EXPECT_EQ(testo.rfind(frame::testoMessaggio(static_cast<std::int16_t>(messaggioAtteso)), 0), 0u) << testo;
            if (proprio)
                EXPECT_NE(testo.find(" " + file), std::string::npos) << testo;
            else
                EXPECT_NE(testo.find(frame::testoMessaggio(static_cast<std::int16_t>(causa)) + " " + file),
                          std::string::npos)
                    << testo;
            if (!offerte) {
                EXPECT_EQ(testo.find("Offerte"), std::string::npos) << testo;
                EXPECT_EQ(testo.find(frame::testoMessaggio(6202)), std::string::npos) << testo;
            }
            // The program's words only: nothing of the data layer's English.
            for (const char* grezzo :
                 {"SQL", "The database", "Database file", ".mdb", "Not a valid", "not found", "damaged ("})
                EXPECT_EQ(testo.find(grezzo), std::string::npos) << grezzo << " in: " << testo;
        }
        chiudiTenuti();
        std::filesystem::copy_file(fileOriginale, file, std::filesystem::copy_options::overwrite_existing);
    }
    frame::linguaCorrente = 0;
    riapriTenuti();
}

// Failures of the store that are no damage are told by their own cause,
// naming the store: a table or field that is not there, a folder in its
// place, a lock that another program keeps past the wait.
TEST_F(GuastiFile, FailuresOfNoDamageAreToldByTheirCause)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    const std::string file = dir.file("Offerte.db");
    const std::string copia = file + ".orig";
    chiudiTenuti();
    std::filesystem::copy_file(file, copia);
    sqlite3* altro = nullptr;
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        int causa;
        bool ancheElenco;
    };
    const std::string chiave = platform::password(platform::PasswordSetting::Database);
    const Caso casi[] = {
        {"the fields of a position dropped",
         [&] {
             frame::apriDatabase("Offerte.mdb")
                 .executeScript("CREATE TABLE P2 (Offerta TEXT, Posizione TEXT, PRIMARY KEY (Offerta, Posizione));"
                                "INSERT INTO P2 SELECT Offerta, Posizione FROM Posizioni; DROP TABLE Posizioni;"
                                "ALTER TABLE P2 RENAME TO Posizioni;");
         },
         6414, false},
        {"a table dropped", [&] { esegui("DROP TABLE Offerte"); }, 6414, true},
        {"a folder in place of the file",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         6415, true},
        {"locked by another program",
         [&] {
             ASSERT_EQ(sqlite3_open(file.c_str(), &altro), SQLITE_OK);
             const std::string pragma = "PRAGMA key = " + platform::quotedText(chiave, '\'');
             ASSERT_EQ(sqlite3_exec(altro, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         6413, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        riapriTenuti();
        caso.prepara();
        platform::dao::releaseIdleConnections();
        for (Azione azione : {Azione::Salva, Azione::Elenco}) {
            if (azione == Azione::Elenco && !caso.ancheElenco)
                continue;
            ui->mostrati.clear();
            EXPECT_FALSE(agisci(azione, "2"));
            ASSERT_EQ(ui->mostrati.size(), 1u);
            const std::string& testo = ui->mostrati[0];
            const int messaggio = azione == Azione::Salva ? 2401 : 6204;
            EXPECT_EQ(testo.rfind(frame::testoMessaggio(static_cast<std::int16_t>(messaggio)), 0), 0u) << testo;
            EXPECT_NE(testo.find(frame::testoMessaggio(static_cast<std::int16_t>(caso.causa)) + " " + file),
                      std::string::npos)
                << testo;
            EXPECT_EQ(testo.find("SQL"), std::string::npos) << testo;
            EXPECT_EQ(testo.find("not found"), std::string::npos) << testo;
        }
        if (altro) {
            sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(altro);
            altro = nullptr;
        }
        chiudiTenuti();
        std::filesystem::remove_all(file);
        std::filesystem::copy_file(copia, file);
    }
    riapriTenuti();
}

// Another program (an indexer, a synchronisation tool) sets the store's times
// at every page the save's whole read of the store reads: the save is refused,
// told as a store that kept changing while it was checked, naming it, never as
// a lock that nobody held.
TEST_F(GuastiFile, AStoreThatKeepsChangingWhileItIsCheckedIsToldAsThat)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    const std::string file = dir.file("Offerte.db");
    chiudiTenuti();
    std::filesystem::remove(platform::dao::verdictFile(std::filesystem::weakly_canonical(file).string()));
    {
        LettureSorvegliate letture;
        int tocchi = 0;
        std::function<void(std::int64_t, int)> tocca = [&](std::int64_t, int) {
            ++tocchi;
            const timespec tempi[2] = {{1000 + tocchi, 0}, {1000 + tocchi, 0}};
            EXPECT_EQ(::utimensat(AT_FDCWD, file.c_str(), tempi, 0), 0);
            letture.dopoLaLettura(1, tocca); // at every read past the first page's start
        };
        letture.dopoLaLettura(1, tocca);
        riapriTenuti();
        ui->mostrati.clear();
        EXPECT_FALSE(agisci(Azione::Salva, "2"));
        letture.dopoLaLettura(0, nullptr);
        ASSERT_EQ(ui->mostrati.size(), 1u);
        const std::string& testo = ui->mostrati[0];
        EXPECT_NE(testo.find(frame::testoMessaggio(frame::msgFileInCambiamento) + " " + file), std::string::npos)
            << testo;
        EXPECT_EQ(testo.find(frame::testoMessaggio(frame::msgFileBloccato)), std::string::npos) << testo;
        chiudiTenuti();
    }
    riapriTenuti();
    EXPECT_TRUE(posizioneSalvata("OFF", "2").empty());
}

// What `f` returns, run in a process of its own; nothing when that process
// did not end within `limite` (it is then killed).
std::optional<std::string> inUnProcesso(const std::function<std::string()>& f, std::chrono::seconds limite)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return std::nullopt;
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        const std::string testo = f();
        const bool scritto = ::write(tubo[1], testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        ::_exit(scritto ? 0 : 1);
    }
    ::close(tubo[1]);
    std::string testo;
    const auto fine = std::chrono::steady_clock::now() + limite;
    bool finito = false;
    while (!finito && figlio > 0) {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        if (resta.count() <= 0)
            break;
        pollfd p{tubo[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(resta.count())) <= 0)
            continue;
        char buf[512];
        const ssize_t n = ::read(tubo[0], buf, sizeof buf);
        if (n > 0)
            testo.append(buf, static_cast<std::size_t>(n));
        else
            finito = true;
    }
    ::close(tubo[0]);
    if (figlio > 0 && !finito)
        ::kill(figlio, SIGKILL);
    int stato = 0;
    if (figlio > 0)
        ::waitpid(figlio, &stato, 0);
    if (!finito || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return std::nullopt;
    return testo;
}

// A pipe, or a link to a device, in place of the store: the save and the
// offer list tell at once, in either language, that the file (by its name on
// disk) is no database, never waiting for a writer to the pipe nor reading
// the device. Each runs in a process of its own, which must end in time.
TEST_F(GuastiFile, APipeOrADeviceInPlaceOfTheStoreIsToldAtOnceAsNoDatabase)
{
    const std::string file = dir.file("Offerte.db");
    chiudiTenuti();
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    const Caso casi[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to the zero device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link to the null device", [&] { std::filesystem::create_symlink("/dev/null", file); }},
    };
    for (const Caso& caso : casi) {
        std::filesystem::remove(file);
        caso.prepara();
        riapriTenuti();
        for (Azione azione : {Azione::Salva, Azione::Elenco})
            for (const int lingua : {0, 1}) {
                SCOPED_TRACE(std::string(caso.nome) + (azione == Azione::Salva ? ", save" : ", list") +
                             (lingua ? ", in English" : ", in Italian"));
                frame::linguaCorrente = lingua;
                const auto testo = inUnProcesso(
                    [&] {
                        ui->mostrati.clear();
                        const bool riuscita = agisci(azione, "2");
                        return riuscita || ui->mostrati.size() != 1 ? std::string("?") : ui->mostrati[0];
                    },
                    std::chrono::seconds(30));
                ASSERT_TRUE(testo) << "it did not end";
                const int messaggio = azione == Azione::Salva ? 2401 : 6204;
                EXPECT_EQ(testo->rfind(frame::testoMessaggio(static_cast<std::int16_t>(messaggio)), 0), 0u) << *testo;
                const std::string causa = frame::testoMessaggio(6403) + " " + file;
                EXPECT_EQ(testo->substr(testo->size() - std::min(testo->size(), causa.size())), causa) << *testo;
            }
        chiudiTenuti();
    }
    frame::linguaCorrente = 0;
}

INSTANTIATE_TEST_SUITE_P(
    DannoPerFileEAzione, GuastiFile,
    ::testing::Values(CasoFile{"Offerte.db", Azione::Salva, 2401, "OfferStoreInTheSave"},
                      CasoFile{"Listino.db", Azione::Salva, 2401, "PriceListInTheSave"},
                      CasoFile{"Offerte.db", Azione::Stampa, 2402, "OfferStoreInThePrint"},
                      CasoFile{"Disegni.db", Azione::Stampa, 2402, "DrawingsInThePrint"},
                      CasoFile{"testi.db", Azione::Stampa, 2402, "TextsInThePrint"},
                      CasoFile{"Offerte.db", Azione::Elenco, 6204, "OfferStoreInTheList"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
