// The remembered verdict "this file is sound", which spares a run the full
// check of a file before its first write: it must never let a write into a
// damaged file, and its entry in the cache folder is read only when it is a
// small private file.
#include "platform/dao/daoerror.h"
#include "platform/dao/database.h"
#include "platform/dao/filecheck.h"
#include "platform/dao/guasto.h"
#include "support/contenutofile.h"
#include "support/improntafile.h"
#include "support/letturesorvegliate.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace platform::dao;
namespace fs = std::filesystem;

namespace {

const char* kKey = "k3y";
constexpr std::size_t kPagina = 1024;

// An environment variable set or unset for the test, put back after it.
class Variabile {
public:
    Variabile(const char* nome, const char* valore) : nome_(nome)
    {
        if (const char* v = std::getenv(nome))
            prima_ = v;
        if (valore)
            ::setenv(nome, valore, 1);
        else
            ::unsetenv(nome);
    }
    ~Variabile()
    {
        if (prima_)
            ::setenv(nome_, prima_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> prima_;
};

// The file still holds `attesi`, byte for byte; when it does not, the first
// page that differs and the sizes are told, not the bytes of either.
::testing::AssertionResult stessiByte(const std::string& file, const std::string& attesi)
{
    const std::string ora = leggiFile(file);
    if (ora == attesi)
        return ::testing::AssertionSuccess();
    const auto diversi = std::mismatch(ora.begin(), ora.begin() + std::min(ora.size(), attesi.size()), attesi.begin());
    const auto primo = static_cast<std::size_t>(diversi.first - ora.begin());
    return ::testing::AssertionFailure() << "written into: " << ora.size() << " bytes (were " << attesi.size()
                                         << "), the first difference on page " << primo / kPagina + 1 << " (byte "
                                         << primo << ")";
}

// A cache folder of the test's own, so that no verdict of another run counts.
class Verdetto : public ::testing::Test {
protected:
    TempFolder dir;
    TempFolder cache;
    Variabile xdg{"XDG_CACHE_HOME", cache.path().c_str()};

    ~Verdetto() override { releaseIdleConnections(); } // closed while the test's cache folder holds

    // A store whose small table `Altro` lies on the first pages and whose
    // `Posizioni` fills the pages after it: a write into `Altro` never reads
    // a page of `Posizioni`.
    std::string negozio(const std::string& nome, int posizioni = 200)
    {
        const std::string file = dir.file(nome);
        {
            auto db = createDatabase(file, kKey);
            db.executeScript("CREATE TABLE Altro (n INTEGER); CREATE TABLE Posizioni (Offerta TEXT, Nota TEXT)");
            db.beginTrans();
            for (int i = 0; i < posizioni; ++i)
                db.execute("INSERT INTO Posizioni VALUES ('O', ?)", {std::string(100, 'n')});
            db.commitTrans();
        }
        releaseIdleConnections();
        return fs::weakly_canonical(file).string();
    }

    // One run of the program that writes into the store and ends.
    static void scriviUnaVolta(const std::string& file)
    {
        Database::open(file, kKey).execute("INSERT INTO Altro VALUES (1)");
        releaseIdleConnections();
    }

    // A page of `Posizioni` garbled in place, as by another program or the
    // disk; the bytes of the file after it.
    static std::string guasta(const std::string& file)
    {
        const std::string byte = leggiFile(file);
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>((byte.size() / kPagina / 2) * kPagina));
        f << byteCasuali(kPagina, 12345);
        f.close();
        return leggiFile(file);
    }

    // `scrivi` is refused as a write into a damaged file.
    static void rifiutatoComeGuasto(const std::function<void()>& scrivi)
    {
        try {
            scrivi();
            ADD_FAILURE() << "written into a damaged file";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.code(), platform::VbError::DamagedDatabase) << e.what();
        }
    }

    // The run's write is refused as into a damaged file and leaves the file as it was.
    static void rifiutato(const std::string& file)
    {
        const std::string prima = leggiFile(file);
        rifiutatoComeGuasto([&] { scriviUnaVolta(file); });
        releaseIdleConnections();
        EXPECT_TRUE(stessiByte(file, prima));
    }
};

// Damage below the file system leaves size, times and identity as they were;
// the change time cannot be set back from a program, so the verdict is
// written for the damaged file as it stands, which is what such damage leaves
// behind. The content is checked again at the latest when its turn comes, and
// from then on every write is refused.
TEST_F(Verdetto, DamageTheFingerprintCannotSeeIsFoundWhenTheCheckIsDue)
{
    const std::string file = negozio("Offerte.db");
    scriviUnaVolta(file);
    guasta(file);
    rememberSound(file, kKey, improntaDi(file), 0);
    for (int run = 1; run < runsBetweenChecks; ++run)
        scriviUnaVolta(file); // the verdict is trusted: a page of `Posizioni` is never read
    for (int poi = 0; poi < 3; ++poi)
        rifiutato(file);
}

// A verdict written by anything but this program's own check of this file
// blesses nothing: the old plain entry, a sealed entry whose fingerprint was
// put to the damaged file, an entry that another installation sealed.
TEST_F(Verdetto, AForgedOrCopiedVerdictBlessesNothing)
{
    struct Caso {
        const char* nome;
        std::string (*entrata)(const std::string& file, const std::string& vera);
    };
    const Caso casi[] = {
        {"plain", [](const std::string& file, const std::string&) { return improntaDi(file).text() + "\n" + file + "\n"; }},
        {"fingerprint put to the file",
         [](const std::string& file, const std::string& vera) {
             return "0 " + improntaDi(file).text() + vera.substr(vera.find('\n'));
         }},
        {"sealed elsewhere",
         [](const std::string& file, const std::string&) {
             TempFolder altrove;
             Variabile xdg{"XDG_CACHE_HOME", altrove.path().c_str()};
             rememberSound(file, kKey, improntaDi(file), 0);
             return leggiFile(verdictFile(file));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string file = negozio(std::string("Offerte") + c.nome[0] + ".db");
        scriviUnaVolta(file);
        const std::string vera = leggiFile(verdictFile(file));
        ASSERT_FALSE(vera.empty());
        guasta(file);
        const std::string falsa = c.entrata(file, vera);
        scriviFile(verdictFile(file), falsa);
        rifiutato(file);
    }
}

// Another program damages the file, not through the database, while a run
// that wrote into it is open: the run's next write is refused, and the run
// does not remember the file as sound when it ends.
TEST_F(Verdetto, ADamagingWriteByAnotherProgramDuringARunIsNotBlessed)
{
    for (const bool ancora : {false, true}) {
        SCOPED_TRACE(ancora ? "written again after the damage" : "not written after the damage");
        const std::string file = negozio(ancora ? "Dopo.db" : "Prima.db");
        {
            const auto db = Database::open(file, kKey);
            db.execute("INSERT INTO Altro VALUES (1)");
            const std::string guasto = guasta(file);
            if (ancora) {
                rifiutatoComeGuasto([&] { db.execute("INSERT INTO Altro VALUES (2)"); });
                EXPECT_TRUE(stessiByte(file, guasto));
            }
        }
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        rifiutato(file);
    }
}

// Another program's sound commit is no check of ours either: the run that saw
// it leaves no verdict, the next one checks.
TEST_F(Verdetto, AnotherProgramsCommitLeavesNoVerdict)
{
    const std::string file = negozio("Offerte.db");
    fs::create_hard_link(file, dir.file("Altro.db")); // a connection of its own on the same file
    {
        const auto db = Database::open(file, kKey);
        db.execute("INSERT INTO Altro VALUES (1)");
        Database::open(dir.file("Altro.db"), kKey).execute("INSERT INTO Altro VALUES (2)");
    }
    releaseIdleConnections();
    EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
    scriviUnaVolta(file);
    EXPECT_EQ(knownSound(file, kKey, improntaDi(file)), 1);
}

// Another program commits into the store, then a third hand damages a page of
// `Posizioni` that neither that commit nor the run's next write touches: the
// next write is refused as into a damaged file, whatever the store's size, and
// the run does not remember the file as sound.
TEST_F(Verdetto, DamageAfterAnotherProgramsCommitIsFoundBeforeTheNextWrite)
{
    for (const int posizioni : {3, 120, 2500}) {
        SCOPED_TRACE(std::to_string(posizioni) + " positions");
        const std::string nome = "Offerte" + std::to_string(posizioni);
        const std::string file = negozio(nome + ".db", posizioni);
        const std::string altro = dir.file(nome + "-altro.db");
        fs::create_hard_link(file, altro); // a connection of its own on the same file
        {
            const auto db = Database::open(file, kKey);
            db.execute("INSERT INTO Altro VALUES (1)");
            Database::open(altro, kKey).execute("INSERT INTO Altro VALUES (2)");
            std::string byte = leggiFile(file);
            ASSERT_GT(byte.size(), 2 * kPagina);
            byte.replace(byte.size() - kPagina, kPagina, byteCasuali(kPagina, 777)); // the last page
            scriviFile(file, byte); // in place: the same inode
            rifiutatoComeGuasto([&] { db.execute("INSERT INTO Altro VALUES (3)"); });
            EXPECT_TRUE(stessiByte(file, byte));
        }
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        rifiutato(file);
    }
}

const char* const kGuastaFile = "ORVISEL_GUASTA_FILE";
const char* const kGuastaDa = "ORVISEL_GUASTA_DA";
const char* const kGuastaQuanti = "ORVISEL_GUASTA_QUANTI";
const char* const kRinominaDa = "ORVISEL_RINOMINA_DA";
const char* const kRinominaA = "ORVISEL_RINOMINA_A";

// Another program, started by the tests below: garbles `quanti` bytes of the
// file at `da`, in place, and ends.
TEST(VerdettoAltro, DISABLED_Guasta)
{
    const char* file = std::getenv(kGuastaFile);
    ASSERT_TRUE(file && std::getenv(kGuastaDa) && std::getenv(kGuastaQuanti));
    const std::string rumore = byteCasuali(std::stoul(std::getenv(kGuastaQuanti)), 4242);
    const int fd = ::open(file, O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, rumore.data(), rumore.size(), std::stoll(std::getenv(kGuastaDa))),
              static_cast<ssize_t>(rumore.size()));
    ::close(fd);
}

// Another program that renames a file over another, as a synchronisation
// tool puts a new copy in place, and ends.
TEST(VerdettoAltro, DISABLED_Rinomina)
{
    const char* da = std::getenv(kRinominaDa);
    const char* a = std::getenv(kRinominaA);
    ASSERT_TRUE(da && a);
    fs::rename(da, a);
}

const char* const kSalvaFile = "ORVISEL_SALVA_FILE";
const char* const kSalvaPronto = "ORVISEL_SALVA_PRONTO";

// Another program that saves into the store: it takes the write lock, writes,
// tells the test by a file, commits (waiting for the test's read to end)
// and ends.
TEST(VerdettoAltro, DISABLED_Salva)
{
    const char* file = std::getenv(kSalvaFile);
    const char* pronto = std::getenv(kSalvaPronto);
    ASSERT_TRUE(file && pronto);
    const auto db = Database::open(file, kKey);
    db.beginTrans();
    db.execute("INSERT INTO Altro VALUES (2)");
    scriviFile(pronto, "p");
    db.commitTrans();
}

// The store opened with its key straight through the database library, as
// another program opens it; `db` stays null when it does not open.
void apriComeAltroProgramma(const char* file, sqlite3*& db)
{
    const std::string chiave = std::string("PRAGMA key = '") + kKey + "'";
    if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, chiave.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
    }
}

// Another program that asks for the store's write lock without waiting, and
// ends with 0 when it got it (then lets it go at once).
TEST(VerdettoAltro, DISABLED_ProvaIlLock)
{
    const char* file = std::getenv(kSalvaFile);
    ASSERT_TRUE(file);
    sqlite3* db = nullptr;
    apriComeAltroProgramma(file, db);
    ASSERT_TRUE(db);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const char* const kTieniFile = "ORVISEL_TIENI_FILE";
const char* const kTieniPronto = "ORVISEL_TIENI_PRONTO";

// Another program that holds the store's write lock for three seconds,
// telling the test by a file once it holds it, and ends.
TEST(VerdettoAltro, DISABLED_TieniIlLock)
{
    const char* file = std::getenv(kTieniFile);
    const char* pronto = std::getenv(kTieniPronto);
    ASSERT_TRUE(file && pronto);
    sqlite3* db = nullptr;
    apriComeAltroProgramma(file, db);
    ASSERT_TRUE(db);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    scriviFile(pronto, "p");
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Starts the test `nome` of VerdettoAltro as another program, with
// `variabili` added to its environment; its process, or -1.
pid_t avviaAltroProgramma(const std::string& nome, std::vector<std::string> variabili)
{
    std::vector<char*> env;
    for (std::string& v : variabili)
        env.push_back(v.data());
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    std::string filtro = "--gtest_filter=VerdettoAltro.DISABLED_" + nome;
    char disabilitati[] = "--gtest_also_run_disabled_tests";
    char programma[] = "/proc/self/exe";
    char* argv[] = {programma, disabilitati, filtro.data(), nullptr};
    posix_spawn_file_actions_t azioni; // its report is not this test's
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t figlio = 0;
    const int avvio = ::posix_spawn(&figlio, programma, &azioni, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&azioni);
    return avvio == 0 ? figlio : -1;
}

// Whether the program `figlio` ended within a minute, with status 0 (it is
// killed when it did not end).
bool finitoBene(pid_t figlio)
{
    if (figlio < 0)
        return false;
    int stato = 0;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(figlio, &stato, WNOHANG) != figlio) {
        if (std::chrono::steady_clock::now() > fine) {
            ::kill(figlio, SIGKILL);
            ::waitpid(figlio, &stato, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

// Runs the test `nome` of VerdettoAltro as another program, with
// `variabili` added to its environment; whether it ended, with status 0.
bool altroProgramma(const std::string& nome, std::vector<std::string> variabili)
{
    return finitoBene(avviaAltroProgramma(nome, std::move(variabili)));
}

bool guastaDaUnAltroProgramma(const std::string& file, std::int64_t da, int quanti)
{
    return altroProgramma("Guasta", {std::string(kGuastaFile) + "=" + file,
                                     std::string(kGuastaDa) + "=" + std::to_string(da),
                                     std::string(kGuastaQuanti) + "=" + std::to_string(quanti)});
}

bool rinominaDaUnAltroProgramma(const std::string& da, const std::string& a)
{
    return altroProgramma("Rinomina", {std::string(kRinominaDa) + "=" + da, std::string(kRinominaA) + "=" + a});
}

// Another program renames a copy of the store whose last page is damaged over
// the store, after the run's first write and before its next one: the next
// write, a transaction or one of its own, goes to the file now at the path
// and is refused as into a damaged file; nothing is written to it, and
// neither it nor the file the run had open is remembered as sound.
TEST_F(Verdetto, ADamagedFileRenamedOverTheStoreIsRefused)
{
    for (const bool transazione : {false, true}) {
        SCOPED_TRACE(transazione ? "a transaction" : "a write of its own");
        const std::string nome = transazione ? "Transazione" : "Scrittura";
        const std::string file = negozio(nome + ".db");
        const std::string copia = negozio(nome + "-copia.db");
        std::string byte = leggiFile(copia);
        byte.replace(byte.size() - kPagina, kPagina, byteCasuali(kPagina, 777));
        scriviFile(copia, byte);
        {
            const auto db = Database::open(file, kKey);
            db.execute("INSERT INTO Altro VALUES (1)"); // the store checked, its first write done
            ASSERT_TRUE(rinominaDaUnAltroProgramma(copia, file));
            rifiutatoComeGuasto([&] {
                if (transazione)
                    db.beginTrans();
                db.execute("INSERT INTO Altro VALUES (2)");
                if (transazione)
                    db.commitTrans();
            });
            EXPECT_TRUE(stessiByte(file, byte));
        }
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        rifiutato(file);
    }
}

// A third program garbles a page of `Posizioni` while the run reads the store
// whole before a write, just after the check read that page: the write is
// refused as into a damaged file, nothing is written, and the store is not
// remembered as sound. At the run's first save (no verdict to trust), and
// after another program's save, whatever the store's size.
TEST_F(Verdetto, DamageWrittenWhileTheCheckReadsTheFileIsFound)
{
    for (const int posizioni : {3, 200, 20000}) {
        for (const bool dopoUnAltro : {false, true}) {
            SCOPED_TRACE(std::to_string(posizioni) + " positions, " +
                         (dopoUnAltro ? "after another program's save" : "the run's first save"));
            const std::string nome = "Offerte" + std::to_string(posizioni) + (dopoUnAltro ? "-dopo" : "");
            const std::string file = negozio(nome + ".db", posizioni);
            fs::remove(verdictFile(file)); // the store's first check, or one that is due
            LettureSorvegliate letture;
            {
                const auto db = Database::open(file, kKey);
                if (dopoUnAltro) {
                    const std::string altro = dir.file(nome + "-altro.db");
                    fs::create_hard_link(file, altro); // a connection of its own on the same file
                    db.execute("INSERT INTO Altro VALUES (1)");
                    Database::open(altro, kKey).execute("INSERT INTO Altro VALUES (2)");
                }
                // The pages of `Posizioni` lie past the first two, and only
                // the check reads them.
                letture.dopoLaLettura(2 * kPagina, [&](std::int64_t da, int quanti) {
                    EXPECT_TRUE(guastaDaUnAltroProgramma(file, da, quanti));
                });
                rifiutatoComeGuasto([&] { db.execute("INSERT INTO Altro VALUES (3)"); });
                ASSERT_TRUE(letture.eseguito()) << "no check read the store";
                const std::string guasto = leggiFile(file);
                rifiutatoComeGuasto([&] { db.execute("INSERT INTO Altro VALUES (4)"); });
                EXPECT_TRUE(stessiByte(file, guasto));
            }
            releaseIdleConnections();
            EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
            rifiutato(file);
        }
    }
}

// A file that changes during every whole read before a write (here only its
// times, as an indexer or a synchronisation tool sets them) is never given a
// verdict: after three reads the write is refused, told as what happened
// (the file kept changing while it was checked), not as a lock nobody held;
// nothing is written, and nothing is remembered.
TEST_F(Verdetto, AFileChangingDuringEveryCheckIsRefused)
{
    const std::string file = negozio("Offerte.db");
    fs::remove(verdictFile(file));
    const std::string prima = leggiFile(file);
    LettureSorvegliate letture;
    int tocchi = 0;
    std::function<void(std::int64_t, int)> tocca = [&](std::int64_t, int) {
        ++tocchi;
        const timespec tempi[2] = {{1000 + tocchi, 0}, {1000 + tocchi, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, file.c_str(), tempi, 0), 0);
        letture.dopoLaLettura(2 * kPagina, tocca); // at every page read after it
    };
    letture.dopoLaLettura(2 * kPagina, tocca);
    {
        const auto db = Database::open(file, kKey);
        try {
            db.execute("INSERT INTO Altro VALUES (1)");
            ADD_FAILURE() << "written into a file that changed during each check";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.code(), platform::VbError::DatabaseChanging) << e.what();
            EXPECT_EQ(causaGuasto(e, file, kKey), CausaGuasto::InCambiamento) << e.what();
        }
    }
    letture.dopoLaLettura(0, nullptr);
    releaseIdleConnections();
    EXPECT_GE(tocchi, 3);
    EXPECT_TRUE(stessiByte(file, prima));
    EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
}

// A third program garbles a page of `Posizioni` after the check and before
// the commit of the transaction that followed it: the commit is the run's,
// the change is not; the next write reads the file whole and is refused, and
// the store is not remembered as sound.
TEST_F(Verdetto, DamageWrittenBeforeOurCommitIsNotTakenAsOurs)
{
    for (const int posizioni : {200, 20000}) {
        SCOPED_TRACE(std::to_string(posizioni) + " positions");
        const std::string file = negozio("Offerte" + std::to_string(posizioni) + ".db", posizioni);
        {
            const auto db = Database::open(file, kKey);
            db.beginTrans();
            db.execute("INSERT INTO Altro VALUES (1)");
            const auto dimensione = static_cast<std::int64_t>(fs::file_size(file));
            ASSERT_TRUE(guastaDaUnAltroProgramma(file, dimensione / kPagina / 2 * kPagina, kPagina));
            db.commitTrans();
            const std::string guasto = leggiFile(file);
            rifiutatoComeGuasto([&] { db.execute("INSERT INTO Altro VALUES (2)"); });
            EXPECT_TRUE(stessiByte(file, guasto));
        }
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        rifiutato(file);
    }
}

// Another program saves into the store while the run reads it whole before
// its own save, and commits once that read has ended, before the run has
// taken the write lock: the run reads the store whole again, as it must after
// another program's save, but outside the write lock, so that a third program
// asking for that lock meanwhile gets it at once (other programs' saves never
// wait for a check). Both saves are kept.
TEST_F(Verdetto, TheCheckAfterAnotherProgramsSaveHoldsNoWriteLock)
{
    const std::string file = negozio("Offerte.db", 20000);
    fs::remove(verdictFile(file));
    const std::string pronto = dir.file("pronto");
    TempFolder altraCache;
    LettureSorvegliate letture;
    pid_t salvatore = -1;
    std::optional<FileStamp> primaDelSalvataggio;
    std::optional<bool> lockLibero; // at a read after the other program's save
    std::function<void(std::int64_t, int)> prova = [&](std::int64_t, int) {
        if (stampAtPath(file) == primaDelSalvataggio) {
            letture.dopoLaLettura(2 * kPagina, prova); // not saved yet: its commit waits for this read
            return;
        }
        lockLibero = altroProgramma("ProvaIlLock", {std::string(kSalvaFile) + "=" + file});
    };
    letture.dopoLaLettura(2 * kPagina, [&](std::int64_t, int) {
        primaDelSalvataggio = stampAtPath(file);
        // A program of another user (or machine): no verdict of its own is ours.
        salvatore = avviaAltroProgramma("Salva", {std::string(kSalvaFile) + "=" + file,
                                                  std::string(kSalvaPronto) + "=" + pronto,
                                                  "XDG_CACHE_HOME=" + altraCache.path().string()});
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(pronto) && std::chrono::steady_clock::now() < fine)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(fs::exists(pronto)) << "the other program did not come to its commit";
        letture.dopoLaLettura(2 * kPagina, prova);
    });
    {
        const auto db = Database::open(file, kKey);
        db.beginTrans();
        db.execute("INSERT INTO Altro VALUES (1)");
        db.commitTrans();
        letture.dopoLaLettura(0, nullptr);
        EXPECT_TRUE(finitoBene(salvatore)) << "the other program's save failed";
        ASSERT_TRUE(lockLibero.has_value()) << "the store was not read again after the other program's save";
        EXPECT_TRUE(*lockLibero) << "the check after another program's save held the store's write lock";
        EXPECT_EQ(db.openQuery("SELECT COUNT(*) AS n FROM Altro").value("n").toDouble(), 2);
    }
    releaseIdleConnections();
}

// Another program holds the store's write lock when the run writes; while the
// run waits for it, a third program garbles a page of `Posizioni`. The write,
// a single one or a transaction, looks at the file once it holds the lock,
// reads it whole and is refused as into a damaged file; nothing is written,
// and the store is not remembered as sound.
TEST_F(Verdetto, DamageWrittenWhileTheWriteWaitsForTheLockIsFound)
{
    for (const bool transazione : {false, true}) {
        SCOPED_TRACE(transazione ? "a transaction" : "a single write");
        const std::string nome = transazione ? "Transazione" : "Scrittura";
        const std::string file = negozio(nome + ".db");
        const std::string pronto = dir.file(nome + "-pronto");
        {
            const auto db = Database::open(file, kKey);
            db.execute("INSERT INTO Altro VALUES (1)"); // checked, and a verdict kept
            const pid_t tiene = avviaAltroProgramma(
                "TieniIlLock", {std::string(kTieniFile) + "=" + file, std::string(kTieniPronto) + "=" + pronto});
            const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!fs::exists(pronto) && std::chrono::steady_clock::now() < fine)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_TRUE(fs::exists(pronto)) << "the other program did not take the lock";
            std::string guasto;
            std::thread terzo([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the run waits for the lock by then
                const auto dimensione = static_cast<std::int64_t>(fs::file_size(file));
                EXPECT_TRUE(guastaDaUnAltroProgramma(file, dimensione / kPagina / 2 * kPagina, kPagina));
                guasto = leggiFile(file);
            });
            rifiutatoComeGuasto([&] {
                if (transazione)
                    db.beginTrans();
                db.execute("INSERT INTO Altro VALUES (2)");
                if (transazione)
                    db.commitTrans();
            });
            terzo.join();
            EXPECT_TRUE(finitoBene(tiene));
            EXPECT_TRUE(stessiByte(file, guasto));
        }
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        rifiutato(file);
    }
}

// A pipe, a link to an endless device or a huge file in place of the entry:
// it is not read, nothing waits, and the file is checked as if nothing was
// remembered (its damage is found).
TEST_F(Verdetto, AnEntryThatIsNoSmallPrivateFileIsNotRead)
{
    struct Caso {
        const char* nome;
        void (*posa)(const std::string& entrata);
    };
    const Caso casi[] = {
        {"pipe",
         [](const std::string& e) {
             fs::remove(e);
             ASSERT_EQ(::mkfifo(e.c_str(), 0600), 0);
         }},
        {"link to /dev/zero",
         [](const std::string& e) {
             fs::remove(e);
             fs::create_symlink("/dev/zero", e);
         }},
        {"300 KB", [](const std::string& e) { scriviFile(e, leggiFile(e) + std::string(300 * 1024, '\n')); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string file = negozio(std::string("Offerte") + c.nome[0] + ".db");
        scriviUnaVolta(file);
        guasta(file);
        rememberSound(file, kKey, improntaDi(file), 0);
        const std::string entrata = verdictFile(file);
        c.posa(entrata);
        auto esito = std::async(std::launch::async, [&] { rifiutato(file); });
        if (esito.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the run waits on the entry";
            const int fd = ::open(entrata.c_str(), O_WRONLY | O_NONBLOCK); // lets a reader of the pipe go on
            if (fd >= 0)
                ::close(fd);
        }
        esito.get();
    }
}

// The program's cache folder is the user's alone: made private, made private
// again when an earlier one was not, and not used when it is a link or
// another user's. Without a home folder nothing is remembered and no folder
// is made elsewhere.
TEST_F(Verdetto, TheVerdictsAreKeptOnlyInAFolderOfTheUsersOwn)
{
    const ::mode_t maschera = ::umask(022);
    const std::string file = negozio("Offerte.db");
    const fs::path programma = cache.path() / "orvisel";
    fs::create_directories(programma);
    fs::permissions(programma, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    scriviUnaVolta(file);
    for (const fs::path& p : {programma, programma / "sound-databases"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
        EXPECT_EQ(st.st_uid, ::geteuid()) << p;
    }
    EXPECT_TRUE(knownSound(file, kKey, improntaDi(file)));

    // Led elsewhere by a link: not used.
    TempFolder altrove;
    fs::remove_all(programma / "sound-databases");
    fs::create_directory_symlink(altrove.path(), programma / "sound-databases");
    scriviUnaVolta(file);
    EXPECT_TRUE(fs::is_empty(altrove.path()));
    EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
    fs::remove(programma / "sound-databases");

    // Another user's folder: not used (only a privileged test can make one).
    if (::geteuid() == 0) {
        scriviUnaVolta(file);
        ASSERT_EQ(::chown(programma.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        ASSERT_EQ(::chown(programma.c_str(), 0, 0), 0);
        EXPECT_TRUE(knownSound(file, kKey, improntaDi(file)));
    }

    // No home folder, or the root of the disk named as one.
    const bool radice = fs::exists("/.cache");
    const std::string suRadice = (altrove.path() / "su").string();
    fs::create_directory_symlink("/", suRadice);
    for (const char* casa : {static_cast<const char*>(nullptr), "/", "/.", "//", "/..", "/tmp/..", suRadice.c_str()}) {
        SCOPED_TRACE(casa ? casa : "(none)");
        Variabile senzaXdg{"XDG_CACHE_HOME", nullptr};
        Variabile senzaCasa{"HOME", casa};
        scriviUnaVolta(file);
        EXPECT_TRUE(verdictFile(file).empty());
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
    }
    // The cache folder named as the root of the disk, with a home folder.
    const bool radiceProgramma = fs::exists("/orvisel");
    for (const char* cartella : {"/", "/.", "//", "/tmp/..", suRadice.c_str()}) {
        SCOPED_TRACE(cartella);
        Variabile radiceXdg{"XDG_CACHE_HOME", cartella};
        Variabile casa{"HOME", altrove.path().c_str()};
        scriviUnaVolta(file);
        EXPECT_TRUE(verdictFile(file).empty());
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
    }
    EXPECT_EQ(fs::exists("/orvisel"), radiceProgramma);
    fs::remove(suRadice);
    EXPECT_EQ(fs::exists("/.cache"), radice);
    ::umask(maschera);
}

} // namespace
