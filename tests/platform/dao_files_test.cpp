// Database files that are not as they should be: empty, damaged, random,
// replaced on disk while open, or read-only.
#include "platform/basic/ui.h"
#include "platform/dao/daoerror.h"
#include "platform/dao/database.h"
#include "platform/dao/filecheck.h"
#include "platform/dao/guasto.h"
#include "support/contenutofile.h"
#include "support/improntafile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

using namespace platform::dao;
namespace fs = std::filesystem;

namespace {

const char* kKey = "k3y";

// An offers-like store of several pages, closed.
std::string negozio(const TempFolder& dir, const std::string& nome)
{
    {
        auto db = createDatabase(dir.file(nome), kKey);
        db.executeScript("CREATE TABLE Posizioni (Offerta TEXT, Posizione TEXT, Nota TEXT, PRIMARY KEY (Offerta, Posizione))");
        db.beginTrans();
        for (int i = 0; i < 200; ++i)
            db.execute("INSERT INTO Posizioni VALUES ('O', ?, ?)", {std::to_string(i), std::string(100, 'n')});
        db.commitTrans();
    }
    releaseIdleConnections();
    return dir.file(nome);
}

DaoError erroreDi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DaoError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return DaoError(platform::VbError::DatabaseError, "");
}

} // namespace

// The message names the file on disk and tells damage from a wrong password
// wherever the bytes allow it.
TEST(DaoFiles, AFileThatDoesNotOpenIsNamedWithItsCause)
{
    TempFolder dir;
    const std::string buono = leggiFile(negozio(dir, "Buono.db"));
    struct Caso {
        const char* nome;
        std::string byte;
        platform::VbError::Code codice;
        const char* parole;
    };
    const Caso casi[] = {
        {"Vuoto.db", "", platform::VbError::DamagedDatabase, "is empty"},
        {"Corto.db", buono.substr(0, 700), platform::VbError::DamagedDatabase, "damaged"},
        {"Piano.db", std::string("SQLite format 3", 16) + byteCasuali(4080, 12345), platform::VbError::DamagedDatabase, "damaged"},
        {"Casuale.db", byteCasuali(8192, 12345), platform::VbError::NotValidPassword, "password"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        scriviFile(dir.file(c.nome), c.byte);
        std::string programma = c.nome;
        programma.replace(programma.size() - 3, 3, ".mdb");
        const DaoError e = erroreDi([&] { Database::open(dir.file(programma), kKey); });
        EXPECT_EQ(e.code(), c.codice);
        const std::string testo = e.what();
        EXPECT_NE(testo.find(dir.file(c.nome)), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.parole), std::string::npos) << testo;
    }
    const DaoError e = erroreDi([&] { Database::open(dir.file("Buono.mdb"), "sbagliata"); });
    EXPECT_EQ(e.code(), platform::VbError::NotValidPassword);
    EXPECT_NE(std::string(e.what()).find(dir.file("Buono.db")), std::string::npos) << e.what();
}

// A store with a damaged page, or cut short, still opens, but nothing is
// written into it: the first write checks the whole file.
TEST(DaoFiles, NothingIsWrittenIntoADamagedStore)
{
    TempFolder dir;
    for (const char* come : {"garbled", "truncated"}) {
        SCOPED_TRACE(come);
        const std::string file = negozio(dir, std::string(come) + ".db");
        std::string byte = leggiFile(file);
        if (come == std::string("garbled"))
            byte.replace(byte.size() / 2, 300, byteCasuali(300, 12345));
        else
            byte.resize(byte.size() - 3 * 1024);
        scriviFile(file, byte);

        // The damage shows when the file is opened or, at the latest, at the
        // first write; either way it is named.
        const DaoError e = erroreDi([&] {
            auto db = Database::open(file, kKey);
            db.beginTrans();
        });
        EXPECT_TRUE(e.code() == platform::VbError::DamagedDatabase || e.code() == platform::VbError::NotValidPassword);
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
        try {
            Database::open(file, kKey).execute("INSERT INTO Posizioni VALUES ('N', '1', '')");
            ADD_FAILURE() << "written into a damaged file";
        } catch (const DaoError&) {
        }
        releaseIdleConnections();
        EXPECT_EQ(leggiFile(file), byte);
    }
}

// Another program garbles a page of a store while ours has it open, its
// pages read: the next save reads the file itself, is refused, and the store
// is not remembered as sound, whatever the store holds.
TEST(DaoFiles, DamageWrittenWhileTheStoreIsOpenIsNeverBlessed)
{
    for (const int posizioni : {3, 2500}) {
        SCOPED_TRACE(std::to_string(posizioni) + " positions");
        TempFolder dir;
        const std::string file = dir.file("Offerte.db");
        {
            // The catalogue's pages come last, and no save touches them.
            auto db = createDatabase(file, kKey);
            db.executeScript("CREATE TABLE Posizioni (Offerta TEXT, Posizione TEXT, Nota TEXT, PRIMARY KEY (Offerta, Posizione))");
            db.beginTrans();
            for (int i = 0; i < posizioni; ++i)
                db.execute("INSERT INTO Posizioni VALUES ('O', ?, 'n')", {std::to_string(i)});
            db.commitTrans();
            db.executeScript("CREATE TABLE Catalogo (Codice TEXT, Descrizione TEXT)");
            db.beginTrans();
            for (int i = 0; i < 20; ++i)
                db.execute("INSERT INTO Catalogo VALUES (?, ?)", {std::to_string(i), std::string(200, 'd')});
            db.commitTrans();
        }
        releaseIdleConnections();
        auto db = Database::open(file, kKey);
        EXPECT_EQ(db.openTable("Posizioni").recordCount(), posizioni);
        EXPECT_EQ(db.openQuery("SELECT count(*) FROM Catalogo WHERE Descrizione <> ''").value(0).integer(), 20);
        const std::string salva = "UPDATE Posizioni SET Nota = ? WHERE Offerta = 'O' AND Posizione = '1'";
        db.execute(salva, {"prima"}); // the file read whole: sound

        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a later time than our save's
        const size_t pagina = 1024;
        const int fd = ::open(file.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string rumore = byteCasuali(pagina, 777);
        ASSERT_EQ(::pwrite(fd, rumore.data(), pagina, static_cast<off_t>(std::filesystem::file_size(file) - pagina)),
                  static_cast<ssize_t>(pagina));
        ::close(fd);
        const std::string guasto = leggiFile(file);

        const DaoError e = erroreDi([&] { db.execute(salva, {"dopo"}); });
        EXPECT_EQ(e.code(), platform::VbError::DamagedDatabase) << e.what();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        db.close();
        releaseIdleConnections();
        EXPECT_FALSE(knownSound(file, kKey, improntaDi(file)));
        EXPECT_TRUE(leggiFile(file) == guasto) << "written into";
    }
}

// A restore or a synchronisation tool replaces the file while the program
// runs: the next open reads and writes the new file.
TEST(DaoFiles, AFileReplacedOnDiskIsOpenedAgain)
{
    TempFolder dir;
    const std::string file = negozio(dir, "Offerte.db");
    auto tenuto = Database::open(file, kKey);
    tenuto.execute("DELETE FROM Posizioni WHERE Posizione = '0'");

    const std::string copia = negozio(dir, "Copia.db");
    {
        auto c = Database::open(copia, kKey);
        c.execute("UPDATE Posizioni SET Nota = 'ripristinata'");
    }
    releaseIdleConnections();
    fs::rename(copia, file);

    auto db = Database::open(dir.file("offerte.mdb"), kKey);
    auto rs = db.openTable("Posizioni");
    EXPECT_EQ(rs.recordCount(), 200);
    EXPECT_EQ(rs.value("Nota").text(), "ripristinata");
    rs.addNew();
    rs.set("Offerta", "N");
    rs.set("Posizione", "1");
    EXPECT_NO_THROW(rs.update());
    tenuto.close();
    db.close();
    releaseIdleConnections();
    EXPECT_EQ(Database::open(file, kKey).openQuery("SELECT * FROM Posizioni WHERE Offerta = 'N'").recordCount(), 1);
}

// Another program renames a new store over the one open, after the program
// last looked at it and before it writes: a transaction, and a write of its
// own, go into the file now at the path. Renamed once the transaction holds
// the old file, the write is refused as into a replaced file (try again),
// never as into a read-only one, and nothing is written to either file.
TEST(DaoFiles, ASaveWhileAnotherProgramReplacesTheStoreGoesIntoTheNewOne)
{
    enum class Quando { PrimaDellaTransazione, PrimaDellaScrittura, NellaTransazione };
    const std::pair<Quando, const char*> casi[] = {
        {Quando::PrimaDellaTransazione, "before a transaction"},
        {Quando::PrimaDellaScrittura, "before a write of its own"},
        {Quando::NellaTransazione, "inside the transaction"},
    };
    for (const auto& [quando, nome] : casi) {
        SCOPED_TRACE(nome);
        TempFolder dir;
        const std::string file = negozio(dir, "Offerte.db");
        const std::string nuovo = negozio(dir, "Nuovo.db");
        {
            auto c = Database::open(nuovo, kKey);
            c.execute("UPDATE Posizioni SET Nota = 'nuovo'");
        }
        releaseIdleConnections();
        auto db = Database::open(file, kKey);
        db.execute("DELETE FROM Posizioni WHERE Posizione = '0'"); // the store checked, its first write done
        auto rs = db.openTable("Posizioni"); // the last look
        auto salva = [&] {
            db.execute("INSERT INTO Posizioni VALUES ('N', '1', 'salvata')");
        };
        if (quando == Quando::NellaTransazione) {
            db.beginTrans();
            fs::rename(nuovo, file);
            const DaoError e = erroreDi(salva);
            EXPECT_EQ(e.code(), platform::VbError::DatabaseReplaced) << e.what();
            EXPECT_EQ(causaGuasto(e, file, kKey), CausaGuasto::Sostituito) << e.what();
            db.rollback();
        } else {
            fs::rename(nuovo, file);
            const bool transazione = quando == Quando::PrimaDellaTransazione;
            try {
                if (transazione)
                    db.beginTrans();
                salva();
                if (transazione)
                    db.commitTrans();
            } catch (const DaoError& e) {
                ADD_FAILURE() << "refused: " << e.what();
                try {
                    if (transazione)
                        db.rollback();
                } catch (const DaoError&) {
                    // SQLite may have ended it
                }
            }
        }
        rs.close();
        db.close();
        releaseIdleConnections();
        const auto ora = Database::open(file, kKey);
        EXPECT_EQ(ora.openQuery("SELECT * FROM Posizioni WHERE Nota = 'nuovo'").recordCount(), 200);
        EXPECT_EQ(ora.openQuery("SELECT * FROM Posizioni WHERE Offerta = 'N'").recordCount(),
                  quando == Quando::NellaTransazione ? 0 : 1);
    }
}

// A file marked read-only is read, and refuses a transaction or a write
// before anything is changed, saying so.
TEST(DaoFiles, AReadOnlyFileIsReadAndRefusesWrites)
{
    TempFolder dir;
    const std::string file = negozio(dir, "Offerte.db");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        auto db = Database::open(file, kKey);
        EXPECT_TRUE(db.isReadOnly());
        EXPECT_EQ(db.openTable("Posizioni").recordCount(), 200);
        const DaoError e = erroreDi([&] { db.beginTrans(); });
        EXPECT_EQ(e.code(), platform::VbError::ReadOnlyDatabase);
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        auto rs = db.openTable("Posizioni");
        rs.edit();
        rs.set("Nota", "x");
        EXPECT_THROW(rs.update(), DaoError);
        rs.cancelUpdate();
        EXPECT_EQ(rs.value("Nota").text(), std::string(100, 'n'));
    }
    releaseIdleConnections();
    fs::permissions(file, fs::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_FALSE(Database::open(file, kKey).isReadOnly());
}

// One garbled page among a table's rows, or its last page: every command that
// meets it fails, naming the damage, however often it is tried again, and a
// table that never loaded leaves nothing behind for later commands to trip on.
TEST(DaoFiles, EveryCommandOnADamagedPageFailsAgainAndAgain)
{
    TempFolder dir;
    for (const char* dove : {"middle", "last"}) {
        SCOPED_TRACE(dove);
        // A table without an index: every page after the schema holds its rows.
        const std::string file = dir.file(std::string(dove) + ".db");
        {
            auto db = createDatabase(file, kKey);
            db.executeScript("CREATE TABLE Posizioni (Offerta TEXT, Nota TEXT)");
            db.beginTrans();
            for (int i = 0; i < 200; ++i)
                db.execute("INSERT INTO Posizioni VALUES ('O', ?)", {std::string(100, 'n')});
            db.commitTrans();
        }
        releaseIdleConnections();
        std::string byte = leggiFile(file);
        const size_t pagina = 1024;
        const size_t at = dove == std::string("middle") ? (byte.size() / pagina / 2) * pagina : byte.size() - pagina;
        byte.replace(at, pagina, byteCasuali(pagina, 12345));
        scriviFile(file, byte);

        const std::function<void(const Database&)> comandi[] = {
            [](const Database& db) { db.openTable("Posizioni"); },
            [](const Database& db) { db.openDynaset("Posizioni", "Offerta = ?", {Value("O")}); },
            [](const Database& db) { db.openQuery("SELECT * FROM Posizioni"); },
            [](const Database& db) { db.execute("UPDATE Posizioni SET Nota = 'x'"); },
            [](const Database& db) { db.beginTrans(); },
            [](const Database& db) { db.rollback(); },
        };
        for (int giro = 0; giro < 4; ++giro)
            for (const auto& comando : comandi) {
                try {
                    comando(Database::open(file, kKey));
                } catch (const DaoError&) {
                }
            }
        const DaoError e = erroreDi([&] { Database::open(file, kKey).openTable("Posizioni"); });
        EXPECT_EQ(e.code(), platform::VbError::DamagedDatabase) << e.what();
        releaseIdleConnections();
        EXPECT_EQ(leggiFile(file), byte);
    }
}

// A restore replaces the file while a handle and its recordsets are kept open
// (as the main menu keeps the catalogue): the next table opened on the kept
// handle reads the new file, and so do the recordsets kept on it.
TEST(DaoFiles, AKeptHandleFollowsAFileReplacedOnDisk)
{
    TempFolder dir;
    const std::string file = negozio(dir, "Refrigeratori.db");
    const auto tenuto = Database::open(file, kKey);
    auto tenutoRs = tenuto.openTable("Posizioni");
    tenutoRs.setIndex("PrimaryKey");
    EXPECT_EQ(tenutoRs.value("Nota").text(), std::string(100, 'n'));

    const std::string copia = negozio(dir, "Copia.db");
    Database::open(copia, kKey).execute("UPDATE Posizioni SET Nota = 'ripristinata'");
    releaseIdleConnections();
    fs::rename(copia, file);

    EXPECT_EQ(tenuto.openTable("Posizioni").value("Nota").text(), "ripristinata");
    tenutoRs.seek("=", {Value("O"), Value("5")});
    ASSERT_FALSE(tenutoRs.noMatch());
    EXPECT_EQ(tenutoRs.value("Nota").text(), "ripristinata");
}

// A query asked again after the file was replaced reads the new one, and
// the replaced file is let go: nothing prepared on it keeps it open.
TEST(DaoFiles, AQueryAfterAReplacementLetsTheOldFileGo)
{
    if (!fs::is_directory("/proc/self/fd"))
        GTEST_SKIP() << "no list of the open files";
    TempFolder dir;
    const std::string file = negozio(dir, "Refrigeratori.db");
    const auto tenuto = Database::open(file, kKey);
    const std::string nota = "SELECT Nota FROM Posizioni WHERE Posizione = ?";
    EXPECT_EQ(tenuto.openQuery(nota, {"5"}).value(0).text(), std::string(100, 'n'));

    const std::string copia = negozio(dir, "Copia.db");
    Database::open(copia, kKey).execute("UPDATE Posizioni SET Nota = 'ripristinata'");
    releaseIdleConnections();
    const std::string vecchio = dir.file("Vecchio.db");
    fs::rename(file, vecchio);
    fs::rename(copia, file);

    EXPECT_EQ(Database::open(file, kKey).openQuery(nota, {"5"}).value(0).text(), "ripristinata");
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec))
        EXPECT_FALSE(fs::equivalent(fs::read_symlink(fd.path(), ec), vecchio, ec)) << "the replaced file is still open";
}

// A handle opened for reading only reads the file and never changes it: no
// write, and a journal left beside it stays where it is.
TEST(DaoFiles, AReadOnlyHandleLeavesTheFileAndItsJournalAlone)
{
    TempFolder dir;
    const std::string file = negozio(dir, "selezioni.db");
    const std::string journal = file + "-journal";
    scriviFile(journal, std::string(512, '\0'));
    const std::string prima = leggiFile(file);
    {
        const auto db = Database::openReadOnly(dir.file("Selezioni.mdb"), kKey);
        EXPECT_TRUE(db.isReadOnly());
        EXPECT_EQ(db.openTable("Posizioni").recordCount(), 200);
        EXPECT_EQ(db.openQuery("SELECT count(*) FROM Posizioni").value(0).integer(), 200);
        EXPECT_EQ(erroreDi([&] { db.execute("DELETE FROM Posizioni"); }).code(), platform::VbError::ReadOnlyDatabase);
        EXPECT_THROW(db.beginTrans(), DaoError);
    }
    releaseIdleConnections();
    EXPECT_TRUE(fs::exists(journal));
    EXPECT_EQ(leggiFile(file), prima);
    // The same file opened for writing keeps a handle of its own.
    EXPECT_FALSE(Database::open(file, kKey).isReadOnly());
}

namespace {
// Records the pointer: how often the hourglass came, and how many stand.
struct Puntatore : platform::UiService {
    int accese = 0, inPiedi = 0;
    void setBusy(bool on) override
    {
        accese += on ? 1 : 0;
        inPiedi += on ? 1 : -1;
    }
};
} // namespace

// While a write waits for another program's lock the hourglass shows, and it
// goes when the wait ends, with the lock or without it; a write that need not
// wait shows none.
TEST(DaoFiles, TheHourglassShowsWhileAWriteWaitsForALock)
{
    TempFolder dir;
    const std::string file = negozio(dir, "Offerte.db");
    auto puntatore = std::make_shared<Puntatore>();
    platform::setUi(puntatore);
    const auto db = Database::open(file, kKey);
    db.execute("UPDATE Posizioni SET Nota = 'libero' WHERE Posizione = '1'");
    EXPECT_EQ(puntatore->accese, 0);

    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &altro), SQLITE_OK);
    const std::string chiave = std::string("PRAGMA key = '") + kKey + "'";
    ASSERT_EQ(sqlite3_exec(altro, chiave.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const bool rilascia : {false, true}) {
        SCOPED_TRACE(rilascia ? "the lock released during the wait" : "the lock kept");
        puntatore->accese = 0;
        std::thread fine;
        if (rilascia)
            fine = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                sqlite3_exec(altro, "COMMIT", nullptr, nullptr, nullptr);
            });
        try {
            db.execute("UPDATE Posizioni SET Nota = 'atteso' WHERE Posizione = '2'");
            EXPECT_TRUE(rilascia) << "written through another program's lock";
        } catch (const DaoError& e) {
            EXPECT_FALSE(rilascia) << e.what();
            EXPECT_EQ(e.code(), DaoError::DatabaseLocked) << e.what();
        }
        if (fine.joinable())
            fine.join();
        EXPECT_EQ(puntatore->accese, 1);
        EXPECT_EQ(puntatore->inPiedi, 0);
    }
    sqlite3_close(altro);
    platform::setUi(nullptr);
}

namespace {
// A file system of its own at `cartella` (one tmpfs each), undone at the end.
struct Montaggi {
    std::vector<std::string> punti;
    bool monta(const std::string& cartella, const char* tipo, const char* sorgente, unsigned long modo)
    {
        if (::mount(sorgente, cartella.c_str(), tipo, modo, nullptr) != 0)
            return false;
        punti.push_back(cartella);
        return true;
    }
    ~Montaggi()
    {
        releaseIdleConnections();
        for (auto p = punti.rbegin(); p != punti.rend(); ++p)
            ::umount2(p->c_str(), MNT_DETACH);
    }
};
} // namespace

// A snapshot put back while the program runs: a twin of the program folder,
// on another file system, is mounted over it, its store under the inode
// number of the one open. The kept handle and the next open read the twin,
// and a save goes into it.
TEST(DaoFiles, AFilePutBackOnAnotherDeviceUnderTheSameInodeIsFollowed)
{
    TempFolder dir;
    const std::string modello = negozio(dir, "Modello.db");
    const std::string copia = negozio(dir, "Copia.db");
    Database::open(copia, kKey).execute("UPDATE Posizioni SET Nota = 'ripristinata'");
    releaseIdleConnections();
    const std::string cartella = dir.file("programma"), gemella = dir.file("gemella");
    std::filesystem::create_directories(cartella);
    std::filesystem::create_directories(gemella);
    Montaggi montaggi;
    if (!montaggi.monta(cartella, "tmpfs", "orvisel", 0))
        GTEST_SKIP() << "mounting a file system needs a privilege this test does not have: " << std::strerror(errno);
    // Each copied first into a fresh file system: the same inode number.
    std::filesystem::copy_file(modello, cartella + "/Offerte.db");
    ASSERT_TRUE(montaggi.monta(gemella, "tmpfs", "orvisel", 0));
    std::filesystem::copy_file(copia, gemella + "/Offerte.db");
    const std::string file = cartella + "/Offerte.db";
    struct stat prima {}, gemello {};
    ASSERT_EQ(::stat(file.c_str(), &prima), 0);
    ASSERT_EQ(::stat((gemella + "/Offerte.db").c_str(), &gemello), 0);
    EXPECT_EQ(prima.st_ino, gemello.st_ino) << "the twin has another inode number: only the device tells it";
    ASSERT_NE(prima.st_dev, gemello.st_dev);

    const auto tenuto = Database::open(file, kKey);
    EXPECT_EQ(tenuto.openTable("Posizioni").value("Nota").text(), std::string(100, 'n'));
    tenuto.execute("UPDATE Posizioni SET Nota = 'vecchia' WHERE Posizione = '0'");
    ASSERT_TRUE(montaggi.monta(cartella, nullptr, gemella.c_str(), MS_BIND));

    EXPECT_EQ(tenuto.openTable("Posizioni").value("Nota").text(), "ripristinata");
    auto db = Database::open(file, kKey);
    EXPECT_EQ(db.openTable("Posizioni").value("Nota").text(), "ripristinata");
    db.execute("INSERT INTO Posizioni VALUES ('N', '1', 'salvata')");
    db.close();
    releaseIdleConnections();
    EXPECT_EQ(Database::open(gemella + "/Offerte.db", kKey)
                  .openQuery("SELECT Nota FROM Posizioni WHERE Offerta = 'N'")
                  .value(0)
                  .text(),
              "salvata");
}
